// The document window's command table: the menu items it binds by name to
// its handlers, and the commands that are a line or two of work.
#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/base/CommonHelpers.h"
#include "core/document/Document.h"
#include "core/groups/GroupCommands.h"
#include "core/groups/SummaryPosition.h"
#include "core/importexport/DocumentExport.h"
#include "core/platform/Prompter.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoReplay.h"
#include "core/yearsummary/SummaryCommands.h"
#include "ui/app/ProgramMenus.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QComboBox>
#include <QHash>
#include <QTabWidget>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// The menu item names are tied here to the window's member functions, and the shorter handlers are
// carried out. AddMenuHandlers turns each row that has a handler into a closure for the shared
// menu bar, which runs the handler inside a CommandScope and then asks for an enabling pass. Undo
// and redo share one path: the list of replayed entries is cleared, UndoReplay works on the
// document with this window as its view, and the refresh that follows refills the tab and selects
// the entries reported through entryReplayed.
const QList<DocumentWindow::Command> &DocumentWindow::commandTable()
{
    // In the order the window binds them. A null handler: the command's work
    // is not part of the program yet.
    static const QList<Command> table {
        {"EditAddEntryMenu", &DocumentWindow::editAddEntryCommand},
        {"EditDeleteEntryMenu", &DocumentWindow::editDeleteEntryCommand},
        {"EditEditEntryMenu", &DocumentWindow::editEditEntryCommand},
        {"EditUndoMenu", &DocumentWindow::editUndoCommand},
        {"FileCloseMenu", &DocumentWindow::fileCloseCommand},
        {"FilePageSetupMenu", &DocumentWindow::filePageSetupCommand},
        {"FilePrintMenu", &DocumentWindow::filePrintCommand},
        {"FileSaveMenu", &DocumentWindow::fileSaveCommand},
        {"FileSaveAsMenu", &DocumentWindow::fileSaveAsCommand},
        {"ToolsIncludeWishlistMenu", &DocumentWindow::toolsIncludeWishlistCommand},
        {"ToolsIncludeAutoMenu", &DocumentWindow::toolsIncludeAutoCommand},
        {"ToolsFillInAutomaticItemsMenu", &DocumentWindow::toolsFillInAutomaticItemsCommand},
        {"EditFindMenu", &DocumentWindow::editFindCommand},
        {"EditFindNextMenu", &DocumentWindow::editFindNextCommand},
        {"EditReplaceMenu", &DocumentWindow::editReplaceCommand},
        {"EditReplaceFindNextMenu", &DocumentWindow::editReplaceFindNextCommand},
        {"EditReplaceAllMenu", &DocumentWindow::editReplaceAllCommand},
        {"ToolsDefaultColWidth", &DocumentWindow::toolsDefaultColWidthCommand},
        {"ToolsUpdateMenu", &DocumentWindow::toolsUpdateCommand},
        {"FileImportMenu", &DocumentWindow::fileImportCommand},
        {"ToolsMakeAutoItem", &DocumentWindow::toolsMakeAutoItemCommand},
        {"ToolsRemoveIcon", &DocumentWindow::toolsRemoveIconCommand},
        {"EditRedoMenu", &DocumentWindow::editRedoCommand},
        {"EditAddGroupMenu", &DocumentWindow::editAddGroupCommand},
        {"EditEditGroupMenu", &DocumentWindow::editEditGroupCommand},
        {"EditDeleteGroupMenu", &DocumentWindow::editDeleteGroupCommand},
        {"ViewHideToolbar", &DocumentWindow::viewHideToolbarCommand},
        {"ViewUseSmallIcons", &DocumentWindow::viewUseSmallIconsCommand},
        {"ViewMode_IconandText", &DocumentWindow::viewModeIconandTextCommand},
        {"ViewMode_IconOnly", &DocumentWindow::viewModeIconOnlyCommand},
        {"ViewMode_TextOnly", &DocumentWindow::viewModeTextOnlyCommand},
        {"FileExportMenu", &DocumentWindow::fileExportCommand},
        {"ToolsDefaultRowHeights", &DocumentWindow::toolsDefaultRowHeightsCommand},
        {"ToolsGraphEditDefaults", &DocumentWindow::toolsGraphEditDefaultsCommand},
        {"ViewOptionalItems", &DocumentWindow::viewOptionalItemsCommand},
        {"ToolsModifyStatus", &DocumentWindow::toolsModifyStatusCommand},
        {"ToolsDebugInfo", &DocumentWindow::toolsDebugInfoCommand},
    };
    return table;
}

