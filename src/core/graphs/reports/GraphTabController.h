#pragma once

#include "core/document/GraphReports.h"
#include "core/document/GraphTabState.h"
#include "core/graphs/reports/GraphPopup.h"
#include "core/graphs/reports/GraphReportList.h"

#include <QObject>
#include <QString>

#include <optional>

class Document;
class GraphChart;

// The graph tab of one document window without its widgets: the five filter
// popups, the fourth label's text, the report list, and the operations that
// fill them, draw the selected report into the chart from the yearly summary,
// and delete reports (one undo group; core/graphs/customise adds and edits
// them). The window shows
// this state after tabChanged, repaints the chart after chartRefreshed, and
// passes the user's acts in through the handlers below. The year popup is the
// document's (popups.Graph_YearPopupMenu), so refilling the financial years
// refills it too.
//
// Operations report their own failures (Failures::report, severity 1,
// "Graph_Create Method" and so on) and return normally.
class GraphTabController : public QObject
{
    Q_OBJECT

public:
    GraphTabController(Document &doc, GraphChart &chart, QObject *parent = nullptr);

    Document &DocRef() const { return m_doc; }
    GraphChart &chart() const { return m_chart; }
    // The window dialogs are shown over; nullptr: none.
    QObject *parentWindow = nullptr;

    GraphPopup Graph_MonthPopupMenu;
    GraphPopup Graph_GroupPopupMenu;
    GraphPopup Graph_CatPayPopupMenu;
    GraphPopup Graph_TypePopupMenu;
    bool yearPopupEnabled = true;
    PopupRows &Graph_YearPopupMenu();
    const PopupRows &Graph_YearPopupMenu() const;
    // Label 3, before the category or payment popup: "Category:" or "Payment:".
    QString Graph_StaticText3;
    GraphReportList Graph_ReportList;
    // While set, the month, group, category and type popups' handlers do
    // nothing: code is changing them.
    bool DontUpdate = false;
    int UntitledReportCount = 0;

    // The graph tab's share of showing a freshly set-up or loaded document:
    // the type popup filled and on its first row, Graph_Init, the popups
    // preset and the report list filled; then the report and popups the
    // document was saved with (GraphTabState::fromFields), else the first
    // built-in report. The splitter position the document was saved with, for
    // the window; nullopt when it has none to restore.
    std::optional<int> documentShown();
    // The tab's state for the document file, with the window's splitter position.
    GraphTabState savedState(int splitterPosition) const;
    // The chart's legend, value range and axis label sets; the untitled count
    // back to 1; the first year chosen when none is; the month popup filled
    // with the financial year's months. The default look and the built-in
    // reports come with the document's own set-up.
    void Graph_Init();
    // The financial years or the month they start in changed: the month popup
    // lists the financial year's months in their order again, the month
    // chosen before still chosen. Draws nothing; the tab changed.
    void Graph_FollowFinYears();

    // Fills cat with the categories of the group groupText names ("All
    // Groups": the group "Totals"), type by type (Totals, Expenses, Income,
    // Accounts), each row tagged with its type, a separator after a type of
    // two or more rows but the last; the category shown before stays chosen
    // where it still is. keepRows: cat's rows stay and the blocks follow them.
    // Label 3 reads "Category:" after it.
    void Graph_BuildCatMenus(GraphPopup &cat, const QString &groupText, bool keepRows);
    // The rows of Graph_BuildCatMenus from the document's categories, without
    // label 3 and without reporting a failure (the caller's).
    static void buildCategoryRows(const Document &doc, GraphPopup &cat, const QString &groupText,
                                  bool keepRows);
    // Enables, fills and presets the popups from the selected report's first
    // series; nothing for no selection or a folder row.
    void Graph_EnablePopupMenus();
    // Draws the selected report into the chart: one chart series per series
    // of the report from the yearly summary, the report's look and its title
    // (or the automatic one). No selection or a folder row: an empty chart.
    void Graph_Create();
    // The title of a report without one, from its first series and the
    // popups; "" after a failure (reported).
    QString Graph_Create_AutoDesc(int index);

    // Rebuilds the list: both folders expanded, then selects the row of that
    // name (empty: the row selected before), else the first built-in report.
    void Graph_RefreshReportList(const QString &name);
    // Adds the rows of the reports whose built-in mark equals builtIn under
    // the folder being expanded, each tagged with its report's index.
    void Graph_RefreshReportItems(bool builtIn);
    // Selects the row with that text (letter case ignored; of several, the
    // last); the selection stays when none has it.
    void Graph_ReportList_SelectItem(const QString &name);
    // The custom folder's rows made again from the reports (collapsed, then
    // expanded).
    void refreshCustomFolder();

    // Whether the selected row is a custom report's: Edit, Delete and the
    // remove button are offered for it only.
    bool removeButtonEnabled() const;

    // Deletes the chosen custom report as one undo group; true when it did.
    // Adding and editing run the Customise Graph dialog (ReportCustomising).
    bool Graph_Delete();
    // The report of the selected row, by its tag; throws std::out_of_range
    // when the tag names no report.
    int selectedReportIndex() const;

    // The user's choice in a popup (its row already written into the popup).
    void Graph_MonthPopupMenu_Change();
    void Graph_YearPopupMenu_Change();
    void Graph_GroupPopupMenu_Change();
    void Graph_CatPayPopupMenu_Change();
    void Graph_TypePopupMenu_Change();

signals:
    // The popups, label 3 or the report list changed.
    void tabChanged();
    // The chart was rebuilt and wants repainting.
    void chartRefreshed();

private:
    void Graph_ReportList_Change();
    void Graph_ReportList_ExpandRow(int row);
    // The saved report selected, then the popups' rows, each refill before
    // the rows that depend on it; the chart drawn from them.
    void restore(const GraphTabState &state);
    const GraphReports &reportAt(qint64 index) const;
    void buildChart();

    Document &m_doc;
    GraphChart &m_chart;
};
