// Document's undo and redo operations; the work is done by its UndoHistory.
#include "core/document/Document.h"
#include "core/undo/PlimbUndoType_Class.h"
#include "core/undo/UndoHistory.h"

#include <utility>

Document::UndoHistoryPointer Document::makeUndoHistory()
{
    return UndoHistoryPointer(new UndoHistory);
}

// Defined where UndoHistory.h is included, because delete needs the complete type to run the
// destructor that frees both lists of groups.
void Document::UndoHistoryDeleter::operator()(UndoHistory *history) const
{
    delete history;
}

void Document::openUndoGroup(const QString &name)
{
    m_undoHistory->open(name);
}

void Document::recordUndo(std::unique_ptr<PlimbUndoType_Class> item)
{
    // Needs a group opened by openUndoGroup() first; with none, std::out_of_range reaches the
    // caller.
    m_undoHistory->record(std::move(item));
}

bool Document::Undo2(UndoView *view)
{
    return m_undoHistory->undo(*this, view);
}

bool Document::Redo2(UndoView *view)
{
    return m_undoHistory->redo(*this, view);
}
