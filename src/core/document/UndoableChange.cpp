/*
 * Supplies the fixed outer calls of an undo item, each passing straight to one virtual hook,
 * together with hooks that do nothing. A subclass overrides just the hooks it needs, while callers
 * use the outer calls.
 */
#include "core/document/UndoableChange.h"

#include <utility>

UndoableChange::UndoableChange(QString task) : Task(std::move(task)) { }

UndoableChange::~UndoableChange() = default;

void UndoableChange::Undo(Document &doc, UndoView *view)
{
    UndoItem(doc, view);
}

void UndoableChange::Redo(Document &doc, UndoView *view)
{
    RedoItem(doc, view);
}

QString UndoableChange::GetNewData() const
{
    return GetNewItem();
}

bool UndoableChange::UpdateSelection(Document &doc, UndoView *view)
{
    return UpdateSelectionItem(doc, view);
}

void UndoableChange::UndoItem(Document &, UndoView *) { }

void UndoableChange::RedoItem(Document &, UndoView *) { }

QString UndoableChange::GetNewItem() const
{
    return QString();
}

bool UndoableChange::UpdateSelectionItem(Document &, UndoView *)
{
    return false;
}
