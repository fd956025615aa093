/*
 * Drives the graph tab's controller over a fixture document and reads back its report list,
 * popups, chart titles and undo history. The reports are in doc.ArrGraphReports and a list row
 * refers to one by the index in its tag, so adding, deleting or replaying has to keep rows and
 * indices in step. Dialog answers are queued on a ScriptedPrompter before the action that opens
 * the dialog. Undo and redo run through UndoReplay, with a GraphTabView over the same tab or with
 * none. The wrapping of the popups above the chart is pure geometry and is tested without a
 * document.
 */
#include "GraphTabFixture.h"
#include "ScriptedPrompter.h"

#include "core/document/FinYearMenu.h"
#include "core/document/UndoHistory.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/graphs/customise/ReportCustomising.h"
#include "core/graphs/reports/GraphTabLayout.h"
#include "core/undo/UndoReplay.h"

#include <algorithm>
#include <functional>

namespace {

using GraphTab = GraphTabFixture;

// One chart width and the positions expected at it. The label and popup sizes are fixed in the
// test body, so the width alone decides where a row breaks.
struct LayoutCase
{
    // Room for a row of pairs, counted from the first label's left edge and not from zero.
    int width;
    std::array<QPoint, 5> labels;
    // Left edges only, as a popup's top is compared with its label's. A negative entry leaves that
    // left edge unchecked.
    std::array<int, 5> popupLefts;
    int chartTop;
    // Top and height add up to 527 in each case, because the chart gives up exactly the height the
    // rows of popups take.
    int chartHeight;
};

// Needs no document, so it is built on the plain parameterised test and not on the graph tab
// fixture.
class GraphTabLayoutWidths : public ::testing::TestWithParam<LayoutCase>
{
};

// The expected positions follow from two gaps: a popup starts 5 after its label and the next label
// 7 after that popup. The first label at 176 is 48 wide, so its popup starts at 229; that is 120
// wide, so the second label starts at 356.
TEST_P(GraphTabLayoutWidths, WrapThePairsAboveTheChart)
{
    const LayoutCase &c = GetParam();
    GraphTabLayout::Input in;
    // The widths differ on purpose: with equal ones, a label or popup measured under the wrong
    // index would still land in the right place.
    const int labels[] = {48, 35, 45, 62, 45};
    const int popups[] = {120, 120, 120, 170, 120};
    for (int k = 0; k < 5; ++k) {
        in.labels[k] = QSize(labels[k], 20);
        in.popups[k] = QSize(popups[k], 20);
    }
    // A wrapped row starts again at this x, 32 lower than the row before: 36, 68, 100 and so on.
    in.firstLabel = QPoint(176, 36);
    in.popupTop0 = 36;
    in.chartWidth = c.width;
    in.splitterTop = 36;
    // Together with the top this fixes the bottom edge at 36 + 491 = 527, which stays put while
    // the chart's top moves down.
    in.splitterHeight = 491;
    const GraphTabLayout::Output out = GraphTabLayout::Graph_ArrangePopupMenus(in);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(out.labels[k], c.labels[k]) << "label " << k;
        if (c.popupLefts[k] >= 0) {
            EXPECT_EQ(out.popups[k].x(), c.popupLefts[k]) << "popup " << k;
        }
        // A pair never splits over two rows: the popup shares its label's top even when the pair
        // has wrapped.
        EXPECT_EQ(out.popups[k].y(), out.labels[k].y()) << "popup " << k;
    }
    EXPECT_EQ(out.chartTop, c.chartTop);
    EXPECT_EQ(out.chartHeight, c.chartHeight);
    // Laid out again from its own result, nothing moves.
    EXPECT_EQ(GraphTabLayout::Graph_ArrangePopupMenus(in).labels, out.labels);
}

// Widths 932 and 933 are the two sides of one limit. All five pairs in one row end at 994 + 120 =
// 1114, which is 938 from the left edge at 176; 933 still takes them and 932 sends the fifth down.
// At 504 three pairs would need 693 - 176 = 517, so the third wraps, while 600 has room for it.
// The fourth would need 761, so 600 and 700 give the same layout.
INSTANTIATE_TEST_SUITE_P(
    Widths, GraphTabLayoutWidths,
    ::testing::Values(LayoutCase {504,
                                  {QPoint(176, 36), QPoint(356, 36), QPoint(176, 68),
                                   QPoint(353, 68), QPoint(176, 100)},
                                  {229, 396, 226, 420, 226},
                                  132,
                                  395},
                      LayoutCase {600,
                                  {QPoint(176, 36), QPoint(356, 36), QPoint(523, 36),
                                   QPoint(176, 68), QPoint(420, 68)},
                                  {229, 396, 573, 243, 470},
                                  100,
                                  427},
                      LayoutCase {700,
                                  {QPoint(176, 36), QPoint(356, 36), QPoint(523, 36),
                                   QPoint(176, 68), QPoint(420, 68)},
                                  {229, 396, 573, 243, 470},
                                  100,
                                  427},
                      LayoutCase {932,
                                  {QPoint(176, 36), QPoint(356, 36), QPoint(523, 36),
                                   QPoint(700, 36), QPoint(176, 68)},
                                  {229, 396, 573, 767, 226},
                                  100,
                                  427},
                      LayoutCase {933,
                                  {QPoint(176, 36), QPoint(356, 36), QPoint(523, 36),
                                   QPoint(700, 36), QPoint(944, 36)},
                                  {229, 396, 573, 767, 994},
                                  68,
                                  459},
                      // Narrower than two pairs: one pair a row, nothing shrunk.
                      LayoutCase {300,
                                  {QPoint(176, 36), QPoint(176, 68), QPoint(176, 100),
                                   QPoint(176, 132), QPoint(176, 164)},
                                  {229, 216, 226, 243, 226},
                                  196,
                                  331}));

