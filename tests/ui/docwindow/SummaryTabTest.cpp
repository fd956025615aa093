// The Yearly Summary tab of the document window on the fixture document: the
// group popup and the grid follow the three popups, a negative balance month
// shows red, a picture of the tab, and each tab drawn once as it first shows.
#include "../controls/PaintedRegion.h"
#include "HouseholdWindowFixture.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/document/Document.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/controls/StyleGridDelegate.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

class SummaryTabTest : public HouseholdWindowFixture
{
protected:
    static const YearSummaryModel &grid(const DocumentControls &c)
    {
        return *qobject_cast<const YearSummaryModel *>(c.YearlySumGrid->grid());
    }
    static QStringList names(const DocumentControls &c)
    {
        QStringList result;
        for (int r = 1; r <= grid(c).Rows(); ++r)
            result << grid(c).CellText(1, r);
        return result;
    }
    static bool red(const DocumentControls &c, int column, int row)
    {
        return grid(c).cell(column, row).textColor == QColor(255, 0, 0);
    }
};

TEST_F(SummaryTabTest, TheGridFollowsTheShowGroupAndYearPopups)
{
    const DocumentControls &c = window->controls();
    ASSERT_EQ(c.YrSum_GroupPopupMenu->count(), 2);
    EXPECT_EQ(c.YrSum_GroupPopupMenu->itemText(0), u"Car"_s);
    EXPECT_EQ(c.YrSum_GroupPopupMenu->itemText(1), u"Home"_s);
    // The file left the summary on its second group.
    EXPECT_EQ(c.YrSum_GroupPopupMenu->currentIndex(), 1);

    c.TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(names(c).mid(5),
              (QStringList {u"Home - Total Expenses"_s, u"Home - Total Income"_s,
                            u"Home - Total Bank Accounts"_s, u"Home - Total Taxes"_s,
                            u"Home - Total Balance"_s, u"Food"_s, u"Salary"_s}));

    c.YrSum_GroupPopupMenu->setCurrentIndex(0);
    EXPECT_EQ(names(c).mid(5),
              (QStringList {u"Car - Total Expenses"_s, u"Car - Total Income"_s,
                            u"Car - Total Bank Accounts"_s, u"Car - Total Taxes"_s,
                            u"Car - Total Balance"_s, u"Fuel"_s}));
    EXPECT_EQ(grid(c).CellText(4, 11), u"$60.00"_s); // Fuel in March
    // Car's March balance is negative: it and Car's Total Expenses are red.
    EXPECT_TRUE(red(c, 4, 10));
    EXPECT_TRUE(red(c, 4, 6));
    EXPECT_FALSE(red(c, 4, 5)) << "the Totals balance is positive";
    EXPECT_FALSE(red(c, 4, 1));

    c.YrSum_GroupPopupMenu->setCurrentIndex(1);
    EXPECT_EQ(names(c).mid(10), (QStringList {u"Food"_s, u"Salary"_s}));
    EXPECT_EQ(grid(c).rowKind(12), YearSummaryModel::RowKind::Income);

    c.ShowOnYrSumMenu->setCurrentIndex(1);
    EXPECT_FALSE(c.YrSum_GroupPopupMenu->isEnabled());
    EXPECT_EQ(names(c).mid(5), (QStringList {u"Card"_s, u"Cash"_s}));
    EXPECT_EQ(grid(c).column(1).header, u"Payment"_s);
    c.ShowOnYrSumMenu->setCurrentIndex(0);
    EXPECT_TRUE(c.YrSum_GroupPopupMenu->isEnabled());
    EXPECT_EQ(names(c).mid(10), (QStringList {u"Food"_s, u"Salary"_s}));
}

