/*
 * Drives the date range dialog as a user would, by keys and clicks, and checks what it hands on to
 * its state object, to a scheduled fill-in and to an export. The first tests build the dialog on a
 * DateRangeDialogState directly; the later ones install a DialogPrompter and let the program open
 * its own modal dialogs. Such a call blocks until the dialog closes, so the acts are queued
 * beforehand, by a zero timer or a ModalScript, and run inside the dialog's event loop. The
 * prompter that was installed before is put back afterwards, since the test's own is a local
 * object.
 */
#include "DateTyping.h"
#include "LocaleScope.h"
#include "ModalScript.h"
#include "NamesDocument.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"
#include "SettledDay.h"
#include "TestFiles.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/autoitems/ScheduledFillIn.h"
#include "core/base/FileTypes.h"
#include "core/document/DateLookups.h"
#include "core/document/DocumentProperties.h"
#include "core/document/EntryRecord.h"
#include "core/document/ScheduledRecord.h"
#include "core/document/UndoHistory.h"
#include "core/importexport/DocumentExport.h"
#include "ui/autoitems/AutoItemDateSelector.h"
#include "ui/controls/DateControl.h"
#include "ui/controls/calWindow.h"
#include "ui/platform/DialogPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The start has a one-digit day and month, so the forms "1/5/24" and "05.01.2024" can be told
// apart.
const QDate kStart(2024, 1, 5);
const QDate kEnd(2024, 12, 31);

