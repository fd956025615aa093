// Document's undo lists: recording into them, and the one way their groups
// move between them (the replay is core/undo's).
#include "core/document/Document.h"
#include "core/document/UndoableChange.h"

#include <utility>

void Document::openUndoGroup(const QString &name)
{
    m_undoHistory.open(name);
}

void Document::recordUndo(std::unique_ptr<UndoableChange> item)
{
    m_undoHistory.record(std::move(item));
}

bool Document::moveLastUndoGroup(UndoHistory::List from,
                                 const std::function<void(UndoGroup &)> &replay)
{
    return m_undoHistory.moveLast(from, replay);
}
