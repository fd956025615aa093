// The graph tab of a document window on screen with the fixture household of
// 2009: the report list and popups as the controller leaves them, choosing a
// report in the list, the rows wrapping as the window narrows, Add and Undo
// through the menus, and a picture of every built-in report.
#include "../customise/DialogActs.h"
#include "HouseholdGraphTab.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/base/Mnemonics.h"
#include "core/document/Document.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/texts/App_Locales.h"
#include "ui/app/ProgramMenus.h"
#include "ui/controls/CustomButton.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"
#include "ui/graphs/drawing/ChartWidget.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts with its own Desktop and a fresh copy of the household opened on the graph tab.
// The helpers go through window at every call, so they follow it when a test closes the document
// and points window at the reopened one.
class GraphTabWindow : public ::testing::Test
{
protected:
    // As the program's start-up does.
    static void SetUpTestSuite() { App_Locales::Init_Locales(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use window
        // without checking it again.
        window = openHouseholdOnGraphTab(run);
        ASSERT_NE(window, nullptr);
    }

    const DocumentControls &c() const { return window->controls(); }
    // Walks nested rows as well as top-level ones and returns the first whose text matches.
    // nullptr is a proper answer here: the undo test uses it to prove that a report has gone.
    QTreeWidgetItem *row(const QString &text) const
    {
        for (QTreeWidgetItemIterator it(c().Graph_ReportList); *it != nullptr; ++it) {
            if ((*it)->text(0) == text)
                return *it;
        }
        return nullptr;
    }
    // Chooses a report as a click in the list does.
    void showReport(const QString &text)
    {
        QTreeWidgetItem *item = row(text);
        // This assertion leaves only the helper, not the calling test, which carries on with the
        // report shown before.
        ASSERT_NE(item, nullptr) << qPrintable(text);
        c().Graph_ReportList->setCurrentItem(item);
        QCoreApplication::processEvents();
    }
    const ChartModel &chart() const { return c().Graph_Canvas->chart().model(); }
    // Drags the splitter's handle until the report list is that wide.
    void dragSplitterTo(int position) const
    {
        QSplitter *splitter = c().Graph_Splitter;
        // QSplitter numbers a handle by the widget to its right or below, so handle 1 lies between
        // the first two panes; handle 0 stays hidden.
        QSplitterHandle *handle = splitter->handle(1);
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        // The local position is worked out from the global one at each send, because the handle
        // itself moves during the drag and an earlier local point would no longer fit.
        const auto send = [&](QEvent::Type type, const QPoint &global, Qt::MouseButtons held) {
            QMouseEvent event(type, handle->mapFromGlobal(global), global, Qt::LeftButton, held,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, handle->mapToGlobal(grip), Qt::LeftButton);
        // The pointer holds the handle at its middle, so it must go that much further than the
        // wanted width: for 230 and a handle 6 pixels wide, it goes to x = 233 and the handle's
        // left edge lands on 230.
        send(QEvent::MouseMove, splitter->mapToGlobal(QPoint(position + grip.x(), grip.y())),
             Qt::LeftButton);
        // On a release the held buttons are those still down afterwards, hence none.
        send(QEvent::MouseButtonRelease,
             splitter->mapToGlobal(QPoint(position + grip.x(), grip.y())), Qt::NoButton);
    }

    Desktop run;
    DocumentWindow *window = nullptr;
};

TEST_F(GraphTabWindow, ShowsTheReportsAndDrawsTheChosenOne)
{
    QTreeWidget *list = c().Graph_ReportList;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), u"Built In Reports"_s);
    EXPECT_EQ(list->topLevelItem(0)->childCount(), 12);
    EXPECT_EQ(list->topLevelItem(1)->text(0), u"Custom Reports"_s);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(0), u"Total Expenses"_s);
    // A built-in report is selected, so there is nothing to remove; the button comes on when a
    // custom report is chosen.
    EXPECT_FALSE(c().Graph_RemoveCustomButton->isEnabled());
    EXPECT_FALSE(c().Graph_MonthPopupMenu->isEnabled());
    EXPECT_FALSE(c().Graph_CatPayPopupMenu->isEnabled());
    EXPECT_EQ(c().Graph_CatPayPopupMenu->currentText(), u"Total Expenses"_s);
    EXPECT_EQ(c().Graph_TypePopupMenu->count(), 5);

    // The 2009 expenses of the household, month by month.
    ASSERT_EQ(chart().DataSeriesList.size(), 1u);
    const QList<double> &months = *chart().DataSeriesList.front()->Data;
    ASSERT_EQ(months.size(), 12);
    QList<double> expected(12, 0.0);
    // The sums are made afresh from the entries: one dated in May goes to index 4. The year is not
    // looked at, so this holds only while the entries in the fixture file all fall in 2009. The
    // tolerance of 0.005 absorbs rounding from adding doubles.
    for (const EntryRecord &entry : window->MyDocRef()->entryList(0))
        expected[entry.date.month() - 1] += entry.amount.toDouble();
    for (int m = 0; m < 12; ++m)
        EXPECT_NEAR(months.at(m), expected.at(m), 0.005) << m;

    showReport(u"Payment by Month"_s);
    EXPECT_EQ(c().Graph_StaticText(3)->text(), u"Payment:"_s);
    EXPECT_TRUE(c().Graph_CatPayPopupMenu->isEnabled());
    EXPECT_FALSE(c().Graph_GroupPopupMenu->isEnabled());
    // Another payment chosen in the popup redraws the chart with it.
    choose(c().Graph_CatPayPopupMenu, u"Cash"_s);
    ASSERT_EQ(chart().DataSeriesList.size(), 1u);
    EXPECT_EQ(chart().DataSeriesList.front()->Name, QStringList {u"Cash"_s});
    EXPECT_EQ(chart().Title_Main.Text, u"Cash per month in 2009"_s);
}

