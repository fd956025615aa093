#include "core/document/ViewLinesReader.h"

#include "core/base/CommonHelpers.h"
#include "core/base/StringUtils.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentProperties.h"
#include "core/document/NumberText.h"

#include <stdexcept>

namespace {

void need(const QStringList &fields, qsizetype values, const char *reason)
{
    if (fields.size() - 1 < values)
        throw std::invalid_argument(reason);
}

// Values 1 to n, each only when not empty, into the widths of columns 0 to
// n - 1 (as far as the grid has columns).
void readWidths(GridLayout &grid, const QStringList &fields, qsizetype n)
{
    for (qsizetype k = 1; k <= n && k <= grid.columns(); ++k) {
        if (!fields.at(k).isEmpty())
            grid.widths[k - 1] = NumberText::toWhole(fields.at(k));
    }
}

// Every value but the last (the writer ends these lines with ","), one flag per
// column from the first. A register line may hold up to ten flags whatever its
// columns (the ones past its columns are passed over); more than that, or more
// than another grid has columns, is a damaged line.
void readFlags(const QStringList &fields, GridLayout &grid, qsizetype limit)
{
    for (qsizetype k = 1; k <= fields.size() - 2; ++k) {
        if (k > limit)
            throw std::invalid_argument("the line holds more flags than the grid has columns");
        if (k <= grid.columns())
            grid.fittedRows[k - 1] = CommonHelpers::StrBool(fields.at(k));
    }
}

} // namespace

ViewLinesReader::ViewLinesReader(DocumentProperties &doc) : m_doc(doc) { }

void ViewLinesReader::readRegisterWidths(GridLayout &grid, const QStringList &fields, int list)
{
    // From the older layouts: width position <- value position, for the
    // expenses, income and bank-accounts lists.
    static const QList<QPair<int, int>> before13[3] = {
        {{1, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}},
        {{1, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}},
        {{1, 1}, {3, 2}, {5, 3}}};
    static const int counts[3] = {7, 6, 5};
    const int count = counts[list];
    // An empty or missing value keeps the width the column has: a grid column
    // has no empty width, and the file never writes one.
    const auto take = [&grid, &fields](int width, int value) {
        if (!fields.value(value).isEmpty())
            grid.widths[width - 1] = NumberText::toWhole(fields.at(value));
    };
    if (m_version.isBelow(1, 3)) {
        for (const auto &[width, value] : before13[list])
            take(width, value);
    } else if (m_version.is(1, 3)) {
        for (int width = 1; width <= count; ++width)
            take(width, width + 1);
    } else {
        need(fields, count, "the line holds fewer column widths than the list has columns");
        readWidths(grid, fields, fields.size() - 1);
    }
}

