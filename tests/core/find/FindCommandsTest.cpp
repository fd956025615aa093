/*
 * Runs find, replace and undo commands against a small budget document and checks the document,
 * the register view and the alerts after each step. A test queues its answers on a
 * ScriptedPrompter first and then calls a command, because the find dialog and the alerts take
 * those answers while the command runs. Search text, position and wrap state stay in the document
 * between commands, so later Find Next or Replace calls continue from there. Undo tests replay the
 * recorded groups and compare entries and summary rows with copies taken beforehand. A last test
 * drives the dialog class alone, with no document.
 */
#include "../groups/GroupsTestSupport.h"
#include "../register/RegisterTestSupport.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"

#include "core/document/UndoHistory.h"
#include "core/find/FindCommands.h"
#include "core/find/FindReplaceWindow.h"
#include "core/register/RegisterCommands.h"
#include "core/undo/UndoReplay.h"
#include "core/yearsummary/SummaryCommands.h"

namespace {

using Acts = ScriptedPrompter::FindReplaceActs;

// The answer runs later, when the command shows the dialog, so the lambda copies its strings.
// Captured references would dangle, since callers pass temporaries that die at the end of the
// queuing statement.
Acts findAnswer(const QString &find, bool exact = false)
{
    return [=](FindReplaceWindow &dialog) {
        dialog.setFindText(find);
        dialog.setExact(exact);
        dialog.pressFind();
    };
}

Acts replaceAnswer(const QString &find, const QString &replace, bool all)
{
    return [=](FindReplaceWindow &dialog) {
        dialog.setFindText(find);
        dialog.setReplaceText(replace);
        // The tick has to come before the press: the button acts in the mode of the last tick, so
        // with all set to true pressReplace answers Replace All, otherwise Replace & Find.
        dialog.switchKeyTick(all);
        dialog.pressReplace();
    };
}

// Expenses over three months of 2025 shown in a register on January, and
// two scheduled items.
class FindCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpBudget(doc, 1);
        // Entries stand in date order, so the list indexes used throughout are 0 Rent, 1 Bread, 2
        // Rent, 3 Milk and 4 Rent, March. The word "rent" therefore hits 0, 2 and 4, one in each
        // month.
        store(doc,
              {{0, expense(QDate(2025, 1, 3), u"Rent"_s, u"500.00"_s)},
               {0, expense(QDate(2025, 1, 9), u"Bread"_s, u"2.00"_s)},
               {0, expense(QDate(2025, 2, 3), u"Rent"_s, u"500.00"_s)},
               {0, expense(QDate(2025, 2, 7), u"Milk"_s, u"1.00"_s)},
               {0, expense(QDate(2025, 3, 3), u"Rent, March"_s, u"500.00"_s)}});
        doc.ArrAutoItems = {scheduled(u"Expenses"_s, u"Food"_s, u"Home"_s),
                            scheduled(u"Expenses"_s, u"Fuel"_s, u"Car"_s)};
        SummaryCommands::recalculate(doc, false);
        // Clears the unsaved flag the set-up may have left, so a later check of unsaved() shows
        // only what the command under test did.
        doc.setUnsaved(false);
        view.show(ListKind::Expenses, 1, 2025);
        view.scheduled.AddDataToTable();
    }

    // Each call builds a new FindCommands, so a test that calls commands() twice also proves that
    // the search position outlives the object, held in the document and the view.
    FindCommands commands(DocumentTab tab = DocumentTab::Register)
    {
        return FindCommands(doc, view, tab);
    }

    QString selectedItem()
    {
        // A row that holds no entry yields an empty string, so a wrong selection shows up as a
        // failed comparison and not as a null dereference.
        const auto e = view.grid.entryOfRow(view.grid.FirstSelectedRow());
        return e ? e->item : QString();
    }

    // Declared before the view, which is built from it; members are destroyed in reverse order, so
    // the view goes first.
    Document doc;
    TestRegisterView view {doc};
};

