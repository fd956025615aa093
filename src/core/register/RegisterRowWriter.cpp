#include "core/register/RegisterRowWriter.h"

#include "core/base/ShortDate.h"
#include "core/document/EntryView.h"

#include <algorithm>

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
        return ShortDate(locale).text(date);
    case 3: {
        const QString longDate = locale.toString(date, QLocale::LongFormat);
        return longDate.section(QLatin1Char(','), 0, 0) + QStringLiteral(", ")
            + ShortDate(locale).text(date);
    }
    default:
        return {};
    }
}

namespace {

// Texts kept per writer before it starts afresh: a few years of dates, and
// amounts enough for several months of a large document.
constexpr qsizetype kKeptTexts = 8192;

template<typename Make> const QString &kept(QHash<qint64, QString> &texts, qint64 key, Make make)
{
    auto at = texts.constFind(key);
    if (at == texts.cend()) {
        if (texts.size() >= kKeptTexts)
            texts.clear();
        at = texts.insert(key, make());
    }
    return *at;
}

} // namespace

const QString &RegisterRowWriter::date(const QDate &date)
{
    return kept(m_dates, date.toJulianDay(),
                [&] { return dateText(date, m_look.DateType, m_currency.locale()); });
}

const QString &RegisterRowWriter::money(qint64 amount)
{
    return kept(m_amounts, amount, [&] {
        return amount == 0 ? QString() : m_currency.Format(Money::fromValue(amount));
    });
}

GridRow RegisterRowWriter::AddDataToTable_Populate(const EntryView &entry,
                                                   const QDate &previousDate, qint64 tag,
                                                   ListKind list, int columns)
{
    GridRow row;
    row.tag = tag;
    const int texts = list == ListKind::Expenses ? 10 : (list == ListKind::Income ? 9 : 5);
    const int shown = std::clamp(columns, 0, texts);
    row.cells.resize(shown);
    int next = 0;
    const auto put = [&](const QString &text) {
        if (next < shown)
            row.cells[next].text = text;
        ++next;
    };
    const QDate day = entry.date();
    const bool sameDay = previousDate.isValid() && previousDate == day;
    put(sameDay && !m_look.DateAllEntries ? QString() : date(day));
    put(entry.text(6));
    put(entry.text(2));
    put(entry.text(3));
    put(money(entry.amountValue()));
    if (list == ListKind::Expenses)
        put(money(entry.taxValue()));
    if (list == ListKind::Expenses || list == ListKind::Income) {
        put(entry.text(7));
        put(entry.text(9));
        put(entry.text(10));
        put(entry.text(11));
    }
    if (const QString &source = entry.text(8); shown >= 4 && !source.isEmpty()) {
        GridCell &item = row.cells[3];
        item.extended = true;
        item.image = m_marks.mark(source);
        if (!item.image.isNull())
            item.leftIndent = item.image.width() + 5;
    }
    return row;
}
