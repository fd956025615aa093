#include "core/register/RegisterRowWriter.h"

#include "core/document/EntryRecord.h"

RegisterRowWriter::RegisterRowWriter(const RegisterLook &look, const CurrencyFormatter &currency)
    : m_look(look), m_currency(currency), m_marks(look.gridFont())
{
}

QString RegisterRowWriter::dateText(const QDate &date, int dateType, const QLocale &locale)
{
    switch (dateType) {
    case 0: {
        QString format = locale.dateFormat(QLocale::LongFormat);
        format.replace(QLatin1String("dddd"), QLatin1String("ddd"));
        format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
        return locale.toString(date, format);
    }
    case 1:
        return locale.toString(date, QLocale::LongFormat);
    case 2:
        return locale.toString(date, QLocale::ShortFormat);
    case 3: {
        const QString longDate = locale.toString(date, QLocale::LongFormat);
        return longDate.section(QLatin1Char(','), 0, 0) + QStringLiteral(", ")
            + locale.toString(date, QLocale::ShortFormat);
    }
    default:
        return {};
    }
}

QString RegisterRowWriter::money(const Money &amount) const
{
    return amount.value() == 0 ? QString() : m_currency.Format(amount);
}

GridRow RegisterRowWriter::AddDataToTable_Populate(const EntryRecord &entry,
                                                   const QDate &previousDate, qint64 tag,
                                                   ListKind list, int columns)
{
    GridRow row;
    row.tag = tag;
    QStringList texts;
    const bool sameDay = previousDate.isValid() && previousDate == entry.date;
    texts << (sameDay && !m_look.DateAllEntries
                  ? QString()
                  : dateText(entry.date, m_look.DateType, m_currency.locale()))
          << entry.group << entry.category << entry.item << money(entry.amount);
    if (list == ListKind::Expenses)
        texts << money(entry.tax) << entry.payment << entry.status << entry.custom1
              << entry.custom2;
    else if (list == ListKind::Income)
        texts << entry.payment << entry.status << entry.custom1 << entry.custom2;
    const int shown = qMin(columns, int(texts.size()));
    row.cells.resize(shown);
    for (int c = 0; c < shown; ++c)
        row.cells[c].text = texts.at(c);
    if (shown >= 4 && !entry.sourceCode.isEmpty()) {
        GridCell &item = row.cells[3];
        item.extended = true;
        item.image = m_marks.mark(entry.sourceCode);
        if (!item.image.isNull())
            item.leftIndent = item.image.width() + 5;
    }
    return row;
}
