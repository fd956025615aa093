/*
 * Puts back whole copies of the document's FillInStopped, so undo and redo each overwrite whatever
 * it holds instead of merging into it.
 */
#include "core/undo/Undo_FillInStops.h"

#include "core/document/Document.h"

#include <utility>

Undo_FillInStops::Undo_FillInStops(QString task, FillInStops before, FillInStops after)
    : UndoableChange(std::move(task)), Before(std::move(before)), After(std::move(after))
{
}

void Undo_FillInStops::UndoItem(Document &doc, UndoView *)
{
    doc.FillInStopped = Before;
}

void Undo_FillInStops::RedoItem(Document &doc, UndoView *)
{
    doc.FillInStopped = After;
}
