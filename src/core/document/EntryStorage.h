#pragma once

#include "core/document/EntryRecord.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

#include <array>
#include <limits>

namespace EntryStorage {

// What few entries carry: their texts, beside the entry only when present.
struct Extras : QSharedData
{
    QString custom1;
    QString custom2;
    QString extraText;
    QString amountText; // only when it differs from the amount's shortest text
    QString taxText;
    int fieldCount = 0; // only when not 0 to 12
};

// One entry as a list holds it: the date as a day number, amounts in fixed
// point, texts as numbers in the list's text pool, and the rare parts apart.
// An amount's text is not kept when it is the value's shortest text or empty.
struct Stored
{
    enum Slot { Tag, Category, Item, Group, Payment, Source, Status, Slots };
    enum MoneyForm : quint8 { Shortest, Empty, Own };
    static constexpr qint32 kNoDate = std::numeric_limits<qint32>::min();

    qint64 amount = 0;
    qint64 tax = 0;
    QExplicitlySharedDataPointer<const Extras> extras;
    std::array<quint32, Slots> texts {};
    qint32 day = kNoDate; // Julian day
    quint8 fieldCount = EntryRecord::namedFields; // 0xff: in extras
    quint8 amountForm : 2 = Empty; // a MoneyForm
    quint8 taxForm : 2 = Empty;
    bool bareQuotes : 1 = false;
};

// The list's slot of a record position (0 the tag), or -1 for one kept apart.
constexpr int slotOf(int position)
{
    switch (position) {
    case 0:
        return Stored::Tag;
    case 2:
        return Stored::Category;
    case 3:
        return Stored::Item;
    case 6:
        return Stored::Group;
    case 7:
        return Stored::Payment;
    case 8:
        return Stored::Source;
    case 9:
        return Stored::Status;
    default:
        return -1;
    }
}

} // namespace EntryStorage

Q_DECLARE_TYPEINFO(EntryStorage::Stored, Q_RELOCATABLE_TYPE);
