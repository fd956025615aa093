// The document window's command table: the menu items it binds by name to
// its handlers, and the commands that are a line or two of work.
#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/base/Shared_Methods.h"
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
#include "ui/app/MenuBar1.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QComboBox>
#include <QHash>
#include <QTabWidget>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

const QList<DocumentWindow::Command> &DocumentWindow::commandTable()
{
    // In the order the window binds them. A null handler: the command's work
    // is not part of the program yet.
    static const QList<Command> table {
        {"EditAddEntryMenu", &DocumentWindow::_EditAddEntryMenu_Action},
        {"EditDeleteEntryMenu", &DocumentWindow::_EditDeleteEntryMenu_Action},
        {"EditEditEntryMenu", &DocumentWindow::_EditEditEntryMenu_Action},
        {"EditUndoMenu", &DocumentWindow::_EditUndoMenu_Action},
        {"FileCloseMenu", &DocumentWindow::_FileCloseMenu_Action},
        {"FilePageSetupMenu", &DocumentWindow::_FilePageSetupMenu_Action},
        {"FilePrintMenu", &DocumentWindow::_FilePrintMenu_Action},
        {"FileSaveMenu", &DocumentWindow::_FileSaveMenu_Action},
        {"FileSaveAsMenu", &DocumentWindow::_FileSaveAsMenu_Action},
        {"ToolsIncludeWishlistMenu", &DocumentWindow::_ToolsIncludeWishlistMenu_Action},
        {"ToolsIncludeAutoMenu", &DocumentWindow::_ToolsIncludeAutoMenu_Action},
        {"ToolsFillInAutomaticItemsMenu", &DocumentWindow::_ToolsFillInAutomaticItemsMenu_Action},
        {"EditFindMenu", &DocumentWindow::_EditFindMenu_Action},
        {"EditFindNextMenu", &DocumentWindow::_EditFindNextMenu_Action},
        {"EditReplaceMenu", &DocumentWindow::_EditReplaceMenu_Action},
        {"EditReplaceFindNextMenu", &DocumentWindow::_EditReplaceFindNextMenu_Action},
        {"EditReplaceAllMenu", &DocumentWindow::_EditReplaceAllMenu_Action},
        {"ToolsDefaultColWidth", &DocumentWindow::_ToolsDefaultColWidth_Action},
        {"ToolsUpdateMenu", &DocumentWindow::_ToolsUpdateMenu_Action},
        {"FileImportMenu", &DocumentWindow::_FileImportMenu_Action},
        {"ToolsMakeAutoItem", &DocumentWindow::_ToolsMakeAutoItem_Action},
        {"ToolsRemoveIcon", &DocumentWindow::_ToolsRemoveIcon_Action},
        {"EditRedoMenu", &DocumentWindow::_EditRedoMenu_Action},
        {"EditAddGroupMenu", &DocumentWindow::_EditAddGroupMenu_Action},
        {"EditEditGroupMenu", &DocumentWindow::_EditEditGroupMenu_Action},
        {"EditDeleteGroupMenu", &DocumentWindow::_EditDeleteGroupMenu_Action},
        {"ViewHideToolbar", &DocumentWindow::_ViewHideToolbar_Action},
        {"ViewUseSmallIcons", &DocumentWindow::_ViewUseSmallIcons_Action},
        {"ViewMode_IconandText", &DocumentWindow::_ViewMode_IconandText_Action},
        {"ViewMode_IconOnly", &DocumentWindow::_ViewMode_IconOnly_Action},
        {"ViewMode_TextOnly", &DocumentWindow::_ViewMode_TextOnly_Action},
        {"FileExportMenu", &DocumentWindow::_FileExportMenu_Action},
        {"ToolsDefaultRowHeights", &DocumentWindow::_ToolsDefaultRowHeights_Action},
        {"ToolsGraphEditDefaults", &DocumentWindow::_ToolsGraphEditDefaults_Action},
        {"ViewOptionalItems", &DocumentWindow::_ViewOptionalItems_Action},
        {"ToolsModifyStatus", &DocumentWindow::_ToolsModifyStatus_Action},
        {"ToolsDebugInfo", &DocumentWindow::_ToolsDebugInfo_Action},
    };
    return table;
}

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
    MenuBar1 *bar = MenuBar1::instance();
    if (bar == nullptr)
        return;
    QHash<QString, MenuBar1::Handler> handlers;
    for (const Command &command : commandTable()) {
        if (command.handler == nullptr)
            continue;
        const auto handler = command.handler;
        handlers.insert(QLatin1String(command.name), [this, handler] {
            const CommandScope running(*this);
            const bool handled = (this->*handler)();
            requestEnabling();
            return handled;
        });
    }
    bar->bindWindowHandlers(this, std::move(handlers), [this] { EnableMenuItems(); });
}