TEST_F(SummaryTabTest, PictureOfTheSummaryWithARedMonth)
{
    window->resize(900, 420);
    const DocumentControls &c = window->controls();
    c.TabPanel1->setCurrentIndex(2);
    c.YrSum_GroupPopupMenu->setCurrentIndex(0); // Car, whose March is red
    QCoreApplication::processEvents();
    ASSERT_TRUE(red(c, 4, 10));
    TempFolder pictures;
    const QString file = TestFiles::screenshotPath(pictures.path(), u"summary-red-month.png"_s);
    EXPECT_TRUE(window->grab().save(file)) << qPrintable(file);
}

TEST_F(SummaryTabTest, UndoOfAGroupRenameGivesBackTheRowsSelectedAndTheScroll)
{
    window->resize(500, 330);
    const DocumentControls &c = window->controls();
    c.TabPanel1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    GridModel &summary = *c.YearlySumGrid->grid();
    c.YearlySumGrid->setVScrollValue(3);
    summary.selectRow(8); // Home - Total Bank Accounts
    ASSERT_EQ(c.YearlySumGrid->VScrollValue(), 3) << "the grid shows fewer rows than it has";
    const QString before = summary.GetSelectedRowIDs(u","_s);

    ScriptedPrompter prompter;
    prompter.answerNameDialog(ScriptedPrompter::typed(u"House"_s)).answerAlert(1);
    choose("EditEditGroupMenu");
    ASSERT_EQ(c.YrSum_GroupPopupMenu->currentText(), u"House"_s);
    c.YearlySumGrid->setVScrollValue(1);
    summary.selectRow(1);

    choose("EditUndoMenu");
    EXPECT_EQ(c.YrSum_GroupPopupMenu->currentText(), u"Home"_s);
    EXPECT_EQ(summary.selectedRows(), QList<int> {8});
    EXPECT_EQ(c.YearlySumGrid->VScrollValue(), 3);
    EXPECT_EQ(summary.GetSelectedRowIDs(u","_s), before);
}