TEST_F(FindCommandsTest, FindSelectsTheFirstMatchAndFindNextTheOnesAfterIt)
{
    ScriptedPrompter prompter;
    // Lower case on purpose: exact is left false, and the search still has to hit "Rent".
    prompter.answerFindReplace(findAnswer(u"rent"_s));
    commands().EditFind();
    EXPECT_EQ(view.grid.month(), 1);
    EXPECT_EQ(view.grid.FirstSelectedRow(), 1);
    // The stored position is one past the hit: index 0 gives 1 here, and February's Rent at index
    // 2 gives 3 further down.
    EXPECT_EQ(doc.StartFindLoc, 1);
    EXPECT_EQ(doc.CurrentArrayNum, ListKind::Expenses);

    commands().FindNext();
    EXPECT_EQ(view.grid.month(), 2);
    EXPECT_EQ(selectedItem(), u"Rent"_s);
    EXPECT_EQ(doc.StartFindLoc, 3);
    commands().FindNext();
    EXPECT_EQ(view.grid.month(), 3);
    EXPECT_EQ(selectedItem(), u"Rent, March"_s);

    // Past the last match the search wraps once to the entry it was
    // anchored at, and then ends.
    commands().FindNext();
    EXPECT_EQ(view.grid.month(), 1);
    EXPECT_EQ(selectedItem(), u"Rent"_s);
    // The flag records that the wrap has been used up. With it set, the next Find Next ends the
    // search with the alert instead of going round again.
    EXPECT_TRUE(doc.FindLoopOnce);
    prompter.answerAlert(Prompter::ActionButton);
    commands().FindNext();
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Finished Searching Entries"_s);
    // Ending resets the position, so a following search begins at the top of the list.
    EXPECT_EQ(doc.StartFindLoc, 0);
    EXPECT_FALSE(doc.unsaved());
}

TEST_F(FindCommandsTest, FindNextAfterChoosingAnotherRowStartsAfterIt)
{
    ScriptedPrompter prompter;
    prompter.answerFindReplace(findAnswer(u"rent"_s));
    commands().EditFind();
    ASSERT_EQ(selectedItem(), u"Rent"_s);
    // The user picks February's Milk (row 2).
    view.show(ListKind::Expenses, 2, 2025);
    view.grid.selectRow(2);
    // Guards the set-up: Milk is index 3 of the whole list although it is row 2 of February, and
    // the anchor checked below is worked out from that index.
    ASSERT_EQ(selectedItem(), u"Milk"_s);
    commands().FindNext();
    EXPECT_EQ(selectedItem(), u"Rent, March"_s);
    // The selection moved away from the last hit, so the search anchors afresh at 3 + 1 = 4, which
    // is also where the next match stands.
    EXPECT_EQ(doc.EndFindLoc, 4) << "anchored at the entry after Milk";
    // Going on wraps to January's Rent and then February's.
    commands().FindNext();
    EXPECT_EQ(view.grid.month(), 1);
    // The wrapped search goes on past January, because the anchor at 4 has not been reached again:
    // hits come in the order 4, 0, 2.
    commands().FindNext();
    EXPECT_EQ(view.grid.month(), 2);
    EXPECT_EQ(selectedItem(), u"Rent"_s);
}

TEST_F(FindCommandsTest, AlertsForNoMatchAndForTheEndOnTheScheduledTab)
{
    ScriptedPrompter prompter;
    // Two answers are queued in the order they are used: the dialog first, then the alert that
    // reports the empty result.
    prompter.answerFindReplace(findAnswer(u"tea"_s)).answerAlert(Prompter::ActionButton);
    commands().EditFind();
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"No matches were found"_s);
    EXPECT_EQ(prompter.alerts().at(0).explanation, u"There was no match found for \"tea\""_s);
    EXPECT_EQ(prompter.alerts().at(0).actionCaption, u"&OK"_s);
    EXPECT_EQ(doc.StartFindLoc, 0);

    // The dialog comes back filled with the stored search.
    prompter.answerFindReplace(findAnswer(u"tea"_s)).answerAlert(Prompter::ActionButton);
    // The same text without a match ends differently on this tab: the alert is the finished one,
    // not the "No matches" one, and the list searched becomes the scheduled items.
    commands(DocumentTab::ScheduledEntries).EditFind();
    ASSERT_EQ(prompter.findReplaceShown().size(), 2);
    EXPECT_EQ(prompter.findReplaceShown().at(1).find, u"tea"_s);
    ASSERT_EQ(prompter.alerts().size(), 2);
    EXPECT_EQ(prompter.alerts().at(1).message, u"Finished Searching Entries"_s);
    EXPECT_EQ(doc.CurrentArrayNum, ListKind::ScheduledItems);
}