TEST_F(GraphTab, ANewDocumentListsBothFoldersAndSelectsTheFirstReport)
{
    const GraphReportList &list = tab.Graph_ReportList;
    // Twelve built-in reports and two folder rows. Row 0 is the first folder, rows 1 to 12 are its
    // reports and row 13 is the empty custom folder.
    ASSERT_EQ(list.ListCount(), 14);
    EXPECT_EQ(list.List(0), QStringLiteral("Built In Reports"));
    EXPECT_EQ(list.List(13), QStringLiteral("Custom Reports"));
    // Folder rows carry -1, which can't be an index into the reports, so a folder is never taken
    // for a report.
    EXPECT_EQ(list.CellTag(0), -1);
    EXPECT_EQ(list.CellTag(13), -1);
    // Row 0 is a folder, so the first row that can be selected as a report is 1.
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.List(1), QStringLiteral("Total Expenses"));
    expectTagsMatchReports();
    EXPECT_EQ(tab.UntitledReportCount, 1);
    // The selected report is a built-in one, and the remove button is for custom reports.
    EXPECT_FALSE(tab.removeButtonEnabled());
    // The type popup offers the five kinds, on the first.
    EXPECT_EQ(tab.Graph_TypePopupMenu.count(), 5);
    // Rows count from 0 here, so the first kind is already chosen without any action by the user.
    EXPECT_EQ(tab.Graph_TypePopupMenu.rows.chosen, 0);
    EXPECT_EQ(tab.Graph_MonthPopupMenu.rows.rows.first(), QStringLiteral("July"));
}

TEST_F(GraphTab, TheCustomFolderShowsItsReportsWhateverTheirNumber)
{
    // Starts from one report so that the step from an empty custom folder to a filled one is
    // covered as well as further growth.
    for (int n = 1; n <= 3; ++n) {
        addReport(QStringLiteral("Custom %1").arg(n),
                  {GraphSettings(QStringLiteral("-1"), std::nullopt, QStringLiteral("-2"),
                                 QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"),
                                 QStringLiteral("-2"))});
        tab.Graph_RefreshReportList(QString());
        // Custom reports follow the folder at row 13, so the n-th one is at row 13 + n and the
        // count is 14 + n.
        EXPECT_EQ(tab.Graph_ReportList.ListCount(), 14 + n);
        EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("Custom %1").arg(n));
        EXPECT_TRUE(tab.removeButtonEnabled());
        expectTagsMatchReports();
    }
}

// A report may bear a folder's name: its row is found by its tag, so it is
// drawn, edited and deleted like any other.
TEST_F(GraphTab, AReportNamedLikeAFolderIsDrawnEditedAndDeleted)
{
    // In these settings -1 leaves a value to the tab's popup and -2 stands for all or any: here
    // all months and any category.
    const GraphSettings anyCategory(QStringLiteral("-1"), std::nullopt, QStringLiteral("-2"),
                                    QStringLiteral("-1"), QStringLiteral("-1"),
                                    QStringLiteral("-1"), QStringLiteral("-2"));
    // The second name differs from the folder's in case only, which counts because report names
    // are matched without regard to case.
    for (const char *name : {"Custom Reports", "BUILT IN REPORTS"}) {
        SCOPED_TRACE(name);
        const int index = addReport(QString::fromLatin1(name), {anyCategory});
        GraphReportList &list = tab.Graph_ReportList;
        ASSERT_GE(list.ListIndex(), 0);
        EXPECT_FALSE(list.isFolder(list.ListIndex()));
        // The tag is what tells this row from the folder of the same name, whose tag is -1.
        EXPECT_EQ(list.CellTag(list.ListIndex()), index);
        EXPECT_TRUE(tab.removeButtonEnabled());
        tab.Graph_Create();
        // The report has one series; a row mistaken for a folder would give no report to draw.
        EXPECT_EQ(model().DataSeriesList.size(), 1u) << "drawn";

        ScriptedPrompter prompter;
        // The script runs when editReport opens the dialog, so it has to be queued before that
        // call.
        prompter.answerGraphCustomise([](GraphCustomise &dialog) {
            dialog.report().X_Rotation = 45;
            dialog.pressOK();
        });
        ASSERT_TRUE(ReportCustomising::editReport(tab));
        EXPECT_EQ(doc.ArrGraphReports.at(index).X_Rotation, 45);

        // The list filled again naming it, as a reopened document's tab state
        // does: it is the one chosen.
        tab.Graph_RefreshReportList(tab.savedState(200).report);
        // A lookup by text alone could stop at the folder, which comes earlier in the list; the
        // tag proves the report's own row was chosen.
        EXPECT_EQ(tab.Graph_ReportList.CellTag(tab.Graph_ReportList.ListIndex()), index);
        // Leaves the document with its built-in reports only, so the next name starts from the
        // same state.
        ASSERT_TRUE(tab.Graph_Delete());
        EXPECT_EQ(reportIndex(QString::fromLatin1(name)), -1);
    }
}