TEST_F(SummaryTabTest, TheWaitCursorShowsWhileTheSummaryRefills)
{
    const DocumentControls &c = window->controls();
    QList<Qt::CursorShape> seen;
    const QObject watching;
    QObject::connect(c.YearlySumGrid->grid(), &GridModel::drawingLockChanged, &watching,
                     [&seen](bool locked) {
                         const QCursor *cursor = QGuiApplication::overrideCursor();
                         if (locked)
                             seen << (cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
                     });
    c.TabPanel1->setCurrentIndex(2);
    c.YrSum_GroupPopupMenu->setCurrentIndex(0);
    c.ShowOnYrSumMenu->setCurrentIndex(1);
    ASSERT_GE(seen.size(), 3) << "a refill for the tab and for each popup";
    EXPECT_EQ(seen, QList<Qt::CursorShape>(seen.size(), Qt::WaitCursor));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the arrow is back";
}

// A tab clicked for the first time was laid out at another size while it was
// hidden: its grid's scroll bars go as it takes its room. The tab bar, the
// controls and the frames are drawn once, with the rest, not again at a later
// turn when the tab widget lays itself out anew.
TEST_F(SummaryTabTest, EachTabIsDrawnOnceWhenFirstShown)
{
    window->resize(1200, 700);
    const DocumentControls &c = window->controls();
    QTabBar *tabs = c.TabPanel1->tabBar();
    for (int tab = 1; tab < c.TabPanel1->count(); ++tab) {
        SCOPED_TRACE(c.TabPanel1->tabText(tab).toStdString());
        QTest::qWait(20);
        PaintedRegion tabBar(tabs);
        PaintedRegion page(c.TabPanel1->widget(tab));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QTest::qWait(50);
        ASSERT_EQ(c.TabPanel1->currentIndex(), tab);
        EXPECT_EQ(tabBar.paints, 1);
        EXPECT_EQ(page.paints, 1);
    }
}

// While the register is in front, the summary is filled and the texts of
// its first screen are laid out in idle time: its tab's first paint lays
// out no text anew, and shows the rows a refill makes.
TEST_F(SummaryTabTest, TheSummaryIsLaidOutAheadWhileTheRegisterIsInFront)
{
    const DocumentControls &c = window->controls();
    ASSERT_EQ(c.TabPanel1->currentIndex(), 0);
    const auto &texts = *qobject_cast<const StyleGridDelegate *>(c.YearlySumGrid->itemDelegate());
    // Until the idle slices are done: what is kept grows no more.
    qsizetype kept = 0;
    for (int wait = 0; wait < 100; ++wait) {
        QTest::qWait(50);
        if (kept > 0 && texts.keptCharacters() == kept)
            break;
        kept = texts.keptCharacters();
    }
    ASSERT_GT(kept, 0) << "nothing laid out ahead";
    ASSERT_EQ(c.TabPanel1->currentIndex(), 0);
    const QStringList ahead = names(c);

    QTabBar *tabs = c.TabPanel1->tabBar();
    const PaintedRegion page(c.YearlySumGrid->viewport());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QTest::qWait(50);
    ASSERT_EQ(c.TabPanel1->currentIndex(), 2);
    EXPECT_EQ(page.paints, 1);
    EXPECT_EQ(texts.keptCharacters(), kept) << "the first paint laid out texts anew";
    EXPECT_EQ(names(c), ahead);
    EXPECT_EQ(names(c).mid(5, 1), QStringList {u"Home - Total Expenses"_s});

    // It looks as the tab of a window given no idle time to lay out ahead.
    TempFolder folder;
    const QString copy = folder.filePath(u"Household.fdl"_s);
    ASSERT_TRUE(QFile::copy(run.document(u"Household.fdl"_s), copy));
    DocumentWindow *other = openAnother(copy);
    ASSERT_NE(other, nullptr);
    other->resize(window->size());
    other->controls().TabPanel1->setCurrentIndex(2);
    const auto shown = [](DocumentWindow *w) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::qWait(20);
        return w->controls().YearlySumGrid->grab().toImage();
    };
    const QImage withoutIdle = shown(other);
    const QImage laidOutAhead = shown(window);
    EXPECT_TRUE(laidOutAhead == withoutIdle);
    EXPECT_TRUE(
        laidOutAhead.save(TestFiles::screenshotPath(folder.path(), u"summary-ahead.png"_s)));
    EXPECT_TRUE(withoutIdle.save(TestFiles::screenshotPath(folder.path(), u"summary-plain.png"_s)));
}

// An entry added with the register in front is drawn first: the summary,
// shown before and hidden now, follows the change after the window's paint,
// which is what the user waits for.
TEST_F(SummaryTabTest, AnEntryAddedIsDrawnBeforeTheHiddenSummaryFollowsIt)
{
    const DocumentControls &c = window->controls();
    QTabBar *tabs = c.TabPanel1->tabBar();
    for (const int tab : {2, 0}) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QTest::qWait(50);
        ASSERT_EQ(c.TabPanel1->currentIndex(), tab);
    }
    const auto cells = [&] {
        QStringList texts;
        for (int r = 1; r <= grid(c).Rows(); ++r) {
            for (int col = 1; col <= grid(c).Cols(); ++col)
                texts << grid(c).CellText(col, r);
        }
        return texts;
    };
    const QStringList before = cells();
    std::optional<QStringList> atPaint;
    PaintedRegion registerCells(c.FundbookGrid->viewport());
    registerCells.beforePaint = [&] {
        if (!atPaint)
            atPaint = cells();
    };
    ScriptedPrompter prompter;
    answerTeaOnTenApril(prompter);
    choose("EditAddEntryMenu");
    QTest::qWait(50);
    ASSERT_TRUE(atPaint) << "the register was not drawn";
    EXPECT_EQ(*atPaint, before) << "the summary was refilled before the register was drawn";
    // It follows once what the window system answers to the frame is drawn.
    for (int wait = 0; wait < 40 && cells() == before; ++wait)
        QTest::qWait(25);
    EXPECT_NE(cells(), before) << "the summary does not follow the entry";
}

} // namespace
