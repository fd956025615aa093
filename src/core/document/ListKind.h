#pragma once

#include <optional>

// The lists of a document that the register, the scheduled-items grid, find
// and the view state speak of. The numbers are the ones the document file and
// the find state use for them.
enum class ListKind { Expenses = 0, Income = 1, BankAccounts = 2, ScheduledItems = 5 };

namespace ListKinds {

inline int toNumber(ListKind kind)
{
    return static_cast<int>(kind);
}

// The list a file's number names; nothing for any other number.
inline std::optional<ListKind> fromNumber(int number)
{
    switch (number) {
    case 0:
        return ListKind::Expenses;
    case 1:
        return ListKind::Income;
    case 2:
        return ListKind::BankAccounts;
    case 5:
        return ListKind::ScheduledItems;
    default:
        return std::nullopt;
    }
}

} // namespace ListKinds
