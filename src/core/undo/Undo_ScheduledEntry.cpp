#include "core/undo/Undo_ScheduledEntry.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/UndoNames.h"

#include <utility>

Undo_ScheduledEntry::Undo_ScheduledEntry(QString task, ScheduledRecord newRecord,
                                         ScheduledRecord oldRecord, qint32 index)
    : PlimbUndoType_Class(std::move(task)), NewEntryCSV(std::move(newRecord)),
      OldEntryCSV(std::move(oldRecord)), SelectedItem(index)
{
}

Undo_ScheduledEntry::Change Undo_ScheduledEntry::change() const
{
    using UndoNames::ScheduledChange;
    // Whole texts, in the user's language each time.
    const auto is = [this](ScheduledChange c) {
        return Task.compare(UndoNames::scheduledTask(c), Qt::CaseInsensitive) == 0;
    };
    if (is(ScheduledChange::Add))
        return Change::Add;
    if (is(ScheduledChange::Edit))
        return Change::Edit;
    if (is(ScheduledChange::Delete))
        return Change::Delete;
    return Change::None;
}

void Undo_ScheduledEntry::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_ScheduledEntry"), 1, false, [&] {
        switch (change()) {
        case Change::Add:
            doc.removeScheduledItem(SelectedItem);
            break;
        case Change::Edit:
            doc.replaceScheduledItem(SelectedItem, OldEntryCSV);
            break;
        case Change::Delete:
            doc.insertScheduledItem(SelectedItem, OldEntryCSV);
            break;
        case Change::None:
            break;
        }
        return true;
    });
}

void Undo_ScheduledEntry::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_ScheduledEntry"), 1, false, [&] {
        switch (change()) {
        case Change::Add:
            doc.appendScheduledItem(NewEntryCSV);
            break;
        case Change::Edit:
            doc.replaceScheduledItem(SelectedItem, NewEntryCSV);
            break;
        case Change::Delete:
            doc.removeScheduledItem(SelectedItem);
            break;
        case Change::None:
            break;
        }
        return true;
    });
}
