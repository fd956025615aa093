// The document window's grid events that start commands: the contextual
// menus of its three grids, double-clicks, the register's Delete and Return
// keys, files dropped on the register, and File > Import with the showing of
// what an import stored.
#include "core/base/FileTypes.h"
#include "core/base/PopupRows.h"
#include "core/document/Document.h"
#include "core/document/ListKind.h"
#include "core/docwindow/GridContextMenus.h"
#include "core/importexport/DocumentImport.h"
#include "core/platform/OperationGate.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/register/MoveUpDownMenu.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/app/ProgramMenus.h"
#include "ui/controls/MenuMnemonics.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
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
    ProgramMenus *bar = ProgramMenus::instance();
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

// Files the register takes only when each is of a kind the program opens or
// imports, so a file it cannot read is refused while it is dragged.
bool importable(const QStringList &files)
{
    return std::all_of(files.cbegin(), files.cend(), FileTypes::importable);
}

// Hands a widget's events to a function first; those it takes go no further.
class EventHook final : public QObject
{
public:
    EventHook(QObject *parent, std::function<bool(QEvent &)> take)
        : QObject(parent), m_take(std::move(take))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return m_take(*event) || QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QEvent &)> m_take;
};

// The register grid's drags of files: taken when each file is one the
// program opens or imports, refused otherwise, the files handed on when
// dropped. False for any other event or drag.
bool takeFileDrag(QEvent &event, const std::function<void(const QStringList &)> &dropped)
{
    switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto &drag = static_cast<QDropEvent &>(event);
        const QStringList files = droppedFiles(drag.mimeData());
        if (files.isEmpty())
            return false;
        if (!importable(files)) {
            drag.ignore();
            return true;
        }
        drag.acceptProposedAction();
        if (event.type() == QEvent::Drop)
            dropped(files);
        return true;
    }
    default:
        return false;
    }
}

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
                    MenuMnemonics::give(popup);
                    popup.exec(view->viewport()->mapToGlobal(at));
                });
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this, doubleClick = grid.doubleClick] { (this->*doubleClick)(); });
    }
    c.FundbookGrid->installEventFilter(new EventHook(this, [this](QEvent &event) {
        return event.type() == QEvent::KeyPress
            && FundbookGrid_KeyDown(static_cast<const QKeyEvent &>(event));
    }));
    c.FundbookGrid->viewport()->setAcceptDrops(true);
    c.FundbookGrid->viewport()->installEventFilter(new EventHook(this, [this](QEvent &event) {
        // The import asks and alerts: it runs after the drop has been taken,
        // out of the drag's handling, once nothing else is under way.
        return takeFileDrag(event, [this](const QStringList &files) {
            OperationGate::whenFree(this, [this, files] {
                const CommandScope own(*this);
                FundbookGrid_DropObject(files);
            });
        });
    }));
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
        const QAction *action = ProgramMenus::instance()
            ? ProgramMenus::instance()->item(QLatin1String(name))
            : nullptr;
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

void DocumentWindow::runCommand(const char *name)
{
    // As a menu command: refused while another is under way.
    if (OperationGate::busy())
        return;
    const OperationGate::Scope running;
    const CommandScope own(*this);
    const auto enable = qScopeGuard([this] { requestEnabling(); });
    if (const Command *command = findCommand(QLatin1String(name)); command && command->handler)
        (this->*(command->handler))();
}

bool DocumentWindow::FundbookGrid_KeyDown(const QKeyEvent &key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
        || m_register->FirstSelectedRow() < 1)
        return false;
    switch (key.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        runCommand("EditDeleteEntryMenu");
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        runCommand("EditEditEntryMenu");
        return true;
    default:
        return false;
    }
}

void DocumentWindow::FundbookGrid_CellDblClick()
{
    if (GridContextMenus::doubleClickEdits(m_register->FirstSelectedRow()))
        runCommand("EditEditEntryMenu");
}

void DocumentWindow::YearlySumGrid_CellDblClick()
{
    const PrefsSettings *prefs = ProgramPrefs::current();
    const int row = m_summary->FirstSelectedRow();
    const bool total = row > 0 && m_summary->rowKind(row) == YearSummaryModel::RowKind::None;
    if (GridContextMenus::summaryDoubleClickEdits(row, total,
                                                  prefs != nullptr && prefs->ShowMonthlyTotals))
        runCommand("EditEditEntryMenu");
}

void DocumentWindow::AutoItemsGrid_CellDblClick()
{
    if (GridContextMenus::doubleClickEdits(m_scheduled->FirstSelectedRow()))
        runCommand("EditEditEntryMenu");
}

void DocumentWindow::FundbookGrid_DropObject(const QStringList &files)
{
    // One whole import per file, each with its own options, undo group and alert.
    for (const QString &file : files)
        ImportData(file);
}

bool DocumentWindow::fileImportCommand()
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
    {
        // The rows shown may be another list's, which the new list's entries
        // cannot answer for. Not the user's act: no month's state changes.
        const bool wasLocked = m_register->LockDrawing();
        m_register->setLockDrawing(true);
        m_register->selectRow(0);
        m_register->setLockDrawing(wasLocked);
    }
    const ListKind kind = *ListKinds::fromNumber(list);
    const EntryList &entries = MyDocRef()->entryList(list);
    if (index >= 0 && index < entries.size()) {
        const QDate date = entries.date(index);
        showEntryMonth(kind, date.month(), date.year());
        m_register->SelectEntry(-1, -1, m_register->ArrayIndexToRowOnScreen(index));
    } else {
        showEntryMonth(kind, m_month, m_year);
    }
    showRegisterStatus();
}