TEST_F(GraphTab, FoldersCollapseAndExpandWithTheirTags)
{
    addReport(QStringLiteral("Mine"), {});
    GraphReportList &list = tab.Graph_ReportList;
    list.setExpanded(0, false);
    // The two folders and the one custom report remain: 15 rows less the twelve hidden.
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(1), QStringLiteral("Custom Reports"));
    // The selection follows the report and not the row number, as "Mine" has moved from row 14 to
    // row 2.
    EXPECT_EQ(list.Text(), QStringLiteral("Mine"));
    list.setExpanded(0, true);
    EXPECT_EQ(list.ListCount(), 15);
    expectTagsMatchReports();
    // Names match without regard to case; of equal names the lower wins.
    tab.Graph_ReportList_SelectItem(QStringLiteral("monthly income"));
    EXPECT_EQ(list.Text(), QStringLiteral("Monthly Income"));
    tab.Graph_RefreshReportList(QStringLiteral("no such report"));
    // An unknown name is no error: the selection falls back to the first built-in report.
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(GraphTab, BuildingCategoryRowsTagsThemAndSeparatesLongBlocks)
{
    GraphPopup popup;
    // The old choice is remembered by its text, since the rows are about to be replaced and its
    // row number will change.
    popup.rows = PopupRows {{QStringLiteral("Salary")}, 0};
    // Set to the other label beforehand, so that the check further down shows the build itself
    // puts "Category:" there.
    tab.Graph_StaticText3 = QStringLiteral("Payment:");
    tab.Graph_BuildCatMenus(popup, QStringLiteral("Home"), false);
    // Five total lines, a separator, the one expense, the one income (chosen
    // again), no account.
    ASSERT_EQ(popup.count(), 8);
    EXPECT_EQ(popup.rows.rows.at(5), PopupRows::separator());
    EXPECT_EQ(popup.rows.rows.at(6), QStringLiteral("Food"));
    // Tags run parallel to the rows and hold the kind of each, which the row's text alone doesn't
    // tell.
    EXPECT_EQ(popup.tags.at(6), QStringLiteral("Expenses"));
    // "Salary" was row 0 and is now row 7, found again by its text.
    EXPECT_EQ(popup.text(), QStringLiteral("Salary"));
    EXPECT_EQ(popup.tag(), QStringLiteral("Income"));
    EXPECT_EQ(tab.Graph_StaticText3, QStringLiteral("Category:"));

    tab.Graph_BuildCatMenus(popup, QStringLiteral("Household"), false);
    // A separator follows a block of two or more rows. In "Home" the single expense is followed
    // directly by the income; here Fuel and Groceries, and Bonus and Salary, are each set off from
    // what comes next.
    const QStringList expected {QStringLiteral("Total Expenses"),
                                QStringLiteral("Total Income"),
                                QStringLiteral("Total Bank Accounts"),
                                QStringLiteral("Total Taxes"),
                                QStringLiteral("Total Balance"),
                                QStringLiteral("-"),
                                QStringLiteral("Fuel"),
                                QStringLiteral("Groceries"),
                                QStringLiteral("-"),
                                QStringLiteral("Bonus"),
                                QStringLiteral("Salary"),
                                QStringLiteral("-"),
                                QStringLiteral("Savings")};
    EXPECT_EQ(popup.rows.rows, expected);
    EXPECT_EQ(popup.text(), QStringLiteral("Salary"));
    // "All Groups" is the group "Totals"; kept rows stay on top.
    popup.rows = PopupRows {{QStringLiteral("Any")}, -1};
    // One tag for the one row kept. Without it the tags would lag one behind the rows, and the
    // lookup at 1 would read the wrong entry.
    popup.tags = {QString()};
    // With true the existing rows stay and the category rows are appended; the calls above with
    // false replaced them.
    tab.Graph_BuildCatMenus(popup, QStringLiteral("All Groups"), true);
    EXPECT_EQ(popup.rows.rows.first(), QStringLiteral("Any"));
    EXPECT_EQ(popup.rows.rows.at(1), QStringLiteral("Total Expenses"));
    EXPECT_EQ(popup.tags.at(1), QStringLiteral("Totals"));
}

