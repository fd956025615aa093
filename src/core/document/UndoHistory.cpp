/*
 * Keeps the undo and redo groups in two vectors used as stacks, with the newest group at the back.
 * open() starts a group, record() fills it, and moveLast() carries it across for both directions.
 */
#include "core/document/UndoHistory.h"

#include "core/texts/Locales.h"

#include <stdexcept>
#include <utility>

namespace {

UndoHistory::MenuItem menuItem(const QString &text, const std::vector<UndoHistory::Group> &list)
{
    if (list.empty())
        return {text, false};
    return {text + QStringLiteral(" \"") + list.back()->Name + u'"', true};
}

} // namespace

UndoHistory::UndoHistory() = default;
UndoHistory::~UndoHistory() = default;
UndoHistory::UndoHistory(UndoHistory &&) noexcept = default;
UndoHistory &UndoHistory::operator=(UndoHistory &&) noexcept = default;

UndoGroup &UndoHistory::open(const QString &name)
{
    m_redoItems.clear();
    m_undoItems.push_back(std::make_unique<UndoGroup>(name));
    // The reference is to the group on the heap, so it survives growth of the vector, but not the
    // group's removal by clear() or by a later open() after an undo.
    return *m_undoItems.back();
}

void UndoHistory::record(std::unique_ptr<UndoableChange> item)
{
    if (m_undoItems.empty())
        throw std::out_of_range("no undo group is open");
    m_undoItems.back()->UndoItem_Array.push_back(std::move(item));
}

bool UndoHistory::moveLast(List from, const std::function<void(UndoGroup &)> &replay)
{
    std::vector<Group> &source = from == List::Undo ? m_undoItems : m_redoItems;
    std::vector<Group> &target = from == List::Undo ? m_redoItems : m_undoItems;
    if (source.empty())
        return false;
    // While replay runs, the group is in neither list and this local pointer alone owns it, so
    // both ways out must hand it on.
    Group group = std::move(source.back());
    source.pop_back();
    try {
        replay(*group);
    } catch (...) {
        target.push_back(std::move(group));
        throw;
    }
    target.push_back(std::move(group));
    return true;
}

UndoHistory::MenuItem UndoHistory::undoMenuItem() const
{
    return menuItem(Locales::kMenuEditUndoText(), m_undoItems);
}

UndoHistory::MenuItem UndoHistory::redoMenuItem() const
{
    return menuItem(Locales::kMenuEditRedoText(), m_redoItems);
}

void UndoHistory::clear()
{
    m_undoItems.clear();
    m_redoItems.clear();
}
