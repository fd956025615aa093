/*
 * Converts an entry between its members, numbered fields, record text and file line. Reading goes
 * through setField, which puts a text into the member for its position, and writing through
 * namedField, which gives it back, so both switches must agree on positions 2 to 11. The date
 * travels apart from them, as a QDate. Both text forms end with appendTail from the header; they
 * differ in the date's form and in their quoting.
 */
#include "core/document/EntryRecord.h"

#include "core/base/ShortDate.h"
#include "core/base/StringUtils.h"
#include "core/document/EntryFileLine.h"
#include "core/document/TextPool.h"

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

// Positions 1 and 12 upward are dropped here; the callers set the date and the extra fields
// themselves.
void setField(EntryRecord &entry, int i, QString text)
{
    switch (i) {
    case 0:
        entry.tag = std::move(text);
        // One mark goes at most: "#EXP" and "EXP" both become "EXP", but "##EXP" becomes "#EXP".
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
    // The ties hold references, so no text is copied. extraText counts whatever fieldCount is, so
    // two entries that write the same line can still be unequal.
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
    // The extras are counted by splitting: fieldCount 14 with extraText "a,b" gives 12 + 2 texts,
    // while fieldCount 8 still gives 12.
    if (fieldCount > kNamedFields)
        result << EntryFileLine::splitRaw(extraText);
    return result;
}

QString EntryRecordText::field(int i, const QString &tag, const QDate &date, int fieldCount,
                               const QString &extraText, const std::function<QString(int)> &named)
{
    switch (i) {
    case 0:
        return u'#' + tag;
    case 1:
        return ShortDate::of(date);
    // With fieldCount 9, position 8 is read, but position 9 is empty even if status holds a text.
    default:
        // The fields to the payment are always the entry's own (empty when
        // its line ended before them); those after it only when it reaches them.
        if (i < 8 || (i < kNamedFields && i < fieldCount))
            return named(i);
        // Position 13 is the second extra, index 1; value() gives an empty text past the last.
        // Each call splits extraText anew.
        if (i >= kNamedFields && fieldCount > kNamedFields)
            return EntryFileLine::splitRaw(extraText).value(i - kNamedFields);
        return {};
    }
}

QString EntryRecord::field(int i) const
{
    return EntryRecordText::field(i, tag, date, fieldCount, extraText,
                                  [this](int position) { return namedField(position); });
}

QString EntryRecord::toRecordText() const
{
    return toRecordText(ShortDate::of(date));
}

QString EntryRecord::toRecordText(const QString &dateText) const
{
    // Record texts are read by SplitQuoted, to which every double quote is a quote.
    const QString extras = fieldCount > kNamedFields
        ? StringUtils::JoinQuoted(EntryFileLine::splitRaw(extraText), kComma)
        : QString();
    QString text = u'#' + tag + u',' + dateText;
    TextOut out {text};
    // Passing false ignores the entry's bareQuotes: 12" pizza is written as "12"" pizza".
    EntryRecordText::appendTail(out, fieldCount, false, extras,
                                [this](int i) { return QStringView(namedField(i)); });
    return text;
}

// An invalid date comes out as 0;0;0, since QDate::getDate then sets all three numbers to zero.
QString EntryRecordText::fileDate(const QDate &date)
{
    QString text;
    TextOut out {text};
    appendDate(out, date);
    return text;
}

std::optional<QDate> EntryRecordText::fromFileDate(QStringView text)
{
    const char *reason = nullptr;
    return EntryFileLine::date(text, &reason);
}

QString EntryRecord::toFileLine(const QString &key) const
{
    QString line;
    line.reserve(128);
    TextOut out {line};
    writeFileLine(out, key);
    return line;
}

std::optional<EntryRecord> EntryRecord::fromFileLine(QStringView line, QString *error,
                                                     TextPool *pool)
{
    // A field without a leading quote reaches the pool as a view, with no string made for it here.
    const auto text = [pool](QStringView raw) {
        if (pool == nullptr)
            return StringUtils::StripQuotes(raw);
        return raw.startsWith(u'"') ? pool->text(StringUtils::StripQuotes(raw)) : pool->text(raw);
    };
    EntryRecord entry;
    const char *reason = nullptr;
    // The callback fills entry during the read, so entry counts only once shape is known to be
    // good; on failure it is discarded.
    const auto shape = EntryFileLine::read(line, &reason, [&](int i, QStringView raw) {
        // Amounts are mostly distinct: pooled, they would cost more than they share.
        setField(entry, i, i == 4 || i == 5 ? StringUtils::StripQuotes(raw) : text(raw));
    });
    if (!shape) {
        if (error)
            *error = QString::fromLatin1(reason);
        return std::nullopt;
    }
    entry.date = shape->date;
    entry.fieldCount = shape->fieldCount;
    entry.bareQuotes = shape->bareQuotes;
    entry.extraText = shape->extraText.toString();
    return entry;
}

EntryRecord EntryRecord::fromFields(const QStringList &fields, const QDate &date)
{
    EntryRecord entry;
    entry.date = date;
    for (int i = 0; i < kNamedFields && i < fields.size(); ++i)
        setField(entry, i, fields.at(i));
    // At least 2, for the tag and the date: an empty list gives 2, and nine fields give 9, ending
    // with the source code.
    entry.fieldCount = static_cast<int>(qMax<qsizetype>(fields.size(), 2));
    // Of 14 fields, positions 12 and 13 are joined here, quoted so that a "," inside one does not
    // split it later.
    if (fields.size() > kNamedFields)
        entry.extraText = StringUtils::JoinQuoted(fields.mid(kNamedFields), kComma);
    return entry;
}
