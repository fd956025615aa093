// The document window's grid events that start commands: the contextual
// menus of its three grids, double-clicks, files dropped on the register, and
// File > Import with the showing of what an import stored.
#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/document/ListKind.h"
#include "core/docwindow/GridContextMenus.h"
#include "core/importexport/DocumentImport.h"
#include "core/prefs/PrefsClass.h"
#include "core/register/MoveUpDownMenu.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/yearsummary/PopupRows.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/app/MenuBar1.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QComboBox>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using GridContextMenus::Item;

// Appends the items: the menu bar's own actions, so each shows its text and
// enabled state and runs its command; a separator of the menu's own.
void appendItems(QMenu &menu, const QList<Item> &items,
                 const std::function<void(Item::Kind)> &move = {})
{
    MenuBar1 *bar = MenuBar1::instance();
    for (const Item &item : items) {
        if (item.kind == Item::Kind::MenuItem
            && item.name == QLatin1String(GridContextMenus::kSeparator)) {
            menu.addSeparator();
        } else if (item.kind == Item::Kind::MenuItem) {
            if (QAction *action = bar != nullptr ? bar->item(item.name) : nullptr)
                menu.addAction(action);
        } else if (move) {
            move(item.kind);
        }
    }
}

// The local files a drag carries, in its order; none when its first item
// is no file.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (data == nullptr || !data->hasUrls() || !data->urls().constFirst().isLocalFile())
        return files;
    for (const QUrl &url : data->urls())
        files.append(url.toLocalFile());
    return files;
}

// Takes the register grid's file drops for the window.
class FileDrops final : public QObject
{
public:
    FileDrops(QObject *parent, std::function<void(const QStringList &)> dropped)
        : QObject(parent), m_dropped(std::move(dropped))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            if (droppedFiles(drag->mimeData()).isEmpty())
                return QObject::eventFilter(watched, event);
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QStringList files = droppedFiles(drop->mimeData());
            if (files.isEmpty())
                return QObject::eventFilter(watched, event);
            drop->acceptProposedAction();
            m_dropped(files);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QStringList &)> m_dropped;
};

class WindowImportView final : public DocumentImport::ImportView
{
public:
    explicit WindowImportView(std::function<void(int, qsizetype)> show)
        : m_show(std::move(show)) { }
    void showImportResult(int list, qsizetype index) override { m_show(list, index); }

private:
    std::function<void(int, qsizetype)> m_show;
};

} // namespace

void DocumentWindow::connectGridEvents()
{
    const DocumentControls &c = *m_controls;
    const struct
    {
        StyleGridView *view;
        void (DocumentWindow::*menu)(QMenu &);
        void (DocumentWindow::*doubleClick)();
    } grids[] = {
        {c.FundbookGrid, &DocumentWindow::FundbookGrid_ConstructContextualMenu,
         &DocumentWindow::FundbookGrid_CellDblClick},
        {c.YearlySumGrid, &DocumentWindow::YearlySumGrid_ConstructContextualMenu,
         &DocumentWindow::YearlySumGrid_CellDblClick},
        {c.AutoItemsGrid, &DocumentWindow::AutoItemsGrid_ConstructContextualMenu,
         &DocumentWindow::AutoItemsGrid_CellDblClick},
    };
    for (const auto &grid : grids) {
        StyleGridView *view = grid.view;
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view, menu = grid.menu](const QPoint &at) {
                    QMenu popup(this);
                    (this->*menu)(popup);
                    popup.exec(view->viewport()->mapToGlobal(at));
                });
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this, doubleClick = grid.doubleClick] { (this->*doubleClick)(); });
    }
    c.FundbookGrid->viewport()->setAcceptDrops(true);
    c.FundbookGrid->viewport()->installEventFilter(
        new FileDrops(this, [this](const QStringList &files) { FundbookGrid_DropObject(files); }));
}

void DocumentWindow::FundbookGrid_ConstructContextualMenu(QMenu &menu)
{
    EnableMenuItems();
    const std::vector<MoveUpDownMenu> moves = m_registerCommands->MoveUpDown();
    const auto can = [&moves](const char *type) {
        return std::any_of(moves.cbegin(), moves.cend(), [type](const MoveUpDownMenu &move) {
            return move.Type == QLatin1String(type);
        });
    };
    appendItems(menu,
                GridContextMenus::fundbookGrid(
                    m_register->FirstSelectedRow(), int(m_register->selectedRows().size()),
                    m_registerCommands->ImageInRowCheck(), can("Up"), can("Down")),
                [&](Item::Kind kind) {
                    const QString type =
                        kind == Item::Kind::MoveUp ? QStringLiteral("Up") : QStringLiteral("Down");
                    for (const MoveUpDownMenu &move : moves) {
                        if (move.Type != type)
                            continue;
                        QAction *action = menu.addAction(move.Text);
                        action->setObjectName(QStringLiteral("MoveUpDownMenu"));
                        connect(action, &QAction::triggered, this, [this, type] {
                            MoveUpDownMenu(*m_registerCommands, type).Action();
                            EnableMenuItems();
                        });
                    }
                });
}

