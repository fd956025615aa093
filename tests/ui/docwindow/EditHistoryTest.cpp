// Commands at the edges of what a document holds, run as the user runs them
// in the window: Delete of several rows of one day undone and redone,
// Tools > Fill In over the last day a budget holds, and the progress window
// of a long undo.
#include "../app/DesktopFixture.h"
#include "../app/WatchedProgressWindow.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/AutoItemDateSelectorX.h"
#include "core/controls/CStyleGridExtras.h"
#include "core/document/Document.h"
#include "core/document/DocumentSettings.h"
#include "core/texts/App_Locales.h"
#include "ui/app/ProgressWindowX.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"
#include "ui/platform/ProgressWindowDisplay.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// SameDay.fdl open in its window: on 3 March 2008 the expenses Food/Home,
// Fuel/Car, Food/Home, Fuel/Car (equal but for their names, the two pairs
// equal), and a scheduled Milk due every day.
class EditHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = run.files.filePath(u"SameDay.fdl"_s);
        TestFiles::write(path, TestFiles::readAll(TestFiles::dataPath(u"docwindow/SameDay.fdl"_s)));
        run.app().OpenDocument(path);
        window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void choose(const char *name)
    {
        run.menus().EnableMenuItems();
        QAction *item = run.menus().item(QLatin1String(name));
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
    }
    // A locale whose short dates carry four-digit years, so the dialog's
    // dates reach the command as chosen; the one before comes back after.
    static auto fourDigitYears()
    {
        auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        return restore;
    }
    // Tools > Fill In over the range chosen in its dialog; an alert that
    // follows gets answer, when one is given.
    void fillIn(ScriptedPrompter &prompter, const QDate &from, const QDate &to, int answer = 0)
    {
        prompter.answerDateSelector([from, to](AutoItemDateSelectorX &dialog) {
            dialog.setStart(from);
            dialog.setEnd(to);
            dialog.pressOk();
        });
        if (answer > 0)
            prompter.answerAlert(answer);
        choose("ToolsFillInAutomaticItemsMenu");
    }
    Document &doc() { return *window->MyDocRef(); }
    CStyleGridExtras &registerGrid() { return *window->controls().FundbookGrid->grid(); }
    QStringList namesOfTheDay() const
    {
        QStringList names;
        for (const EntryRecord &entry : window->MyDocRef()->ArrExpenses)
            names << entry.category + u'/' + entry.group;
        return names;
    }

    Desktop run;
    QString path;
    DocumentWindow *window = nullptr;
};

TEST_F(EditHistoryTest, RedoOfADeleteOfSeveralRowsOfADayKeepsTheOrderItLeft)
{
    ASSERT_EQ(registerGrid().Rows(), 4);
    StyleGridView *view = window->controls().FundbookGrid;
    view->setFocus();
    registerGrid().setSelectedRows({1, 4});
    QTest::keyClick(view, Qt::Key_Delete);
    const QStringList left {u"Fuel/Car"_s, u"Food/Home"_s};
    ASSERT_EQ(namesOfTheDay(), left);
    const QStringList whole {u"Food/Home"_s, u"Fuel/Car"_s, u"Food/Home"_s, u"Fuel/Car"_s};
    for (int round = 0; round < 2; ++round) {
        choose("EditUndoMenu");
        EXPECT_EQ(namesOfTheDay(), whole);
        choose("EditRedoMenu");
        EXPECT_EQ(namesOfTheDay(), left);
    }
}

// The range runs past 31 December 2199: the days a budget holds are filled
// in, the user is told the rest were left out, and the saved document reads
// back whole.
TEST_F(EditHistoryTest, FillInStopsAtTheLastDayABudgetHoldsAndSaysSo)
{
    const auto restore = fourDigitYears();
    ScriptedPrompter prompter;
    fillIn(prompter, QDate(2199, 12, 30), QDate(2200, 1, 2), 1);
    QList<QDate> milk;
    for (const EntryRecord &entry : doc().ArrExpenses) {
        if (entry.item == u"Milk")
            milk << entry.date;
    }
    EXPECT_EQ(milk, (QList<QDate> {QDate(2199, 12, 30), QDate(2199, 12, 31)}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().constFirst().message, App_Locales::kAlertFillInBudgetDates());
    EXPECT_TRUE(prompter.alerts().constFirst().explanation.contains(u"31 December 2199"_s));
    EXPECT_TRUE(prompter.finished());

    const QString saved = run.files.filePath(u"Filled.fdl"_s);
    ASSERT_TRUE(doc().SaveDocument(saved));
    Document reopened;
    ASSERT_TRUE(reopened.LoadFile(saved, DocumentSettings()));
    EXPECT_TRUE(reopened.UnreadLines.isEmpty());
    EXPECT_EQ(reopened.ArrExpenses.size(), 6);
}

// A year of Milk filled in, then Edit > Undo and Edit > Redo: the progress
// window is on screen from its first update, says what is undone or redone
// and shows how far it is, and closes at the end.
TEST_F(EditHistoryTest, ALongUndoShowsWhatItUndoesAndHowFar)
{
    const auto restore = fourDigitYears();
    ScriptedPrompter prompter;
    fillIn(prompter, QDate(2008, 3, 4), QDate(2009, 3, 3));
    const QList<EntryRecord> filled = doc().ArrExpenses.entries();
    ASSERT_EQ(filled.size(), 4 + 365);

    const struct
    {
        const char *menu;
        QString message;
        qsizetype entries;
    } steps[] = {{"EditUndoMenu", u"Undoing Fill In Scheduled Entry..."_s, 4},
                 {"EditRedoMenu", u"Redoing Fill In Scheduled Entry..."_s, 4 + 365}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.menu);
        WatchedProgressWindow progress;
        // The window system gives the focus back once the progress window has gone.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        choose(step.menu);
        EXPECT_EQ(doc().ArrExpenses.size(), step.entries);
        ASSERT_GE(progress.seen.size(), 3);
        int before = -1;
        for (const WatchedProgressWindow::Seen &seen : std::as_const(progress.seen)) {
            EXPECT_TRUE(seen.onScreen);
            EXPECT_EQ(seen.message, step.message);
            EXPECT_EQ(seen.detail, u"Restoring Entries..."_s);
            EXPECT_EQ(seen.maximum, 365);
            EXPECT_GE(seen.value, before);
            before = seen.value;
        }
        EXPECT_EQ(progress.seen.first().value, 0);
        EXPECT_EQ(progress.seen.last().value, 365);
        EXPECT_EQ(progress.closes, 1);
        EXPECT_EQ(ProgressWindowX::current(), nullptr);
    }
    EXPECT_EQ(doc().ArrExpenses.entries(), filled);
}

} // namespace
