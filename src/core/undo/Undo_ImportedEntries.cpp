#include "core/undo/Undo_ImportedEntries.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"

#include <utility>

Undo_ImportedEntries::Undo_ImportedEntries(QList<EntryRecord> entries, QString task)
    : PlimbUndoType_Class(std::move(task)), Entries(std::move(entries))
{
}

void Undo_ImportedEntries::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_ImportedEntries"), 1, false, [&] {
        doc.removeEntries(Entries);
        return true;
    });
}

void Undo_ImportedEntries::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_ImportedEntries"), 1, false, [&] {
        doc.insertEntriesByDate(Entries);
        return true;
    });
}

QString Undo_ImportedEntries::GetNewItem() const
{
    return Entries.isEmpty() ? QString() : Entries.last().toRecordText();
}