// Finds a widget by object name and type. A miss fails the test with the name but cannot end it
// here, because gtest's fatal checks need a function that returns void; the caller then gets null.
template<typename T> T *child(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Asks whether the field would show once the dialog does, so it depends on the row and not on the
// window system. A field that does not exist counts as not shown.
bool rowShown(const QWidget &dialog, const char *name)
{
    const QWidget *field = dialog.findChild<QWidget *>(QString::fromLatin1(name));
    return field && field->isVisibleTo(&dialog);
}

// Takes the text from the form layout's own pairing of label and field, which works for hidden
// rows too. If the layout, the field or the label is missing, the answer is an empty string.
QString labelOf(const QWidget &dialog, const char *name)
{
    const auto *form = dialog.findChild<QFormLayout *>();
    QWidget *field = dialog.findChild<QWidget *>(QString::fromLatin1(name));
    const auto *label =
        form && field ? qobject_cast<QLabel *>(form->labelForField(field)) : nullptr;
    return label ? label->text() : QString();
}

// The rows each mode shows, as the dialog lays them out.
struct RowsCase
{
    // The title is also what selects the mode: the dialog's state gets nothing else but the two
    // dates.
    const char *title;
    // Stands for two rows, the QIF type and the source, which appear together.
    bool qif;
    bool check;
    bool account;
};

class DateSelectorRows : public ::testing::TestWithParam<RowsCase>
{
};

// Runs once for each title in the list below. The two date rows must show in every mode, with the
// dates the state was given.
TEST_P(DateSelectorRows, FollowTheMode)
{
    const RowsCase &c = GetParam();
    // Declared before the dialog that works on it, so it is destroyed after it.
    DateRangeDialogState state(QString::fromUtf8(c.title), kStart, kEnd);
    AutoItemDateSelector dialog(state);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(rowShown(dialog, "QIFTypePopupMenu"), c.qif);
    EXPECT_EQ(rowShown(dialog, "SourcePopupMenu"), c.qif);
    EXPECT_EQ(rowShown(dialog, "ConfirmCB"), c.check);
    EXPECT_EQ(rowShown(dialog, "AccountField"), c.account);
    EXPECT_TRUE(rowShown(dialog, "Start_DateControl"));
    EXPECT_TRUE(rowShown(dialog, "End_DateControl"));
    EXPECT_EQ(child<DateControl>(dialog, "Start_DateControl")->date(), kStart);
    EXPECT_EQ(child<DateControl>(dialog, "End_DateControl")->date(), kEnd);
    // Checked in every mode, also where these rows are hidden: they stay in the form with their
    // labels.
    EXPECT_EQ(labelOf(dialog, "QIFTypePopupMenu"), u"Type:"_s);
    EXPECT_EQ(labelOf(dialog, "AccountField"), u"Account ID:"_s);
}

// The tests are named by index because gtest allows only letters, digits and underscores in these
// names, and the titles contain spaces.
INSTANTIATE_TEST_SUITE_P(Modes, DateSelectorRows,
                         ::testing::Values(RowsCase {"Choose start and end dates", false, true,
                                                     false},
                                           RowsCase {"QIF Export Options", true, true, false},
                                           RowsCase {"Tab Export Options", false, false, false},
                                           RowsCase {"OFC Export Options", false, false, true}),
                         [](const auto &testCase) { return std::to_string(testCase.index); });

TEST(DateSelectorDialog, PassesTheUsersActsToItsStateAndAnswersOnOk)
{
    DateRangeDialogState state(u"QIF Export Options"_s, kStart, kEnd);
    AutoItemDateSelector dialog(state);
    dialog.show();
    // In this mode the box is about categories; in the fill-in test further down, the same box
    // turns on the confirm windows.
    EXPECT_EQ(child<QCheckBox>(dialog, "ConfirmCB")->text(), u"Include Categories"_s);
    child<QComboBox>(dialog, "QIFTypePopupMenu")->setCurrentIndex(2);
    child<QComboBox>(dialog, "SourcePopupMenu")->setCurrentIndex(1);
    QTest::mouseClick(child<QCheckBox>(dialog, "ConfirmCB"), Qt::LeftButton);
    child<DateControl>(dialog, "End_DateControl")->setDate(QDate(2024, 6, 30));
    QTest::mouseClick(child<QPushButton>(dialog, "OKbutton"), Qt::LeftButton);
    EXPECT_TRUE(state.isClosed());
    // The order is start, end, check box, type and source. The popups answer with their index, so
    // the third type gives "2" and the second source "1".
    EXPECT_EQ(state.ReturnArray(),
              (QStringList {u"1/5/24"_s, u"6/30/24"_s, u"true"_s, u"2"_s, u"1"_s}));
}

TEST(DateSelectorDialog, ReadsTheDatesTypedWholeAndRefusesADateThatDoesNotExist)
{
    const LocaleScope locale {QLocale(QLocale::German, QLocale::Germany)};
    ScriptedPrompter prompter;
    // Queued before the typing, because the alert comes up while the Tab key is still being
    // handled.
    prompter.answerAlert(Prompter::ActionButton);
    DateRangeDialogState state(u"Tab Export Options"_s, kStart, kEnd);
    AutoItemDateSelector dialog(state);
    dialog.show();
    // Keyboard focus moves only in an active window, and the dates are read when a field loses it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *start = child<DateControl>(dialog, "Start_DateControl");
    auto *end = child<DateControl>(dialog, "End_DateControl");
    EXPECT_EQ(start->text(), u"05.01.2024"_s);
    start->setFocus(Qt::TabFocusReason);
    // A short form is enough: under the German locale this is 3 February 2025, day first and with
    // a two-digit year.
    QTest::keyClicks(start, u"3.2.25"_s);
    QTest::keyClick(start, Qt::Key_Tab); // read as it loses the focus
    EXPECT_FALSE(start->hasFocus());
    end->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(end, u"29.02.2025"_s); // no such day
    QTest::keyClick(end, Qt::Key_Tab);
    // One alert in all, so the valid start date raised none. The refused text gives way to the
    // date the field held before.
    EXPECT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(end->text(), u"31.12.2024"_s);
    end->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(end, u"28.02.2025"_s);
    QTest::keyClick(end, Qt::Key_Return); // read, then OK as the default button
    EXPECT_TRUE(state.isClosed());
    EXPECT_EQ(state.start(), QDate(2025, 2, 3));
    EXPECT_EQ(state.end(), QDate(2025, 2, 28));
}

// Being closed and having an answer are separate things: Escape closes the state like OK does, but
// the account number already typed is dropped and the list stays empty.
TEST(DateSelectorDialog, EscapeAnswersNothing)
{
    DateRangeDialogState state(u"OFX Export Options"_s, kStart, kEnd);
    AutoItemDateSelector dialog(state);
    dialog.show();
    QTest::keyClicks(child<QLineEdit>(dialog, "AccountField"), u"123"_s);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(state.isClosed());
    EXPECT_TRUE(state.ReturnArray().isEmpty());
}

TEST(DateSelectorDialog, TheCalendarButtonSetsTheDatePicked)
{
    DateRangeDialogState state(u"CSV Export Options"_s, kStart, kEnd);
    AutoItemDateSelector dialog(state);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Taken once, before the calendar opens, so that the field and the state are compared with the
    // same day.
    const QDate today = settledToday();
    auto *button = child<QToolButton>(dialog, "StartDateControl_ShowCal");
    EXPECT_EQ(button->toolTip(), u"Click to show calendar"_s);
    bool picked = false;
    // The click further down does not return while the calendar is open, so this timer has to be
    // set first; it fires in the calendar's own event loop.
    QTimer::singleShot(0, [&picked, button] {
        auto *calendar = qobject_cast<calWindow *>(QApplication::activeModalWidget());
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(button->toolTip(), u"Click to hide calendar"_s);
        child<QPushButton>(*calendar, "TodayButton")->click();
        // Set last. A failed check above leaves only the lambda, so the flag tells the test that
        // all the steps ran.
        picked = true;
    });
    button->click();
    EXPECT_TRUE(picked);
    // Closing the calendar must also release the button and bring its first tip back.
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(button->toolTip(), u"Click to show calendar"_s);
    EXPECT_EQ(child<DateControl>(dialog, "Start_DateControl")->date(), today);
    // The picked day reaches the state at once, without a click on OK.
    EXPECT_EQ(state.start(), today);

    TempFolder folder;
    dialog.grab().save(TestFiles::screenshotPath(folder.path(), u"date-selector.png"_s));
}

// Here the static Setup call opens the dialog through the installed prompter, so the whole way
// from the title to the returned list is covered.
TEST(DateSelectorDialog, DialogPrompterShowsItForSetup)
{
    DialogPrompter prompter;
    Prompter *previous = Prompter::install(&prompter);
    bool driven = false;
    QTimer::singleShot(0, [&driven] {
        auto *dialog = qobject_cast<AutoItemDateSelector *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(child<QLineEdit>(*dialog, "AccountField"), u"AC-9"_s);
        QTest::mouseClick(child<QPushButton>(*dialog, "OKbutton"), Qt::LeftButton);
        driven = true;
    });
    const QStringList answer = DateRangeDialogState::Setup(u"OFX Export Options"_s, kStart, kEnd);
    // Setup has returned by now, and the local prompter must not stay installed after the test
    // ends.
    Prompter::install(previous);
    EXPECT_TRUE(driven);
    // In an account mode the third place holds the account number, where the QIF mode has its
    // check box, and the last two places stay empty.
    EXPECT_EQ(answer, (QStringList {u"1/5/24"_s, u"12/31/24"_s, u"AC-9"_s, {}, {}}));
}

// The calendar button of the start date is not a stop on the way: one Tab leads from field to
// field, and one Backtab leads back, in each of the modes listed.
TEST(DateSelectorDialog, TabGoesFromStartToEnd)
{
    for (const QString &title : {u"Choose start and end dates"_s, u"QIF Export Options"_s,
                                 u"CSV Export Options"_s, u"OFX Export Options"_s}) {
        DateRangeDialogState state(title, kStart, kEnd);
        AutoItemDateSelector dialog(state);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto *start = child<DateControl>(dialog, "Start_DateControl");
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Tab);
        // The next lines use the pointer, so a lost focus has to end the test here.
        ASSERT_NE(QApplication::focusWidget(), nullptr) << title.toStdString();
        EXPECT_EQ(QApplication::focusWidget()->objectName(), u"End_DateControl"_s)
            << title.toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), start) << title.toStdString();
    }
}

