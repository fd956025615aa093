// The document window's commands on entries, groups and scheduled entries:
// Add and Edit by the tab on show, the Group submenu, Tools > Fill In
// Scheduled Entry and Tools > Make entry an Scheduled Entry, and the yearly summary's group popup
// they keep in step.
#include "ui/docwindow/DocumentWindow.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/Document.h"
#include "core/graphs/customise/ReportCustomising.h"
#include "core/groups/GroupCommands.h"
#include "core/groups/SummaryPosition.h"
#include "core/platform/ReportFailures.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>

void DocumentWindow::keyboardToGridShown()
{
    // Before an editor opens, not only after: the window given back the front
    // as the editor closes gives the keyboard to the grid at once, not to the
    // control that had it and then to the grid, each a round trip to the
    // window system inside the frame that shows the answer.
    if (StyleGridView *grid = gridShown())
        grid->setFocus(Qt::OtherFocusReason);
}

bool DocumentWindow::editAddEntryCommand()
{
    keyboardToGridShown();
    switch (tabOnShow()) {
    case DocumentTab::Register:
        m_registerCommands->EntryAdd(DocumentTab::Register);
        break;
    case DocumentTab::YearlySummary:
        showGroup(GroupCommands::EntryAdd_YrSum(*MyDocRef(), summaryPosition()));
        break;
    case DocumentTab::Graph:
        ReportCustomising::addReport(graphTab().controller());
        break;
    case DocumentTab::ScheduledEntries:
        m_registerCommands->EntryAdd(DocumentTab::ScheduledEntries);
        break;
    default:
        break;
    }
    focusGridShown();
    return false;
}

bool DocumentWindow::editEditEntryCommand()
{
    keyboardToGridShown();
    switch (tabOnShow()) {
    case DocumentTab::Register:
        m_registerCommands->EntryEdit(DocumentTab::Register);
        break;
    case DocumentTab::YearlySummary:
        showGroup(GroupCommands::EntryEdit_YrSum(*MyDocRef(), summaryPosition()));
        break;
    case DocumentTab::Graph:
        ReportCustomising::editReport(graphTab().controller());
        break;
    case DocumentTab::ScheduledEntries:
        m_registerCommands->EntryEdit(DocumentTab::ScheduledEntries);
        break;
    default:
        break;
    }
    focusGridShown();
    return false;
}

bool DocumentWindow::toolsMakeAutoItemCommand()
{
    m_registerCommands->EntryMakeAutoItem();
    return false;
}

bool DocumentWindow::editAddGroupCommand()
{
    showGroup(GroupCommands::EntryAdd_Group(*MyDocRef(), summaryPosition()));
    return false;
}

bool DocumentWindow::editEditGroupCommand()
{
    showGroup(GroupCommands::EntryEdit_Group(*MyDocRef(), summaryPosition()));
    return false;
}

bool DocumentWindow::editDeleteGroupCommand()
{
    showGroup(GroupCommands::EntryDelete_Group(*MyDocRef(), summaryPosition()));
    return false;
}

bool DocumentWindow::toolsFillInAutomaticItemsCommand()
{
    reportFailures(QStringLiteral("ToolsFillInAutomaticItemsMenu MenuHandler"), 1, [&] {
        // The entry selected before is selected again by its index.
        qint64 remembered = 0;
        const int first = m_register->FirstSelectedRow();
        if (tabOnShow() == DocumentTab::Register && first > 0 && first <= m_register->Rows())
            remembered = m_register->row(first).tag;
        ScheduledFillIn::chooseRangeAndFillIn(*MyDocRef(), this);
        switch (tabOnShow()) {
        case DocumentTab::Register:
            fillRegister();
            m_register->SelectEntry(-1, -1, m_register->ArrayIndexToRowOnScreen(remembered));
            showRegisterStatus();
            break;
        case DocumentTab::YearlySummary:
            refillTabShown();
            break;
        default:
            break;
        }
    });
    return false;
}

SummaryPosition DocumentWindow::summaryPosition() const
{
    const DocumentControls &c = *m_controls;
    SummaryPosition at;
    at.paymentView = c.ShowOnYrSumMenu->currentIndex() != 0;
    at.shownGroup = c.YrSum_GroupPopupMenu->currentText();
    if (const int row = m_summary->FirstSelectedRow(); row > 0 && row <= m_summary->Rows()) {
        at.rowKind = summaryRowKind(row);
        at.rowName = m_summary->CellText(1, row);
    }
    // Kept by the undo items, which give it back to the grid.
    at.viewState = m_summary->GetSelectedRowIDs(QStringLiteral(","));
    at.window = const_cast<DocumentWindow *>(this);
    return at;
}

QString DocumentWindow::summaryRowKind(int row) const
{
    return YearSummaryModel::kindText(m_summary->rowKind(row));
}

void DocumentWindow::UpdateGroupMenu(std::optional<int> chosen)
{
    // The popup's rows are the document's; the row shown may have been set on the popup.
    PopupRows &groups = MyDocRef()->popups.YrSum_GroupPopupMenu;
    groups.chosen = m_controls->YrSum_GroupPopupMenu->currentIndex();
    YearSummaryModel::UpdateGroupMenu(*MyDocRef(), groups);
    if (chosen && *chosen < groups.count())
        groups.chosen = *chosen;
    DocumentControls::showRows(m_controls->YrSum_GroupPopupMenu, groups);
}

void DocumentWindow::showGroup(const QString &group)
{
    UpdateGroupMenu();
    if (!group.isEmpty()) {
        QComboBox *popup = m_controls->YrSum_GroupPopupMenu;
        const QSignalBlocker quiet(popup);
        if (const int row = popup->findText(group, Qt::MatchFixedString); row >= 0)
            popup->setCurrentIndex(row);
    }
    if (tabOnShow() == DocumentTab::YearlySummary)
        refillTabShown();
}

void DocumentWindow::reselectGroup(const QString &group, const QString &viewState)
{
    showGroup(group);
    m_summary->SetSelectedRowIDs(viewState, QStringLiteral(","));
}

void DocumentWindow::showEntryMonth(ListKind list, int month, int year)
{
    const bool otherList = m_register->list() != list;
    if (!otherList && m_register->month() == month && m_register->year() == year)
        return;
    if (otherList) {
        TypeMenuChangeAllowed = false;
        m_controls->Fundbook_TypePopupMenu->setCurrentIndex(ListKinds::toNumber(list));
        TypeMenuChangeAllowed = true;
        m_register->UpdateColsAndHeaders_FundbookGrid(list);
    }
    // The popups first: the month's view state is read, and the selection
    // the caller makes next is stored, under the month they show.
    showRegisterMonth(month, year);
    fillRegister();
}
