#pragma once

#include "core/document/UndoGroup.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A document's two lists of undo groups, in memory only and without limit:
// UndoItems oldest first (the last is undone next), RedoItems in the order
// they were undone (the last is redone next).
//
// Recording: a command opens one group when it is about to change the
// document; every item then goes to the last group of UndoItems, so the items
// lower-level operations record on the command's behalf join it. Opening a
// group empties RedoItems: a redo replayed on a document changed since would
// put index-based items on the wrong records. The replay itself is
// core/undo's (UndoReplay); it moves groups between the lists with moveLast.
class UndoHistory
{
public:
    using Group = std::unique_ptr<UndoGroup>;
    enum class List { Undo, Redo };

    UndoHistory();
    ~UndoHistory();
    UndoHistory(UndoHistory &&) noexcept;
    UndoHistory &operator=(UndoHistory &&) noexcept;

    const std::vector<Group> &UndoItems() const { return m_undoItems; }
    const std::vector<Group> &RedoItems() const { return m_redoItems; }

    UndoGroup &open(const QString &name);
    // Appends to the last group; std::out_of_range (nothing recorded) when no
    // group is open.
    void record(std::unique_ptr<UndoableChange> item);

    // The last group of from taken out, handed to replay, and put at the end
    // of the other list, also when replay throws (the exception goes on), so
    // a group is never replayed twice. False, and replay is not called, when
    // from is empty.
    bool moveLast(List from, const std::function<void(UndoGroup &)> &replay);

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
