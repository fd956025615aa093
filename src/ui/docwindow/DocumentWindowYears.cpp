// The document window following the document's financial years: the one
// place that brings the year and month popups of the register, the yearly
// summary and the graph tab, and the grid or chart on show, into line with
// the years the document holds, whichever command changed them.
#include "ui/docwindow/DocumentWindow.h"

#include "core/document/Document.h"
#include "core/document/FinYearMenu.h"
#include "core/docwindow/EnablingSnapshot.h"
#include "core/register/RegisterModel.h"
#include "core/yearsummary/RegisterMonthPopup.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QComboBox>
#include <QTabWidget>

void DocumentWindow::followFinancialYears()
{
    Document &doc = *MyDocRef();
    const DocumentControls &c = *m_controls;
    YearPopups &popups = doc.popups;

    // The register keeps its month where its year is still there; otherwise
    // it shows that month in the year its popup fell back to.
    showRegisterMonth(m_month, m_year);
    // Years under new labels: the summary shows the year of the register's month.
    if (const int start = FinYearMenu::startMonthOf(doc); start != m_yearStart) {
        m_yearStart = start;
        if (const int position =
                FinYearMenu::FindYrSumIndex(doc, m_month, m_year, popups.YrSum_YearPopupMenu);
            position > 0)
            popups.YrSum_YearPopupMenu.chosen = position - 1;
    }
    DocumentControls::showRows(c.YrSum_YearPopupMenu, popups.YrSum_YearPopupMenu);
    DocumentControls::showRows(c.Graph_YearPopupMenu, popups.Graph_YearPopupMenu);
    m_graphTab->controller().Graph_FollowFinYears();

    fillRegister();
    if (c.TabPanel1->currentIndex() != EnablingSnapshot::Register)
        refillTabShown();
    requestEnabling();
}

void DocumentWindow::showRegisterMonth(int month, int year)
{
    Document &doc = *MyDocRef();
    YearPopups &popups = doc.popups;
    const int position =
        FinYearMenu::FindYrSumIndex(doc, month, year, popups.Fundbook_YearPopupMenu);
    if (position > 0)
        popups.Fundbook_YearPopupMenu.chosen = position - 1;
    FinYearMenu::AddMonths(doc, doc.popups);
    const qsizetype monthIndex = doc.MonthNumLookup.indexOf(month, 1);
    if (monthIndex > 0)
        popups.Fundbook_MonthPopupMenu.choose(doc.MonthList.value(monthIndex));
    DocumentControls::showRows(m_controls->Fundbook_YearPopupMenu, popups.Fundbook_YearPopupMenu);
    DocumentControls::showRows(m_controls->Fundbook_MonthPopupMenu, popups.Fundbook_MonthPopupMenu);
    // The register shows what its popups name, also when that year is not there.
    m_month = month;
    m_year = year;
    if (const std::optional<int> shown = RegisterMonthPopup::chosenMonth(doc, popups)) {
        m_month = *shown;
        m_year = FinYearMenu::YearSearch(doc, m_month, popups.Fundbook_YearPopupMenu);
    }
}
