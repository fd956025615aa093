// Commands at the edges of what a document holds, run as the user runs them
// in the window: Delete of several rows of one day undone and redone, and
// Tools > Fill In over the last day a budget holds.
#include "../app/DesktopFixture.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/AutoItemDateSelectorX.h"
#include "core/controls/CStyleGridExtras.h"
#include "core/document/Document.h"
#include "core/document/DocumentSettings.h"
#include "core/texts/App_Locales.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QLocale>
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
    // A locale whose short dates carry four-digit years, so the dialog's
    // dates reach the command as chosen.
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ScriptedPrompter prompter;
    prompter.answerDateSelector([](AutoItemDateSelectorX &dialog) {
        dialog.setStart(QDate(2199, 12, 30));
        dialog.setEnd(QDate(2200, 1, 2));
        dialog.pressOk();
    });
    prompter.answerAlert(1);
    choose("ToolsFillInAutomaticItemsMenu");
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

} // namespace
