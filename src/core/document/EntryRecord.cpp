#include "core/document/EntryRecord.h"

#include "core/app/ParseDate_FixFixer.h"
#include "core/app/Shared_Methods.h"
#include "core/app/StringUtils.h"
#include "core/document/NumberText.h"

#include <QLocale>

namespace {

const QString kComma = QStringLiteral(",");

// Position i (from 2) of the record as text; the fields beyond the twelfth
// come from extraFields.
const QString &tailField(const EntryRecord &entry, int i)
{
    static const QString none;
    switch (i) {
    case 2:
        return entry.category;
    case 3:
        return entry.item;
    case 4:
        return entry.amount.text();
    case 5:
        return entry.tax.text();
    case 6:
        return entry.group;
    case 7:
        return entry.payment;
    case 8:
        return entry.sourceCode;
    case 9:
        return entry.status;
    case 10:
        return entry.custom1;
    case 11:
        return entry.custom2;
    default:
        return i - 12 < entry.extraFields.size() ? entry.extraFields.at(i - 12) : none;
    }
}

// Positions 2 onward, exactly fieldCount - 2 of them, joined by
// StringUtils::JoinQuoted. Most records hold no "," or double quote, which
// JoinQuoted would leave as they are: those are joined in place.
QString withTail(QString head, const EntryRecord &entry)
{
    if (entry.fieldCount <= 2)
        return head;
    bool quoting = false;
    for (int i = 2; i < entry.fieldCount && !quoting; ++i) {
        const QString &field = tailField(entry, i);
        quoting = field.contains(u',') || field.contains(u'"');
    }
    head += u',';
    if (quoting) {
        QStringList tail;
        for (int i = 2; i < entry.fieldCount; ++i)
            tail.append(tailField(entry, i));
        head += StringUtils::JoinQuoted(tail, kComma);
        return head;
    }
    for (int i = 2; i < entry.fieldCount; ++i) {
        if (i > 2)
            head += u',';
        head += tailField(entry, i);
    }
    return head;
}

} // namespace

QStringList EntryRecord::fields() const
{
    QStringList result;
    result.reserve(qMax(fieldCount, 12));
    result << u'#' + tag << QLocale().toString(date, QLocale::ShortFormat);
    result << category << item << amount.text() << tax.text() << group << payment;
    result << (fieldCount > 8 ? sourceCode : QString()) << (fieldCount > 9 ? status : QString())
           << (fieldCount > 10 ? custom1 : QString()) << (fieldCount > 11 ? custom2 : QString());
    result << extraFields;
    return result;
}

QString EntryRecord::toRecordText() const
{
    return withTail(u'#' + tag + u',' + QLocale().toString(date, QLocale::ShortFormat), *this);
}

QString EntryRecord::toFileLine(const QString &key) const
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    QString head;
    head.reserve(128);
    head += key;
    head += u',';
    head += QString::number(day);
    head += u';';
    head += QString::number(month);
    head += u';';
    head += QString::number(year);
    return withTail(std::move(head), *this);
}

std::optional<EntryRecord> EntryRecord::fromRecordText(const QString &record)
{
    const QStringList fields = StringUtils::SplitQuoted(record, kComma, true);
    QDate date;
    if (fields.size() < 2 || !ParseDate_FixFixer::ParseDate_Fix(fields.at(1), date))
        return std::nullopt;
    return fromFields(fields, date);
}

namespace {

QString text(const QString &field)
{
    return field;
}

QString text(QStringView field)
{
    return field.toString();
}

// Both file-line forms, split by StringUtils::SplitQuoted (quoted fields) or
// as views into the line (no quote: nothing to strip, no list of copies).
template<typename Fields> EntryRecord entryFrom(const Fields &fields, const QDate &date)
{
    const auto at = [&fields](qsizetype i) {
        return i < fields.size() ? text(fields.at(i)) : QString();
    };
    EntryRecord entry;
    entry.tag = at(0);
    if (entry.tag.startsWith(u'#'))
        entry.tag.remove(0, 1);
    entry.date = date;
    entry.category = at(2);
    entry.item = at(3);
    entry.amount = Money::fromText(at(4));
    entry.tax = Money::fromText(at(5));
    entry.group = at(6);
    entry.payment = at(7);
    entry.sourceCode = at(8);
    entry.status = at(9);
    entry.custom1 = at(10);
    entry.custom2 = at(11);
    entry.fieldCount = static_cast<int>(qMax<qsizetype>(fields.size(), 2));
    for (qsizetype i = 12; i < fields.size(); ++i)
        entry.extraFields.append(at(i));
    return entry;
}

template<typename Fields>
std::optional<EntryRecord> fromSplitLine(const Fields &fields, QString *error)
{
    const auto fail = [error](const char *reason) -> std::optional<EntryRecord> {
        if (error)
            *error = QString::fromLatin1(reason);
        return std::nullopt;
    };
    if (fields.size() < 2)
        return fail("the entry has no date");
    // day;month;year, read in place: this runs once per entry of a file.
    const QStringView dateField(fields.at(1));
    const qsizetype first = dateField.indexOf(u';');
    const qsizetype second = first < 0 ? -1 : dateField.indexOf(u';', first + 1);
    if (second < 0)
        return fail("the date is not written as day;month;year");
    const qsizetype third = dateField.indexOf(u';', second + 1);
    const int day = NumberText::toWhole(dateField.first(first));
    const int month = NumberText::toWhole(dateField.sliced(first + 1, second - first - 1));
    const int year = NumberText::toWhole(
        dateField.sliced(second + 1, (third < 0 ? dateField.size() : third) - second - 1));
    const QDate date =
        year >= 1 && year <= 9999 ? Shared_Methods::ConvertToDate(day, month, year) : QDate();
    if (!date.isValid())
        return fail("the date is not a calendar date");
    return entryFrom(fields, date);
}

} // namespace

std::optional<EntryRecord> EntryRecord::fromFileLine(QStringView line, QString *error)
{
    if (line.contains(u'"'))
        return fromSplitLine(StringUtils::SplitQuoted(line.toString(), kComma, true), error);
    return fromSplitLine(line.split(u','), error);
}

EntryRecord EntryRecord::fromFields(const QStringList &fields, const QDate &date)
{
    return entryFrom(fields, date);
}