// An expense of Food, Market, due monthly on the 15th; the payment Cash.
void addMonthlyMarket(NamesDocument &doc)
{
    QSqlQuery(doc.db->database()).exec(u"INSERT INTO Payment_List (Payment) VALUES ('Cash')"_s);
    // All fields start empty; the pairs below count positions from 1, hence the subtraction in the
    // loop. Position 17 holds the day of the month, which a later test changes through index 16.
    QStringList fields(ScheduledRecord::kFieldCount);
    const std::pair<int, QString> set[] = {{1, u"Expenses"_s}, {3, u"Food"_s}, {4, u"Market"_s},
                                           {5, u"25"_s},       {7, u"Home"_s}, {8, u"Cash"_s},
                                           {9, u"2"_s},        {17, u"15"_s}};
    for (const auto &[position, text] : set)
        fields[position - 1] = text;
    // Replaces the whole list, so this is the only item that can fall due.
    doc.ArrAutoItems = {ScheduledRecord::fromFields(fields)};
}

// Tools > Fill In with the dates typed into the real dialog: a short date
// form without the century (en_US "M/d/yy") must not move them to another.
TEST(DateSelectorDialog, FillInFillsTheRangeTypedInItsOwnCentury)
{
    const LocaleScope locale {QLocale(QLocale::English, QLocale::UnitedStates)};
    // Each range holds exactly one 15th: from 6/30 to 7/20/1975 that is 15 July, as June's is
    // already past. A year cut to two digits and read in another century would give another date
    // or no entry.
    const struct
    {
        const char *start;
        const char *end;
        QDate filled;
    } cases[] = {
        {"6/30/1975", "7/20/1975", QDate(1975, 7, 15)},
        {"1/1/2090", "1/20/2090", QDate(2090, 1, 15)},
        {"12/1/2049", "12/31/2049", QDate(2049, 12, 15)},
    };
    for (const auto &c : cases) {
        NamesDocument doc;
        addMonthlyMarket(doc);

        DialogPrompter prompter;
        Prompter *previous = Prompter::install(&prompter);
        // The dialog is the only window expected. The confirm box is left alone, so the entry is
        // made without further questions.
        ModalScript script({[&c](QWidget &dialog) {
            typeDate(child<DateControl>(dialog, "Start_DateControl"), QString::fromLatin1(c.start));
            typeDate(child<DateControl>(dialog, "End_DateControl"), QString::fromLatin1(c.end));
            QTest::mouseClick(child<QPushButton>(dialog, "OKbutton"), Qt::LeftButton);
        }});
        EXPECT_TRUE(ScheduledFillIn::chooseRangeAndFillIn(doc));
        // Put back before the fatal check below, which may leave the test while the local prompter
        // is about to be destroyed.
        Prompter::install(previous);
        EXPECT_TRUE(script.allActed());
        ASSERT_EQ(doc.ArrExpenses.size(), 1) << c.start;
        EXPECT_EQ(doc.ArrExpenses.first().date, c.filled) << c.start;
    }
}

