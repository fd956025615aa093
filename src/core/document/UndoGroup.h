#pragma once

#include "core/document/UndoableChange.h"

#include <QString>

#include <memory>
#include <vector>

// One undo group: the items one command recorded, in recording order, under
// the name the Edit menu shows after "Undo" or "Redo". The group owns its
// items; it keeps its name and items unchanged however often it moves
// between the undo and redo lists.
class UndoGroup
{
public:
    explicit UndoGroup(QString name);
    ~UndoGroup();
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

    const QString Name;
    std::vector<std::unique_ptr<UndoableChange>> UndoItem_Array;

    // The order of the undo pass: recording order, except that the items
    // acting by position take one another's places in reverse.
    std::vector<UndoableChange *> undoOrder() const;
};
