#include "core/document/ScheduledRecord.h"

#include "core/texts/App_Locales.h"

namespace {

QString joined(QString head, const QStringList &fields)
{
    for (const QString &field : fields) {
        head += field;
        head += u';';
    }
    return head;
}

// The text after the tag and its ";", split into fields. Every field is
// followed by ";", so the text after the last one is not a field. Fields past
// the seventeenth, which nothing reads, stay one text, ";" and all: written
// back they give the same line, and a line of any length costs one copy.
ScheduledRecord afterTag(QStringView text)
{
    const qsizetype semicolon = text.indexOf(u';');
    QStringList fields;
    if (semicolon >= 0 && semicolon + 1 < text.size()) {
        QStringView body = text.sliced(semicolon + 1);
        if (body.endsWith(u';'))
            body.chop(1);
        for (qsizetype start = 0;;) {
            const qsizetype end =
                fields.size() < ScheduledRecord::kFieldCount ? body.indexOf(u';', start) : -1;
            fields.append(body.sliced(start, (end < 0 ? body.size() : end) - start).toString());
            if (end < 0)
                break;
            start = end + 1;
        }
    }
    return ScheduledRecord::fromFields(std::move(fields));
}

// The list type names: its stored type or its localised label and, with
// tags, its list tag; -1 for none.
int listNamed(const QString &type, bool tags)
{
    const QString shown[] = {App_Locales::kLabelExpenses(), App_Locales::kLabelIncome(),
                             App_Locales::kLabelBank()};
    static const char *const tagOf[] = {"#EXP", "#INC", "#BANK"};
    for (int list = 0; list < 3; ++list) {
        if (type.compare(ScheduledRecord::storedType(list), Qt::CaseInsensitive) == 0
            || type.compare(shown[list], Qt::CaseInsensitive) == 0
            || (tags && type.compare(QLatin1String(tagOf[list]), Qt::CaseInsensitive) == 0))
            return list;
    }
    return -1;
}

} // namespace

QString ScheduledRecord::storedType(int list)
{
    switch (list) {
    case 0:
        return QStringLiteral("Expenses");
    case 1:
        return QStringLiteral("Income");
    case 2:
        return QStringLiteral("Bank Account");
    default:
        return QString();
    }
}

int ScheduledRecord::list() const
{
    return listNamed(field(1), false);
}

int ScheduledRecord::listOfType(const QString &text)
{
    return listNamed(text, true);
}

QStringList ScheduledRecord::split() const
{
    QStringList result;
    result.reserve(fields.size() + 2);
    result << QStringLiteral("#AUTO") << fields << QString();
    return result;
}

QString ScheduledRecord::toRecordText() const
{
    return joined(QStringLiteral("#AUTO;"), fields);
}

QString ScheduledRecord::toFileLine() const
{
    return joined(QStringLiteral("AUTO;"), fields);
}

ScheduledRecord ScheduledRecord::fromRecordText(const QString &text)
{
    return afterTag(text);
}

ScheduledRecord ScheduledRecord::fromFileLine(const QString &line)
{
    ScheduledRecord record = afterTag(line);
    static const QString oldName = QStringLiteral("Total Expenditure");
    if (record.field(11).compare(oldName, Qt::CaseInsensitive) == 0) {
        for (QString &field : record.fields)
            field.replace(oldName, QStringLiteral("Total Expenses"), Qt::CaseInsensitive);
    }
    return record;
}

ScheduledRecord ScheduledRecord::fromFields(QStringList fields)
{
    ScheduledRecord record;
    while (fields.size() < kFieldCount)
        fields.append(QString());
    record.fields = std::move(fields);
    return record;
}