TEST_F(FindCommandsTest, AFindKeepsTheReplacementTyped)
{
    ScriptedPrompter prompter;
    // Typed by hand because findAnswer never fills the replacement field, and the point here is
    // that a plain find stores it.
    prompter.answerFindReplace([](FindReplaceWindow &dialog) {
        dialog.setFindText(u"rent"_s);
        dialog.setReplaceText(u"Lease"_s);
        dialog.pressFind();
    });
    commands().EditFind();
    EXPECT_EQ(doc.ReplaceWithText, u"Lease"_s);
    commands().FindNext();
    EXPECT_EQ(doc.ReplaceWithText, u"Lease"_s);

    // The dialog comes back with it; a Replace All uses it.
    prompter.answerFindReplace([](FindReplaceWindow &dialog) {
        dialog.switchKeyTick(true);
        dialog.pressReplace();
    });
    prompter.answerAlert(Prompter::ActionButton);
    commands().EditFind();
    ASSERT_EQ(prompter.findReplaceShown().size(), 2);
    EXPECT_EQ(prompter.findReplaceShown().at(1).replace, u"Lease"_s);
    // January's Lease shows that Replace All covers the whole list, although the last Find Next
    // had moved on to February.
    EXPECT_EQ(itemsOf(doc.ArrExpenses),
              (QStringList {u"Lease"_s, u"Bread"_s, u"Lease"_s, u"Milk"_s, u"Lease, March"_s}));
}

TEST_F(FindCommandsTest, ReplaceAllReportsTheCountAndOneUndoTakesItBack)
{
    // Copies taken before the command, against which the undo is compared.
    const EntryList before = doc.ArrExpenses;
    const QStringList summary = summaryRows(doc);
    ScriptedPrompter prompter;
    prompter.answerFindReplace(replaceAnswer(u"rent"_s, u"Lease"_s, true))
        .answerAlert(Prompter::ActionButton);
    commands().EditFind();
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Find & Replace Results"_s);
    // The alert quotes the search as typed, in lower case, while the count covers the hits
    // whatever their case: indexes 0, 2 and 4 make 3.
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"3 instances of \"rent\" have been replaced with \"Lease\""_s);
    EXPECT_EQ(itemsOf(doc.ArrExpenses),
              (QStringList {u"Lease"_s, u"Bread"_s, u"Lease"_s, u"Milk"_s, u"Lease, March"_s}));
    EXPECT_TRUE(doc.unsaved());
    // Three changed entries make a single group, so one undo is enough to take them all back.
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"Replace All"_s);

    EXPECT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrExpenses, before);
    EXPECT_EQ(summaryRows(doc), summary);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());

    // Edit > Replace All again, without the dialog: from the row the user
    // selects, around the whole list.
    view.grid.selectRow(1);
    prompter.answerAlert(Prompter::ActionButton);
    // Works from the search and replacement still stored in the document; the undo restored the
    // entries, so the count is 3 again.
    commands().ReplaceAll();
    EXPECT_EQ(prompter.alerts().back().explanation,
              u"3 instances of \"rent\" have been replaced with \"Lease\""_s);
}

// The results alert says one instance in the singular, more in the plural.
TEST_F(FindCommandsTest, TheResultsAlertCountsInTheRightNumber)
{
    const struct
    {
        const char16_t *find;
        const char16_t *explanation;
    } cases[] = {
        {u"bread", u"1 instance of \"bread\" has been replaced with \"Loaf\""},
        {u"rent", u"3 instances of \"rent\" have been replaced with \"Loaf\""},
    };
    for (const auto &c : cases) {
        // A new prompter for each case keeps its alert list separate, so the size check of 1 and
        // at(0) hold in both rounds.
        ScriptedPrompter prompter;
        prompter.answerFindReplace(replaceAnswer(QString::fromUtf16(c.find), u"Loaf"_s, true))
            .answerAlert(Prompter::ActionButton);
        commands().EditFind();
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().at(0).explanation, QString::fromUtf16(c.explanation));
        // Puts the items back for the next case, so that "rent" is counted on the same entries as
        // in the set-up.
        EXPECT_TRUE(UndoReplay::undo(doc));
    }
}