void DocumentWindow::YearlySumGrid_ConstructContextualMenu(QMenu &menu)
{
    EnableMenuItems();
    const auto enabled = [](const char *name) {
        const QAction *action =
            MenuBar1::instance() ? MenuBar1::instance()->item(QLatin1String(name)) : nullptr;
        return action != nullptr && action->isEnabled();
    };
    GridContextMenus::SummaryState state;
    state.editGroupEnabled = enabled("EditEditGroupMenu");
    state.deleteGroupEnabled = enabled("EditDeleteGroupMenu");
    state.groupPopupRows = m_controls->YrSum_GroupPopupMenu->count();
    state.editEntryEnabled = enabled("EditEditEntryMenu");
    state.deleteEntryEnabled = enabled("EditDeleteEntryMenu");
    appendItems(menu, GridContextMenus::yearlySumGrid(state));
}

void DocumentWindow::AutoItemsGrid_ConstructContextualMenu(QMenu &menu)
{
    EnableMenuItems();
    appendItems(menu,
                GridContextMenus::autoItemsGrid(m_scheduled->FirstSelectedRow(),
                                                int(m_scheduled->selectedRows().size())));
}

void DocumentWindow::runEditCommand()
{
    if (const Command *command = findCommand(QStringLiteral("EditEditEntryMenu"));
        command && command->handler)
        (this->*(command->handler))();
    requestEnabling();
}

void DocumentWindow::FundbookGrid_CellDblClick()
{
    if (GridContextMenus::doubleClickEdits(m_register->FirstSelectedRow()))
        runEditCommand();
}

void DocumentWindow::YearlySumGrid_CellDblClick()
{
    const App *app = App::instance();
    const PrefsClass *prefs = app != nullptr ? app->Prefs.get() : nullptr;
    const int row = m_summary->FirstSelectedRow();
    const bool total = row > 0 && m_summary->rowKind(row) == YearSummaryModel::RowKind::None;
    if (GridContextMenus::summaryDoubleClickEdits(row, total,
                                                  prefs != nullptr && prefs->ShowMonthlyTotals))
        runEditCommand();
}

void DocumentWindow::AutoItemsGrid_CellDblClick()
{
    if (GridContextMenus::doubleClickEdits(m_scheduled->FirstSelectedRow()))
        runEditCommand();
}

void DocumentWindow::FundbookGrid_DropObject(const QStringList &files)
{
    // One whole import per file, each with its own options, undo group and alert.
    for (const QString &file : files)
        ImportData(file);
}

bool DocumentWindow::_FileImportMenu_Action()
{
    ImportData(QString());
    return true;
}

void DocumentWindow::ImportData(const QString &file)
{
    WindowImportView view([this](int list, qsizetype index) { showImportResult(list, index); });
    DocumentImport::ImportData(*MyDocRef(), file, this, &view);
    requestEnabling();
}

void DocumentWindow::showImportResult(int list, qsizetype index)
{
    const DocumentControls &c = *m_controls;
    switch (c.TabPanel1->currentIndex()) {
    case EnablingSnapshot::Register:
        break;
    case EnablingSnapshot::Graph:
        return;
    default:
        refillTabShown();
        return;
    }
    // The rows shown may be another list's, which the new list's entries
    // cannot answer for.
    m_register->SelectEntry(-1, -1, 0);
    Document &doc = *MyDocRef();
    const EntryList &entries = doc.entryList(list);
    if (index >= 0 && index < entries.size()) {
        // The register goes to the month of that entry, its popups with it.
        m_month = entries.at(index).date.month();
        m_year = entries.at(index).date.year();
        PopupRows &years = doc.popups.Fundbook_YearPopupMenu;
        if (const int position = doc.FindYrSumIndex(m_month, m_year, years); position > 0)
            years.chosen = position - 1;
        doc.AddMonths();
        if (const qsizetype month = doc.MonthNumLookup.indexOf(m_month, 1); month > 0)
            doc.popups.Fundbook_MonthPopupMenu.choose(doc.MonthList.value(month));
        const QSignalBlocker quietYears(c.Fundbook_YearPopupMenu);
        const QSignalBlocker quietMonths(c.Fundbook_MonthPopupMenu);
        DocumentControls::showRows(c.Fundbook_YearPopupMenu, years);
        DocumentControls::showRows(c.Fundbook_MonthPopupMenu, doc.popups.Fundbook_MonthPopupMenu);
    }
    TypeMenuChangeAllowed = false;
    c.Fundbook_TypePopupMenu->setCurrentIndex(list);
    TypeMenuChangeAllowed = true;
    m_register->UpdateColsAndHeaders_FundbookGrid(*ListKinds::fromNumber(list));
    fillRegister();
    if (index >= 0 && index < entries.size())
        m_register->SelectEntry(-1, -1, m_register->ArrayIndexToRowOnScreen(index));
    showRegisterStatus();
}
