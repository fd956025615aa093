// The document window's view states: each grid's position and selection
// stored as the user scrolls and selects, given back when a grid is refilled,
// and the register, yearly-summary and graph tab position kept for the file.
#include "ui/docwindow/DocumentWindow.h"

#include "core/document/Document.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/yearsummary/RegisterMonthPopup.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QComboBox>

namespace {

// Carries each grid's view state into the document and the register's back out of it. Scrolling or
// selecting in one of the three grids leads to storeViewState, which files the state by grid: the
// register's under its list and month, the summary's under its view, the scheduled items' in a
// single place. registerViewState reads the register's entry for a refill, and recordPosition
// gathers the month, list and popup choices separately.
const QString kSeparator = QStringLiteral(";");

// A grid stores its state only while it shows rows the user can act on, not
// while the program refills it.
bool storing(const GridModel &grid)
{
    return grid.Rows() > 0 && !grid.LockDrawing();
}

} // namespace

void DocumentWindow::connectViewStates()
{
    for (GridModel *grid :
         {static_cast<GridModel *>(m_register), static_cast<GridModel *>(m_summary),
          static_cast<GridModel *>(m_scheduled)}) {
        const auto store = [this, grid] {
            storeViewState(*grid);
        };
        connect(grid, &GridModel::scrolled, this, store);
        // This binds to the selection model the grid has now; one set later would not be
        // connected.
        connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, store);
    }
}

void DocumentWindow::updateStatusLine()
{
    showRegisterStatus();
    storeViewState(*m_register);
}

void DocumentWindow::storeViewState(const GridModel &grid)
{
    // Clearing and filling rows can also move the selection; without this check such signals could
    // overwrite the state the refill is about to give back.
    if (!storing(grid))
        return;
    Document &doc = *MyDocRef();
    if (&grid == m_register) {
        // The slot comes from the popups, not from m_month, so the register must already show the
        // month they name, or one month's selection is filed under another.
        if (const std::optional<int> slot = RegisterMonthPopup::monthSlot(doc, doc.popups))
            doc.setRegisterViewState(m_register->list(), *slot, grid.GetSelectedRowIDs(kSeparator));
    } else if (&grid == m_scheduled) {
        doc.setScheduledViewState(grid.GetSelectedRowIDs(kSeparator));
    } else if (&grid == static_cast<const GridModel *>(m_summary)) {
        doc.setSummaryViewState(m_controls->ShowOnYrSumMenu->currentIndex(),
                                grid.GetSelectedRowIDs(kSeparator));
    }
}

std::optional<QString> DocumentWindow::registerViewState() const
{
    const Document &doc = *MyDocRef();
    return registerViewState(doc, m_register->list(), doc.popups);
}

// The popups are passed in so that a changed copy can ask for a month that is not on show.
std::optional<QString> DocumentWindow::registerViewState(const Document &doc, ListKind list,
                                                         const YearPopups &popups)
{
    const std::optional<int> slot = RegisterMonthPopup::monthSlot(doc, popups);
    if (!slot)
        return std::nullopt;
    switch (list) {
    case ListKind::Expenses:
        return doc.Selection_Expenses.value(*slot);
    case ListKind::Income:
        return doc.Selection_Income.value(*slot);
    case ListKind::BankAccounts:
        return doc.Selection_BankAccount.value(*slot);
    case ListKind::ScheduledItems:
        break;
    }
    return std::nullopt;
}

void DocumentWindow::recordPosition()
{
    Document &doc = *MyDocRef();
    const DocumentControls &c = *m_controls;
    // Starts from the stored position, so fields not set below keep their values.
    CurrentPosition position = doc.CurrentRec;
    position.month = m_month;
    position.year = m_year;
    position.list = m_register->list();
    // A popup with nothing chosen has index -1, which is stored as 0, its first row.
    position.summaryGroup = std::max(0, c.YrSum_GroupPopupMenu->currentIndex());
    position.summaryMode = std::max(0, c.ShowOnYrSumMenu->currentIndex());
    position.summaryYear = c.YrSum_YearPopupMenu->currentText();
    doc.setCurrentPosition(position);
    doc.setGraphTabState(m_graphTab->savedState());
}