TEST_F(FindCommandsTest, UndoThenRedoOfAReplaceAllOverManyEntriesRestoresEachStateExactly)
{
    // Two years of expenses in both categories, the word in several places
    // and letter cases, and entries without it.
    static const char16_t *const items[] = {u"Rent",  u"rent due",      u"Parent gift",
                                            u"Bread", u"RENT, deposit", u"Milk"};
    QList<std::pair<int, EntryRecord>> entries;
    for (int i = 0; i < 240; ++i) {
        // Ten entries a month, 120 a year. For i = 125 the year is 2025 + 1 = 2026, the month 12 %
        // 12 + 1 = 1 and the day 5 + 1 = 6, so the date is 6 January 2026.
        const QDate date(2025 + i / 120, i / 10 % 12 + 1, i % 10 + 1);
        entries.append(
            {0,
             expense(date, QString::fromUtf16(items[i % 6]), QString::number(i + 1) + u".25"_s,
                     i % 4 == 0 ? u"Fuel"_s : u"Food"_s)});
    }
    store(doc, entries);
    SummaryCommands::recalculate(doc, false);
    const EntryList before = doc.ArrExpenses;
    const QStringList summaryBefore = summaryRows(doc);

    ScriptedPrompter prompter;
    prompter.answerFindReplace(replaceAnswer(u"rent"_s, u"Lease"_s, true))
        .answerAlert(Prompter::ActionButton);
    commands().EditFind();
    ASSERT_EQ(prompter.alerts().size(), 1);
    // Four of the six items contain the word and each item occurs 240 / 6 = 40 times, giving 160;
    // the three rent entries of SetUp are still in the list and make it 163.
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"163 instances of \"rent\" have been replaced with \"Lease\""_s);
    const EntryList after = doc.ArrExpenses;
    // Without a real change the comparisons in the loop below would pass even if undo and redo did
    // nothing.
    ASSERT_NE(after, before);
    // The match may lie inside a word: "Parent gift" loses "rent" and gets the replacement exactly
    // as typed, capital included.
    EXPECT_EQ(itemsOf(after).count(u"PaLease gift"_s), 40);
    EXPECT_EQ(itemsOf(after).count(u"Lease, deposit"_s), 40);
    EXPECT_EQ(summaryRows(doc), summaryBefore) << "an item has no summary cells";

    // The second round undoes what a redo has just put back, so it also covers the group after it
    // has moved between the two lists.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(UndoReplay::undo(doc));
        EXPECT_EQ(doc.ArrExpenses, before);
        EXPECT_EQ(summaryRows(doc), summaryBefore);
        ASSERT_TRUE(UndoReplay::redo(doc));
        EXPECT_EQ(doc.ArrExpenses, after);
        EXPECT_EQ(summaryRows(doc), summaryBefore);
    }
    expectSummaryRecalculated(doc);
}

