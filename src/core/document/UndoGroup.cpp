#include "core/document/UndoGroup.h"

#include <utility>

UndoGroup::UndoGroup(QString name) : Name(std::move(name)) { }

UndoGroup::~UndoGroup() = default;

std::vector<UndoableChange *> UndoGroup::undoOrder() const
{
    std::vector<UndoableChange *> order;
    order.reserve(UndoItem_Array.size());
    std::vector<UndoableChange *> byPosition;
    for (const auto &item : UndoItem_Array) {
        order.push_back(item.get());
        if (item->actsByPosition())
            byPosition.push_back(item.get());
    }
    // The items that name what they change (groups, categories, payments)
    // keep their recorded order; only the positional ones are reversed.
    for (UndoableChange *&slot : order) {
        if (slot->actsByPosition()) {
            slot = byPosition.back();
            byPosition.pop_back();
        }
    }
    return order;
}
