#include "core/register/ColumnTexts.h"

#include "core/controls/RegisterColumns.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/DocumentProperties.h"
#include "core/document/Money.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"
#include "core/register/RegisterRowWriter.h"
#include "core/texts/App_Locales.h"

#include <QDate>
#include <QSqlQuery>

#include <optional>

namespace {

// The largest amount of seven figures, both signs.
QStringList sevenFigures(const CurrencyFormatter &currency)
{
    constexpr qint64 kLargest = 99'999'999'900; // 9,999,999.99 in ten-thousandths
    return {currency.Format(Money::fromValue(kLargest)),
            currency.Format(Money::fromValue(-kLargest))};
}

QStringList datesOf(int year, int dateType, const QLocale &locale)
{
    QStringList dates;
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
        dates.append(RegisterRowWriter::dateText(day, dateType, locale));
    return dates;
}

// Every name the yearly summary's first column can show: categories, a
// group's total lines ("Home - Total Expenses"), payments.
QStringList summaryLabels(const DocumentProperties &doc)
{
    QStringList labels;
    if (!doc.db)
        return labels;
    QSqlQuery names(doc.db->database());
    names.prepare(QStringLiteral(
        "SELECT CASE WHEN Type = ? AND Grp <> ? THEN Grp || ' - ' || Cat ELSE Cat END "
        "FROM Category_List UNION SELECT Payment FROM Payment_List"));
    names.bindValue(0, QStringLiteral("Totals"));
    names.bindValue(1, TotalLabels::totalsGroup());
    if (names.exec()) {
        while (names.next())
            labels.append(names.value(0).toString());
    }
    return labels;
}

} // namespace

namespace DefaultColumnTexts {

QList<ColumnTexts> of(int list, const DocumentProperties &doc, int dateType,
                      const CurrencyFormatter &currency, int year)
{
    QList<ColumnTexts> columns;
    if (list == 4) {
        columns.append({{App_Locales::kLabelCategory(), App_Locales::kLabelPayment()},
                        summaryLabels(doc),
                        true,
                        false});
        for (int month = 1; month <= 12; ++month)
            columns.append({{doc.MonthList.value(month), currency.locale().monthName(month)},
                            sevenFigures(currency),
                            false,
                            false});
        return columns;
    }
    const std::optional<ListKind> kind = ListKinds::fromNumber(list);
    if (!kind)
        return columns;
    for (const RegisterColumns::ColumnKind &shown : RegisterColumns::columnsOf(*kind)) {
        ColumnTexts column {{shown.header}, {}, false, true};
        if (shown.sortType == 2)
            column.cells = sevenFigures(currency);
        else if (shown.sortType == 5 && kind != ListKind::ScheduledItems)
            column.cells = datesOf(year, dateType, currency.locale());
        columns.append(column);
    }
    return columns;
}

} // namespace DefaultColumnTexts
