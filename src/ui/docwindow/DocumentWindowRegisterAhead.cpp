// The register's neighbours laid out ahead: the rows an entry added now
// brings into view, the months beside the one shown and that month in the
// other lists, each filled into a grid of its own in idle time and the texts
// of its first screen of rows laid out, so the add or the switch draws no
// text for the first time but the new row's.
#include "ui/docwindow/DocumentWindow.h"

#include "core/document/Document.h"
#include "core/document/FinYearMenu.h"
#include "core/docwindow/EnablingSnapshot.h"
#include "core/platform/AfterPaints.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/yearsummary/RegisterMonthPopup.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"

#include <QDeadlineTimer>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

bool DocumentWindow::prepareRegisterLanding()
{
    m_registerLanding.reset();
    if (m_controls->TabPanel1->currentIndex() != EnablingSnapshot::Register)
        return false;
    // The view jumps to an entry added out of view, to the rows above it.
    const StyleGridView &view = *m_controls->FundbookGrid;
    if (const std::optional<int> added =
            m_register->rowOfEntryDated(m_registerCommands->proposedDate(QDate::currentDate()))) {
        if (const std::optional<int> first = GridModel::scrollToReveal(
                *added, m_register->Rows() + 1, view.RowsOnScreen(), view.VScrollValue()))
            m_registerLanding = RowsAhead {*first - 1, *first + view.RowsOnScreen()};
    }
    return true;
}

void DocumentWindow::prepareRegisterAhead()
{
    m_registerAheadGrid.reset();
    m_registerAhead.clear();
    if (!prepareRegisterLanding())
        return;
    const Document &doc = *MyDocRef();
    const ListKind shown = m_register->list();
    // The month a choice of the popups shows, as the register would show it.
    const auto add = [&](ListKind list, YearPopups popups) {
        RegisterMonthPopup::stepIntoNeighbourYear(doc, popups);
        const std::optional<int> month = RegisterMonthPopup::chosenMonth(doc, popups);
        if (!month)
            return;
        m_registerAhead.push_back(
            {list, *month, FinYearMenu::YearSearch(doc, *month, popups.Fundbook_YearPopupMenu),
             registerViewState(doc, list, popups)});
    };
    // Taken from the back: the month before first, then the month after,
    // then the other lists.
    for (const ListKind list : {ListKind::BankAccounts, ListKind::Income, ListKind::Expenses}) {
        if (list != shown)
            add(list, doc.popups);
    }
    const int chosen = doc.popups.Fundbook_MonthPopupMenu.chosen;
    for (const int neighbour : {chosen + 1, chosen - 1}) {
        if (neighbour < 0 || neighbour >= doc.popups.Fundbook_MonthPopupMenu.count())
            continue;
        YearPopups popups = doc.popups;
        popups.Fundbook_MonthPopupMenu.chosen = neighbour;
        add(shown, std::move(popups));
    }
    startRegisterAhead();
}

void DocumentWindow::startRegisterAhead()
{
    if (m_registerLanding || !m_registerAhead.empty())
        m_registerAheadSlice->start(0);
}

void DocumentWindow::layOutRegisterAhead()
{
    if (m_controls->TabPanel1->currentIndex() != EnablingSnapshot::Register) {
        m_registerAheadGrid.reset();
        m_registerAhead.clear();
        m_registerLanding.reset();
        return;
    }
    // A slice short enough that a key or a click waits on it no longer than that.
    constexpr int kSliceMs = 1;
    const QDeadlineTimer deadline(kSliceMs);
    StyleGridView &view = *m_controls->FundbookGrid;
    if (m_registerLanding) {
        RowsAhead &rows = *m_registerLanding;
        rows.next = view.layOutAhead(rows.next, rows.end - rows.next, deadline);
        if (rows.next >= std::min(rows.end, m_register->Rows()))
            m_registerLanding.reset();
    } else if (!m_registerAheadGrid) {
        if (m_registerAhead.empty())
            return;
        // Filled as the register fills a month it switches to, from where
        // the register stands.
        const RegisterMonth next = m_registerAhead.back();
        m_registerAhead.pop_back();
        auto grid = std::make_unique<RegisterModel>(*MyDocRef(), m_look, m_currency);
        grid->UpdateColsAndHeaders_FundbookGrid(next.list);
        grid->scrolledTo(m_register->VScrollValue(), m_register->HScrollValue());
        grid->AddDataToTable(next.month, next.year, next.viewState);
        const int onScreen = view.RowsOnScreen() + 1;
        const int first =
            std::clamp(grid->VScrollValue() - 1, 0, std::max(0, grid->Rows() - onScreen));
        m_registerAheadRows = {first, first + onScreen};
        m_registerAheadGrid = std::move(grid);
    } else {
        RowsAhead &rows = m_registerAheadRows;
        rows.next =
            view.layOutAhead(*m_registerAheadGrid, rows.next, rows.end - rows.next, deadline);
        if (rows.next >= std::min(rows.end, m_registerAheadGrid->Rows()))
            m_registerAheadGrid.reset();
    }
    if (m_registerLanding || m_registerAheadGrid || !m_registerAhead.empty())
        m_registerAheadSlice->start(0);
}
