#pragma once

#include "core/document/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

class TextPool;

// One register entry, held apart from the user's locale: a real date, amounts
// as Money, texts as texts. Its two text forms are made and read here and
// nowhere else:
//   record text  "#EXP,<short date>,category,item,amount,tax,group,payment,
//                 source,status,custom 1,custom 2" (short date in the user's
//                 locale as ShortDate writes it, so it reads back as the
//                 same date: the form the program's operations speak of);
//   file line    "EXP,<day>;<month>;<year>,category,…" (the document file).
// The fields after the date are quoted as StringUtils::JoinQuoted quotes them,
// so a text holding "," or a double quote reads back exactly. In a file line a
// double quote opens a quoted field only at the field's start; anywhere else
// it is the character itself, as older versions wrote it (12" pizza), and
// such a line is written back the way it was read.
struct EntryRecord
{
    QString tag; // list tag without "#", as written: "EXP", "INC", "BANK", "WISH"
    QDate date;
    QString category;
    QString item;
    Money amount;
    Money tax;
    QString group;
    QString payment;
    QString sourceCode; // "" typed in, "1" scheduled, "2" the program's mark, "3".."8" imports
    QString status;
    QString custom1;
    QString custom2;
    // How many fields the record carries (a record may end after the payment
    // or the source code; missing fields read as empty). The fields beyond the
    // twelfth, which no producer writes, are kept unsplit in extraText, quoted
    // as read and without the "," before the first, to be written back as
    // they were; it means something only when fieldCount is above 12.
    static constexpr int namedFields = 12;
    int fieldCount = namedFields;
    QString extraText;
    // The file line held a double quote bare inside a field; fields that need
    // no quotes for the reader are written back bare too.
    bool bareQuotes = false;

    // The record split into its fields as texts, positions 0 to
    // max(fieldCount, 12) - 1 (tag with "#", date in the user's short form,
    // quotes removed, missing fields empty).
    QStringList fields() const;
    // fields().value(i) without building the list.
    QString field(int i) const;

    QString toRecordText() const;
    // The record text with dateText in the date's place.
    QString toRecordText(const QString &dateText) const;
    // key: the list's file key ("EXP", "INC", "BANK", "WISH").
    QString toFileLine(const QString &key) const;
    // The file line handed to out piece by piece, so a writer can encode it
    // without building the line first; out takes append(QStringView),
    // append(char) for ASCII and appendNumber(int), and may take
    // appendIfPlain(QStringView) (see DocumentLineWriter).
    template<typename Out> void writeFileLine(Out &out, QStringView key) const;
    // Position i (2 to 11) as text.
    const QString &namedField(int i) const;

    // nullopt, with the reason in *error, when the date field is missing, is
    // not day;month;year, or names no calendar date of the years 1 to 9999.
    // With a pool, the texts are shared with equal ones read before.
    static std::optional<EntryRecord> fromFileLine(QStringView line, QString *error = nullptr,
                                                   TextPool *pool = nullptr);
    // From split fields (position 0 the tag, with or without "#"; position 1
    // is not read) and the date.
    static EntryRecord fromFields(const QStringList &fields, const QDate &date);

    // Equal in every field; how a line wrote its quotes does not count.
    friend bool operator==(const EntryRecord &a, const EntryRecord &b);
};

namespace EntryRecordText {

// Field i as EntryRecord::field() gives it, of an entry with that tag, date,
// field count and extra text; named(i) gives its named field at position i.
QString field(int i, const QString &tag, const QDate &date, int fieldCount,
              const QString &extraText, const std::function<QString(int)> &named);

// One field as StringUtils::JoinQuoted writes it; with bareQuotes a double
// quote that does not begin the field stays bare, which the file reader takes
// as it is.
template<typename Out> void appendField(Out &out, QStringView field, bool bareQuotes)
{
    // A field without "," or a double quote is written as it is; a writer
    // that can check and copy it in one pass does.
    if constexpr (requires { out.appendIfPlain(field); }) {
        if (out.appendIfPlain(field))
            return;
    }
    // One pass over the (short) field instead of a search per character.
    const auto quoted = [&] {
        if (bareQuotes)
            return field.startsWith(u'"') || field.contains(u',');
        for (const QChar c : field) {
            if (c == u',' || c == u'"')
                return true;
        }
        return false;
    }();
    if (!quoted) {
        out.append(field);
        return;
    }
    out.append('"');
    qsizetype from = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == u'"') {
            out.append(field.sliced(from, i + 1 - from));
            out.append('"');
            from = i + 1;
        }
    }
    out.append(field.sliced(from));
    out.append('"');
}

// Positions 2 onward: the named ones (count of them written, field(i) giving
// position i) quoted as needed, then the extra fields.
template<typename Out, typename Field>
void appendTail(Out &out, int fieldCount, bool bareQuotes, QStringView extras, Field &&field)
{
    const int count = qMin(fieldCount, EntryRecord::namedFields);
    for (int i = 2; i < count; ++i) {
        out.append(',');
        appendField(out, field(i), bareQuotes);
    }
    if (fieldCount > EntryRecord::namedFields) {
        out.append(',');
        out.append(extras);
    }
}

// The date as a file line writes it: day;month;year.
template<typename Out> void appendDate(Out &out, const QDate &date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    out.appendNumber(day);
    out.append(';');
    out.appendNumber(month);
    out.append(';');
    out.appendNumber(year);
}

// The date in a file line's form, day;month;year: the form in which the
// program's own field arrays (the entry editor's) carry a date, so no
// locale and no two-digit year stands between one date and the next.
QString fileDate(const QDate &date);
// nullopt unless text is a date so written.
std::optional<QDate> fromFileDate(QStringView text);

// A whole file line: key, date, then the tail as appendTail writes it.
template<typename Out, typename Field>
void appendFileLine(Out &out, QStringView key, const QDate &date, int fieldCount, bool bareQuotes,
                    QStringView extras, Field &&field)
{
    out.append(key);
    out.append(',');
    appendDate(out, date);
    appendTail(out, fieldCount, bareQuotes, extras, field);
}

} // namespace EntryRecordText

template<typename Out> void EntryRecord::writeFileLine(Out &out, QStringView key) const
{
    EntryRecordText::appendFileLine(out, key, date, fieldCount, bareQuotes, extraText,
                                    [this](int i) { return QStringView(namedField(i)); });
}

// Made of Qt values only: lists of entries grow by copying bytes.
Q_DECLARE_TYPEINFO(EntryRecord, Q_RELOCATABLE_TYPE);
