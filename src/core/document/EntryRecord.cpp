#include "core/document/EntryRecord.h"

#include "core/app/ParseDate_FixFixer.h"
#include "core/app/Shared_Methods.h"
#include "core/app/StringUtils.h"
#include "core/document/NumberText.h"
#include "core/document/TextPool.h"

#include <QLocale>

#include <tuple>

namespace {

const QString kComma = QStringLiteral(",");
constexpr int kNamedFields = EntryRecord::namedFields;

// Collects a line's pieces in a text.
struct TextOut
{
    QString &text;
    void append(QStringView piece) { text += piece; }
    void append(char ascii) { text += QLatin1Char(ascii); }
    void appendNumber(int number) { text += QString::number(number); }
};

// One field of a file line from start, as written, and where the next field
// begins (-1 after the last). A field that begins with a double quote is
// quoted: quotes pair up from there and a "," between a pair is text. A double
// quote anywhere else is an ordinary character.
struct RawField
{
    QStringView text;
    qsizetype next = -1;
    bool bareQuote = false; // a double quote inside a field that does not begin with one
};

RawField rawField(QStringView line, qsizetype start)
{
    qsizetype end = start;
    bool bareQuote = false;
    if (start < line.size() && line[start] == u'"') {
        bool quoted = false;
        for (; end < line.size(); ++end) {
            if (line[end] == u'"')
                quoted = !quoted;
            else if (line[end] == u',' && !quoted)
                break;
        }
    } else {
        // One pass over the (short) field finds its end and any quote in it.
        for (; end < line.size() && line[end] != u','; ++end)
            bareQuote = bareQuote || line[end] == u'"';
    }
    return {line.sliced(start, end - start), end < line.size() ? end + 1 : -1, bareQuote};
}

// The fields of an unsplit text of file fields, quotes taken off.
QStringList splitRaw(QStringView text)
{
    QStringList fields;
    for (qsizetype at = 0; at >= 0;) {
        const RawField field = rawField(text, at);
        fields.append(StringUtils::StripQuotes(field.text));
        at = field.next;
    }
    return fields;
}

// day;month;year, read in place: this runs once per entry of a file.
std::optional<QDate> fileDate(QStringView dateField, const char **reason)
{
    const qsizetype first = dateField.indexOf(u';');
    const qsizetype second = first < 0 ? -1 : dateField.indexOf(u';', first + 1);
    if (second < 0) {
        *reason = "the date is not written as day;month;year";
        return std::nullopt;
    }
    const qsizetype third = dateField.indexOf(u';', second + 1);
    const int day = NumberText::toWhole(dateField.first(first));
    const int month = NumberText::toWhole(dateField.sliced(first + 1, second - first - 1));
    const int year = NumberText::toWhole(
        dateField.sliced(second + 1, (third < 0 ? dateField.size() : third) - second - 1));
    const QDate date =
        year >= 1 && year <= 9999 ? Shared_Methods::ConvertToDate(day, month, year) : QDate();
    if (!date.isValid()) {
        *reason = "the date is not a calendar date";
        return std::nullopt;
    }
    return date;
}

void setField(EntryRecord &entry, int i, QString text)
{
    switch (i) {
    case 0:
        entry.tag = std::move(text);
        if (entry.tag.startsWith(u'#'))
            entry.tag.remove(0, 1);
        break;
    case 2:
        entry.category = std::move(text);
        break;
    case 3:
        entry.item = std::move(text);
        break;
    case 4:
        entry.amount = Money::fromText(text);
        break;
    case 5:
        entry.tax = Money::fromText(text);
        break;
    case 6:
        entry.group = std::move(text);
        break;
    case 7:
        entry.payment = std::move(text);
        break;
    case 8:
        entry.sourceCode = std::move(text);
        break;
    case 9:
        entry.status = std::move(text);
        break;
    case 10:
        entry.custom1 = std::move(text);
        break;
    case 11:
        entry.custom2 = std::move(text);
        break;
    default:
        break;
    }
}

} // namespace

const QString &EntryRecord::namedField(int i) const
{
    static const QString none;
    switch (i) {
    case 2:
        return category;
    case 3:
        return item;
    case 4:
        return amount.text();
    case 5:
        return tax.text();
    case 6:
        return group;
    case 7:
        return payment;
    case 8:
        return sourceCode;
    case 9:
        return status;
    case 10:
        return custom1;
    case 11:
        return custom2;
    default:
        return none;
    }
}

