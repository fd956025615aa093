#pragma once

#include "core/document/PlimbUndoType_Class.h"

#include <QString>

#include <memory>
#include <vector>

// One undo group: the items one command recorded, in recording order, under
// the name the Edit menu shows after "Undo" or "Redo". The group owns its
// items; it keeps its name and items unchanged however often it moves
// between the undo and redo lists.
class PlimbUndo_Items
{
public:
    explicit PlimbUndo_Items(QString name);
    ~PlimbUndo_Items();
    PlimbUndo_Items(const PlimbUndo_Items &) = delete;
    PlimbUndo_Items &operator=(const PlimbUndo_Items &) = delete;

    const QString Name;
    std::vector<std::unique_ptr<PlimbUndoType_Class>> UndoItem_Array;

    // The order of the undo pass: recording order, except that the items
    // acting by position take one another's places in reverse.
    std::vector<PlimbUndoType_Class *> undoOrder() const;
};