bool ViewLinesReader::read(QStringView key, QStringView line)
{
    const auto is = [key](const char *name) {
        return key.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
    };
    // Each kind splits only the fields it reads (key included), so a line of
    // any length costs no more than that.
    const auto split = [line](qsizetype most) {
        return DocumentFileFormat::splitFields(line, most);
    };
    // A fitted-row line: one field past the flags it may hold shows it holds too many.
    const auto flags = [&split](qsizetype limit) {
        return split(limit + 3);
    };
    // A register's widths in any layout: ten columns at most, or the older
    // layouts' values at positions up to 8.
    constexpr qsizetype kRegisterWidths = 12;
    // One view state per month of the years a document may span.
    constexpr qsizetype kStates = 2 + 12 * DocumentFileFormat::kMaxSummaryYears;
    DocumentProperties &d = m_doc;
    if (is("CURRENTREC")) {
        d.CurrentRec = CurrentPosition::fromFields(split(8).mid(1));
        m_positionRead = true;
    } else if (is("SELECTION_EXPENSES")) {
        d.Selection_Expenses = split(kStates).mid(1);
    } else if (is("SELECTION_INCOME")) {
        d.Selection_Income = split(kStates).mid(1);
    } else if (is("SELECTION_BANK")) {
        d.Selection_BankAccount = split(kStates).mid(1);
    } else if (is("SELECTION_YRSUM")) {
        const QStringList fields = split(3);
        need(fields, 2, "the line needs two view states");
        d.Selection_YrSum = {fields.at(1), fields.at(2)};
    } else if (is("SELECTION_AUTO")) {
        const QStringList fields = split(2);
        need(fields, 1, "the line needs a view state");
        d.Selection_AutoItems = fields.at(1);
    } else if (is("WINDOWSIZE")) {
        const QStringList fields = split(5);
        need(fields, 4, "the line needs height, width, left and top");
        d.WindowSize = {NumberText::toWhole(fields.at(1)), NumberText::toWhole(fields.at(2)),
                        NumberText::toWhole(fields.at(3)), NumberText::toWhole(fields.at(4))};
    } else if (is("EXPENSESCOL")) {
        readRegisterWidths(d.ExpensesLayout, split(kRegisterWidths), 0);
        m_widthsRead.append(0);
    } else if (is("INCOMECOL")) {
        readRegisterWidths(d.IncomeLayout, split(kRegisterWidths), 1);
        m_widthsRead.append(1);
    } else if (is("BANKACCOUNTCOL")) {
        readRegisterWidths(d.BankAccountLayout, split(kRegisterWidths), 2);
        m_widthsRead.append(2);
    } else if (is("YRSUMMARYCOL")) {
        const QStringList fields = split(14);
        need(fields, 13, "the line needs 13 column widths");
        readWidths(d.YearlySummaryLayout, fields, 13);
        m_widthsRead.append(4);
    } else if (is("AUTOITEMSCOL")) {
        const QStringList fields = split(9);
        need(fields, 8, "the line needs 8 column widths");
        readWidths(d.AutoItemsLayout, fields, 8);
        m_widthsRead.append(5);
    } else if (is("GRIDCOLSORT")) {
        const QStringList fields = split(5);
        need(fields, 4, "the line needs four sort columns");
        GridLayout *const sorted[] = {&d.ExpensesLayout, &d.IncomeLayout, &d.BankAccountLayout,
                                      &d.AutoItemsLayout};
        for (int n = 0; n < 4; ++n) {
            if (!fields.at(n + 1).isEmpty())
                sorted[n]->sortColumn = NumberText::toWhole(fields.at(n + 1));
        }
    } else if (is("EXPENSES_ROWHEIGHT")) {
        readFlags(flags(10), d.ExpensesLayout, 10);
    } else if (is("INCOME_ROWHEIGHT")) {
        readFlags(flags(10), d.IncomeLayout, 10);
    } else if (is("BANKACCOUNT_ROWHEIGHT")) {
        readFlags(flags(10), d.BankAccountLayout, 10);
    } else if (is("YRSUM_ROWHEIGHT")) {
        readFlags(flags(13), d.YearlySummaryLayout, 13);
    } else if (is("AUTOITEMS_ROWHEIGHT")) {
        readFlags(flags(8), d.AutoItemsLayout, 8);
    } else if (is("OPTIONALITEMS")) {
        const QStringList fields = split(3);
        need(fields, 2, "the line needs two settings");
        d.OptionalItems_Expenses = CommonHelpers::StrBool(fields.at(1));
        d.OptionalItems_Income = CommonHelpers::StrBool(fields.at(2));
    } else if (is("GRAPH_SETTINGS")) {
        d.Graph_Sett = StringUtils::SplitQuoted(line.toString(), QStringLiteral(","), true);
    } else if (is("PGSET") || is("PGSET_GRAPH") || is("PGSET_YRSUM") || is("PGSET_AUTOITEM")) {
        QByteArray &setup = is("PGSET") ? d.pageSetupSettings
            : is("PGSET_GRAPH")         ? d.pageSetupSettings_Graph
            : is("PGSET_YRSUM")         ? d.pageSetupSettings_YrSum
                                        : d.pageSetupSettings_AutoItem;
        setup = QByteArray::fromBase64(split(2).value(1).toLatin1());
    } else if (is("TAXRATE")) {
        d.TaxRate = NumberText::toDouble(split(2).value(1));
    } else {
        return false;
    }
    return true;
}

QList<int> ViewLinesReader::widthsUnread() const
{
    QList<int> unread;
    for (const int list : {0, 1, 2, 4, 5}) {
        if (!m_widthsRead.contains(list))
            unread.append(list);
    }
    return unread;
}
