// The document window's grid layout: what it records when the user resizes,
// sorts or fits the rows of a grid, Tools > Default Column Widths and Default
// Row Heights, and the grids that the layout undo items reach.
#include "ui/docwindow/DocumentWindow.h"

#include "core/document/Document.h"
#include "core/docwindow/EnablingSnapshot.h"
#include "core/docwindow/GridLayoutEvents.h"
#include "core/register/ColumnTexts.h"
#include "core/register/DocumentNameLists.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/controls/ColumnFit.h"
#include "ui/controls/StyleGridView.h"
#include "ui/controls/WidestTexts.h"
#include "ui/docwindow/DocumentControls.h"

#include <QDate>
#include <QHash>
#include <QHeaderView>
#include <QTabWidget>

#include <memory>

using UndoNames::Grid;

// The register is one model that shows several lists in turn, so its layout depends on the list
// shown at the moment of the call. Any model that is neither the summary nor the scheduled entries
// is taken to be the register.
Grid DocumentWindow::layoutOf(const GridModel *grid) const
{
    if (grid == m_summary)
        return Grid::YearlySummary;
    if (grid == m_scheduled)
        return Grid::ScheduledEntries;
    switch (m_register->list()) {
    case ListKind::Income:
        return Grid::Income;
    case ListKind::BankAccounts:
        return Grid::BankAccount;
    default:
        return Grid::Expenses;
    }
}

// Passes the user's changes to a grid's layout on to GridLayoutEvents with the document and the
// layout concerned, then asks for the menus to be enabled afresh.
void DocumentWindow::connectLayoutEvents()
{
    for (GridModel *grid :
         {static_cast<GridModel *>(m_register), static_cast<GridModel *>(m_summary),
          static_cast<GridModel *>(m_scheduled)}) {
        // The layout is looked up when the signal arrives, not when it is connected: the register
        // may have switched from income to bank accounts in between, and the width belongs to the
        // list now shown.
        connect(grid, &GridModel::ColumnResized, this, [this, grid](int column) {
            GridLayoutEvents::ColumnResized(*MyDocRef(), layoutOf(grid), column,
                                            grid->column(column).width);
            requestEnabling();
        });
        connect(grid, &GridModel::ColumnSorted, this, [this, grid](int column) {
            GridLayoutEvents::ColumnSorted(*MyDocRef(), layoutOf(grid), column,
                                           grid->SortedBackwardsFlag);
            requestEnabling();
        });
        // The number this signal carries is used as a column, not a row: the state recorded is
        // that column's rowResized.
        connect(grid, &GridModel::RowResized, this, [this, grid](int column) {
            GridLayoutEvents::RowResized(*MyDocRef(), layoutOf(grid), column,
                                         grid->column(column).rowResized);
            requestEnabling();
        });
    }
}

// The function returned keeps what it has read for as long as it or a copy lives, so texts changed
// later are not seen: take a new one for each reset. It also holds this window, which must outlive
// it.
ColumnWidths::ColumnNeed DocumentWindow::columnNeed() const
{
    // What one reset reads and measures, shared by its lists and columns: the
    // texts of a list once, the document's names once, each set of names once
    // per font.
    struct Shared
    {
        explicit Shared(const DocumentProperties &doc) : names(doc) { }
        DocumentNameLists names;
        QHash<int, QList<ColumnTexts>> texts;
        WidestTexts widest;
    };
    auto shared = std::make_shared<Shared>(*MyDocRef());
    return [this, shared](int list, int column) {
        // A list's texts are gathered when its first column is asked for; its other columns find
        // them here.
        if (!shared->texts.contains(list))
            shared->texts.insert(list,
                                 DefaultColumnTexts::of(list, *MyDocRef(), shared->names,
                                                        m_look.DateType, m_currency,
                                                        QDate::currentDate().year()));
        const QList<ColumnTexts> &columns = shared->texts[list];
        // Columns count from 1 and the texts from 0: of 7 columns, column 7 reads index 6, while 0
        // or 8 needs no width.
        if (column < 1 || column > columns.size())
            return 0;
        const DocumentControls &c = *m_controls;
        const StyleGridView *view =
            list == 4 ? c.YearlySumGrid : (list == 5 ? c.AutoItemsGrid : c.FundbookGrid);
        QFont cellFont = m_look.gridFont();
        // The first column of lists 0 to 2 is measured in the date style, as bold or italic
        // changes the width a text takes.
        if (column == 1 && list <= 2) {
            cellFont.setBold(m_look.DateStyleBold);
            cellFont.setItalic(m_look.DateStyleItalic);
        }
        return ColumnFit::need(columns.at(column - 1), *view->horizontalHeader(),
                               {m_look.gridFont(12), view->horizontalHeader()->font()}, cellFont,
                               shared->widest);
    };
}

bool DocumentWindow::toolsDefaultColWidthCommand()
{
    switch (tabOnShow()) {
    case DocumentTab::Register:
        GridLayoutEvents::DefaultColWidths(*MyDocRef(), layoutOf(m_register), nullptr,
                                           columnNeed());
        break;
    case DocumentTab::YearlySummary:
        GridLayoutEvents::DefaultColWidths(*MyDocRef(), Grid::YearlySummary, m_summary,
                                           columnNeed());
        break;
    case DocumentTab::ScheduledEntries:
        GridLayoutEvents::DefaultColWidths(*MyDocRef(), Grid::ScheduledEntries, m_scheduled,
                                           columnNeed());
        break;
    // The graph tab has no grid, so the call names no layout and gives nothing to measure with.
    case DocumentTab::Graph:
        GridLayoutEvents::DefaultColWidths(*MyDocRef(), std::nullopt, nullptr);
        break;
    }
    return false;
}

bool DocumentWindow::toolsDefaultRowHeightsCommand()
{
    GridModel *grid = nullptr;
    switch (tabOnShow()) {
    case DocumentTab::Register:
        grid = m_register;
        break;
    case DocumentTab::YearlySummary:
        grid = m_summary;
        break;
    case DocumentTab::ScheduledEntries:
        grid = m_scheduled;
        break;
    case DocumentTab::Graph:
        break;
    }
    // On the graph tab the pointer stays null and nothing is reset.
    if (grid != nullptr)
        GridLayoutEvents::DefaultRowHeights(*MyDocRef(), layoutOf(grid), *grid);
    return false;
}

// Null when the layout is one of the register's and the register shows another list: asked for
// Income while bank accounts are shown, it returns null, so callers must check.
GridModel *DocumentWindow::layoutGrid(Grid grid)
{
    switch (grid) {
    case Grid::YearlySummary:
        return m_summary;
    case Grid::ScheduledEntries:
        return m_scheduled;
    default:
        return layoutOf(m_register) == grid ? m_register : nullptr;
    }
}

// Stricter than layoutGrid, which returns the summary or scheduled grid even behind another tab:
// here the grid's tab must be on show, and for the register the list must match too.
bool DocumentWindow::layoutGridInFront(Grid grid) const
{
    switch (grid) {
    case Grid::YearlySummary:
        return tabOnShow() == DocumentTab::YearlySummary;
    case Grid::ScheduledEntries:
        return tabOnShow() == DocumentTab::ScheduledEntries;
    default:
        return tabOnShow() == DocumentTab::Register && layoutOf(m_register) == grid;
    }
}
