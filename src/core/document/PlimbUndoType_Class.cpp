/*
 * Passes the public undo, redo, new-data and selection calls on to their Item counterparts, which
 * as defined here leave the document and view untouched, give a null text for the new data and
 * answer false for the selection update.
 */
#include "core/document/PlimbUndoType_Class.h"

#include <utility>

PlimbUndoType_Class::PlimbUndoType_Class(QString task) : Task(std::move(task)) { }

PlimbUndoType_Class::~PlimbUndoType_Class() = default;

void PlimbUndoType_Class::Undo(Document &doc, UndoView *view)
{
    UndoItem(doc, view);
}

void PlimbUndoType_Class::Redo(Document &doc, UndoView *view)
{
    RedoItem(doc, view);
}

QString PlimbUndoType_Class::GetNewData() const
{
    return GetNewItem();
}

bool PlimbUndoType_Class::UpdateSelection(Document &doc, UndoView *view)
{
    return UpdateSelectionItem(doc, view);
}

void PlimbUndoType_Class::UndoItem(Document &, UndoView *) { }

void PlimbUndoType_Class::RedoItem(Document &, UndoView *) { }

QString PlimbUndoType_Class::GetNewItem() const
{
    return QString();
}

bool PlimbUndoType_Class::UpdateSelectionItem(Document &, UndoView *)
{
    return false;
}
