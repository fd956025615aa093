/*
 * Both steps pass the same changes to Document::setEntryItems, with true for undo and false for
 * redo, then report the places it returns to the view.
 */
#include "core/undo/Undo_ReplacedItems.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/UndoView.h"

#include <utility>

Undo_ReplacedItems::Undo_ReplacedItems(int list, QList<Change> changes, QString task)
    : UndoableChange(std::move(task)), List(list), Changes(std::move(changes))
{
}

void Undo_ReplacedItems::UndoItem(Document &doc, UndoView *view)
{
    reportFailures(QStringLiteral("UndoItem in Undo_ReplacedItems"), 1, false, [&] {
        tellReplayed(view, doc.setEntryItems(List, Changes, true));
        return true;
    });
}

void Undo_ReplacedItems::RedoItem(Document &doc, UndoView *view)
{
    reportFailures(QStringLiteral("RedoItem in Undo_ReplacedItems"), 1, false, [&] {
        tellReplayed(view, doc.setEntryItems(List, Changes, false));
        return true;
    });
}

void Undo_ReplacedItems::tellReplayed(UndoView *view, const QList<qsizetype> &places) const
{
    if (view == nullptr)
        return;
    // Pairs place k with change k, so the returned places must be in the order of Changes and no
    // longer than it. Without a view there is nobody to tell.
    for (qsizetype k = 0; k < places.size(); ++k)
        view->entryReplayed(List, places.at(k), Changes.at(k).date, true);
}
