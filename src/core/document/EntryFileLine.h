#pragma once

#include <QDate>
#include <QStringList>
#include <QStringView>

#include <optional>

// Reading an entry's file line ("EXP,<day>;<month>;<year>,category,…"), shared
// by the record and by the entry list, which keeps a line's fields without
// making a record first.
namespace EntryFileLine {

// One field of a file line from start, as written, and where the next field
// begins (-1 after the last). A field that begins with a double quote is
// quoted: quotes pair up from there and a "," between a pair is text. A double
// quote anywhere else is an ordinary character.
struct RawField
{
    QStringView text;
    qsizetype next = -1;
    bool bareQuote = false; // a double quote inside a field that does not begin with one
    bool separator = false; // a "," (inside quotes) or a ";" in the field
};

inline RawField rawField(QStringView line, qsizetype start)
{
    qsizetype end = start;
    bool bareQuote = false;
    bool separator = false;
    if (start < line.size() && line[start] == u'"') {
        bool quoted = false;
        for (; end < line.size(); ++end) {
            if (line[end] == u'"')
                quoted = !quoted;
            else if (line[end] == u',' && !quoted)
                break;
            else
                separator = separator || line[end] == u',' || line[end] == u';';
        }
    } else {
        // One pass over the (short) field finds its end and any quote or ";" in it.
        for (; end < line.size() && line[end] != u','; ++end) {
            bareQuote = bareQuote || line[end] == u'"';
            separator = separator || line[end] == u';';
        }
    }
    return {line.sliced(start, end - start), end < line.size() ? end + 1 : -1, bareQuote,
            separator};
}

// The fields of an unsplit text of file fields, quotes taken off.
QStringList splitRaw(QStringView text);

// The date field's day;month;year (quoted or not); nullopt with *reason set
// when it is not written so or names no calendar date of the years 1 to 9999.
std::optional<QDate> date(QStringView dateField, const char **reason);

// What a line holds besides its named fields.
struct Shape
{
    QDate date;
    int fieldCount = 0;
    bool bareQuotes = false;
    // The category, group or payment holds a "," or a ";" (a name
    // DatabaseLinesReader::canHold refuses).
    bool separatorInName = false;
    QStringView extraText; // the fields after the twelfth, unsplit; empty when none
};

// Reads a line: field(i, raw) gets the key (i = 0) and each named field from
// position 2 on, as written (quotes not yet taken off). nullopt, with
// *reason set, when the line has no date field or its date does not read;
// field is then not called.
template<typename Field>
std::optional<Shape> read(QStringView line, const char **reason, Field &&field)
{
    constexpr int kNamedFields = 12;
    const RawField key = rawField(line, 0);
    if (key.next < 0) {
        *reason = "the entry has no date";
        return std::nullopt;
    }
    // The date first: a line without one is not split any further.
    const RawField dateField = rawField(line, key.next);
    Shape shape;
    const auto day = date(dateField.text, reason);
    if (!day)
        return std::nullopt;
    shape.date = *day;
    field(0, key.text);
    int count = 2;
    qsizetype at = dateField.next;
    for (; at >= 0 && count < kNamedFields; ++count) {
        const RawField raw = rawField(line, at);
        shape.bareQuotes = shape.bareQuotes || raw.bareQuote;
        shape.separatorInName =
            shape.separatorInName || (raw.separator && (count == 2 || count == 6 || count == 7));
        field(count, raw.text);
        at = raw.next;
    }
    if (at >= 0) {
        shape.extraText = line.sliced(at);
        for (; at >= 0; ++count)
            at = rawField(line, at).next;
    }
    shape.fieldCount = count;
    return shape;
}

} // namespace EntryFileLine