bool DocumentWindow::_EditUndoMenu_Action()
{
    m_replayed.clear();
    UndoReplay::undo(*MyDocRef(), this);
    focusGridShown();
    return false;
}

bool DocumentWindow::_EditRedoMenu_Action()
{
    m_replayed.clear();
    UndoReplay::redo(*MyDocRef(), this);
    focusGridShown();
    return false;
}

void DocumentWindow::refreshAfterUndo()
{
    refillTabShown();
    showReplayedEntries();
}

void DocumentWindow::refreshAfterRedo()
{
    if (m_controls->TabPanel1->currentIndex() == EnablingSnapshot::YearlySummary)
        UpdateGroupMenu();
    refillTabShown();
    showReplayedEntries();
}

void DocumentWindow::entryReplayed(int list, qsizetype index, const QDate &date, bool present)
{
    m_replayed.push_back({list, index, date, present});
}

void DocumentWindow::showReplayedEntries()
{
    const std::vector<ReplayedEntry> replayed = std::exchange(m_replayed, {});
    const std::optional<ListKind> list =
        replayed.empty() ? std::nullopt : ListKinds::fromNumber(replayed.front().list);
    if (!list || tabOnShow() != DocumentTab::Register)
        return;
    const QDate month = replayed.front().date;
    const auto inMonth = [&month](const QDate &date) {
        return date.year() == month.year() && date.month() == month.month();
    };
    showEntryMonth(*list, month.month(), month.year());
    const EntryList &entries = MyDocRef()->entryList(replayed.front().list);
    QList<int> present;
    int inPlace = 0; // the row standing where the first entry taken out stood
    for (const ReplayedEntry &entry : replayed) {
        if (entry.list != replayed.front().list || !inMonth(entry.date))
            continue;
        const bool there =
            entry.index >= 0 && entry.index < entries.size() && inMonth(entries.date(entry.index));
        const int row = there ? m_register->ArrayIndexToRowOnScreen(entry.index) : 0;
        if (entry.present && row > 0)
            present.append(row);
        else if (!entry.present && inPlace == 0)
            inPlace = row > 0 ? row : m_register->Rows();
    }
    std::sort(present.begin(), present.end());
    const int first = present.isEmpty() ? inPlace : present.first();
    if (first <= 0)
        return;
    m_register->SelectEntry(-1, -1, first);
    if (present.size() > 1)
        m_register->setSelectedRows(present);
    showRegisterStatus();
}

void DocumentWindow::focusGridShown()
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
    if (grid == nullptr || grid->grid() == nullptr)
        return;
    grid->setFocus(Qt::OtherFocusReason);
    if (const int row = grid->grid()->FirstSelectedRow(); row > 0)
        grid->revealRow(row);
}

bool DocumentWindow::_EditDeleteEntryMenu_Action()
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

bool DocumentWindow::_ToolsRemoveIcon_Action()
{
    m_registerCommands->ModifyItems(1);
    return false;
}

bool DocumentWindow::_ToolsModifyStatus_Action()
{
    m_registerCommands->ModifyItems(2);
    return false;
}

bool DocumentWindow::_FileExportMenu_Action()
{
    DocumentExport::ExportData(*MyDocRef(), this, QDate::currentDate(), MyDocRef()->file());
    return false;
}

bool DocumentWindow::_ToolsIncludeWishlistMenu_Action()
{
    return false;
}

bool DocumentWindow::_ToolsIncludeAutoMenu_Action()
{
    return false;
}

bool DocumentWindow::_ToolsUpdateMenu_Action()
{
    // The yearly summary's grid refills itself once it shows the summary.
    SummaryCommands::recalculate(*MyDocRef(), true);
    return false;
}

bool DocumentWindow::_ViewOptionalItems_Action()
{
    Document &doc = *MyDocRef();
    const int list = m_controls->Fundbook_TypePopupMenu->currentIndex();
    if (list == 0)
        doc.setOptionalItems(ListKind::Expenses, !doc.OptionalItems_Expenses);
    else if (list == 1)
        doc.setOptionalItems(ListKind::Income, !doc.OptionalItems_Income);
    m_register->UpdateColsAndHeaders_FundbookGrid(m_register->list());
    fillRegister();
    m_register->selectRow(0);
    showRegisterStatus();
    return false;
}

bool DocumentWindow::_ToolsDebugInfo_Action()
{
    const QString edit = App_Locales::kMenuEditEditGroupText();
    const QStringList lines {
        u"Font: "_s + Shared_Methods::GetSystemFontName(),
        u"Font Size: "_s + QString::number(Shared_Methods::GetSystemFontSize()),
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