// The year popup's Compare Years row follows the selected report.
struct CompareCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char *name;
    // The report gets this many copies of the same series.
    int series;
    // "-2" is all months and "-1" the month chosen in the tab.
    const char *month;
    bool rowBefore;
    // Matters only with rowBefore, as there is no Compare Years row to choose otherwise.
    bool chosenBefore;
    bool rowAfter;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CompareYearsRow : public GraphTab, public ::testing::WithParamInterface<CompareCase>
{
};

TEST_P(CompareYearsRow, IsOfferedForOneSeriesOverAllMonths)
{
    const CompareCase &c = GetParam();
    PopupRows &years = tab.Graph_YearPopupMenu();
    // Fills the popup with the bare years, removing whatever the report selected at start had left
    // there. The four years are rows 0 to 3.
    FinYearMenu::PopYearMenu(doc, years);
    // A row in the middle, so that a reset to the first or last year would show.
    years.chosen = 2;
    if (c.rowBefore) {
        // The separator takes row 4 and Compare Years row 5, which is the row chosen below.
        years.rows << QStringLiteral("-") << QStringLiteral("Compare Years");
        if (c.chosenBefore)
            years.chosen = 5;
    }
    const GraphSettings s(QStringLiteral("-1"), std::nullopt, QString::fromLatin1(c.month),
                          QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"),
                          QStringLiteral("-2"));
    // Adding the report also selects it, and that selection is what adds or removes the row.
    addReport(QStringLiteral("Compared"), QList<GraphSettings>(c.series, s));
    EXPECT_EQ(years.rows.last() == QStringLiteral("Compare Years"), c.rowAfter);
    // The separator comes and goes with its row, so the count is 6 or 4 and never 5.
    EXPECT_EQ(years.count(), c.rowAfter ? 6 : 4);
    if (c.chosenBefore && !c.rowAfter) {
        // Row 5 no longer exists, so the choice moves to row 3, the nearest year left.
        EXPECT_EQ(years.chosen, 3) << "the last financial year";
    } else if (!c.chosenBefore) {
        EXPECT_EQ(years.chosen, 2);
    }
    // Both guards must be released again, or later choices in the popups would draw nothing.
    EXPECT_TRUE(doc.popups.YearChangeAllowed);
    EXPECT_FALSE(tab.DontUpdate);
}

