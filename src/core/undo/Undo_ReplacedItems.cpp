#include "core/undo/Undo_ReplacedItems.h"

#include "core/app/ReportFailures.h"
#include "core/document/Document.h"

#include <stdexcept>
#include <utility>

Undo_ReplacedItems::Undo_ReplacedItems(int list, QList<Change> changes, QString task)
    : PlimbUndoType_Class(std::move(task)), List(list), Changes(std::move(changes))
{
}

void Undo_ReplacedItems::setItems(Document &doc, bool undo) const
{
    const EntryList &entries = doc.entryList(List);
    QList<std::pair<qsizetype, EntryRecord>> replaced;
    replaced.reserve(Changes.size());
    for (const Change &change : Changes) {
        if (change.index < 0 || change.index >= entries.size())
            throw std::out_of_range("no entry at a replaced position");
        EntryRecord entry = entries.at(change.index);
        if (entry.item != (undo ? change.after : change.before))
            throw std::invalid_argument("the entry at a replaced position holds another item");
        entry.item = undo ? change.before : change.after;
        replaced.append({change.index, std::move(entry)});
    }
    doc.replaceEntriesKeepingSummary(List, std::move(replaced));
}

void Undo_ReplacedItems::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_ReplacedItems"), 1, false, [&] {
        setItems(doc, true);
        return true;
    });
}

void Undo_ReplacedItems::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_ReplacedItems"), 1, false, [&] {
        setItems(doc, false);
        return true;
    });
}
