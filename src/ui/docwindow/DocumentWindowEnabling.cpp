// The document window's menu enabling: what the pass reads from the window,
// and its result applied to the shared menu items and the toolbar buttons.
#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/document/UndoHistory.h"
#include "core/docwindow/MenuEnabling.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/app/ProgramMenus.h"
#include "ui/app/WindowToolbar.h"
#include "ui/docwindow/DocumentControls.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

// Menu and toolbar states are worked out in one pass from a snapshot of the window. A change asks
// the menu bar for a pass, and the bar calls back EnableMenuItems, the callback bound in
// AddMenuHandlers. That method gathers the snapshot, lets MenuEnabling decide from it, and writes
// the result to the shared menu items and this window's buttons.
void DocumentWindow::requestEnabling()
{
    if (ProgramMenus *bar = ProgramMenus::instance())
        bar->requestPass();
}

EnablingSnapshot DocumentWindow::enablingSnapshot() const
{
    const DocumentControls &c = *m_controls;
    const Document &doc = *MyDocRef();
    EnablingSnapshot s;
    s.tab = c.TabPanel1->currentIndex();
    s.list = c.Fundbook_TypePopupMenu->currentIndex();
    s.summaryView = c.ShowOnYrSumMenu->currentIndex();
    s.summaryGroupRows = c.YrSum_GroupPopupMenu->count();
    // Rows 3 and 4 selected in a grid of 20 give {3, 2, 20}: first selected row, number selected,
    // rows in all.
    const auto selection = [](const GridModel &grid) {
        return EnablingSnapshot::GridSelection {grid.FirstSelectedRow(),
                                                int(grid.selectedRows().size()), grid.Rows()};
    };
    s.registerGrid = selection(*m_register);
    s.scheduledGrid = selection(*m_scheduled);
    s.summaryGrid = selection(*m_summary);
    // Reads the first row just stored, so it has to follow the summary grid's selection.
    s.summaryRowTag = summaryRowKind(s.summaryGrid.firstRow);
    s.registerRowHasSourceMark = m_registerCommands->ImageInRowCheck();
    // A tree's current item need not be selected; without a selected one the report fields keep
    // their defaults.
    if (const QTreeWidgetItem *report = c.Graph_ReportList->currentItem();
        report != nullptr && report->isSelected()) {
        s.reportRow = c.Graph_ReportList->indexFromItem(report).row();
        s.reportRowText = report->text(0);
        const QVariant tag = report->data(0, Qt::UserRole);
        // An item without data gives -1, which keeps it apart from a stored tag of 0.
        s.reportRowTag = tag.isValid() ? tag.toLongLong() : -1;
    }
    s.unsaved = doc.unsaved();
    s.hasFile = !doc.file().isEmpty();
    s.expensesEmpty = doc.ArrExpenses.isEmpty();
    s.incomeEmpty = doc.ArrIncome.isEmpty();
    s.bankEmpty = doc.ArrBank.isEmpty();
    s.scheduledEmpty = doc.ArrAutoItems.isEmpty();
    // The emptiness test comes first because front() on an empty list is undefined. One field with
    // text is enough to make this false.
    s.firstScheduledBlank = !s.scheduledEmpty
        && std::all_of(doc.ArrAutoItems.front().fields.cbegin(),
                       doc.ArrAutoItems.front().fields.cend(),
                       [](const QString &field) { return field.isEmpty(); });
    s.undo = doc.undoHistory().undoMenuItem();
    s.redo = doc.undoHistory().redoMenuItem();
    s.FindText = doc.FindText;
    s.ReplaceWithText = doc.ReplaceWithText;
    s.CurrentArrayNum = doc.CurrentArrayNum;
    s.OptionalItems_Expenses = doc.OptionalItems_Expenses;
    s.OptionalItems_Income = doc.OptionalItems_Income;
    s.isMacOSX = App::IsMacOSX();
    for (const Command &command : commandTable()) {
        if (command.handler == nullptr)
            s.unavailableCommands.insert(QLatin1String(command.name));
    }
    addGraphEnabling(s);
    return s;
}

void DocumentWindow::EnableMenuItems()
{
    ProgramMenus *bar = ProgramMenus::instance();
    if (bar == nullptr)
        return;
    const MenuEnabling::Result result = MenuEnabling::EnableMenuItems(enablingSnapshot());
    for (auto it = result.items.cbegin(); it != result.items.cend(); ++it) {
        QAction *item = bar->item(it.key());
        if (item == nullptr)
            continue;
        // Each part is optional, and an absent one leaves the item as it was: a state with only
        // enabled set changes neither text, check mark nor visibility.
        const MenuEnabling::ItemState &state = it.value();
        if (state.enabled)
            item->setEnabled(*state.enabled);
        if (state.text)
            item->setText(*state.text);
        if (state.checked) {
            // An action shows a check mark only when checkable, so this precedes setChecked.
            item->setCheckable(true);
            item->setChecked(*state.checked);
        }
        if (state.visible)
            item->setVisible(*state.visible);
    }
    // Buttons and results are matched by position, so their order must agree. The loop stops at
    // the shorter list: ten actions with eight results leave the last two untouched.
    const QList<QAction *> buttons = Toolbar11->actions();
    for (int i = 0; i < buttons.size() && i < int(result.toolbar.size()); ++i)
        buttons.at(i)->setEnabled(result.toolbar.at(std::size_t(i)));
    TB_Fun.UpdateMenus();
}