TEST_F(GraphTabWindow, TheRowsWrapAtTheChartsWidth)
{
    window->resize(1300, 560);
    QCoreApplication::processEvents();
    const QLabel *month = c().Graph_StaticText(0);
    const QLabel *graph = c().Graph_StaticText(4);
    EXPECT_EQ(graph->y(), month->y()) << "one row";
    window->resize(520, 560);
    QCoreApplication::processEvents();
    EXPECT_GT(graph->y(), month->y()) << "wrapped";
    const QComboBox *type = c().Graph_TypePopupMenu;
    // The canvas hangs 12 pixels below the last popup, so it moves down as the controls wrap
    // instead of being covered by them. The popup also has to stay beside its label, 5 pixels to
    // the right, after wrapping.
    EXPECT_EQ(c().Graph_Canvas->y(), type->y() + type->height() + 12);
    EXPECT_EQ(c().Graph_TypePopupMenu->x(), graph->x() + graph->width() + 5);
}

TEST_F(GraphTabWindow, AddThroughTheMenuAndUndoIt)
{
    ScriptedPrompter prompter;
    // The answer has to be scripted before the menu item is triggered, since the dialog opens in
    // the course of that. It names the report and presses OK as a user would.
    prompter.answerGraphCustomise([](GraphCustomise &dialog) {
        dialog.report().Name = u"Food only"_s;
        dialog.pressOK();
    });
    ProgramMenus &menus = run.menus();
    // The menu states are brought up to date by this call, so it is repeated after the selection
    // changes and before the states are read again.
    menus.EnableMenuItems();
    QAction *add = menus.item(u"EditAddEntryMenu"_s);
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_EQ(Mnemonics::without(add->text()), u"Add Graph Report..."_s);
    EXPECT_FALSE(menus.item(u"EditEditEntryMenu"_s)->isEnabled());
    add->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(c().Graph_ReportList->currentItem(), nullptr);
    EXPECT_EQ(c().Graph_ReportList->currentItem()->text(0), u"Food only"_s);
    EXPECT_TRUE(c().Graph_RemoveCustomButton->isEnabled());
    menus.EnableMenuItems();
    EXPECT_TRUE(menus.item(u"EditEditEntryMenu"_s)->isEnabled());
    EXPECT_TRUE(menus.item(u"EditDeleteEntryMenu"_s)->isEnabled());

    menus.item(u"EditUndoMenu"_s)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(row(u"Food only"_s), nullptr);
    // Undo takes away the row that was selected, so the selection must land on another one rather
    // than be left empty.
    EXPECT_EQ(c().Graph_ReportList->currentItem()->text(0), u"Monthly Payments"_s);
    menus.item(u"EditRedoMenu"_s)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(row(u"Food only"_s), nullptr);
    // The remove button takes it away again.
    showReport(u"Food only"_s);
    QTest::mouseClick(c().Graph_RemoveCustomButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(row(u"Food only"_s), nullptr);
}

// Pictures to look at: the tab with each built-in report.
TEST_F(GraphTabWindow, PicturesOfEveryBuiltInReport)
{
    TempFolder pictures;
    // The built-in reports come first in the document's list, so the first twelve names are the
    // ones to show. The file number is padded to two digits: i = 0 gives graph-tab-01.png, which
    // keeps the pictures in order.
    const QList<GraphReports> &reports = window->MyDocRef()->ArrGraphReports;
    for (qsizetype i = 0; i < 12; ++i) {
        showReport(reports.at(i).Name);
        if (c().Graph_GroupPopupMenu->isEnabled() && c().Graph_GroupPopupMenu->count() > 1) {
            // The household's own group rather than all groups.
            choose(c().Graph_GroupPopupMenu, u"Home"_s);
        }
        QCoreApplication::processEvents();
        const QString file = TestFiles::screenshotPath(
            pictures.path(), u"graph-tab-%1.png"_s.arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_TRUE(window->grab().save(file)) << qPrintable(file);
        // The household has no bank accounts: that report has nothing to show.
        EXPECT_EQ(chart().DataSeriesList.empty(), reports.at(i).Name == u"Monthly Bank Accounts"_s)
            << qPrintable(reports.at(i).Name);
    }
}

// A document saved with a report, popups and splitter of the user's choice
// opens again showing exactly those.
TEST_F(GraphTabWindow, ASavedDocumentReopensOnItsReportPopupsAndSplitter)
{
    Document &doc = *window->MyDocRef();
    GraphReports custom = GraphReports::withLookOf(doc.DefaultGraphReport);
    custom.Name = u"Fuel by month"_s;
    custom.ArrGraph = {
        GraphSettings(u"-1"_s, std::nullopt, u"-1"_s, u"-1"_s, u"-1"_s, u"-1"_s, u"-2"_s)};
    doc.ArrGraphReports.append(custom);
    // The report was appended straight to the document's list, behind the tab's back, so the tree
    // is refreshed by hand; without that showReport would find no row for it.
    window->graphReports()->Graph_RefreshReportList(QString());
    QCoreApplication::processEvents();
    showReport(u"Fuel by month"_s);
    choose(c().Graph_MonthPopupMenu, u"October"_s);
    choose(c().Graph_GroupPopupMenu, u"Home"_s);
    choose(c().Graph_CatPayPopupMenu, u"Fuel"_s);
    choose(c().Graph_TypePopupMenu, u"Bar"_s);
    QCoreApplication::processEvents();
    dragSplitterTo(230);
    // The drag must have landed exactly here, or finding 230 in the file and after reopening would
    // prove nothing.
    ASSERT_EQ(c().Graph_Splitter->sizes().value(0), 230);
    const QString title = chart().Title_Main.Text;

    // Path and title are copied into strings while the window is open, as both are needed after it
    // has closed.
    const QString path = doc.file();
    ASSERT_TRUE(window->SaveDocument(path));
    const QByteArray saved = TestFiles::readAll(path);
    EXPECT_TRUE(saved.contains("GRAPH_SETTINGS,\"Fuel by month\",230,"))
        << saved.mid(saved.indexOf("GRAPH_SETTINGS"), 60).toStdString();
    window->close();
    Desktop::settle();
    // openOnGraphTab takes the first open window, so one still lingering here would be mistaken
    // for the reopened document.
    ASSERT_TRUE(run.app().openWindows().isEmpty());

    window = openOnGraphTab(run, path);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(c().Graph_ReportList->currentItem(), nullptr);
    EXPECT_EQ(c().Graph_ReportList->currentItem()->text(0), u"Fuel by month"_s);
    EXPECT_EQ(c().Graph_MonthPopupMenu->currentText(), u"October"_s);
    // The year was not chosen in this test; it has to come back as it stood.
    EXPECT_EQ(c().Graph_YearPopupMenu->currentText(), u"2009"_s);
    EXPECT_EQ(c().Graph_GroupPopupMenu->currentText(), u"Home"_s);
    EXPECT_EQ(c().Graph_CatPayPopupMenu->currentText(), u"Fuel"_s);
    EXPECT_EQ(c().Graph_TypePopupMenu->currentText(), u"Bar"_s);
    EXPECT_EQ(c().Graph_Splitter->sizes().value(0), 230);
    EXPECT_EQ(chart().Title_Main.Text, title);
    // Putting the saved choices back into the popups and splitter must not count as a change to
    // the document.
    EXPECT_FALSE(window->MyDocRef()->unsaved());
}

} // namespace
