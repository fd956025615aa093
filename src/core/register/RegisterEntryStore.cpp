// The register's Add and Edit commands and the store of the entry editor's
// result.
#include "core/controls/GridDrawingLock.h"
#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/platform/ReportFailures.h"
#include "core/register/EditorStore.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/register/RegisterView.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_Entry.h"

#include <memory>
#include <stdexcept>

namespace {

// The way back from shownList's numbers. Every number except 0 and 1 gives the bank accounts, so a
// wrong one is not noticed here.
ListKind kindOf(int list)
{
    return list == 0 ? ListKind::Expenses : list == 1 ? ListKind::Income : ListKind::BankAccounts;
}

} // namespace

// Month and year must both match: in June 2024 a grid showing June 2023 proposes 1 June 2023, so
// that the new entry falls in the month on screen.
QDate RegisterCommands::proposedDate(const QDate &today) const
{
    const RegisterModel &grid = m_view.registerGrid();
    if (today.month() == grid.month() && today.year() == grid.year())
        return today;
    return QDate(grid.year(), grid.month(), 1);
}

// The result tells whether the tab's Add is handled here; it stays true after Cancel or a reported
// failure.
bool RegisterCommands::EntryAdd(DocumentTab tab)
{
    if (tab == DocumentTab::ScheduledEntries) {
        reportFailures(QStringLiteral("EntryAdd Method"), 1, [&] {
            const QString title = UndoNames::scheduledTask(UndoNames::ScheduledChange::Add);
            // An empty record: the tag's place and the fields.
            const QStringList fields(ScheduledRecord::kFieldCount + 1);
            // The final -1 marks a new item, where EntryEdit_AutoItem passes the position of an
            // existing one. The undo title goes along, since no group is opened here.
            EditorStore::storeScheduledItem(
                m_doc, title, EntryEditorState::Setup(title, fields, m_view.parentWindow(), m_doc),
                -1);
        });
        return true;
    }
    if (tab != DocumentTab::Register)
        return false;
    reportFailures(QStringLiteral("EntryAdd Method"), 1, [&] {
        const int list = shownList();
        const QString title = UndoNames::entryTask(UndoNames::EntryChange::Add, list);
        const QStringList fields = EditorFields::forAdd(proposedDate(QDate::currentDate()));
        // The editor gets the title without its special characters, while the undo group below
        // takes it unchanged.
        const QStringList result = EntryEditorState::Setup(Locales::RemoveSpecialChars(title),
                                                           fields, m_view.parentWindow(), m_doc);
        // A shorter result is a Cancel. The group is opened only when there are fields to store,
        // so that Cancel leaves no empty one behind, and before EntryAddEdit, which records into
        // the open group.
        if (result.size() >= 12)
            m_doc.openUndoGroup(title);
        EntryAddEdit(title, result, -1, list, true, false);
    });
    return true;
}

bool RegisterCommands::EntryEdit(DocumentTab tab)
{
    if (tab == DocumentTab::ScheduledEntries) {
        EntryEdit_AutoItem();
        return true;
    }
    if (tab != DocumentTab::Register)
        return false;
    reportFailures(QStringLiteral("EntryEdit Method"), 1, [&] {
        // Without a selected row, selectedEntries would be empty and have no first index to take.
        if (m_view.registerGrid().FirstSelectedRow() < 1)
            return;
        const int list = shownList();
        const QString title = UndoNames::entryTask(UndoNames::EntryChange::Edit, list);
        // With several rows selected only the first is edited.
        const qsizetype index = selectedEntries().constFirst();
        // The index is taken before the editor opens and used again once it closes, so the list
        // must not change in between.
        const QStringList fields = EditorFields::ofEntry(m_doc.entryList(list).at(index));
        const QStringList result = EntryEditorState::Setup(Locales::RemoveSpecialChars(title),
                                                           fields, m_view.parentWindow(), m_doc);
        if (result.size() >= 12)
            m_doc.openUndoGroup(title);
        EntryAddEdit(title, result, index, list, false, false);
    });
    return true;
}

// The scheduled grid has no counterpart to selectedEntries, so the tag's range is checked here,
// before the editor opens on a record that does not exist.
void RegisterCommands::EntryEdit_AutoItem()
{
    reportFailures(QStringLiteral("EntryEdit_AutoItem Method"), 1, [&] {
        const GridModel &grid = m_view.scheduledGrid();
        const int row = grid.FirstSelectedRow();
        if (row < 1)
            return;
        const qsizetype index = grid.row(row).tag;
        if (index < 0 || index >= m_doc.ArrAutoItems.size())
            throw std::out_of_range("the selected row names no scheduled item");
        const QString title = UndoNames::scheduledTask(UndoNames::ScheduledChange::Edit);
        const QStringList fields = m_doc.ArrAutoItems.at(index).split();
        EditorStore::storeScheduledItem(
            m_doc, title, EntryEditorState::Setup(title, fields, m_view.parentWindow(), m_doc),
            index);
    });
}

void RegisterCommands::EntryMakeAutoItem()
{
    reportFailures(QStringLiteral("EntryMakeAutoItem Method"), 1, [&] {
        // Leaves quietly when no row is selected, as selectedEntries would then have no first
        // index.
        if (m_view.registerGrid().FirstSelectedRow() < 1)
            return;
        const qsizetype index = selectedEntries().constFirst();
        const QString title = UndoNames::commandName(UndoNames::Command::MakeScheduledEntry);
        // The fields are prepared as for Edit on the register, so the editor starts from the
        // entry's own values. The entry itself is only read.
        const QStringList fields = EditorFields::ofEntry(m_doc.entryList(shownList()).at(index));
        EditorStore::storeScheduledItem(
            m_doc, title, EntryEditorState::Setup(title, fields, m_view.parentWindow(), m_doc),
            index);
    });
}

// Add and Edit both end here. The caller must already have opened the undo group when there are
// fields to store; this method opens none.
void RegisterCommands::EntryAddEdit(const QString &title, const QStringList &fields,
                                    qsizetype index, int list, bool isAdd, bool isFill)
{
    reportFailures(QStringLiteral("EntryAddEdit Method"), 1, [&] {
        RegisterModel &grid = m_view.registerGrid();
        {
            // The refill and the new selection are drawn as one change.
            const GridDrawingLock lock(grid);
            const std::optional<EditorStore::StoredEntry> stored =
                EditorStore::storeEntry(m_doc, title, fields, index, list, isAdd, isFill);
            // Leaves the whole command, not just the block: after a Cancel or a fill-in neither
            // the month, the selection nor the status line is touched.
            if (!stored || isFill)
                return;
            // Takes list and date from what was stored, not from the arguments, as an edit may
            // have moved the entry. An expense changed to income is shown among the income. The
            // month must be shown first, because the row is then looked up among the rows on
            // screen.
            m_view.showEntryMonth(kindOf(stored->list), stored->date.month(), stored->date.year());
            grid.SelectEntry(-1, -1, grid.ArrayIndexToRowOnScreen(stored->index));
        }
        // Waits for the lock's block to end, since the grid gives no selection text while locked.
        m_view.updateStatusLine();
    });
}
