#pragma once

// The document window's side of undo and redo: what only a window can do.
// Core declares it, the window implements it and hands itself to Undo2 and
// Redo2; without a window (tests, a document not shown) nullptr is passed and
// only the document changes.
class UndoView
{
public:
    virtual ~UndoView() = default;

    // Called once after a whole group was undone (or redone), never per item:
    // the tab shown refills what it needs (after an undo the register or the
    // scheduled-entries grid; after a redo also the yearly summary's group
    // popup and grid).
    virtual void refreshAfterUndo() = 0;
    virtual void refreshAfterRedo() = 0;
};
