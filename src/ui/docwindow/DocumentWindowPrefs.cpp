// The document window's side of the Preferences command: taking confirmed
// preferences into an open window.
#include "ui/docwindow/DocumentWindow.h"

#include "core/controls/RegisterColumns.h"
#include "core/document/Document.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/yearsummary/SummaryCommands.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"

#include <QComboBox>
#include <QPalette>
#include <QTabWidget>

#include <algorithm>

void DocumentWindow::applyGridLook()
{
    const PrefsSettings *prefs = ProgramPrefs::current();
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

void DocumentWindow::applyPreferences()
{
    const PrefsSettings *prefs = ProgramPrefs::current();
    if (prefs == nullptr)
        return;
    const DocumentControls &c = *m_controls;

    m_look = RegisterLook::fromPrefs(*prefs);
    m_register->setLook(m_look);
    applyGridLook();
    m_register->UpdateColsAndHeaders_FundbookGrid(
        *ListKinds::fromNumber(std::clamp(c.Fundbook_TypePopupMenu->currentIndex(), 0, 2)));
    // A new start is announced, and the window follows it (followFinancialYears),
    // refilling what it shows in the new look.
    if (!SummaryCommands::changeFinancialYearStart(*MyDocRef(), prefs->FinYearStarts))
        refillTabShown();
    requestEnabling();
}
