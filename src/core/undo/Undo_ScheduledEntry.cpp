/*
 * Undo and redo are mirror images chosen by Kind: adding and deleting swap roles, and an edit
 * writes one or the other record at the same index. No search is made for the record, so the list
 * must stand as it did when the change was recorded.
 */
#include "core/undo/Undo_ScheduledEntry.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/UndoNames.h"

#include <utility>

Undo_ScheduledEntry::Undo_ScheduledEntry(Change change, ScheduledRecord newRecord,
                                         ScheduledRecord oldRecord, qint32 index)
    : UndoableChange(UndoNames::scheduledTask(change)), Kind(change),
      NewEntryCSV(std::move(newRecord)), OldEntryCSV(std::move(oldRecord)), SelectedItem(index)
{
}

void Undo_ScheduledEntry::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_ScheduledEntry"), 1, false, [&] {
        switch (Kind) {
        case Change::Add:
            doc.removeScheduledItem(SelectedItem);
            break;
        case Change::Edit:
            doc.replaceScheduledItem(SelectedItem, OldEntryCSV);
            break;
        case Change::Delete:
            doc.insertScheduledItem(SelectedItem, OldEntryCSV);
            break;
        }
        return true;
    });
}

void Undo_ScheduledEntry::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_ScheduledEntry"), 1, false, [&] {
        switch (Kind) {
        // Appending needs no index: if the add made item 4 of a list that held 0 to 3, undo
        // removes 4 and redo's append lands on 4 again.
        case Change::Add:
            doc.appendScheduledItem(NewEntryCSV);
            break;
        case Change::Edit:
            doc.replaceScheduledItem(SelectedItem, NewEntryCSV);
            break;
        case Change::Delete:
            doc.removeScheduledItem(SelectedItem);
            break;
        }
        return true;
    });
}
