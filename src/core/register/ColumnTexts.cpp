#include "core/register/ColumnTexts.h"

#include "core/controls/RegisterColumns.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/DocumentProperties.h"
#include "core/document/Money.h"
#include "core/document/NumberText.h"
#include "core/document/ScheduledRecord.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"
#include "core/register/RegisterRowWriter.h"
#include "core/texts/App_Locales.h"

#include <QDate>
#include <QSqlQuery>

#include <optional>

namespace {

// The largest amount a record holds (every whole digit it may have, and its
// cents), both signs: the widest an amount or a total is written.
QStringList largestAmounts(const CurrencyFormatter &currency)
{
    qint64 largest = 0;
    for (int digit = 0; digit < NumberText::kMostWholeDigits + 2; ++digit)
        largest = largest * 10 + 9;
    largest *= 100; // ten-thousandths
    return {currency.Format(Money::fromValue(largest)),
            currency.Format(Money::fromValue(-largest))};
}

// The texts of one column of the working database's name lists.
QStringList namesOf(const DocumentProperties &doc, const QString &select)
{
    QStringList names;
    if (!doc.db)
        return names;
    QSqlQuery query(doc.db->database());
    if (query.exec(select)) {
        while (query.next())
            names.append(query.value(0).toString());
    }
    return names;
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
                            largestAmounts(currency),
                            false,
                            false});
        return columns;
    }
    const std::optional<ListKind> kind = ListKinds::fromNumber(list);
    if (!kind)
        return columns;
    // The names the document holds, which the name columns show.
    const QStringList groups = namesOf(doc, QStringLiteral("SELECT Grp FROM Group_List"));
    const QStringList categories =
        namesOf(doc, QStringLiteral("SELECT DISTINCT Cat FROM Category_List"));
    const QStringList payments = namesOf(doc, QStringLiteral("SELECT Payment FROM Payment_List"));
    const auto scheduledFields = [&doc](int position) {
        QStringList texts;
        for (const ScheduledRecord &item : doc.ArrAutoItems)
            texts.append(item.field(position));
        return texts;
    };
    for (const RegisterColumns::ColumnKind &shown : RegisterColumns::columnsOf(*kind)) {
        ColumnTexts column {{shown.header}, {}, false, true};
        if (shown.sortType == 2)
            column.cells = largestAmounts(currency);
        else if (shown.sortType == 5 && kind != ListKind::ScheduledItems)
            column.cells = datesOf(year, dateType, currency.locale());
        else if (shown.header == App_Locales::kLabelGroup())
            column.cells = groups;
        else if (shown.header == App_Locales::kLabelCategory())
            column.cells = categories;
        else if (shown.header == App_Locales::kLabelPayment())
            column.cells = payments;
        else if (shown.header == App_Locales::kLabelStatus())
            column.cells = doc.ArrStatus;
        else if (shown.header == App_Locales::kLabelFreqAutoItem())
            column.cells = scheduledFields(2);
        else if (shown.header == App_Locales::kLabelType())
            column.cells = QStringList {App_Locales::kLabelExpenses(), App_Locales::kLabelIncome(),
                                        App_Locales::kLabelBank()}
                + scheduledFields(1);
        columns.append(column);
    }
    return columns;
}

} // namespace DefaultColumnTexts
