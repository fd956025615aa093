#include "core/undo/Undo_ReplacedItems.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"

#include <utility>

Undo_ReplacedItems::Undo_ReplacedItems(int list, QList<Change> changes, QString task)
    : PlimbUndoType_Class(std::move(task)), List(list), Changes(std::move(changes))
{
}

void Undo_ReplacedItems::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_ReplacedItems"), 1, false, [&] {
        doc.setEntryItems(List, Changes, true);
        return true;
    });
}

void Undo_ReplacedItems::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_ReplacedItems"), 1, false, [&] {
        doc.setEntryItems(List, Changes, false);
        return true;
    });
}
