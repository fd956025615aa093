/*
 * Converts editor results to and from flat string arrays in which position alone gives a string
 * its meaning. Each toArray() has a fromArray() that reads the same positions, so a change to one
 * needs the same change in the other. For scheduled items the frequency code decides how the
 * middle positions are written and read. The EditorFields functions prepare the arrays the editor
 * is opened with, putting the date at position 1.
 */
#include "core/entryeditor/EntryEditorResult.h"

#include "core/base/CommonHelpers.h"
#include "core/document/EntryRecord.h"
#include "core/document/NumberText.h"

#include <algorithm>

namespace {

// Fills four consecutive positions, so the array must already reach at + 3: entries start at 8,
// and scheduled items at 17, ending at 20, the last of their 21.
void putNames(QStringList &array, qsizetype at, const EditorNewNames &names)
{
    array[at] = names.category;
    array[at + 1] = names.categoryGroup;
    array[at + 2] = names.group;
    array[at + 3] = names.payment;
}

EditorNewNames takeNames(const QStringList &array, qsizetype at)
{
    return {array.at(at), array.at(at + 1), array.at(at + 2), array.at(at + 3)};
}

// The carried codes 2 and 3 are left out, as is -1 for no choice, so amount and tax are neither
// written nor read for them.
bool carriesAmount(int code)
{
    return code == 0 || code == 1 || code == 4;
}

} // namespace

QStringList EntryResult::toArray() const
{
    // The list is created at full length with empty strings, which lets the positions be assigned
    // by index. Its length also tells fromArray() whether optional items exist.
    QStringList array(optionalItems ? 15 : 12);
    array[0] = typeWord;
    array[1] = EntryRecordText::fileDate(date);
    array[2] = category;
    array[3] = item;
    array[4] = amount;
    array[5] = tax;
    array[6] = group;
    array[7] = payment;
    putNames(array, 8, newNames);
    if (optionalItems) {
        array[12] = optionalItems->at(0);
        array[13] = optionalItems->at(1);
        array[14] = optionalItems->at(2);
    }
    return array;
}

int EntryResult::list() const
{
    if (typeWord == u"Expenses")
        return 0;
    if (typeWord == u"Income")
        return 1;
    return 2;
}

std::optional<EntryResult> EntryResult::fromArray(const QStringList &array)
{
    if (array.size() != 12 && array.size() != 15)
        return std::nullopt;
    EntryResult result;
    result.typeWord = array.at(0);
    // An unreadable date does not reject the array; the result then carries an invalid QDate.
    result.date = EntryRecordText::fromFileDate(array.at(1)).value_or(QDate());
    result.category = array.at(2);
    result.item = array.at(3);
    result.amount = array.at(4);
    result.tax = array.at(5);
    result.group = array.at(6);
    result.payment = array.at(7);
    result.newNames = takeNames(array, 8);
    if (array.size() == 15)
        result.optionalItems = std::array<QString, 3> {array.at(12), array.at(13), array.at(14)};
    return result;
}

QStringList ScheduledResult::toArray() const
{
    QStringList array(kSize);
    array[0] = type;
    array[1] = description;
    array[2] = category;
    array[3] = item;
    array[6] = group;
    array[7] = payment;
    // With no frequency chosen, position 8 stays empty instead of holding "-1".
    if (frequencyCode >= 0)
        array[8] = QString::number(frequencyCode);
    if (carriesAmount(frequencyCode)) {
        array[4] = amount;
        array[5] = tax;
    }
    // The kinds share positions 9 to 16, so these mean nothing without the code: position 14 is
    // Saturday for code 0 (9 + 5), the start month row for code 1 and the start date for code 4.
    // Members that do not belong to the current kind are dropped and do not survive a round trip.
    switch (frequencyCode) {
    case 0:
        for (int i = 0; i < 7; ++i)
            array[9 + i] = CommonHelpers::BoolStr(weekdays.at(i));
        break;
    case 1:
        array[14] = QString::number(startMonthRow);
        array[15] = QString::number(periodRow);
        array[16] = day;
        break;
    case 2:
    case 3:
        array[9] = totalFwdGroup;
        array[10] = totalFwdCategory;
        array[11] = calcTax;
        if (frequencyCode == 2)
            array[16] = day;
        break;
    case 4:
        array[14] = startDate;
        array[15] = QString::number(weeks);
        break;
    default:
        break;
    }
    putNames(array, 17, newNames);
    return array;
}

std::optional<ScheduledResult> ScheduledResult::fromArray(const QStringList &array)
{
    if (array.size() != kSize)
        return std::nullopt;
    ScheduledResult result;
    result.type = array.at(0);
    result.description = array.at(1);
    result.category = array.at(2);
    result.item = array.at(3);
    result.group = array.at(6);
    result.payment = array.at(7);
    // The empty string is mapped to -1 before any number is parsed, mirroring toArray().
    result.frequencyCode = array.at(8).isEmpty() ? -1 : NumberText::toWhole(array.at(8));
    if (carriesAmount(result.frequencyCode)) {
        result.amount = array.at(4);
        result.tax = array.at(5);
    }
    // Members of the other kinds keep their defaults, for example -1 for startMonthRow and 0 for
    // weeks.
    switch (result.frequencyCode) {
    case 0:
        for (int i = 0; i < 7; ++i)
            result.weekdays[i] = CommonHelpers::StrBool(array.at(9 + i));
        break;
    case 1:
        result.startMonthRow = NumberText::toWhole(array.at(14));
        result.periodRow = NumberText::toWhole(array.at(15));
        result.day = array.at(16);
        break;
    case 2:
    case 3:
        result.totalFwdGroup = array.at(9);
        result.totalFwdCategory = array.at(10);
        result.calcTax = array.at(11);
        if (result.frequencyCode == 2)
            result.day = array.at(16);
        break;
    case 4:
        result.startDate = array.at(14);
        result.weeks = NumberText::toWhole(array.at(15));
        break;
    default:
        break;
    }
    result.newNames = takeNames(array, 17);
    return result;
}

namespace EditorFields {

QStringList forAdd(const QDate &proposed)
{
    QStringList fields(8);
    fields[1] = EntryRecordText::fileDate(proposed);
    return fields;
}

QStringList ofEntry(const EntryRecord &entry)
{
    // As many as the entry's record text holds.
    QStringList fields = entry.fields();
    // Both cuts and pads: a fieldCount of 7 gives nine strings, one of 12 gives twelve. The
    // minimum also guarantees that position 1 exists for the date.
    fields.resize(std::max(entry.fieldCount, 9));
    fields[1] = EntryRecordText::fileDate(entry.date);
    return fields;
}

QStringList forConfirm(QStringList due, const QDate &day)
{
    // The list must hold at least two strings. It was taken by value, so the caller's copy keeps
    // its own text.
    due[1] = EntryRecordText::fileDate(day);
    return due;
}

} // namespace EditorFields
