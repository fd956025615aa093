/*
 * Fills the yearly-summary grid from the document's database and tracks whether its rows still
 * hold. A choice of year, group or payments arrives through UpdateYrSum or, ahead of showing,
 * through prepare; both pass through refill to fillRows, which queries the lines and turns them
 * into styled rows. Document changes that touch the summary set m_pending and are followed later
 * through m_refill. m_current says that the rows match the choice, the look and the data, so that
 * showing them again needs no new query.
 */
#include "core/yearsummary/YearSummaryModel.h"

#include "core/base/PopupRows.h"
#include "core/controls/ColumnWidths.h"
#include "core/controls/RegisterColumns.h"
#include "core/document/Document.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingQueries.h"
#include "core/platform/AfterPaints.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/yearsummary/YearSummaryLines.h"

#include <QHash>
#include <QScopeGuard>

#include <utility>

namespace {

constexpr int kColumns = 13;

// The name cell's look and the row's kind, by the first rule that holds.
struct NameStyle
{
    YearSummaryModel::RowKind kind = YearSummaryModel::RowKind::None;
    QColor color;
    bool bold = false;
};

// The test for the Totals group comes before the one for the payment view, so its lines keep their
// bold totals look among payments. A group's own total lines, with priorities 0 to 4, reach the
// default case.
NameStyle nameStyle(const YearSummaryLine &line, bool paymentView, const YearSummaryLook &look)
{
    using Kind = YearSummaryModel::RowKind;
    if (line.isTotalsGroup())
        return {Kind::None, look.CategoryTotalsColor, true};
    if (paymentView)
        return {Kind::Payment, look.PaymentColor};
    switch (line.priority) {
    case 10:
        return {Kind::Expenses, look.CategoryExpensesColor};
    case 11:
        return {Kind::Income, look.CategoryIncomeColor};
    case 12:
        return {Kind::Accounts, look.CategoryBankAccountsColor};
    default:
        return {Kind::Group, look.CategoryTotalsColor};
    }
}

// Total Balance is the fifth total line, Total Expenses the first.
constexpr int kTotalExpenses = 0;
constexpr int kTotalBalance = 4;

} // namespace

YearSummaryModel::YearSummaryModel(const Document &doc, const CurrencyFormatter &currency,
                                   QObject *parent)
    : GridModel(kColumns, parent), m_doc(doc), m_currency(currency)
{
    HeaderClick_Sort = false;
    HeaderOptionClick_ColumnResize = true;
    HeaderCommandClick_RowResize = true;
    locale = currency.locale();
    // Grid columns count from 1: column 1 holds the names and columns 2 to 13 the months.
    for (int c = 1; c <= kColumns; ++c) {
        GridColumn settings = column(c);
        settings.alignment = c == 1 ? 10 : -1;
        settings.headerAlignment = settings.alignment;
        settings.headerLeftIndent = c == 1 ? 2 : 0;
        settings.headerRightIndent = c == 1 ? 0 : 2;
        settings.sortType = c == 1 ? 0 : 2;
        settings.sortPrefixToRemove = currency.CurrencySymbol();
        setColumn(c, settings);
    }
    setLook(m_gridLook, m_look);
    applyLayout();
    connect(&doc, &Document::changed, this, &YearSummaryModel::documentChanged);
    m_refill = new AfterPaints([this] { refillPending(); }, this, AfterPaints::Then::OnceSettled);
    // Rows made are kept only while nothing else changed the grid.
    const auto changed = [this] {
        // Signals raised by fillRows itself are left out. Others, such as a changed column width,
        // make the next UpdateYrSum fill the rows anew.
        if (!m_refilling)
            m_current = false;
    };
    connect(this, &QAbstractItemModel::dataChanged, this, changed);
    connect(this, &QAbstractItemModel::headerDataChanged, this, changed);
    connect(this, &QAbstractItemModel::layoutChanged, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::columnsInserted, this, changed);
    connect(this, &QAbstractItemModel::columnsRemoved, this, changed);
    connect(this, &GridModel::columnWidthChanged, this, changed);
    connect(this, &GridModel::rowHeightChanged, this, changed);
}