// The dialog's dates stay inside the budget's, and OK is disabled with its
// reason while the start is after the end.
TEST(DateSelectorDialog, FillInKeepsItsDatesInsideABudgetAndRefusesAStartAfterTheEnd)
{
    const LocaleScope locale {QLocale(QLocale::English, QLocale::UnitedStates)};
    NamesDocument doc;
    addMonthlyMarket(doc);
    doc.insertEntryByDate(
        0, *EntryRecord::fromFileLine(u"EXP,30;12;2199,Food,Last,1.00,,Home,Cash"_s));
    // Makes sure of the starting point: the last entry, on 30 December 2199, is what the dialog's
    // proposal of the following day builds on.
    ASSERT_EQ(DateLookups::GetLastDate(doc, QDate::currentDate()), QDate(2199, 12, 30));

    DialogPrompter prompter;
    Prompter *previous = Prompter::install(&prompter);
    TempFolder folder;
    ModalScript script({[&folder](QWidget &dialog) {
        auto *start = child<DateControl>(dialog, "Start_DateControl");
        auto *end = child<DateControl>(dialog, "End_DateControl");
        auto *ok = child<QPushButton>(dialog, "OKbutton");
        auto *reason = child<QLabel>(dialog, "ReasonLine");
        // The proposal: the last day a budget holds, after the end (today).
        EXPECT_EQ(start->text(), u"12/31/2199"_s);
        EXPECT_LT(end->date(), start->date());
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(reason->isVisible());
        EXPECT_EQ(reason->text(), u"The start date is after the end date."_s);
        dialog.grab().save(TestFiles::screenshotPath(folder.path(), u"fill-in-refused.png"_s));
        QTest::mouseClick(ok, Qt::LeftButton); // disabled: nothing
        // The state of the button is not enough by itself; the click must also leave the dialog
        // open.
        EXPECT_TRUE(dialog.isVisible());

        // A date past the limit is moved to the nearest day allowed and not refused, so 1/1/2200
        // becomes 12/31/2199.
        typeDate(start, u"1/1/2200"_s);
        EXPECT_EQ(start->text(), u"12/31/2199"_s) << "no day past the budget's";
        typeDate(end, u"6/1/2300"_s);
        EXPECT_EQ(end->text(), u"12/31/2199"_s);
        // Both fields now hold 12/31/2199. Equal dates make a valid range of one day, so OK comes
        // back and the reason goes.
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_FALSE(reason->isVisible());
        typeDate(start, u"1/1/1850"_s);
        EXPECT_EQ(start->text(), u"1/1/1900"_s) << "no day before the budget's";
        // The range is now 1 to 31 December 2199, which holds a single due day, the 15th.
        typeDate(start, u"12/1/2199"_s);
        QTest::mouseClick(ok, Qt::LeftButton);
    }});
    EXPECT_TRUE(ScheduledFillIn::chooseRangeAndFillIn(doc));
    Prompter::install(previous);
    EXPECT_TRUE(script.allActed());
    ASSERT_EQ(doc.ArrExpenses.size(), 2) << "the 15th of the last month was filled in";
    // The new entry comes before the one of 30 December, because the list is kept in date order.
    EXPECT_EQ(doc.ArrExpenses.first().date, QDate(2199, 12, 15));
}

