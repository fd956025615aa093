#include "core/document/EntryRecord.h"

#include "core/app/ParseDate_FixFixer.h"
#include "core/app/Shared_Methods.h"
#include "core/app/StringUtils.h"
#include "core/document/NumberText.h"

#include <QLocale>

namespace {

const QString kComma = QStringLiteral(",");

// Positions 2 onward of the record, as texts, exactly fieldCount - 2 of them.
QStringList tailFields(const EntryRecord &entry)
{
    QStringList tail;
    const int count = entry.fieldCount - 2;
    if (count <= 0)
        return tail;
    tail.reserve(count);
    const QString *const known[] = {&entry.category,   &entry.item,   &entry.amount.text(),
                                    &entry.tax.text(), &entry.group,  &entry.payment,
                                    &entry.sourceCode, &entry.status, &entry.custom1,
                                    &entry.custom2};
    for (int i = 0; i < count; ++i) {
        if (i < 10)
            tail.append(*known[i]);
        else
            tail.append(entry.extraFields.value(i - 10));
    }
    return tail;
}

QString withTail(QString head, const EntryRecord &entry)
{
    const QStringList tail = tailFields(entry);
    if (!tail.isEmpty()) {
        head += u',';
        head += StringUtils::JoinQuoted(tail, kComma);
    }
    return head;
}

QString withoutHash(const QString &tag)
{
    return tag.startsWith(u'#') ? tag.mid(1) : tag;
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
    QString head = key;
    head += u',';
    head += QString::number(date.day());
    head += u';';
    head += QString::number(date.month());
    head += u';';
    head += QString::number(date.year());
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

std::optional<EntryRecord> EntryRecord::fromFileLine(const QString &line, QString *error)
{
    const auto fail = [error](const char *reason) -> std::optional<EntryRecord> {
        if (error)
            *error = QString::fromLatin1(reason);
        return std::nullopt;
    };
    const QStringList fields = StringUtils::SplitQuoted(line, kComma, true);
    if (fields.size() < 2)
        return fail("the entry has no date");
    const QStringList parts = fields.at(1).split(u';');
    if (parts.size() < 3)
        return fail("the date is not written as day;month;year");
    const int year = NumberText::toWhole(parts.at(2));
    const QDate date = year >= 1 && year <= 9999 ? Shared_Methods::ConvertToDate(
                           NumberText::toWhole(parts.at(0)), NumberText::toWhole(parts.at(1)), year)
                                                 : QDate();
    if (!date.isValid())
        return fail("the date is not a calendar date");
    return fromFields(fields, date);
}

EntryRecord EntryRecord::fromFields(const QStringList &fields, const QDate &date)
{
    EntryRecord entry;
    entry.tag = withoutHash(fields.value(0));
    entry.date = date;
    entry.category = fields.value(2);
    entry.item = fields.value(3);
    entry.amount = Money::fromText(fields.value(4));
    entry.tax = Money::fromText(fields.value(5));
    entry.group = fields.value(6);
    entry.payment = fields.value(7);
    entry.sourceCode = fields.value(8);
    entry.status = fields.value(9);
    entry.custom1 = fields.value(10);
    entry.custom2 = fields.value(11);
    entry.fieldCount = static_cast<int>(qMax<qsizetype>(fields.size(), 2));
    if (fields.size() > 12)
        entry.extraFields = fields.mid(12);
    return entry;
}
