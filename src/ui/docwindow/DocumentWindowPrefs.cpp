// The document window's side of the Preferences command: taking confirmed
// preferences into an open window.
#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/base/PopupRows.h"
#include "core/controls/RegisterColumns.h"
#include "core/document/Document.h"
#include "core/docwindow/EnablingSnapshot.h"
#include "core/prefs/PrefsClass.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"

#include <QComboBox>
#include <QPalette>
#include <QTabWidget>

#include <algorithm>

namespace {

const PrefsClass *applicationPrefs()
{
    const App *app = App::instance();
    return app != nullptr ? app->Prefs.get() : nullptr;
}

} // namespace

void DocumentWindow::applyGridLook()
{
    const PrefsClass *prefs = applicationPrefs();
    if (prefs == nullptr)
        return;
    // The summary grid takes the look with each refill (UpdateYrSum).
    m_scheduled->defaultFont = m_look.gridFont();
    m_scheduled->setDefaultRowHeight(
        RegisterColumns::CalcGridRowHeight(m_look, m_scheduled->textMeasure()));
    RegisterColumns::UpdateGridHeaderStyle(*m_scheduled, m_look);
    // Coloured even rows or lines between rows, never both.
    const DocumentControls &c = *m_controls;
    for (StyleGridView *view : {c.FundbookGrid, c.YearlySumGrid, c.AutoItemsGrid}) {
        view->setShowGrid(!prefs->ColorRows);
        view->setAlternatingRowColors(prefs->ColorRows);
        QPalette colours = view->palette();
        colours.setColor(QPalette::AlternateBase,
                         prefs->ColorRows ? prefs->RowColor : QColor(Qt::white));
        view->setPalette(colours);
    }
}

void DocumentWindow::applyPreferences(bool finYearChanged)
{
    const PrefsClass *prefs = applicationPrefs();
    if (prefs == nullptr)
        return;
    Document &doc = *MyDocRef();
    const DocumentControls &c = *m_controls;

    m_look = RegisterLook::fromPrefs(*prefs);
    m_register->setLook(m_look);
    applyGridLook();
    m_register->UpdateColsAndHeaders_FundbookGrid(
        *ListKinds::fromNumber(std::clamp(c.Fundbook_TypePopupMenu->currentIndex(), 0, 2)));

    // The month order and the financial years; the register keeps its month.
    const QString graphMonth = c.Graph_MonthPopupMenu->currentText();
    doc.GenerateFinYear(prefs->FinYearStarts);
    doc.BuildFinYearMenu();
    YearPopups &popups = doc.popups;
    showRegisterMonth(m_month, m_year);
    // Years of new labels: the summary shows the year of the register's month.
    if (finYearChanged) {
        const int position = doc.FindYrSumIndex(m_month, m_year, popups.YrSum_YearPopupMenu);
        if (position > 0)
            popups.YrSum_YearPopupMenu.chosen = position - 1;
    }
    DocumentControls::showRows(c.YrSum_YearPopupMenu, popups.YrSum_YearPopupMenu);
    DocumentControls::showRows(c.Graph_YearPopupMenu, popups.Graph_YearPopupMenu);
    // The graph page's months, where the graph page shows them.
    if (c.Graph_MonthPopupMenu->count() > 0) {
        PopupRows months;
        months.rows = doc.MonthList.mid(1, 12);
        months.choose(graphMonth);
        DocumentControls::showRows(c.Graph_MonthPopupMenu, months);
    }

    // A recalculation only where the months moved and there is something to move.
    bool entries = false;
    for (const int list : {0, 1, 2})
        entries = entries || doc.entryList(list).size() > 1;
    if (finYearChanged && entries)
        doc.CalcSummary(true);

    refillTabShown();
    requestEnabling();
}