// An undone delete of an entry of the same day as replaced ones: the
// replacement's undo finds its entries wherever they stand.
TEST_F(FindCommandsTest, UndoOfAReplaceAllFindsItsEntriesAfterAnUndoneDeleteMovedThem)
{
    // Starts the budget again without SetUp's expenses, so the list holds just the five entries
    // stored next, as the check after the replacement confirms.
    setUpBudget(doc, 1);
    const QDate day(2025, 1, 3);
    // The three Rents of the day are alike in places: two share the amount 500.00 and differ only
    // in category, the third differs in amount. An undo that mixed them up would show in the final
    // comparison.
    store(doc,
          {{0, expense(day, u"Coffee"_s, u"3.00"_s)},
           {0, expense(day, u"Rent"_s, u"500.00"_s)},
           {0, expense(day, u"Rent"_s, u"450.00"_s)},
           {0, expense(day, u"Rent"_s, u"500.00"_s, u"Fuel"_s)},
           {0, expense(QDate(2025, 2, 3), u"Rent"_s, u"500.00"_s)}});
    SummaryCommands::recalculate(doc, false);
    view.show(ListKind::Expenses, 1, 2025);
    const EntryList before = doc.ArrExpenses;
    ReportLog reports;
    ScriptedPrompter prompter;
    prompter.answerFindReplace(replaceAnswer(u"Rent"_s, u"Lease"_s, true))
        .answerAlert(Prompter::ActionButton);
    commands().EditFind();
    ASSERT_EQ(itemsOf(doc.ArrExpenses),
              (QStringList {u"Coffee"_s, u"Lease"_s, u"Lease"_s, u"Lease"_s, u"Lease"_s}));

    RegisterCommands registerCommands(doc, view);
    view.show(ListKind::Expenses, 1, 2025);
    view.grid.setSelectedRows({1});
    // Makes sure the row about to be deleted is Coffee, the one entry of that day the replacement
    // left alone.
    ASSERT_EQ(view.grid.entryOfRow(1)->item, u"Coffee"_s);
    registerCommands.EntryDelete(DocumentTab::Register);
    // Takes back only the delete; the Replace All group lies beneath it and is undone next, with
    // Coffee back in the list.
    ASSERT_TRUE(UndoReplay::undo(doc));

    EXPECT_TRUE(UndoReplay::undo(doc));
    EXPECT_TRUE(reports.take().isEmpty());
    QStringList restored = texts(doc.ArrExpenses);
    QStringList expected = texts(before);
    // Both lists are sorted because the order within the day may differ after the undone delete;
    // the entries themselves have to be the same.
    restored.sort();
    expected.sort();
    EXPECT_EQ(restored, expected);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    // Two groups were undone, the delete first and the replacement after it, so the redo that
    // follows brings back the replacement.
    ASSERT_EQ(doc.undoHistory().RedoItems().size(), 2u);
    expectSummaryRecalculated(doc);

    // Redo finds them again as well.
    EXPECT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(itemsOf(doc.ArrExpenses).count(u"Lease"_s), 4);
    EXPECT_TRUE(reports.take().isEmpty());
}

// A Replace or Replace All that finds nothing changes nothing: no undo group,
// and the document stays saved.
TEST_F(FindCommandsTest, AReplacementThatReplacesNothingRecordsNothing)
{
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "Replace All" : "Replace");
        ScriptedPrompter prompter;
        // The alert has to be queued for both modes, as each of them reports that nothing was
        // found.
        prompter.answerFindReplace(replaceAnswer(u"nowhere"_s, u"Lease"_s, all))
            .answerAlert(Prompter::ActionButton);
        commands().EditFind();
        EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
        EXPECT_FALSE(doc.unsaved());
    }
}

TEST_F(FindCommandsTest, ReplaceAndReplaceFindNextTakeTheSelectedHit)
{
    ScriptedPrompter prompter;
    prompter.answerFindReplace(replaceAnswer(u"rent"_s, u"Lease"_s, false));
    commands().EditFind();
    // Replace & Find: January's Rent replaced, February's selected.
    EXPECT_EQ(doc.ArrExpenses.at(0).item, u"Lease"_s);
    EXPECT_EQ(view.grid.month(), 2);
    EXPECT_EQ(selectedItem(), u"Rent"_s);

    // Plain Replace changes the selected hit and stays there: index 2 becomes Lease, index 4 is
    // untouched, and the position is 2 + 1 = 3.
    commands().Replace();
    EXPECT_EQ(doc.ArrExpenses.at(2).item, u"Lease"_s);
    EXPECT_EQ(doc.ArrExpenses.at(4).item, u"Rent, March"_s);
    EXPECT_EQ(doc.StartFindLoc, 3);

    // The next match is replaced and none is left: the end alert.
    prompter.answerAlert(Prompter::ActionButton);
    commands().ReplaceFindNext();
    EXPECT_EQ(doc.ArrExpenses.at(4).item, u"Lease, March"_s);
    EXPECT_EQ(prompter.alerts().back().message, u"Finished Searching Entries"_s);
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), 3u) << "one group per command";
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"Replace"_s);
    // Only the last of the three groups is undone, so index 4 changes back while index 2 keeps its
    // Lease.
    EXPECT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrExpenses.at(4).item, u"Rent, March"_s);
    EXPECT_EQ(doc.ArrExpenses.at(2).item, u"Lease"_s);
}