void YearSummaryModel::setLook(const RegisterLook &grid, const YearSummaryLook &look)
{
    // The same look again changes nothing of the rows made.
    const bool current = m_current && grid == m_gridLook && look == m_look;
    m_gridLook = grid;
    m_look = look;
    defaultFont = grid.gridFont();
    RegisterColumns::UpdateGridHeaderStyle(*this, grid);
    // Restyling the header can raise signals that clear m_current, so the answer worked out
    // beforehand is put back; for a changed look that answer is false.
    m_current = current;
}

void YearSummaryModel::applyLayout()
{
    ColumnWidths::applyLayout(*this, m_doc.YearlySummaryLayout);
}

void YearSummaryModel::documentChanged(const DocumentChange &change)
{
    m_current = false;
    if (change == DocumentChange::everything())
        applyLayout();
    const DocumentChange::Parts summary =
        DocumentChange::YearlySummary | DocumentChange::Names | DocumentChange::FinancialYears;
    // Changes outside these parts mark the rows as outdated without scheduling a refill. While one
    // is pending, further changes share it.
    if (!(change.parts & summary) || m_pending)
        return;
    m_pending = true;
    // Rows prepared ahead and not shown yet are made anew when first shown.
    if (m_ahead)
        return;
    // The change is drawn where it was made before the summary follows it.
    m_refill->post();
}

void YearSummaryModel::refillPending()
{
    // UpdateYrSum or prepare may have filled the rows since the refill was posted; both clear
    // m_pending, which leaves nothing to do here.
    if (!m_pending)
        return;
    m_pending = false;
    // Follows new data only, so the document's stored selection is not applied again.
    refill(true, false);
}

void YearSummaryModel::UpdateYrSum(const Choice &choice)
{
    // Rows made for this choice with nothing changed since are what a refill would make.
    const bool current = m_current && choice == m_choice && !m_pending;
    // The test above must come first, because these lines overwrite the choice and the pending
    // mark it reads.
    m_ahead = false;
    m_choice = choice;
    m_pending = false;
    // The stored selection is applied even when the rows are kept.
    refill(!current, true);
}

void YearSummaryModel::prepare(const Choice &choice)
{
    m_choice = choice;
    m_pending = false;
    // While this is set, a document change sets m_pending but posts no refill; the next
    // UpdateYrSum sees the mark and makes the rows anew.
    m_ahead = true;
    refill(true, true);
}

void YearSummaryModel::refill(bool rows, bool viewState)
{
    // A caller may hold the drawing lock already, so the lock is released below only when it was
    // taken here.
    const bool wasLocked = LockDrawing();
    setLockDrawing(true);
    reportFailures(QStringLiteral("UpdateYrSum Method"), 1, [&] {
        if (rows) {
            // Cleared first, so that it stays false when fillRows does not run to its end and the
            // next UpdateYrSum tries again.
            m_current = false;
            fillRows();
            m_current = true;
        }
        // The document keeps two selections: index 0 for categories, index 1 for payments.
        if (viewState)
            SetSelectedRowIDs(m_doc.Selection_YrSum.value(m_choice.paymentView ? 1 : 0),
                              QStringLiteral(";"));
    });
    if (!wasLocked)
        setLockDrawing(false);
}

