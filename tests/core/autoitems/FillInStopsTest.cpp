#include "../undo/UndoTestSupport.h"
#include "AutoItemTestSupport.h"
#include "SettledDay.h"

#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/DateLookups.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/texts/App_Locales.h"
#include "core/undo/UndoReplay.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QMap>

#include <utility>

namespace {

// A fill-in that is stopped in its confirm window, then filled in again, must
// enter every due item of its range once: what was confirmed is not offered
// again, what the stop left (the item on screen and the day's items after
// it) is.

enum class Act { Confirm, Decline, Stop };

// Three items of the three lists, due on the same days: on the 15th (monthly),
// or every day.
QList<ScheduledRecord> threeItems(bool everyDay)
{
    QList<ScheduledRecord> items;
    const struct
    {
        const char *type;
        const char *category;
        const char *name;
    } kinds[] = {{"Expenses", "Food", "Market"},
                 {"Income", "Salary", "Pay"},
                 {"Bank Account", "Savings", "Deposit"}};
    for (const auto &[type, category, name] : kinds) {
        QList<std::pair<int, QString>> fields {{1, QString::fromLatin1(type)},
                                               {3, QString::fromLatin1(category)},
                                               {4, QString::fromLatin1(name)},
                                               {5, u"25"_s},
                                               {7, u"Home"_s},
                                               {8, u"Cash"_s}};
        if (everyDay) {
            fields.append({9, u"0"_s});
            for (int flag = 10; flag <= 16; ++flag)
                fields.append({flag, u"true"_s});
        } else {
            fields.append({9, u"2"_s});
            fields.append({17, u"15"_s});
        }
        items.append(scheduledItem(fields));
    }
    return items;
}

// The entries of every list, counted by item and date.
QMap<std::pair<QString, QDate>, int> entered(const Document &doc)
{
    QMap<std::pair<QString, QDate>, int> counts;
    for (const EntryList *list : {&doc.ArrExpenses, &doc.ArrIncome, &doc.ArrBank}) {
        for (const EntryRecord &e : *list)
            ++counts[{e.item, e.date}];
    }
    return counts;
}

// Each item's due days, by the items' own schedule: the 15th, or every day.
QMap<std::pair<QString, QDate>, int> due(const QDate &from, const QDate &to, bool everyDay,
                                         const QList<std::pair<QString, QDate>> &declined)
{
    QMap<std::pair<QString, QDate>, int> counts;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        if (!everyDay && day.day() != 15)
            continue;
        for (const char *name : {"Market", "Pay", "Deposit"}) {
            const std::pair<QString, QDate> key {QString::fromLatin1(name), day};
            if (!declined.contains(key))
                counts[key] = 1;
        }
    }
    return counts;
}

// A budget whose last entry is on 15 March 2023, with the three items due
// on the 15th.
void setUpMonthly(Document &doc)
{
    setUpBudget(doc, 1);
    store(doc, {{0, entry(u"EXP"_s, QDate(2023, 3, 15), u"Fuel"_s, u"40"_s)}});
    SummaryCommands::recalculate(doc, false);
    doc.ArrAutoItems = threeItems(false);
}

void answer(ScriptedPrompter &prompter, const QList<Act> &acts)
{
    for (const Act act : acts)
        prompter.answerEntryEditor([act](EntryEditorState &e) {
            if (act == Act::Confirm)
                ASSERT_TRUE(e.pressOk());
            else if (act == Act::Decline)
                e.pressCancel();
            else
                e.pressStop();
        });
}

struct StopCase
{
    const char *name;
    QList<Act> acts; // one per window of the first fill-in, in its order
    // Declined in a fill-in that stored something: never offered again.
    QList<std::pair<QString, int>> declined; // item, month of 2023
};

const Act C = Act::Confirm;
const Act D = Act::Decline;
const Act S = Act::Stop;