// After an entry on a budget's last day, with an item due that day, Tools >
// Fill In proposed that day again and OK entered the item once more at each
// Fill In. Now there is no range left to propose: an alert says so, and
// nothing is entered, however often it is asked.
TEST(DateSelectorDialog, FillInAfterTheBudgetsLastDayTellsAndEntersNothingTwiceInARow)
{
    const LocaleScope locale {QLocale(QLocale::English, QLocale::UnitedStates)};
    NamesDocument doc;
    addMonthlyMarket(doc);
    // Moves the due day from the 15th to the 31st, so that the item falls on the same day as the
    // entry inserted next.
    doc.ArrAutoItems[0].fields[16] = u"31"_s;
    doc.insertEntryByDate(
        0, *EntryRecord::fromFileLine(u"EXP,31;12;2199,Food,Market,25,,Home,Cash,1"_s));
    // Sets a known starting point, so that the last check can tell whether the fill-in itself
    // touched the document.
    doc.setUnsaved(false);
    DialogPrompter prompter;
    Prompter *previous = Prompter::install(&prompter);
    TempFolder folder;
    QStringList told;
    // Answers one alert and keeps its words. If the range dialog came up instead, the cast would
    // give null and the message would name the class that appeared.
    const auto answer = [&](QWidget &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr) << "an alert, not " << dialog.metaObject()->className();
        // The alert has two parts, a text and an informative text; joined by a space they form the
        // one string compared below.
        told << box->text() + u' ' + box->informativeText();
        dialog.grab().save(TestFiles::screenshotPath(folder.path(), u"nothing-left.png"_s));
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    };
    // One answer for each of the two calls; allActed below shows that both alerts came.
    ModalScript script({answer, answer});
    EXPECT_FALSE(ScheduledFillIn::chooseRangeAndFillIn(doc));
    EXPECT_FALSE(ScheduledFillIn::chooseRangeAndFillIn(doc));
    Prompter::install(previous);
    EXPECT_TRUE(script.allActed());
    const QString alert = u"There is nothing left to fill in. The last entry is dated Tuesday, "
                          u"December 31, 2199, the last day a budget holds: every scheduled "
                          u"entry up to it was filled in."_s;
    EXPECT_EQ(told, (QStringList {alert, alert}));
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
    // An empty undo list shows that neither call recorded a change.
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_FALSE(doc.unsaved());
}