bool operator==(const EntryRecord &a, const EntryRecord &b)
{
    const auto fields = [](const EntryRecord &e) {
        return std::tie(e.tag, e.date, e.category, e.item, e.amount, e.tax, e.group, e.payment,
                        e.sourceCode, e.status, e.custom1, e.custom2, e.fieldCount, e.extraText);
    };
    return fields(a) == fields(b);
}

QStringList EntryRecord::fields() const
{
    QStringList result;
    result.reserve(qMax(fieldCount, kNamedFields));
    for (int i = 0; i < kNamedFields; ++i)
        result << field(i);
    if (fieldCount > kNamedFields)
        result << splitRaw(extraText);
    return result;
}

QString EntryRecord::field(int i) const
{
    switch (i) {
    case 0:
        return u'#' + tag;
    case 1:
        return QLocale().toString(date, QLocale::ShortFormat);
    default:
        // The fields to the payment are always the record's own (empty when
        // its line ended before them); those after it only when it reaches them.
        if (i < 8 || (i < kNamedFields && i < fieldCount))
            return namedField(i);
        if (i >= kNamedFields && fieldCount > kNamedFields)
            return splitRaw(extraText).value(i - kNamedFields);
        return {};
    }
}

QString EntryRecord::toRecordText() const
{
    // Record texts are read by SplitQuoted, to which every double quote is a quote.
    const QString extras = fieldCount > kNamedFields
        ? StringUtils::JoinQuoted(splitRaw(extraText), kComma)
        : QString();
    QString text = u'#' + tag + u',' + QLocale().toString(date, QLocale::ShortFormat);
    TextOut out {text};
    EntryRecordText::appendTail(out, *this, false, extras);
    return text;
}

QString EntryRecord::toFileLine(const QString &key) const
{
    QString line;
    line.reserve(128);
    TextOut out {line};
    writeFileLine(out, key);
    return line;
}

std::optional<EntryRecord> EntryRecord::fromRecordText(const QString &record)
{
    const QStringList fields = StringUtils::SplitQuoted(record, kComma, true);
    QDate date;
    if (fields.size() < 2 || !ParseDate_FixFixer::ParseDate_Fix(fields.at(1), date))
        return std::nullopt;
    return fromFields(fields, date);
}

std::optional<EntryRecord> EntryRecord::fromFileLine(QStringView line, QString *error,
                                                     TextPool *pool)
{
    const auto fail = [error](const char *reason) -> std::optional<EntryRecord> {
        if (error)
            *error = QString::fromLatin1(reason);
        return std::nullopt;
    };
    const RawField key = rawField(line, 0);
    if (key.next < 0)
        return fail("the entry has no date");
    // The date first: a line without one is not split any further.
    const RawField dateField = rawField(line, key.next);
    const char *reason = nullptr;
    const auto date = dateField.text.startsWith(u'"')
        ? fileDate(StringUtils::StripQuotes(dateField.text), &reason)
        : fileDate(dateField.text, &reason);
    if (!date)
        return fail(reason);

    const auto text = [pool](QStringView raw) {
        if (pool == nullptr)
            return StringUtils::StripQuotes(raw);
        return raw.startsWith(u'"') ? pool->text(StringUtils::StripQuotes(raw)) : pool->text(raw);
    };
    EntryRecord entry;
    entry.date = *date;
    setField(entry, 0, text(key.text));
    int count = 2;
    qsizetype at = dateField.next;
    for (; at >= 0 && count < kNamedFields; ++count) {
        const RawField field = rawField(line, at);
        if (field.bareQuote)
            entry.bareQuotes = true;
        // Amounts are mostly distinct: pooled, they would cost more than they share.
        const bool amount = count == 4 || count == 5;
        setField(entry, count, amount ? StringUtils::StripQuotes(field.text) : text(field.text));
        at = field.next;
    }
    if (at >= 0) {
        entry.extraText = line.sliced(at).toString();
        for (; at >= 0; ++count)
            at = rawField(line, at).next;
    }
    entry.fieldCount = count;
    return entry;
}

EntryRecord EntryRecord::fromFields(const QStringList &fields, const QDate &date)
{
    EntryRecord entry;
    entry.date = date;
    for (int i = 0; i < kNamedFields && i < fields.size(); ++i)
        setField(entry, i, fields.at(i));
    entry.fieldCount = static_cast<int>(qMax<qsizetype>(fields.size(), 2));
    if (fields.size() > kNamedFields)
        entry.extraText = StringUtils::JoinQuoted(fields.mid(kNamedFields), kComma);
    return entry;
}