const QList<StopCase> kCases {
    {"StopAtTheFirstWindow", {S}, {}},
    {"StopAtTheSecondWindow", {C, S}, {}},
    {"StopAtTheThirdWindow", {C, C, S}, {}},
    {"StopAtTheNextDaysFirstWindow", {C, C, C, S}, {}},
    {"StopAtTheNextDaysSecondWindow", {C, C, C, C, S}, {}},
    {"StopAtTheLastWindow", {C, C, C, C, C, S}, {}},
    {"DeclineThenStop", {C, D, C, S}, {{u"Pay"_s, 4}}},
    {"DeclineThenStopOnTheSameDay", {D, C, S}, {{u"Market"_s, 4}}},
    // Nothing stored: the next fill-in starts where this one did.
    {"DeclineAll", {D, D, D, D, D, D}, {}},
    {"DeclineThenStopBeforeAConfirm", {D, S}, {}},
    {"ConfirmAll", {C, C, C, C, C, C}, {}},
};

class StoppedFillIns : public ::testing::TestWithParam<StopCase>
{
};

// The first fill-in from Tools with Confirm Each Item, 16 March to 31 May
// 2023 (windows on 15 April and 15 May); then Fill In from the proposed
// start without confirming, twice.
TEST_P(StoppedFillIns, TheNextFillInFromTheProposedStartEntersEveryDueItemOnce)
{
    const StopCase &c = GetParam();
    Document doc;
    setUpMonthly(doc);
    const QDate end(2023, 5, 31);
    {
        ScriptedPrompter prompter;
        answer(prompter, c.acts);
        ScheduledFillIn::fillIn(doc, QDate(2023, 3, 16), end, true);
        EXPECT_TRUE(prompter.finished());
    }
    QList<std::pair<QString, QDate>> declined;
    for (const auto &[name, month] : c.declined)
        declined.append({name, QDate(2023, month, 15)});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the next fill-in" : "a fill-in after it");
        ScriptedPrompter prompter;
        prompter.answerDateSelector([&](DateRangeDialogState &dialog) {
            EXPECT_EQ(dialog.start(),
                      DateLookups::GetLastDate(doc, QDate::currentDate()).addDays(1))
                << "the proposal";
            dialog.setEnd(end);
            dialog.pressOk();
        });
        EXPECT_TRUE(ScheduledFillIn::chooseRangeAndFillIn(doc));
        EXPECT_TRUE(prompter.finished());
        auto expected = due(QDate(2023, 3, 16), end, false, declined);
        expected[{u"item"_s, QDate(2023, 3, 15)}] = 1;
        EXPECT_EQ(entered(doc), expected);
        EXPECT_TRUE(doc.FillInStopped.isEmpty());
    }
    expectSummaryRecalculated(doc);
}

// The same through the fill-in of a launch: the first fill-in is stopped,
// the document saved; opening it fills in, and opening it again adds nothing.
TEST_P(StoppedFillIns, TheLaunchFillInEntersEveryDueItemOnce)
{
    const StopCase &c = GetParam();
    const QDate today = settledToday();
    // Windows yesterday and today, three a day.
    const QDate yesterday = today.addDays(-1);
    TempFolder folder;
    const QString path = folder.filePath(u"budget.fdl"_s);
    {
        Document doc;
        setUpBudget(doc, 1);
        store(doc, {{0, entry(u"EXP"_s, today.addDays(-2), u"Fuel"_s, u"40"_s)}});
        SummaryCommands::recalculate(doc, false);
        doc.ArrAutoItems = threeItems(true);
        ScriptedPrompter prompter;
        answer(prompter, c.acts);
        ScheduledFillIn::fillIn(doc, yesterday, today, true);
        EXPECT_TRUE(prompter.finished());
        ASSERT_TRUE(doc.SaveDocument(path));
    }
    QList<std::pair<QString, QDate>> declined;
    for (const auto &[name, month] : c.declined)
        declined.append({name, month == 4 ? yesterday : today});
    auto expected = due(yesterday, today, true, declined);
    expected[{u"item"_s, today.addDays(-2)}] = 1;
    DocumentSettings settings;
    settings.FillInAutoItems = true;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first launch" : "the next launch");
        Document doc;
        ASSERT_TRUE(doc.LoadFile(path, settings, nullptr, nullptr, ScheduledFillIn::atOpen));
        EXPECT_EQ(entered(doc), expected);
        EXPECT_TRUE(doc.FillInStopped.isEmpty());
        expectSummaryRecalculated(doc);
        ASSERT_TRUE(doc.SaveDocument(path));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, StoppedFillIns, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StopCase> &param) {
                             return std::string(param.param.name);
                         });