// Adding and removing have different conditions. One series over all months adds the row, and a
// month taken from the tab removes it. Two series over all months do neither: the row stays away
// if it was absent and stays if it was present.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareYearsRow,
    ::testing::Values(CompareCase {"AllMonthsAdds", 1, "-2", false, false, true},
                      CompareCase {"TwoSeriesDoNot", 2, "-2", false, false, false},
                      CompareCase {"MonthFromTabRemoves", 1, "-1", true, false, false},
                      CompareCase {"ChosenRowGivesWay", 1, "-1", true, true, false},
                      CompareCase {"TwoSeriesKeep", 2, "-2", true, false, true}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(GraphTab, ASingleFinancialYearIsNeverCompared)
{
    doc.FinYearList = QStringLiteral("2008 - 2009");
    FinYearMenu::PopYearMenu(doc, tab.Graph_YearPopupMenu());
    tab.Graph_ReportList_SelectItem(QStringLiteral("Total Income"));
    // Compares all the rows, so a separator left behind without its Compare Years row would fail
    // too.
    EXPECT_EQ(tab.Graph_YearPopupMenu().rows, QStringList {QStringLiteral("2008 - 2009")});
}

TEST_F(GraphTab, PaymentReportsLabelThePopupAndLeaveTheGroupEmpty)
{
    tab.Graph_ReportList_SelectItem(QStringLiteral("Payment by Month"));
    EXPECT_EQ(tab.Graph_StaticText3, QStringLiteral("Payment:"));
    EXPECT_FALSE(tab.Graph_GroupPopupMenu.enabled);
    // Disabled popups hold no choice, so a group chosen for an earlier report can't linger here.
    EXPECT_EQ(tab.Graph_GroupPopupMenu.rows.chosen, -1);
    EXPECT_TRUE(tab.Graph_CatPayPopupMenu.enabled);
    EXPECT_EQ(tab.Graph_CatPayPopupMenu.rows.rows,
              (QStringList {QStringLiteral("Card"), QStringLiteral("Cash")}));
    EXPECT_EQ(tab.Graph_CatPayPopupMenu.text(), QStringLiteral("Card"));
    // The title is built from the popups: the payment type chosen by default and the first year.
    EXPECT_EQ(chart.model().Title_Main.Text, QStringLiteral("Card per month in 2008 - 2009"));

    // Going from a payment report to a category one has to undo each change made above: label,
    // group and category popup.
    tab.Graph_ReportList_SelectItem(QStringLiteral("Monthly Expenses"));
    EXPECT_EQ(tab.Graph_StaticText3, QStringLiteral("Category:"));
    EXPECT_TRUE(tab.Graph_GroupPopupMenu.enabled);
    // This report needs one particular group, so the row for all of them isn't offered.
    EXPECT_NE(tab.Graph_GroupPopupMenu.rows.rows.first(), QStringLiteral("All Groups"));
    EXPECT_FALSE(tab.Graph_CatPayPopupMenu.enabled);
    EXPECT_EQ(tab.Graph_CatPayPopupMenu.rows.chosen, -1);
    EXPECT_TRUE(tab.Graph_MonthPopupMenu.enabled);
    EXPECT_GE(tab.Graph_MonthPopupMenu.rows.chosen, 0);
}

TEST_F(GraphTab, GuardedPopupHandlersDrawNothing)
{
    int drawn = 0;
    // Counts redraws by the signal, which leaves the chart's contents out of the test.
    QObject::connect(&tab, &GraphTabController::chartRefreshed, [&] { ++drawn; });
    tab.DontUpdate = true;
    tab.Graph_MonthPopupMenu_Change();
    tab.Graph_CatPayPopupMenu_Change();
    tab.Graph_TypePopupMenu_Change();
    tab.Graph_GroupPopupMenu_Change();
    EXPECT_EQ(drawn, 0);
    // Released before the year handler is tried, so that only YearChangeAllowed can be what stops
    // it.
    tab.DontUpdate = false;
    doc.popups.YearChangeAllowed = false;
    tab.Graph_YearPopupMenu_Change();
    EXPECT_EQ(drawn, 0);
    doc.popups.YearChangeAllowed = true;
    tab.Graph_GroupPopupMenu_Change();
    // One redraw with both guards released shows that the counter works and that the zeros above
    // mean something.
    EXPECT_EQ(drawn, 1);
}

// The Customise Graph dialog answered with OK, after a change of name.
ScriptedPrompter::GraphCustomiseActs okAs(const QString &name = QString())
{
    // The name is captured by value because the dialog opens later, when the argument no longer
    // exists.
    return [name](GraphCustomise &dialog) {
        // An empty name leaves the one the dialog proposes.
        if (!name.isEmpty())
            dialog.report().Name = name;
        dialog.pressOK();
    };
}

// Years from January: the popups name a year by its calendar year alone, and
// a custom report made in the Customise Graph dialog keeps and shows the year
// chosen there, as does one kept with the label form of older files.
TEST_F(GraphTab, AReportFromJanuaryShowsTheYearChosenForIt)
{
    doc.GenerateFinYear(1);
    // Has to be set before PopYearMenu, which makes the rows from it. With years from January,
    // "2024 - 2025" is shown as "2024".
    doc.FinYearList = QStringLiteral("2024 - 2025,2025 - 2026,2026 - 2027");
    FinYearMenu::PopYearMenu(doc, tab.Graph_YearPopupMenu());
    ASSERT_EQ(
        tab.Graph_YearPopupMenu().rows,
        (QStringList {QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")}));
    QStringList offered;
    ScriptedPrompter prompter;
    prompter.answerGraphCustomise([&offered](GraphCustomise &dialog) {
        using Popup = GraphCustomise::Popup;
        // A failed ASSERT leaves only this lambda: the choice is skipped and the rest of the
        // script still runs.
        const auto pick = [&dialog](Popup which, const QString &text) {
            const int row = int(dialog.popup(which).rows.rows.indexOf(text));
            ASSERT_GE(row, 0) << text.toStdString();
            dialog.choose(which, row);
        };
        offered = dialog.popup(Popup::Year).rows.rows;
        pick(Popup::GraphType, QStringLiteral("Bar"));
        pick(Popup::Group, QStringLiteral("Household"));
        pick(Popup::CatPay, QStringLiteral("All Expenses"));
        pick(Popup::Year, QStringLiteral("2026"));
        dialog.report().Name = QStringLiteral("Household 2026");
        dialog.pressOK();
    });
    ASSERT_TRUE(ReportCustomising::addReport(tab));
    // Only the last three rows are compared, as the dialog may list other choices above the years.
    EXPECT_TRUE(
        offered.mid(offered.size() - 3)
        == (QStringList {QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")}))
        << offered.join(u'|').toStdString();
    ASSERT_EQ(doc.ArrGraphReports.last().ArrGraph.size(), 1);
    // The year is kept as the row's text and not its number, so it survives a change in the list
    // of years.
    EXPECT_EQ(doc.ArrGraphReports.last().ArrGraph.first().Year, QStringLiteral("2026"));
    EXPECT_EQ(tab.Graph_YearPopupMenu().text(), QStringLiteral("2026"));
    EXPECT_TRUE(model().Title_Main.Text.endsWith(QStringLiteral(" 2026")))
        << model().Title_Main.Text.toStdString();

    GraphSettings old = doc.ArrGraphReports.last().ArrGraph.first();
    // The older label means the year it begins with, 2025. Matching its end instead would wrongly
    // give 2026, which is also in the popup.
    old.Year = QStringLiteral("2025 - 2026");
    addReport(QStringLiteral("Kept as a label"), {old});
    EXPECT_EQ(tab.Graph_YearPopupMenu().text(), QStringLiteral("2025"));
    EXPECT_TRUE(model().Title_Main.Text.endsWith(QStringLiteral(" 2025")))
        << model().Title_Main.Text.toStdString();
}

TEST_F(GraphTab, AddProposesUntitledThenUntitledTwoAndCancelCountsNothing)
{
    ScriptedPrompter prompter;
    // Answers are used in the order queued: one for the cancelled add, then one for each of the
    // two accepted.
    prompter.answerGraphCustomise([](GraphCustomise &dialog) { dialog.pressCancel(); })
        .answerGraphCustomise(okAs(QStringLiteral("Food")))
        .answerGraphCustomise(okAs());
    EXPECT_FALSE(ReportCustomising::addReport(tab));
    // Cancel leaves no trace: the twelve built-in reports, no undo step and no unsaved mark.
    EXPECT_EQ(doc.ArrGraphReports.size(), 12);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_FALSE(doc.unsaved());
    EXPECT_TRUE(ReportCustomising::addReport(tab));
    EXPECT_TRUE(ReportCustomising::addReport(tab));
    // These are the names proposed, not the ones kept. The second add is again offered "untitled"
    // because the cancelled one didn't count.
    EXPECT_EQ(prompter.graphCustomiseNames(),
              (QStringList {QStringLiteral("untitled"), QStringLiteral("untitled"),
                            QStringLiteral("untitled 2")}));
    ASSERT_EQ(doc.ArrGraphReports.size(), 14);
    const GraphReports &added = doc.ArrGraphReports.last();
    EXPECT_EQ(added.Name, QStringLiteral("untitled 2"));
    EXPECT_FALSE(added.BuiltIn);
    ASSERT_EQ(added.ArrGraph.size(), 1);
    // The dialog shows the series' "Any Category", a single choice, with
    // "All Months": the month comes back as all months.
    EXPECT_EQ(added.ArrGraph.first(),
              GraphSettings(QStringLiteral("-1"), std::nullopt, QStringLiteral("-2"),
                            QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"),
                            QStringLiteral("-2")));
    EXPECT_EQ(added.BackgroundColor, doc.DefaultGraphReport.BackgroundColor);
    EXPECT_EQ(added.YaxisTitle.Text, QString()) << "formats, not texts";
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("untitled 2"));
    EXPECT_EQ(tab.Graph_ReportList.ListIndex(), tab.Graph_ReportList.ListCount() - 1);
    EXPECT_TRUE(doc.unsaved());
    // Started at 1 and raised by each accepted add, even the one renamed "Food", which is why the
    // next proposal was "untitled 2".
    EXPECT_EQ(tab.UntitledReportCount, 3);
    expectTagsMatchReports();
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 2u);
    for (const auto &group : doc.undoHistory().UndoItems()) {
        EXPECT_EQ(group->Name, QStringLiteral("Add Graph Report"));
        // Each add is a step of its own holding a single item, so one undo takes back one report.
        EXPECT_EQ(group->UndoItem_Array.size(), 1u);
    }
}

// Every change of the graph reports, and its undo and redo, tells a window
// that the reports changed.
TEST_F(GraphTab, EveryReportChangeIsAnnouncedAsAChangeOfTheReports)
{
    QList<DocumentChange> changes;
    QObject::connect(&doc, &Document::changed,
                     [&](const DocumentChange &change) { changes.append(change); });
    const auto announced = [&](const char *what, const std::function<bool()> &act) {
        SCOPED_TRACE(what);
        // Cleared before each action so that the announcement of an earlier one can't satisfy this
        // check.
        changes.clear();
        ASSERT_TRUE(act());
        // An action may announce several changes; one that names the reports is enough.
        EXPECT_TRUE(std::any_of(changes.cbegin(), changes.cend(), [](const DocumentChange &c) {
            return c.parts.testFlag(DocumentChange::Reports);
        }));
    };
    ScriptedPrompter prompter;
    // One answer each for add, edit and defaults; deleting opens no dialog. The last is confirmed
    // unchanged and must be announced all the same.
    prompter.answerGraphCustomise(okAs(QStringLiteral("Added")))
        .answerGraphCustomise(okAs(QStringLiteral("Edited")))
        .answerGraphCustomise(okAs());
    GraphTabView view(tab);
    announced("add", [&] { return ReportCustomising::addReport(tab); });
    announced("edit", [&] { return ReportCustomising::editReport(tab); });
    announced("defaults", [&] { return ReportCustomising::editDefaultLook(tab); });
    announced("delete", [&] { return tab.Graph_Delete(); });
    for (const char *what : {"undo delete", "undo defaults", "undo edit", "undo add"})
        announced(what, [&] { return UndoReplay::undo(doc, &view); });
    for (const char *what : {"redo add", "redo edit", "redo defaults", "redo delete"})
        announced(what, [&] { return UndoReplay::redo(doc, &view); });
}

TEST_F(GraphTab, TwoAddsAreUndoneNewestFirstAndRedoneInOrder)
{
    ScriptedPrompter prompter;
    prompter.answerGraphCustomise(okAs(QStringLiteral("First")))
        .answerGraphCustomise(okAs(QStringLiteral("Second")));
    ASSERT_TRUE(ReportCustomising::addReport(tab));
    ASSERT_TRUE(ReportCustomising::addReport(tab));
    GraphTabView view(tab);
    ASSERT_TRUE(UndoReplay::undo(doc, &view));
    // Undoing an add selects the last custom report that remains.
    EXPECT_EQ(doc.ArrGraphReports.last().Name, QStringLiteral("First"));
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("First"));
    ASSERT_TRUE(UndoReplay::undo(doc, &view));
    EXPECT_EQ(doc.ArrGraphReports.size(), 12);
    EXPECT_EQ(tab.Graph_ReportList.ListCount(), 14);
    // With no custom report left, the selection goes to row 12, the last built-in one, and not to
    // the empty folder.
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("Monthly Payments"))
        << "the last built-in report";
    ASSERT_TRUE(UndoReplay::redo(doc, &view));
    ASSERT_TRUE(UndoReplay::redo(doc, &view));
    ASSERT_EQ(doc.ArrGraphReports.size(), 14);
    // Redo puts each report back at its old index, right after the built-in ones at 0 to 11.
    EXPECT_EQ(doc.ArrGraphReports.at(12).Name, QStringLiteral("First"));
    EXPECT_EQ(doc.ArrGraphReports.at(13).Name, QStringLiteral("Second"));
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("Second"));
    expectTagsMatchReports();
}

TEST_F(GraphTab, DeletingAMiddleReportRenumbersTheRowsBelowIt)
{
    for (const char *name : {"A", "B", "C", "D"})
        addReport(QString::fromLatin1(name), {});
    // A to D have indices 12 to 15, so B is 13 and two reports below it have to move up.
    tab.Graph_ReportList_SelectItem(QStringLiteral("B"));
    ASSERT_TRUE(tab.removeButtonEnabled());
    ASSERT_TRUE(tab.Graph_Delete());
    ASSERT_EQ(doc.ArrGraphReports.size(), 15);
    // Deleting selects the report just above the one removed.
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("A"));
    expectTagsMatchReports();
    // D was 15 and is now 14; an old tag would point past the end of the list.
    EXPECT_EQ(tab.Graph_ReportList.CellTag(tab.Graph_ReportList.ListCount() - 1), 14);
    // Only the deletion is counted, as the fixture's addReport records no undo step.
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, QStringLiteral("Delete Graph Report"));

    GraphTabView view(tab);
    ASSERT_TRUE(UndoReplay::undo(doc, &view));
    // Undo inserts B at its old index instead of appending it, which moves C and D down again.
    EXPECT_EQ(doc.ArrGraphReports.at(13).Name, QStringLiteral("B"));
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("B"));
    expectTagsMatchReports();
    ASSERT_TRUE(UndoReplay::redo(doc, &view));
    EXPECT_EQ(doc.ArrGraphReports.size(), 15);
    EXPECT_EQ(reportIndex(QStringLiteral("B")), -1);
    // A replayed deletion selects the last custom report, unlike the direct one above, which went
    // to A.
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("D"));
    expectTagsMatchReports();

    // The only custom report left gone: the last built-in report is selected.
    for (const char *name : {"A", "C", "D"}) {
        tab.Graph_ReportList_SelectItem(QString::fromLatin1(name));
        ASSERT_TRUE(tab.Graph_Delete());
    }
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("Monthly Payments"));
    EXPECT_EQ(tab.Graph_ReportList.ListCount(), 14);
}

