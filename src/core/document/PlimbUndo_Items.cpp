#include "core/document/PlimbUndo_Items.h"

#include <utility>

PlimbUndo_Items::PlimbUndo_Items(QString name) : Name(std::move(name)) { }

PlimbUndo_Items::~PlimbUndo_Items() = default;

std::vector<PlimbUndoType_Class *> PlimbUndo_Items::undoOrder() const
{
    std::vector<PlimbUndoType_Class *> order;
    order.reserve(UndoItem_Array.size());
    std::vector<PlimbUndoType_Class *> byPosition;
    for (const auto &item : UndoItem_Array) {
        order.push_back(item.get());
        if (item->actsByPosition())
            byPosition.push_back(item.get());
    }
    // The items that name what they change (groups, categories, payments)
    // keep their recorded order; only the positional ones are reversed.
    for (PlimbUndoType_Class *&slot : order) {
        if (slot->actsByPosition()) {
            slot = byPosition.back();
            byPosition.pop_back();
        }
    }
    return order;
}