// Undoing a stopped fill-in takes its entries and its stop back: the next
// fill-in offers the whole day again; redo makes both again.
TEST(FillInStop, UndoAndRedoTakeTheStopWithTheEntries)
{
    Document doc;
    setUpMonthly(doc);
    const QDate day(2023, 4, 15);
    {
        ScriptedPrompter prompter;
        answer(prompter, {C, S});
        EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 3, 16), day, true), 1);
    }
    EXPECT_EQ(doc.FillInStopped, (FillInStops {{day, 1}}));
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_TRUE(doc.FillInStopped.isEmpty());
    ASSERT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(doc.FillInStopped, (FillInStops {{day, 1}}));
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(ScheduledFillIn::fillIn(
                  doc, DateLookups::GetLastDate(doc, QDate::currentDate()).addDays(1), day),
              3);
    auto expected = due(day, day, false, {});
    expected[{u"item"_s, QDate(2023, 3, 15)}] = 1;
    EXPECT_EQ(entered(doc), expected);
}

// On the last day a budget holds there is no range left to propose: Tools >
// Fill In offers what a stop left there, then says nothing is left.
TEST(FillInStop, OnTheBudgetsLastDayToolsOffersWhatTheStopLeftThenSaysNothingIsLeft)
{
    Document doc;
    setUpBudget(doc, 1);
    const QDate last(2199, 12, 31);
    store(doc, {{0, entry(u"EXP"_s, last.addDays(-1), u"Fuel"_s, u"40"_s)}});
    SummaryCommands::recalculate(doc, false);
    QList<ScheduledRecord> items = threeItems(false);
    for (ScheduledRecord &item : items)
        item.fields[16] = u"31"_s;
    doc.ArrAutoItems = items;
    {
        ScriptedPrompter prompter;
        answer(prompter, {C, S});
        EXPECT_EQ(ScheduledFillIn::fillIn(doc, last, last, true), 1);
    }
    ASSERT_EQ(DateLookups::GetLastDate(doc, QDate::currentDate()), last);
    {
        ScriptedPrompter prompter;
        answer(prompter, {C, C});
        EXPECT_TRUE(ScheduledFillIn::chooseRangeAndFillIn(doc));
        EXPECT_TRUE(prompter.dateSelectorTitles().isEmpty()) << "no range to choose";
        EXPECT_EQ(prompter.entryEditorTitles(),
                  (QStringList {u"Confirm Scheduled Entry (Income)"_s,
                                u"Confirm Scheduled Entry (Bank Account)"_s}));
        EXPECT_TRUE(prompter.finished());
    }
    for (int round = 0; round < 2; ++round) {
        ScriptedPrompter prompter;
        prompter.answerAlert(1);
        EXPECT_FALSE(ScheduledFillIn::chooseRangeAndFillIn(doc));
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().front().message, App_Locales::kAlertFillInNothingLeft());
        EXPECT_TRUE(prompter.finished());
    }
    QMap<std::pair<QString, QDate>, int> expected;
    for (const char *name : {"Market", "Pay", "Deposit"})
        expected[{QString::fromLatin1(name), last}] = 1;
    expected[{u"item"_s, last.addDays(-1)}] = 1;
    EXPECT_EQ(entered(doc), expected);
}

// The stops are kept in the file: one line each, read back as written; a
// line that names no day of a budget is kept unread and told.
TEST(FillInStop, StopsRoundTripThroughTheFile)
{
    const struct
    {
        const char *line;
        std::optional<FillInStop> stop;
    } cases[] = {
        {"FILLIN_STOP,15;4;2023,1", FillInStop {QDate(2023, 4, 15), 1}},
        {"FILLIN_STOP,31;12;2199,0", FillInStop {QDate(2199, 12, 31), 0}},
        {"FILLIN_STOP,31;4;2023,1", std::nullopt},
        {"FILLIN_STOP,1;1;2200,1", std::nullopt},
        {"FILLIN_STOP,15;4;2023,-1", std::nullopt},
        {"FILLIN_STOP,15;4;2023", std::nullopt},
        {"FILLIN_STOP,15;4,1", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const auto stop = FillInStop::fromFileLine(QString::fromLatin1(c.line));
        EXPECT_EQ(stop, c.stop);
        if (stop) {
            EXPECT_EQ(stop->fileLine(), QString::fromLatin1(c.line));
        }
    }
}

} // namespace