// The confirm window of a fill-in could not stop it: Escape and the close
// box declined one entry and the next window came, one per due day. Now they
// stop the fill-in, which the window says; what was confirmed before stays,
// in the fill-in's one undo group.
TEST(FillInConfirmWindow, EscapeOrTheCloseBoxStopsTheFillIn)
{
    const LocaleScope locale {QLocale(QLocale::English, QLocale::UnitedStates)};
    // The two ways to stop differ only in this act; everything before and after it is the same for
    // both.
    const struct
    {
        const char *name;
        std::function<void(QWidget &)> stop;
    } cases[] = {
        {"Escape",
         [](QWidget &window) {
             QTest::keyClick(&window, Qt::Key_Escape);
         }},
        {"close box",
         [](QWidget &window) {
             window.close();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NamesDocument doc;
        addMonthlyMarket(doc);
        DialogPrompter prompter;
        Prompter *previous = Prompter::install(&prompter);
        TempFolder folder;
        QString note;
        // Counts the windows that open after the stop; it has to stay 0.
        int after = 0;
        const auto more = [&after](QWidget &window) {
            ++after;
            QTest::mouseClick(child<QPushButton>(window, "cancelButton"), Qt::LeftButton);
        };
        // The range holds twelve due days. The script confirms 15 January, declines 15 February
        // and stops at the window for 15 March, so the remaining nine must not be asked about.
        ModalScript script({
            [](QWidget &dialog) {
                typeDate(child<DateControl>(dialog, "Start_DateControl"), u"1/1/2024"_s);
                typeDate(child<DateControl>(dialog, "End_DateControl"), u"12/31/2024"_s);
                // Ticking this box makes the fill-in ask before each entry.
                QTest::mouseClick(child<QCheckBox>(dialog, "ConfirmCB"), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(dialog, "OKbutton"), Qt::LeftButton);
            },
            [&](QWidget &window) {
                note = child<QLabel>(window, "StopNote")->text();
                window.grab().save(TestFiles::screenshotPath(folder.path(), u"confirm.png"_s));
                QTest::mouseClick(child<QPushButton>(window, "OKbutton"), Qt::LeftButton);
            },
            [](QWidget &window) {
                QTest::mouseClick(child<QPushButton>(window, "cancelButton"), Qt::LeftButton);
            },
            [&c](QWidget &window) { c.stop(window); },
            more,
            more,
        });
        // The answer is true although the fill-in was stopped, as one entry had been confirmed.
        EXPECT_TRUE(ScheduledFillIn::chooseRangeAndFillIn(doc));
        Prompter::install(previous);

        // The dates, one confirmed, one declined and one stopped make four acts. The last two
        // steps of the script are there only to close and count windows that should not come.
        EXPECT_EQ(script.acted(), 4);
        EXPECT_EQ(after, 0) << "no window after the stop";
        EXPECT_EQ(note,
                  u"Escape or the close box stops the fill-in; the entries confirmed so far "
                  u"stay."_s);
        // Only the confirmed January entry is left; declining February neither added an entry nor
        // took January's away.
        ASSERT_EQ(doc.ArrExpenses.size(), 1);
        EXPECT_EQ(doc.ArrExpenses.first().date, QDate(2024, 1, 15));
        const auto &groups = doc.undoHistory().UndoItems();
        // Checked before the first group is read. One group means that a single undo covers the
        // whole fill-in.
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups.front()->Name, u"Fill In Scheduled Entry"_s);
        EXPECT_TRUE(doc.unsaved());
    }
}

// File > Export with the range typed into the real options dialog: only the
// entries of the years typed are written.
TEST(DateSelectorDialog, TheExportTakesTheRangeTypedInItsOwnCentury)
{
    const LocaleScope locale {QLocale(QLocale::English, QLocale::UnitedStates)};
    FileTypes::makeRecords();
    DocumentProperties doc;
    // The same day in three centuries. With two digits each year would read 90, so only the full
    // year typed can tell them apart.
    for (const char *line : {"EXP,10;1;1990,Food,Ninety,5.00,,Home,Cash",
                             "EXP,10;1;2090,Food,TwentyNinety,7.00,,Home,Cash",
                             "EXP,10;1;2190,Food,TwentyOneNinety,9.00,,Home,Cash"}) {
        const auto entry = EntryRecord::fromFileLine(QString::fromLatin1(line));
        // Ends the test on a line that cannot be read, before the empty result would be used.
        ASSERT_TRUE(entry) << line;
        doc.ArrExpenses.append(*entry);
    }
    const struct
    {
        const char *start;
        const char *end;
        const char *written;
    } cases[] = {
        {"1/1/2090", "1/15/2090", "TwentyNinety"},
        {"1/1/1990", "1/15/1990", "Ninety"},
        {"1/1/2190", "12/31/2199", "TwentyOneNinety"},
    };
    for (const auto &c : cases) {
        // A new folder for each case, so the rows read back cannot come from an earlier export.
        TempFolder folder;
        const QString path = QDir(folder.path()).filePath(u"range.csv"_s);
        DialogPrompter prompter;
        Prompter *previous = Prompter::install(&prompter);
        ModalScript script({
            [&path](QWidget &dialog) {
                // These are the object names inside Qt's own file dialog, so this step works only
                // with that one and not with a native dialog.
                auto *kinds = dialog.findChild<QComboBox *>(u"fileTypeCombo"_s);
                auto *name = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
                ASSERT_TRUE(kinds && name);
                const int row = kinds->findText(u"*.csv"_s, Qt::MatchContains);
                ASSERT_GE(row, 0);
                // The type is chosen first and the whole path typed after it, so the name that
                // counts is the typed one.
                choose(kinds, kinds->itemText(row));
                name->clear();
                QTest::keyClicks(name, path);
                QTest::keyClick(name, Qt::Key_Return);
            },
            [&c](QWidget &dialog) {
                typeDate(child<DateControl>(dialog, "Start_DateControl"),
                         QString::fromLatin1(c.start));
                typeDate(child<DateControl>(dialog, "End_DateControl"), QString::fromLatin1(c.end));
                QTest::mouseClick(child<QPushButton>(dialog, "OKbutton"), Qt::LeftButton);
            },
            [](QWidget &dialog) { dialog.close(); }, // "1 entries were exported …"
        });
        // Three windows come up during this call, in the script's order: the file dialog, the date
        // range and the closing message.
        EXPECT_TRUE(DocumentExport::ExportData(doc, nullptr, QDate(2026, 1, 1)));
        Prompter::install(previous);
        EXPECT_TRUE(script.allActed()) << c.start;
        // Empty parts are skipped so that a line break at the end of the file does not count as a
        // row.
        const QStringList rows =
            QString::fromUtf8(TestFiles::readAll(path)).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), 2) << c.start; // the header and one entry
        // The commas on both sides matter: "Ninety" is also the end of "TwentyNinety" and
        // "TwentyOneNinety", and without them the wrong entry would pass.
        EXPECT_TRUE(rows.at(1).contains(u",Food,"_s + QString::fromLatin1(c.written) + u','))
            << c.start;
    }
}

} // namespace