// Compares the exact, case-sensitive name row by row and answers nullptr for an unknown one. The
// pointer leads into the static table, so it stays valid while the program runs. A row that is
// found may still have a null handler, so callers need to check both.
const DocumentWindow::Command *DocumentWindow::findCommand(const QString &name)
{
    const QList<Command> &table = commandTable();
    const auto found = std::find_if(table.cbegin(), table.cend(), [&](const Command &command) {
        return name == QLatin1String(command.name);
    });
    return found != table.cend() ? &*found : nullptr;
}

void DocumentWindow::AddMenuHandlers()
{
    ProgramMenus *bar = ProgramMenus::instance();
    if (bar == nullptr)
        return;
    QHash<QString, ProgramMenus::Handler> handlers;
    for (const Command &command : commandTable()) {
        // Rows without a handler are not bound; enablingSnapshot puts the same rows among the
        // unavailable commands, so the two loops have to agree on this test.
        if (command.handler == nullptr)
            continue;
        const auto handler = command.handler;
        handlers.insert(QLatin1String(command.name), [this, handler] {
            // Lives until the closure returns, so it covers the handler and the request for
            // enabling after it.
            const CommandScope running(*this);
            const bool handled = (this->*handler)();
            // Asked for whatever the handler returned, since a command that answers false may
            // still have changed the document or the selection.
            requestEnabling();
            return handled;
        });
    }
    bar->bindWindowHandlers(this, std::move(handlers), [this] { EnableMenuItems(); });
}

bool DocumentWindow::editUndoCommand()
{
    // Has to come before the replay, which fills the list through entryReplayed; entries left from
    // an earlier replay would otherwise decide which list and month are shown.
    m_replayed.clear();
    UndoReplay::undo(*MyDocRef(), this);
    focusGridShown();
    return false;
}

bool DocumentWindow::editRedoCommand()
{
    m_replayed.clear();
    UndoReplay::redo(*MyDocRef(), this);
    focusGridShown();
    return false;
}

// The refill comes first because showReplayedEntries looks up and selects rows in the grid.
void DocumentWindow::refreshAfterUndo()
{
    refillTabShown();
    showReplayedEntries();
}

void DocumentWindow::refreshAfterRedo()
{
    // The group popup is refilled before the grid, because the summary is filled for the group
    // that popup shows.
    if (m_controls->TabPanel1->currentIndex() == EnablingSnapshot::YearlySummary)
        UpdateGroupMenu();
    refillTabShown();
    showReplayedEntries();
}

// Only collects. Order matters: the first entry reported decides the list and month that
// showReplayedEntries brings up.
void DocumentWindow::entryReplayed(int list, qsizetype index, const QDate &date, bool present)
{
    m_replayed.push_back({list, index, date, present});
}

void DocumentWindow::showReplayedEntries()
{
    // Takes the entries and leaves the member empty, so one replay's entries are used once, even
    // when the method returns early below.
    const std::vector<ReplayedEntry> replayed = std::exchange(m_replayed, {});
    const std::optional<ListKind> list =
        replayed.empty() ? std::nullopt : ListKinds::fromNumber(replayed.front().list);
    if (!list || tabOnShow() != DocumentTab::Register)
        return;
    const QDate month = replayed.front().date;
    const auto inMonth = [&month](const QDate &date) {
        return date.year() == month.year() && date.month() == month.month();
    };
    // The month must be on show before any row is looked up, as ArrayIndexToRowOnScreen answers
    // for the rows the register holds now.
    showEntryMonth(*list, month.month(), month.year());
    const EntryList &entries = MyDocRef()->entryList(replayed.front().list);
    QList<int> present;
    int inPlace = 0; // the row standing where the first entry taken out stood
    for (const ReplayedEntry &entry : replayed) {
        // Only one list and one month can be shown, so entries of another list or month than the
        // first are passed over.
        if (entry.list != replayed.front().list || !inMonth(entry.date))
            continue;
        // An index reported for an entry taken out may now lie past the end or belong to an entry
        // of another month. With five entries and index 4 taken out, four remain, so 4 < 4 fails,
        // row is 0 and the last row of the grid is used instead.
        const bool there =
            entry.index >= 0 && entry.index < entries.size() && inMonth(entries.date(entry.index));
        const int row = there ? m_register->ArrayIndexToRowOnScreen(entry.index) : 0;
        if (entry.present && row > 0)
            present.append(row);
        else if (!entry.present && inPlace == 0)
            inPlace = row > 0 ? row : m_register->Rows();
    }
    std::sort(present.begin(), present.end());
    // Entries put back take precedence over the place of one taken out. Rows found as 7, 3, 5 are
    // sorted to 3, 5, 7, so first is 3; with none present, first is inPlace.
    const int first = present.isEmpty() ? inPlace : present.first();
    // Reached with 0 when the month has no rows left, or when no entry put back has a row on
    // screen; the selection is then left alone.
    if (first <= 0)
        return;
    m_register->SelectEntry(-1, -1, first);
    // With several entries put back, the whole set is selected after the single selection of the
    // first.
    if (present.size() > 1)
        m_register->setSelectedRows(present);
    showRegisterStatus();
}

