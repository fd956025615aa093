/*
 * Gathers, column by column, the headers and the cell texts that a register list may have to show,
 * with the largest amounts standing in for real ones. List 4 is put together directly from summary
 * labels and twelve months; other numbers are turned into a ListKind whose columns each find their
 * texts by sort type or header. The shorter overload builds its own DocumentNameLists, while the
 * longer one works on the caller's, so one object can serve several calls.
 */
#include "core/register/ColumnTexts.h"

#include "core/controls/RegisterColumns.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/DocumentProperties.h"
#include "core/document/Money.h"
#include "core/document/NumberText.h"
#include "core/document/ScheduledRecord.h"
#include "core/register/DocumentNameLists.h"
#include "core/register/RegisterRowWriter.h"
#include "core/texts/App_Locales.h"

#include <QDate>

#include <optional>

namespace {

// The largest amount a record holds (every whole digit it may have, and its
// cents), both signs: the widest an amount or a total is written.
QStringList largestAmounts(const CurrencyFormatter &currency)
{
    // With three whole digits the loop would run five times and reach 99999, that is 999.99 in
    // cents; times 100 it is 9999900 ten-thousandths.
    qint64 largest = 0;
    for (int digit = 0; digit < NumberText::kMostWholeDigits + 2; ++digit)
        largest = largest * 10 + 9;
    largest *= 100; // ten-thousandths
    return {currency.Format(Money::fromValue(largest)),
            currency.Format(Money::fromValue(-largest))};
}

QStringList datesOf(int year, int dateType, const QLocale &locale)
{
    // Stops when the year changes, which gives 365 or 366 texts.
    QStringList dates;
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
        dates.append(RegisterRowWriter::dateText(day, dateType, locale));
    return dates;
}

} // namespace

namespace DefaultColumnTexts {

QList<ColumnTexts> of(int list, const DocumentProperties &doc, int dateType,
                      const CurrencyFormatter &currency, int year)
{
    DocumentNameLists names(doc);
    return of(list, doc, names, dateType, currency, year);
}

QList<ColumnTexts> of(int list, const DocumentProperties &doc, DocumentNameLists &names,
                      int dateType, const CurrencyFormatter &currency, int year)
{
    QList<ColumnTexts> columns;
    if (list == 4) {
        columns.append({{App_Locales::kLabelCategory(), App_Locales::kLabelPayment()},
                        names.summaryLabels(),
                        names.summaryBoldLabels(),
                        false,
                        names.summaryTotalLines()});
        // Months count from 1 both in MonthList and in the locale. The document's name and the
        // locale's long name both go in as headers.
        for (int month = 1; month <= 12; ++month)
            columns.append({{doc.MonthList.value(month), currency.locale().monthName(month)},
                            largestAmounts(currency),
                            {},
                            false,
                            {}});
        return columns;
    }
    // A number that stands for no list gives an empty result.
    const std::optional<ListKind> kind = ListKinds::fromNumber(list);
    if (!kind)
        return columns;
    const auto scheduledFields = [&doc](int position) {
        QStringList texts;
        for (const ScheduledRecord &item : doc.ArrAutoItems)
            texts.append(item.field(position));
        return texts;
    };
    for (const RegisterColumns::ColumnKind &shown : RegisterColumns::columnsOf(*kind)) {
        ColumnTexts column {{shown.header}, {}, {}, true, {}};
        // The first match wins, so sort types go before headers. A column of sort type 5 in the
        // scheduled items list gets no calendar dates and goes on to the header tests.
        if (shown.sortType == 2)
            column.cells = largestAmounts(currency);
        else if (shown.sortType == 5 && kind != ListKind::ScheduledItems)
            column.cells = datesOf(year, dateType, currency.locale());
        else if (shown.header == App_Locales::kLabelGroup())
            column.cells = names.groups();
        else if (shown.header == App_Locales::kLabelCategory())
            column.cells = names.categories();
        else if (shown.header == App_Locales::kLabelPayment())
            column.cells = names.payments();
        else if (shown.header == App_Locales::kLabelStatus())
            column.cells = doc.ArrStatus;
        else if (shown.header == App_Locales::kLabelFreqAutoItem())
            column.cells = scheduledFields(2);
        else if (shown.header == App_Locales::kLabelType())
            column.cells = QStringList {App_Locales::kLabelExpenses(), App_Locales::kLabelIncome(),
                                        App_Locales::kLabelBank()}
                + scheduledFields(1);
        // A column that matched nothing is still added, with its header and no cells, so the
        // result keeps the order and number of the shown columns.
        columns.append(column);
    }
    return columns;
}

} // namespace DefaultColumnTexts
