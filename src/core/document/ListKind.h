#pragma once

#include <QString>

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

// The working database's type of an entry list's categories and summary rows
// (0 "Expenses", 1 "Income", 2 "Accounts"; any other number "Accounts"). A
// scheduled item stores its list otherwise (ScheduledRecord::storedType).
inline QString categoryType(int list)
{
    switch (list) {
    case 0:
        return QStringLiteral("Expenses");
    case 1:
        return QStringLiteral("Income");
    default:
        return QStringLiteral("Accounts");
    }
}

// The entry list a category type names, letter case ignored; -1 for none.
inline int listOfCategoryType(QStringView type)
{
    for (int list = 0; list < 3; ++list) {
        if (type.compare(categoryType(list), Qt::CaseInsensitive) == 0)
            return list;
    }
    return -1;
}

} // namespace ListKinds
