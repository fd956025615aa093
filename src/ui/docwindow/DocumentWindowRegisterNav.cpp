// The register's navigation: its list, month and year popups chosen, the
// register refilled for them with its status line, and the tab on show
// refilled.
#include "ui/docwindow/DocumentWindow.h"

#include "core/document/Document.h"
#include "core/document/FinYearMenu.h"
#include "core/platform/AfterPaints.h"
#include "core/platform/ReportFailures.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/yearsummary/RegisterMonthPopup.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QLabel>
#include <QTabWidget>

// Refills the register when its list, month or year popup changes, and refills whichever tab is on
// show when asked. The month and year handlers first record the choice in the document's popups,
// then work out m_month and m_year from them, and last call fillRegister, which relies on all of
// these being up to date. A change of list leaves month and year alone and switches the columns
// instead.
void DocumentWindow::fillRegister()
{
    m_register->AddDataToTable(m_month, m_year, registerViewState());
    showRegisterStatus();
    m_startRegisterAhead->post();
}

void DocumentWindow::showRegisterStatus()
{
    // Without a line the label keeps its former text.
    if (const std::optional<QString> line = m_register->SelectedItems())
        m_controls->StaticText1(3)->setText(*line);
}

void DocumentWindow::refillTabShown()
{
    switch (m_controls->TabPanel1->currentIndex()) {
    case EnablingSnapshot::Register:
        fillRegister();
        break;
    case EnablingSnapshot::ScheduledEntries:
        m_scheduled->AddDataToTable();
        break;
    case EnablingSnapshot::YearlySummary:
        UpdateYrSum();
        break;
    case EnablingSnapshot::Graph:
        m_graphTab->tabShown();
        break;
    default:
        break;
    }
}

void DocumentWindow::registerListChosen(int index)
{
    // An emptied combo box reports index -1, which names no list and must not reach the
    // dereference below.
    if (!TypeMenuChangeAllowed || index < 0)
        return;
    // The list goes first: the refill looks up the stored view state by m_register->list().
    m_register->UpdateColsAndHeaders_FundbookGrid(*ListKinds::fromNumber(index));
    fillRegister();
    requestEnabling();
}

void DocumentWindow::registerMonthChosen(int index)
{
    reportFailures(QStringLiteral("Fundbook_MonthPopupMenu Change event"), 1, [&] {
        Document &doc = *MyDocRef();
        YearPopups &popups = doc.popups;
        popups.Fundbook_MonthPopupMenu.chosen = index;
        // A step into another year changes the document's popups, so both widgets are shown anew
        // from them.
        if (RegisterMonthPopup::stepIntoNeighbourYear(doc, popups)) {
            DocumentControls::showRows(m_controls->Fundbook_YearPopupMenu,
                                       popups.Fundbook_YearPopupMenu);
            DocumentControls::showRows(m_controls->Fundbook_MonthPopupMenu,
                                       popups.Fundbook_MonthPopupMenu);
        }
        // No month chosen (the popup being emptied): a refill at most.
        if (const std::optional<int> month = RegisterMonthPopup::chosenMonth(doc, popups)) {
            m_month = *month;
            // The year is looked up for the month, since a financial year that starts after
            // January spreads its months over two calendar years.
            m_year = FinYearMenu::YearSearch(doc, m_month, popups.Fundbook_YearPopupMenu);
        }
        fillRegister();
        requestEnabling();
    });
}

void DocumentWindow::registerYearChosen(int index)
{
    Document &doc = *MyDocRef();
    doc.popups.Fundbook_YearPopupMenu.chosen = index;
    // The choice is recorded even while the flag is off; only the new month rows and the refill
    // are held back.
    if (!doc.popups.YearChangeAllowed)
        return;
    // The month name chosen before stays chosen.
    FinYearMenu::AddMonths(doc, doc.popups);
    DocumentControls::showRows(m_controls->Fundbook_MonthPopupMenu,
                               doc.popups.Fundbook_MonthPopupMenu);
    if (const std::optional<int> month = RegisterMonthPopup::chosenMonth(doc, doc.popups)) {
        m_month = *month;
        m_year = FinYearMenu::YearSearch(doc, m_month, doc.popups.Fundbook_YearPopupMenu);
    }
    fillRegister();
    requestEnabling();
}