TEST_F(FindCommandsTest, TheAnswerKeepsSemicolonsAndCancelChangesNothing)
{
    store(doc, {{0, expense(QDate(2025, 1, 20), u"a;b"_s, u"1.00"_s)}});
    view.show(ListKind::Expenses, 1, 2025);
    ScriptedPrompter prompter;
    prompter.answerFindReplace(replaceAnswer(u"a;b"_s, u"c;d"_s, true))
        .answerAlert(Prompter::ActionButton);
    commands().EditFind();
    EXPECT_EQ(doc.FindText, u"a;b"_s);
    EXPECT_EQ(doc.ReplaceWithText, u"c;d"_s);
    // The entry of 20 January is placed by date, behind Bread of the 9th, and so stands at index
    // 2.
    EXPECT_EQ(doc.ArrExpenses.at(2).item, u"c;d"_s);

    const int start = doc.StartFindLoc;
    // Set by hand as a marker: a cancelled dialog that reset the search state would clear it. The
    // other tab is used for the same reason, to catch a change of CurrentArrayNum.
    doc.FindLoopOnce = true;
    prompter.answerFindReplace([](FindReplaceWindow &dialog) {
        dialog.setFindText(u"zzz"_s);
        dialog.pressCancel();
    });
    commands(DocumentTab::ScheduledEntries).EditFind();
    EXPECT_EQ(doc.FindText, u"a;b"_s);
    EXPECT_EQ(doc.StartFindLoc, start);
    EXPECT_TRUE(doc.FindLoopOnce);
    EXPECT_EQ(doc.CurrentArrayNum, ListKind::Expenses);
}

TEST_F(FindCommandsTest, AReplacementAScheduledItemCannotHoldIsRefused)
{
    const QList<ScheduledRecord> before = doc.ArrAutoItems;
    ScriptedPrompter prompter;
    // The semicolon makes this replacement unfit for a scheduled item, whereas an expense takes
    // one, as the test above shows.
    prompter.answerFindReplace(replaceAnswer(u"item"_s, u"x;y"_s, true))
        .answerAlert(Prompter::ActionButton);
    commands(DocumentTab::ScheduledEntries).EditFind();
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"The replacement cannot be used"_s);
    EXPECT_EQ(doc.ArrAutoItems, before);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_FALSE(doc.unsaved());

    // A fitting one is replaced and recorded.
    doc.ReplaceWithText = u"Thing"_s;
    prompter.answerAlert(Prompter::ActionButton);
    commands(DocumentTab::ScheduledEntries).ReplaceAll();
    // The field becomes exactly "Thing", so the match covered the whole item text.
    EXPECT_EQ(doc.ArrAutoItems.at(1).field(4), u"Thing"_s);
    EXPECT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrAutoItems, before);
}

TEST(FindReplaceWindow, TheSwitchKeyTurnsReplaceIntoReplaceAllAtTheNextTick)
{
    FindReplaceWindow dialog(u"a"_s, u"b"_s, true);
    EXPECT_EQ(FindReplaceWindow::title(), u"Find & Replace"_s);
    EXPECT_EQ(FindReplaceWindow::findLabel(), u"Find:"_s);
    EXPECT_EQ(FindReplaceWindow::replaceLabel(), u"Replace:"_s);
    EXPECT_EQ(FindReplaceWindow::findCaption(), u"Find"_s);
    // In a Qt caption a single ampersand marks the shortcut letter and a doubled one shows as a
    // plain ampersand.
    EXPECT_EQ(dialog.replaceCaption(), u"&Replace && Find"_s);
    dialog.switchKeyTick(true);
    EXPECT_EQ(dialog.replaceCaption(), u"Replace &All"_s);
    dialog.switchKeyTick(false);
    EXPECT_EQ(dialog.replaceCaption(), u"&Replace && Find"_s);
    dialog.switchKeyTick(true);
    dialog.pressReplace();
    EXPECT_EQ(dialog.answer().action, FindAnswer::Action::ReplaceAll);
    EXPECT_EQ(dialog.answer().find, u"a"_s);
    EXPECT_EQ(dialog.answer().replace, u"b"_s);
    EXPECT_TRUE(dialog.answer().exact);
    // The first press has closed the dialog, so a later one must not overwrite the answer already
    // given.
    dialog.pressFind();
    EXPECT_EQ(dialog.answer().action, FindAnswer::Action::ReplaceAll) << "closed";

    FindReplaceWindow finding(u"a"_s, u"b"_s, false);
    finding.pressFind();
    EXPECT_EQ(finding.answer().action, FindAnswer::Action::Find);
    EXPECT_EQ(finding.answer().replace, u"b"_s) << "a find keeps the replacement typed";
}

} // namespace
