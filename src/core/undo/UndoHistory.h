#pragma once

#include "core/undo/PlimbUndo_Items.h"

#include <QString>

#include <memory>
#include <vector>

class Document;
class UndoView;

// A document's two lists of undo groups, in memory only and without limit:
// UndoItems oldest first (the last is undone next), RedoItems in the order
// they were undone (the last is redone next).
//
// Recording: a command opens one group when it is about to change the
// document; every item then goes to the last group of UndoItems, so the items
// lower-level operations record on the command's behalf join it. Opening a
// group empties RedoItems: a redo replayed on a document changed since would
// put index-based items on the wrong records.
class UndoHistory
{
public:
    using Group = std::unique_ptr<PlimbUndo_Items>;

    UndoHistory();
    ~UndoHistory();
    UndoHistory(UndoHistory &&) noexcept;
    UndoHistory &operator=(UndoHistory &&) noexcept;

    const std::vector<Group> &UndoItems() const { return m_undoItems; }
    const std::vector<Group> &RedoItems() const { return m_redoItems; }

    PlimbUndo_Items &open(const QString &name);
    // Appends to the last group; std::out_of_range (nothing recorded) when no
    // group is open.
    void record(std::unique_ptr<PlimbUndoType_Class> item);

    // Edit > Undo and Edit > Redo: replay the last group of one list and move
    // it to the end of the other. False when that list is empty (nothing
    // happens). An error that escapes the items is reported ("Undo2 Method",
    // "Redo2 Method"); the group still moves, so it is never replayed twice.
    bool undo(Document &doc, UndoView *view);
    bool redo(Document &doc, UndoView *view);

    // The Edit menu's Undo and Redo items: &Undo "<name>" enabled, or the
    // plain text disabled when the list is empty.
    struct MenuItem
    {
        QString text;
        bool enabled = false;
    };
    MenuItem undoMenuItem() const;
    MenuItem redoMenuItem() const;

    void clear();

private:
    std::vector<Group> m_undoItems;
    std::vector<Group> m_redoItems;
};
