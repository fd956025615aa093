/*
 * Splits entry text into unquoted fields and reads its date field, telling the caller through a
 * reason text why a date was refused.
 */
#include "core/document/EntryFileLine.h"

#include "core/base/CommonHelpers.h"
#include "core/base/StringUtils.h"
#include "core/document/NumberText.h"

namespace EntryFileLine {

QStringList splitRaw(QStringView text)
{
    QStringList fields;
    // An empty text still gives one empty field, and "a," gives two, since the position after a
    // last comma is itself a field start.
    for (qsizetype at = 0; at >= 0;) {
        const RawField field = rawField(text, at);
        fields.append(StringUtils::StripQuotes(field.text));
        at = field.next;
    }
    return fields;
}

namespace {

// day;month;year, read in place: this runs once per entry of a file.
std::optional<QDate> unquotedDate(QStringView dateField, const char **reason)
{
    const qsizetype first = dateField.indexOf(u';');
    const qsizetype second = first < 0 ? -1 : dateField.indexOf(u';', first + 1);
    if (second < 0) {
        *reason = "the date is not written as day;month;year";
        return std::nullopt;
    }
    // A third ";" ends the year, so the year of "5;3;2024;x" is read from "2024" alone.
    const qsizetype third = dateField.indexOf(u';', second + 1);
    const int day = NumberText::toWhole(dateField.first(first));
    const int month = NumberText::toWhole(dateField.sliced(first + 1, second - first - 1));
    const int year = NumberText::toWhole(
        dateField.sliced(second + 1, (third < 0 ? dateField.size() : third) - second - 1));
    const QDate date =
        year >= 1 && year <= 9999 ? CommonHelpers::ConvertToDate(day, month, year) : QDate();
    if (!date.isValid()) {
        *reason = "the date is not a calendar date";
        return std::nullopt;
    }
    return date;
}

} // namespace

std::optional<QDate> date(QStringView dateField, const char **reason)
{
    // The unquoted text is a temporary that lives until the call returns; the result is a QDate
    // and keeps no view into it.
    return dateField.startsWith(u'"') ? unquotedDate(StringUtils::StripQuotes(dateField), reason)
                                      : unquotedDate(dateField, reason);
}

} // namespace EntryFileLine
