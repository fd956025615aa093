/*
 * Carries one entry between a list of text fields, an EntryRecord and the values being edited.
 * Both constructors fill the same members, and GetArray() turns them back into fields at the
 * positions the first constructor reads.
 */
#include "core/document/EditorEntry.h"

#include "core/document/EntryRecord.h"

#include <stdexcept>

EditorEntry::EditorEntry(const QStringList &fields)
{
    if (fields.size() < 8)
        throw std::out_of_range("an entry needs at least eight fields");
    // A date that cannot be read leaves EntryDate untouched; GetArray() throws as long as it is
    // invalid.
    if (const std::optional<QDate> date = EntryRecordText::fromFileDate(fields.at(1)))
        EntryDate = *date;
    // Fields 9 to 11 may be missing from a shorter list; value() then gives an empty text where
    // at() would not be allowed.
    Status = fields.value(9);
    Custom1 = fields.value(10);
    Custom2 = fields.value(11);
    Setup(fields);
}

EditorEntry::EditorEntry(const EntryRecord &entry)
{
    Type = u'#' + entry.tag;
    Category = entry.category;
    Name = entry.item;
    Amount = entry.amount;
    Tax = entry.tax;
    Group = entry.group;
    Payment = entry.payment;
    EntryDate = entry.date;
    Status = entry.status;
    Custom1 = entry.custom1;
    Custom2 = entry.custom2;
}

std::optional<QStringList> EditorEntry::GetArray() const
{
    if (!EntryDate.isValid())
        throw std::invalid_argument("the entry has no date");
    // Always twelve fields, with position 8 left empty so that the status stays at 9.
    return QStringList {Type,
                        EntryRecordText::fileDate(EntryDate),
                        Category,
                        Name,
                        localeNumber(Amount),
                        localeNumber(Tax),
                        Group,
                        Payment,
                        QString(),
                        Status,
                        Custom1,
                        Custom2};
}