TEST_F(GraphTab, EditReplacesTheReportInPlaceAsOneUndoStep)
{
    addReport(QStringLiteral("Old"), {});
    // A second report below the edited one, so that an edit that removed and appended would change
    // the order and be noticed.
    addReport(QStringLiteral("After"), {});
    tab.Graph_ReportList_SelectItem(QStringLiteral("Old"));
    const int row = tab.Graph_ReportList.ListIndex();
    ScriptedPrompter prompter;
    prompter.answerGraphCustomise([](GraphCustomise &dialog) {
        EXPECT_FALSE(dialog.editingDefaults());
        // The dialog still holds the report's own name here, which must not clash with itself.
        EXPECT_FALSE(dialog.validateName());
        dialog.report().Name = QStringLiteral("New");
        dialog.report().X_Rotation = 30;
        dialog.pressOK();
    });
    ASSERT_TRUE(ReportCustomising::editReport(tab));
    EXPECT_EQ(doc.ArrGraphReports.at(12).Name, QStringLiteral("New"));
    EXPECT_EQ(doc.ArrGraphReports.at(12).X_Rotation, 30);
    EXPECT_EQ(tab.Graph_ReportList.ListIndex(), row);
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("New"));
    expectTagsMatchReports();
    // The name and the rotation were both changed, yet one undo takes back both.
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, QStringLiteral("Edit Graph Report"));

    GraphTabView view(tab);
    ASSERT_TRUE(UndoReplay::undo(doc, &view));
    EXPECT_EQ(doc.ArrGraphReports.at(12).Name, QStringLiteral("Old"));
    EXPECT_EQ(doc.ArrGraphReports.at(12).X_Rotation, 0);
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("Old"));
    expectTagsMatchReports();
    ASSERT_TRUE(UndoReplay::redo(doc, &view));
    EXPECT_EQ(doc.ArrGraphReports.at(12).Name, QStringLiteral("New"));
    EXPECT_EQ(tab.Graph_ReportList.Text(), QStringLiteral("New"));
    expectTagsMatchReports();
}

