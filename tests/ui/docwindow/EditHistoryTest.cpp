// Commands at the edges of what a document holds, run as the user runs them
// in the window: Delete of several rows of one day undone and redone,
// Tools > Fill In over the last day a budget holds, the progress window of a
// long undo, and what arrives while it runs.
#include "../app/DesktopFixture.h"
#include "../app/WatchedProgressWindow.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/document/DocumentSettings.h"
#include "core/document/UndoHistory.h"
#include "core/texts/App_Locales.h"
#include "ui/app/ProgressWindow.h"
#include "ui/app/WindowToolbar.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"
#include "ui/platform/ProgressWindowDisplay.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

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
    // Tools > Fill In over the range chosen in its dialog.
    void fillIn(ScriptedPrompter &prompter, const QDate &from, const QDate &to)
    {
        prompter.answerDateSelector([from, to](DateRangeDialogState &dialog) {
            dialog.setStart(from);
            dialog.setEnd(to);
            dialog.pressOk();
        });
        choose("ToolsFillInAutomaticItemsMenu");
    }
    Document &doc() { return *window->MyDocRef(); }
    GridModel &registerGrid() { return *window->controls().FundbookGrid->grid(); }
    QStringList namesOfTheDay() const
    {
        QStringList names;
        for (const EntryRecord &entry : window->MyDocRef()->ArrExpenses)
            names << entry.category + u'/' + entry.group;
        return names;
    }

    // Tools > Fill In of a year, then Edit > Undo of it, as long as the
    // progress window shows: what arrives runs from inside the progress
    // window's wait for the screen, while the undo is half done.
    void undoLongFillInWhile(ScriptedPrompter &prompter, const std::function<void()> &arrives)
    {
        const auto restore = fourDigitYears();
        // The window system gives the focus back once a progress window has gone.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        fillIn(prompter, QDate(2008, 3, 4), QDate(2009, 3, 3));
        ASSERT_EQ(doc().ArrExpenses.size(), 4 + 365);
        ProgressWindowDisplay progress;
        ProgressDisplay *previous = ProgressDisplay::install(&progress);
        bool midUndo = false;
        QTimer::singleShot(0, window, [&] {
            midUndo = ProgressWindow::current() != nullptr;
            arrives();
        });
        choose("EditUndoMenu");
        ProgressDisplay::install(previous);
        EXPECT_TRUE(midUndo) << "it arrived during the undo";
        EXPECT_EQ(doc().ArrExpenses.size(), 4) << "the undo ran whole";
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

// The range asked for runs past 31 December 2199: the dialog keeps its end
// on the last day a budget holds, the days up to it are filled in, and the
// saved document reads back whole.
TEST_F(EditHistoryTest, FillInStopsAtTheLastDayABudgetHolds)
{
    const auto restore = fourDigitYears();
    ScriptedPrompter prompter;
    QDate kept;
    prompter.answerDateSelector([&kept](DateRangeDialogState &dialog) {
        dialog.setStart(QDate(2199, 12, 30));
        dialog.setEnd(QDate(2200, 1, 2));
        kept = dialog.end();
        dialog.pressOk();
    });
    choose("ToolsFillInAutomaticItemsMenu");
    EXPECT_EQ(kept, QDate(2199, 12, 31));
    QList<QDate> milk;
    for (const EntryRecord &entry : doc().ArrExpenses) {
        if (entry.item == u"Milk")
            milk << entry.date;
    }
    EXPECT_EQ(milk, (QList<QDate> {QDate(2199, 12, 30), QDate(2199, 12, 31)}));
    EXPECT_TRUE(prompter.alerts().isEmpty()) << "no day was left out";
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
        EXPECT_EQ(ProgressWindow::current(), nullptr);
    }
    EXPECT_EQ(doc().ArrExpenses.entries(), filled);
}

// A close asked while a long undo ran (a quit's, another window's) asked
// its question in the middle, and a Save then wrote the document half
// undone. The close now waits for the undo's end and asks then.
TEST_F(EditHistoryTest, ACloseAskedDuringALongUndoWaitsForItsEnd)
{
    ScriptedPrompter prompter;
    QPointer<DocumentWindow> closing = window;
    undoLongFillInWhile(prompter, [&] {
        EXPECT_FALSE(window->close()) << "not now";
        EXPECT_TRUE(prompter.alerts().isEmpty()) << "nothing asked in the middle";
        EXPECT_TRUE(window->isVisible());
    });
    EXPECT_TRUE(prompter.alerts().isEmpty());
    ASSERT_TRUE(closing);
    prompter.answerAlert(Prompter::AlternateButton); // Don't Save
    QCoreApplication::processEvents();
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().first().message,
              u"Do you want to save changes to this document before closing?"_s);
    Desktop::settle();
    EXPECT_TRUE(closing.isNull()) << "closed once the undo had ended";
}

// A command that arrived while a long undo ran (from another window, a
// shortcut, the quit) ran inside it, on the document half undone: its
// dialogs and questions came up in the middle. Now it is refused.
TEST_F(EditHistoryTest, ACommandAskedDuringALongUndoIsRefused)
{
    const auto item = [this](const char *name) {
        return [this, name] {
            run.menus().item(QLatin1String(name))->trigger();
        };
    };
    const struct
    {
        const char *name;
        std::function<void()> ask;
    } cases[] = {
        {"Tools > Fill In", item("ToolsFillInAutomaticItemsMenu")},
        {"Edit > Add Entry", item("EditAddEntryMenu")},
        {"File > Close", item("FileCloseMenu")},
        {"Quit", item("FileQuitMenu")},
        {"Delete in the register",
         [this] {
             QTest::keyClick(window->controls().FundbookGrid, Qt::Key_Delete);
         }},
        // The toolbar's second button saves: the file half undone.
        {"the toolbar's Save",
         [this] {
             window->toolbar()->actions().at(1)->trigger();
         }},
    };
    const QByteArray saved = TestFiles::readAll(path);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (::testing::Test::HasFatalFailure())
            return;
        ScriptedPrompter prompter;
        undoLongFillInWhile(prompter, c.ask);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompter.alerts().isEmpty()) << "nothing asked";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(run.exits.isEmpty()) << "no quit";
        EXPECT_EQ(doc().ArrExpenses.size(), 4);
        EXPECT_EQ(doc().undoHistory().RedoItems().size(), 1u) << "the undo only";
        EXPECT_EQ(TestFiles::readAll(path), saved) << "nothing written";
    }
}

// A file handed over by a second launch while a long undo ran was opened
// inside the undo. Now it opens once the undo has ended.
TEST_F(EditHistoryTest, AFileHandedOverDuringALongUndoOpensAfterIt)
{
    const QString other = run.document(u"other.fdl"_s);
    ScriptedPrompter prompter;
    undoLongFillInWhile(prompter, [&] {
        run.desktop.receiveHandOver({other});
        QCoreApplication::processEvents(); // as the progress window's waits do
        EXPECT_EQ(run.app().openWindows().size(), 1) << "not in the middle";
    });
    QCoreApplication::processEvents();
    ASSERT_EQ(run.app().openWindows().size(), 2);
    const auto *opened = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->file(), other);
}

} // namespace