StyleGridView *DocumentWindow::gridShown() const
{
    const DocumentControls &c = *m_controls;
    StyleGridView *grid = nullptr;
    switch (tabOnShow()) {
    case DocumentTab::Register:
        grid = c.FundbookGrid;
        break;
    case DocumentTab::YearlySummary:
        grid = c.YearlySumGrid;
        break;
    case DocumentTab::ScheduledEntries:
        grid = c.AutoItemsGrid;
        break;
    case DocumentTab::Graph:
        break;
    }
    // A view without a model counts as no grid, which lets focusGridShown call through grid()
    // without a check of its own.
    return grid != nullptr && grid->grid() != nullptr ? grid : nullptr;
}

void DocumentWindow::focusGridShown()
{
    StyleGridView *grid = gridShown();
    if (grid == nullptr)
        return;
    grid->setFocus(Qt::OtherFocusReason);
    // Row 0 stands for no selection; the view then keeps its scroll position.
    if (const int row = grid->grid()->FirstSelectedRow(); row > 0)
        grid->revealRow(row);
}

// The tab on show decides what is deleted. The summary's deletion answers with a group name, which
// showGroup uses to refill the popup and grid; the register and the scheduled entries share
// EntryDelete, told apart by the tab passed in. On the graph tab the closing focus call does
// nothing, as gridShown has no grid there.
bool DocumentWindow::editDeleteEntryCommand()
{
    if (tabOnShow() == DocumentTab::YearlySummary)
        showGroup(GroupCommands::EntryDelete_YrSum(*MyDocRef(), summaryPosition()));
    else if (tabOnShow() == DocumentTab::Graph)
        m_graphTab->controller().Graph_Delete();
    else
        m_registerCommands->EntryDelete(tabOnShow());
    focusGridShown();
    return false;
}

bool DocumentWindow::toolsRemoveIconCommand()
{
    // The same call as in toolsModifyStatusCommand, told apart only by the number.
    m_registerCommands->ModifyItems(1);
    return false;
}

bool DocumentWindow::toolsModifyStatusCommand()
{
    m_registerCommands->ModifyItems(2);
    return false;
}

bool DocumentWindow::fileExportCommand()
{
    DocumentExport::ExportData(*MyDocRef(), this, QDate::currentDate(), MyDocRef()->file());
    return false;
}

bool DocumentWindow::toolsIncludeWishlistCommand()
{
    return false;
}

bool DocumentWindow::toolsIncludeAutoCommand()
{
    return false;
}

bool DocumentWindow::toolsUpdateCommand()
{
    // The yearly summary's grid refills itself once it shows the summary.
    SummaryCommands::recalculate(*MyDocRef(), true);
    return false;
}

bool DocumentWindow::viewOptionalItemsCommand()
{
    Document &doc = *MyDocRef();
    // Popup row 0 flips the expenses flag and row 1 the income flag. Another row changes neither,
    // but the register is still rebuilt below.
    const int list = m_controls->Fundbook_TypePopupMenu->currentIndex();
    if (list == 0)
        doc.setOptionalItems(ListKind::Expenses, !doc.OptionalItems_Expenses);
    else if (list == 1)
        doc.setOptionalItems(ListKind::Income, !doc.OptionalItems_Income);
    // Runs after the flag is flipped and before the refill, so the rows are filled into the
    // columns now in force.
    m_register->UpdateColsAndHeaders_FundbookGrid(m_register->list());
    fillRegister();
    // Row 0 is no entry's row, so no entry is picked after the refill; the status line is brought
    // up to date after that.
    m_register->selectRow(0);
    showRegisterStatus();
    return false;
}

bool DocumentWindow::toolsDebugInfoCommand()
{
    // One menu text goes into three of the lines, as it stands and after each of the two Locales
    // helpers, to show what each helper removes.
    const QString edit = App_Locales::kMenuEditEditGroupText();
    const QStringList lines {
        u"Font: "_s + CommonHelpers::GetSystemFontName(),
        u"Font Size: "_s + QString::number(CommonHelpers::GetSystemFontSize()),
        u"Constant: "_s + edit,
        u"Remove Ampersand: "_s + Locales::RemoveAmpersand(edit),
        u"Remove Special Chars: "_s + Locales::RemoveSpecialChars(edit),
        u"Platform: MacOS"_s,
    };
    AlertRequest message;
    message.message = lines.join(u'\n');
    message.actionCaption = QStringLiteral("OK");
    message.parentWindow = this;
    App::StandardAlert(message);
    return false;
}