TEST_F(GraphTab, EditingANameBackToItsOwnIsNoClashButAnotherReportsIs)
{
    addReport(QStringLiteral("Old"), {});
    addReport(QStringLiteral("After"), {});
    tab.Graph_ReportList_SelectItem(QStringLiteral("Old"));
    ScriptedPrompter prompter;
    prompter
        .answerGraphCustomise([](GraphCustomise &dialog) {
            dialog.setText(GraphCustomise::Field::ReportName, QStringLiteral("After"));
            // A refused OK leaves the dialog open, so the same script can go on and correct the
            // name.
            EXPECT_FALSE(dialog.pressOK());
            // Differs from the report's own name in case only, and is accepted because a report is
            // not compared with itself.
            dialog.setText(GraphCustomise::Field::ReportName, QStringLiteral("old"));
            EXPECT_TRUE(dialog.pressOK());
        })
        .answerAlert(1);
    ASSERT_TRUE(ReportCustomising::editReport(tab));
    EXPECT_EQ(doc.ArrGraphReports.at(reportIndex(QStringLiteral("old"))).Name,
              QStringLiteral("old"));
    // One alert in all: the clash with "After" raised it and the change of case raised none.
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().first().message, QStringLiteral("Validation Failed!"));
}

TEST_F(GraphTab, EditDefaultsRestylesTheBuiltInReportsOnlyAsOneUndoStep)
{
    addReport(QStringLiteral("Mine"), {});
    // Copies, not references, since the reports and the defaults are changed below and compared
    // with these.
    const GraphReports mine = doc.ArrGraphReports.last();
    const GraphReports before = doc.DefaultGraphReport;
    ScriptedPrompter prompter;
    prompter.answerGraphCustomise([](GraphCustomise &dialog) {
        EXPECT_TRUE(dialog.editingDefaults());
        dialog.report().BackgroundColor = {QColor(1, 2, 3)};
        dialog.report().GridLines_X = true;
        dialog.pressOK();
    });
    ASSERT_TRUE(ReportCustomising::editDefaultLook(tab));
    // Indices 0 to 11 are the built-in reports; the custom one at 12 keeps its own look.
    for (qsizetype i = 0; i < 12; ++i) {
        EXPECT_EQ(doc.ArrGraphReports.at(i).BackgroundColor, QList<QColor> {QColor(1, 2, 3)});
        EXPECT_TRUE(doc.ArrGraphReports.at(i).GridLines_X);
    }
    EXPECT_EQ(doc.ArrGraphReports.last(), mine);
    EXPECT_TRUE(doc.unsaved());
    // One step covers the defaults and all twelve reports, so they can't be undone apart from each
    // other.
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, QStringLiteral("Edit Graph Defaults"));

    GraphTabView view(tab);
    ASSERT_TRUE(UndoReplay::undo(doc, &view));
    // Undo has to restore both the default look and the reports it was copied to; report 3 stands
    // for the rest.
    EXPECT_EQ(doc.DefaultGraphReport.BackgroundColor, before.BackgroundColor);
    EXPECT_EQ(doc.ArrGraphReports.at(3).BackgroundColor, before.BackgroundColor);
    EXPECT_FALSE(doc.ArrGraphReports.at(3).GridLines_X);
    ASSERT_TRUE(UndoReplay::redo(doc, &view));
    EXPECT_TRUE(doc.ArrGraphReports.at(3).GridLines_X);
    EXPECT_EQ(doc.ArrGraphReports.last(), mine);
}

TEST_F(GraphTab, UndoWithoutAWindowChangesTheReportsOnly)
{
    ScriptedPrompter prompter;
    prompter.answerGraphCustomise(okAs(QStringLiteral("Solo")));
    ASSERT_TRUE(ReportCustomising::addReport(tab));
    // With a null view the replay changes the document and leaves the list and its selection
    // alone, so the checks here read only the document.
    ASSERT_TRUE(UndoReplay::undo(doc, nullptr));
    EXPECT_EQ(doc.ArrGraphReports.size(), 12);
    ASSERT_TRUE(UndoReplay::redo(doc, nullptr));
    EXPECT_EQ(doc.ArrGraphReports.last().Name, QStringLiteral("Solo"));
}

} // namespace
