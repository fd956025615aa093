// The document window's Yearly Summary tab: its group popup, the refill of
// its grid from the three popups, and the summary's part of undo.
#include "ui/docwindow/DocumentWindow.h"

#include "core/document/Document.h"
#include "core/docwindow/EnablingSnapshot.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QShowEvent>
#include <QTabWidget>

namespace {

// The wait cursor for the length of a scope: a refill of the yearly summary
// reads every row of the year from the working database.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

void DocumentWindow::showEvent(QShowEvent *event)
{
    DocumentWindowBase::showEvent(event);
    // The platform reads a cursor's pictures from disk the first time it
    // shows it: the wait cursor is read as the window opens, not when the
    // Yearly Summary tab is first chosen.
    if (!event->spontaneous()) {
        const WaitCursor loaded;
    }
}

void DocumentWindow::UpdateYrSum()
{
    const WaitCursor waiting;
    const Document &doc = *MyDocRef();
    const DocumentControls &c = *m_controls;
    if (const PrefsSettings *prefs = ProgramPrefs::current())
        m_summary->setLook(m_look, YearSummaryLook::fromPrefs(*prefs));
    YearSummaryModel::Choice choice;
    choice.year = doc.popups.YrSum_YearPopupMenu.chosen;
    choice.paymentView = c.ShowOnYrSumMenu->currentIndex() == 1;
    choice.group = c.YrSum_GroupPopupMenu->currentText();
    c.YrSum_GroupPopupMenu->setEnabled(!choice.paymentView);
    m_summary->UpdateYrSum(choice);
    c.YearlySumGrid->setFocus();
}

void DocumentWindow::summaryYearChosen(int index)
{
    Document &doc = *MyDocRef();
    doc.popups.YrSum_YearPopupMenu.chosen = index;
    if (doc.popups.YearChangeAllowed)
        UpdateYrSum();
}

void DocumentWindow::summaryGroupChosen(int index)
{
    MyDocRef()->popups.YrSum_GroupPopupMenu.chosen = index;
    UpdateYrSum();
}

void DocumentWindow::summaryViewChosen()
{
    requestEnabling();
    if (m_controls->TabPanel1->currentIndex() == EnablingSnapshot::YearlySummary)
        UpdateYrSum();
}

void DocumentWindow::summaryNamesChanged()
{
    const QString shown = m_controls->YrSum_GroupPopupMenu->currentText();
    UpdateGroupMenu();
    // The grid follows the summary by itself; a group that went away needs
    // the group the popup shows now.
    if (m_controls->YrSum_GroupPopupMenu->currentText() != shown
        && m_controls->TabPanel1->currentIndex() == EnablingSnapshot::YearlySummary)
        UpdateYrSum();
}

void DocumentWindow::refillSummary(const QString &viewState)
{
    UpdateYrSum();
    m_summary->SetSelectedRowIDs(viewState, QStringLiteral(","));
}
