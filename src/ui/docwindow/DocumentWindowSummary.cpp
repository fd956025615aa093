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
#include <QTimer>

#include <algorithm>
#include <utility>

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

void DocumentWindow::paintEvent(QPaintEvent *event)
{
    DocumentWindowBase::paintEvent(event);
    if (!std::exchange(m_painted, true))
        QTimer::singleShot(0, this, &DocumentWindow::prepareSummary);
}

void DocumentWindow::UpdateYrSum()
{
    const WaitCursor waiting;
    const DocumentControls &c = *m_controls;
    m_summaryAhead.reset();
    fillSummary(false);
    c.YrSum_GroupPopupMenu->setEnabled(!m_summary->choice().paymentView);
    c.YearlySumGrid->setFocus();
}

void DocumentWindow::fillSummary(bool ahead)
{
    const Document &doc = *MyDocRef();
    const DocumentControls &c = *m_controls;
    if (const PrefsSettings *prefs = ProgramPrefs::current())
        m_summary->setLook(m_look, YearSummaryLook::fromPrefs(*prefs));
    YearSummaryModel::Choice choice;
    choice.year = doc.popups.YrSum_YearPopupMenu.chosen;
    choice.paymentView = c.ShowOnYrSumMenu->currentIndex() == 1;
    choice.group = c.YrSum_GroupPopupMenu->currentText();
    if (ahead)
        m_summary->prepare(choice);
    else
        m_summary->UpdateYrSum(choice);
}

void DocumentWindow::prepareSummary()
{
    if (m_controls->TabPanel1->currentIndex() == EnablingSnapshot::YearlySummary)
        return;
    fillSummary(true);
    // As many rows as the window's height could show, from the first on show.
    const int first = m_controls->YearlySumGrid->VScrollValue() - 1;
    m_summaryAhead =
        RowsAhead {first, first + height() / qMax(1, m_summary->DefaultRowHeight()) + 1};
    QTimer::singleShot(0, this, &DocumentWindow::layOutSummaryAhead);
}

void DocumentWindow::layOutSummaryAhead()
{
    if (!m_summaryAhead
        || m_controls->TabPanel1->currentIndex() == EnablingSnapshot::YearlySummary) {
        m_summaryAhead.reset();
        return;
    }
    // A slice short enough that a key or a click waits on it no longer than that.
    constexpr int kSliceMs = 1;
    RowsAhead &ahead = *m_summaryAhead;
    ahead.next = m_controls->YearlySumGrid->layOutAhead(ahead.next, ahead.end - ahead.next,
                                                        QDeadlineTimer(kSliceMs));
    if (ahead.next < std::min(ahead.end, m_summary->Rows()))
        QTimer::singleShot(0, this, &DocumentWindow::layOutSummaryAhead);
    else
        m_summaryAhead.reset();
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
