// The entry editor's scheduled items, made or changed.
#include "core/document/Document.h"
#include "core/document/ScheduledRecord.h"
#include "core/entryeditor/EditorType.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/platform/ReportFailures.h"
#include "core/register/EditorStore.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_ScheduledEntry.h"

#include <memory>
#include <stdexcept>

namespace EditorStore {

void storeScheduledItem(Document &doc, const QString &title, const QStringList &fields,
                        qsizetype index)
{
    reportFailures(QStringLiteral("EntryAddEditMakeAutoItem Method"), 1, [&] {
        // An unusable answer returns before the undo group is opened, so it leaves no empty group
        // behind.
        const std::optional<ScheduledResult> result = ScheduledResult::fromArray(fields);
        if (!result)
            return;
        using UndoNames::ScheduledChange;
        const QString addTask = UndoNames::scheduledTask(ScheduledChange::Add);
        const QString editTask = UndoNames::scheduledTask(ScheduledChange::Edit);
        // The title doubles as the selector: the edit title replaces an item, the add and make
        // titles append one, and any other title throws.
        const bool isEdit = title == editTask;
        if (!isEdit && title != addTask
            && title != UndoNames::commandName(UndoNames::Command::MakeScheduledEntry))
            throw std::invalid_argument("the title names no way of storing a scheduled item");
        // Checked before the group opens and the names are added, so a bad index changes nothing.
        // For an add or make, index is not used.
        if (isEdit && (index < 0 || index >= doc.ArrAutoItems.size()))
            throw std::out_of_range("no scheduled item to edit at that index");

        // Opened before addNames, so that what the names and the item record falls under one
        // title.
        doc.openUndoGroup(title);
        // A new category goes to the category list of the item's type.
        addNames(doc, result->newNames,
                 EditorType::entryWord(ScheduledRecord::listOfType(result->type)));
        // The record is built from the leading fields only; the new names were already taken from
        // the parsed result.
        const ScheduledRecord record =
            ScheduledRecord::fromFields(fields.first(ScheduledRecord::kFieldCount));
        if (isEdit) {
            // Recorded before the replacement, while the list still holds the old item that the
            // undo needs.
            doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(Undo_ScheduledEntry::Change::Edit,
                                                                 record, doc.ArrAutoItems.at(index),
                                                                 qint32(index)));
            doc.replaceScheduledItem(index, record);
        } else {
            // A made item is undone like an added one.
            doc.appendScheduledItem(record);
            // Recorded after the append, so the last index is the new item's: with four items
            // before, the size is now 5 and the index 4.
            doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(
                Undo_ScheduledEntry::Change::Add, record, ScheduledRecord(),
                qint32(doc.ArrAutoItems.size() - 1)));
        }
    });
}

} // namespace EditorStore