void YearSummaryModel::fillRows()
{
    m_refilling = true;
    // The guard clears the flag on every way out, exceptions included; left set, it would hide
    // later changes from m_current.
    const auto refilled = qScopeGuard([this] { m_refilling = false; });
    setDefaultRowHeight(RegisterColumns::CalcGridRowHeight(m_gridLook, textMeasure()));
    // i is the position in the financial year, not the calendar month. With years starting in
    // April, position 1 looks up calendar month 4 for the short name, and its header goes into
    // column 2.
    for (int i = 1; i <= 12; ++i) {
        GridColumn month = column(i + 1);
        month.header = m_look.YrSum_AbbreviateMonthLabels
            ? m_currency.locale().monthName(m_doc.MonthNumLookup.value(i), QLocale::ShortFormat)
            : m_doc.MonthList.value(i);
        setColumn(i + 1, month);
    }
    GridColumn names = column(1);
    names.header =
        m_choice.paymentView ? App_Locales::kLabelPayment() : App_Locales::kLabelCategory();
    setColumn(1, names);

    const QString totalsGroup = m_look.ShowMonthlyTotals ? TotalLabels::totalsGroup() : QString();
    const QString group = m_choice.paymentView ? QStringLiteral("Payment") : m_choice.group;
    std::optional<QList<YearSummaryLine>> lines;
    // Without a database, or when the query is refused, the loop below sees no lines and the grid
    // ends up empty.
    if (m_doc.db)
        lines = YearSummaryLines::lines(*m_doc.db, m_choice.year, group, totalsGroup);

    QFont bold = defaultFont;
    bold.setBold(true);
    const QColor red(255, 0, 0);
    QList<GridRow> rows;
    QHash<QString, qsizetype> totalExpenses; // group key -> its Total Expenses row
    for (const YearSummaryLine &line : lines.value_or(QList<YearSummaryLine>())) {
        GridRow row;
        row.cells.resize(kColumns);
        const NameStyle style = nameStyle(line, m_choice.paymentView, m_look);
        row.tag = qint64(style.kind);
        GridCell &name = row.cells[0];
        name.text = line.name;
        name.textColor = style.color;
        if (style.bold)
            name.font = bold;
        const bool totalLine = line.isTotalLine() && style.kind != RowKind::Payment;
        // rows.size() is the index this row gets when it is appended below. An index stays good
        // while the list grows, where a pointer to the row might not.
        if (totalLine && line.priority == kTotalExpenses)
            totalExpenses.insert(line.groupKey, rows.size());
        for (int m = 0; m < 12; ++m) {
            const SummaryTotal total = line.months[std::size_t(m)];
            GridCell &cell = row.cells[m + 1];
            if (total != 0)
                cell.text = m_currency.formatTotal(total);
            // Relies on the lines coming sorted by priority within a group: Total Expenses (0) is
            // already in rows when Total Balance (4) is reached. A negative balance at m = 2 turns
            // cell 3 red in both rows; a balance of zero or more leaves them alone.
            if (totalLine && line.priority == kTotalBalance && total < 0) {
                cell.textColor = red;
                const auto expenses = totalExpenses.constFind(line.groupKey);
                if (expenses != totalExpenses.cend())
                    rows[*expenses].cells[m + 1].textColor = red;
            }
        }
        rows.append(std::move(row));
    }
    setRows(std::move(rows));
    ResizeRows();
}

YearSummaryModel::RowKind YearSummaryModel::rowKind(int row) const
{
    // Rows count from 1, so 0 and anything past the last row have no kind.
    if (row < 1 || row > Rows())
        return RowKind::None;
    const qint64 tag = this->row(row).tag;
    // The tag is a plain number, so it is checked against the range of kinds before the cast;
    // anything outside reads as None.
    return tag >= 0 && tag <= qint64(RowKind::Payment) ? RowKind(tag) : RowKind::None;
}

QString YearSummaryModel::kindText(RowKind kind)
{
    switch (kind) {
    case RowKind::Group:
        return QStringLiteral("Group");
    case RowKind::Expenses:
        return QStringLiteral("Expenses");
    case RowKind::Income:
        return QStringLiteral("Income");
    case RowKind::Accounts:
        return QStringLiteral("Accounts");
    case RowKind::Payment:
        return QStringLiteral("Payment");
    case RowKind::None:
        break;
    }
    return QString();
}

void YearSummaryModel::UpdateGroupMenu(const Document &doc, PopupRows &groups)
{
    reportFailures(QStringLiteral("UpdateGroupMenu Method"), 1, [&] {
        // Read before the rows are replaced, so that the group shown can be looked up in the new
        // list.
        const QString shown = groups.text();
        groups.rows = doc.db ? WorkingQueries::listedGroups(*doc.db) : QStringList();
        groups.chosen = -1;
        // A group that is no longer listed gives way to the first one; an empty list leaves the
        // choice at -1.
        if (!groups.choose(shown) && groups.count() > 0)
            groups.chosen = 0;
    });
}
