/*
 * Holds one month of one entry list as grid rows and keeps them in step with the document.
 * AddDataToTable notes which entries the month has, and writeRow later builds a row's cells from
 * the entry its tag leads to. The document's changed signal reaches documentChanged, which refills
 * the rows or only lets them follow entries that moved. m_list is the list the columns are set for
 * and m_filledList the one the rows came from; they differ between a change of columns and the
 * next fill. Refills and column changes run with drawing locked.
 */
#include "core/register/RegisterModel.h"

#include "core/controls/RegisterColumns.h"
#include "core/document/DateLookups.h"
#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/register/RegisterRowWriter.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <stdexcept>

RegisterModel::RegisterModel(const Document &doc, const RegisterLook &look,
                             const CurrencyFormatter &currency, QObject *parent)
    : GridModel(10, parent), m_doc(doc), m_look(look),
      m_writer(std::make_unique<RegisterRowWriter>(look, currency)), m_currency(currency)
{
    HeaderOptionClick_ColumnResize = true;
    HeaderCommandClick_RowResize = true;
    HeaderClick_Sort = true;
    locale = currency.locale();
    defaultFont = look.gridFont();
    RegisterColumns::setUpRegisterGrid(*this, currency.CurrencySymbol());
    RegisterColumns::UpdateGridHeaderStyle(*this, look);
    // Connected last, so that no document change arrives before the columns and their headers are
    // set up.
    connect(&doc, &Document::changed, this, &RegisterModel::documentChanged);
}

// Defined here, where RegisterRowWriter is a complete type, as destroying m_writer requires.
RegisterModel::~RegisterModel() = default;

// The writer was built from the old look and has to be replaced with it. Columns keep their fonts
// until UpdateColsAndHeaders_FundbookGrid runs, and no refill is started here.
void RegisterModel::setLook(const RegisterLook &look)
{
    m_look = look;
    m_writer = std::make_unique<RegisterRowWriter>(look, m_currency);
}

void RegisterModel::UpdateColsAndHeaders_FundbookGrid(ListKind list)
{
    // The selection changes with the columns: no act of the user's, so no
    // view state is stored meanwhile.
    const bool wasLocked = LockDrawing();
    setLockDrawing(true);
    reportFailures(QStringLiteral("UpdateColsAndHeaders_FundbookGrid Method"), 1, [&] {
        // Only m_list changes. The rows still belong to m_filledList and are read from there until
        // AddDataToTable runs.
        m_list = list;
        RegisterColumns::UpdateColsAndHeaders_FundbookGrid(*this, list, m_doc, m_look,
                                                           m_currency.CurrencySymbol());
    });
    // Calls can be nested, so only the one that set the lock releases it. It comes after
    // reportFailures, so a reported failure does not leave the grid locked.
    if (!wasLocked)
        setLockDrawing(false);
}

namespace {

const EntryList *listOf(const Document &doc, ListKind list)
{
    switch (list) {
    case ListKind::Expenses:
        return &doc.ArrExpenses;
    case ListKind::Income:
        return &doc.ArrIncome;
    case ListKind::BankAccounts:
        return &doc.ArrBank;
    case ListKind::ScheduledItems:
        break;
    }
    return nullptr;
}

} // namespace

const EntryList *RegisterModel::entries() const
{
    return listOf(m_doc, m_list);
}

// Whatever reads the present rows through m_pending must use this list. With entries() it would
// apply their indexes to another list once the columns have changed but the rows have not.
const EntryList *RegisterModel::filledList() const
{
    return listOf(m_doc, m_filledList);
}

void RegisterModel::documentChanged(const DocumentChange &change)
{
    // A change that names no list concerns all of them and goes on.
    if (change.list && *change.list != m_list)
        return;
    if (change.parts & DocumentChange::Layout)
        UpdateColsAndHeaders_FundbookGrid(m_list);
    // An empty set of months means that any month may have changed.
    const bool monthChanged =
        change.months.isEmpty() || change.months.contains(DocumentChange::Month {m_year, m_month});
    // The columns are already up to date at this point, so the refill writes rows for the new
    // layout. In the other branch, an entry removed from January lowers the indexes of March's
    // entries by one; the rows on screen need only their new indexes.
    if ((change.parts & (DocumentChange::Entries | DocumentChange::Layout)) && monthChanged) {
        AddDataToTable(m_month, m_year);
    } else if ((change.parts & DocumentChange::Entries) && m_filledList == m_list) {
        // The month's entries stay as they were, but a change elsewhere in
        // the list may have moved them: the rows follow their entries. When
        // the month holds another number of entries, the change touched it
        // after all, and only a refill shows it.
        if (const EntryList *list = entries();
            list && !m_pending.follow(*this, list->monthIndexes(m_year, m_month)))
            AddDataToTable(m_month, m_year);
    }
}

void RegisterModel::AddDataToTable(int month, int year, const std::optional<QString> &viewState)
{
    const bool wasLocked = LockDrawing();
    setLockDrawing(true);
    reportFailures(QStringLiteral("AddDataToTable Method"), 1, [&] {
        m_month = month;
        m_year = year;
        // For the scheduled items there is no entry list, so the rows and m_filledList stay as
        // they were.
        if (const EntryList *list = entries()) {
            // Set before the fill, so that a row asked for from then on is read from the list its
            // index belongs to.
            m_filledList = m_list;
            m_pending.fill(*this, list->monthIndexes(year, month));
            if (viewState)
                SetSelectedRowIDs(*viewState, QStringLiteral(";"));
        }
        UpdateGridSort();
        ResizeRows();
    });
    if (!wasLocked)
        setLockDrawing(false);
}

void RegisterModel::writeRow(GridRow &row) const
{
    const EntryList *list = filledList();
    const std::optional<MonthRows::Source> source = m_pending.sourceOf(row.tag);
    // An index past the end can remain when the list has shrunk since the fill. The row is then
    // left as it is.
    if (!list || !source || source->index >= list->size())
        return;
    const EntryView entry = list->view(source->index);
    // The row above in list order hides a date of the same day.
    const QDate previous = source->previous ? list->view(*source->previous).date() : QDate();
    // The writer returns a whole new row, which would lose the height already given to this one.
    const int height = row.height;
    row = m_writer->AddDataToTable_Populate(entry, previous, row.tag, m_filledList, Cols());
    row.height = height;
}

// Gives the sort the numbers of the amount or tax column directly from the entries, so it does not
// depend on formatted cell text. The first value belongs to row 1. Other columns give nothing.
std::optional<QList<qint64>> RegisterModel::sortValues(int column) const
{
    const std::optional<RegisterRowWriter::Cell> cell =
        RegisterRowWriter::cellOf(m_filledList, column);
    const bool amount = cell == RegisterRowWriter::Cell::Amount;
    const EntryList *list = filledList();
    if (list == nullptr || (!amount && cell != RegisterRowWriter::Cell::Tax))
        return std::nullopt;
    QList<qint64> values;
    values.reserve(Rows());
    for (int r = 1; r <= Rows(); ++r) {
        const std::optional<MonthRows::Source> source = m_pending.sourceOf(rowTag(r));
        // One row without an entry voids the whole result, because a skipped value would shift all
        // later ones to the wrong rows.
        if (!source || source->index >= list->size())
            return std::nullopt;
        const EntryView entry = list->view(source->index);
        values.append(amount ? entry.amountValue() : entry.taxValue());
    }
    return values;
}

void RegisterModel::UpdateGridSort()
{
    reportFailures(QStringLiteral("UpdateGridSort Method"), 1,
                   [&] { sortByStored(m_doc.layout(m_list).sortColumn); });
}

// Rows count from 1, tags from 0. The result is a copy, so it stays valid when the list changes
// afterwards.
std::optional<EntryRecord> RegisterModel::entryOfRow(int row) const
{
    const EntryList *list = entries();
    if (!list || row < 1 || row > Rows())
        return std::nullopt;
    const qint64 tag = this->row(row).tag;
    if (tag < 0 || tag >= list->size())
        return std::nullopt;
    return list->at(tag);
}

// Gives the row an entry of this date would take. With tags 4, 7, 9 and a place of 8 in the list,
// two rows come before it and the answer is 3. An empty month gives 1.
std::optional<int> RegisterModel::rowOfEntryDated(const QDate &date) const
{
    const EntryList *list = filledList();
    if (list == nullptr)
        return std::nullopt;
    // Added after the entries of its day, as the document adds it.
    const qsizetype located = DateLookups::LocateDate(date, *list, QDate::currentDate());
    // A negative place means the entry goes to the end of the list, after every row.
    const qint64 at = located < 0 ? list->size() : located;
    int before = 0;
    for (int r = 1; r <= Rows(); ++r) {
        const qint64 tag = rowTag(r);
        // Tags must rise from row to row. Where the grid is sorted otherwise, list order does not
        // tell the row, so there is no answer.
        if (r > 1 && tag <= rowTag(r - 1))
            return std::nullopt;
        if (tag < at)
            ++before;
    }
    return before + 1;
}

void RegisterModel::SelectEntry(int month, int year, int row)
{
    reportFailures(QStringLiteral("SelectEntry Method"), 1, [&] {
        // -1 for month or year keeps the month shown. A refill has to come before the selection,
        // as the row number refers to the new rows.
        if (month != -1 && year != -1 && (month != m_month || year != m_year))
            AddDataToTable(month, year);
        selectRow(row);
        emit revealRow(row);
    });
}

// Gives nothing while drawing is locked, when rows and selection may be halfway through a change.
// Without a selection the text is the number of rows, such as "1" or "12" and the word for items.
std::optional<QString> RegisterModel::SelectedItems() const
{
    if (LockDrawing())
        return std::nullopt;
    return reportFailures(QStringLiteral("SelectedItems Method"), 1, std::optional<QString>(), [&] {
        const QList<int> selected = selectedRows();
        const int rows = Rows();
        if (selected.isEmpty() || selected.first() > rows) {
            return std::optional<QString>(
                QString::number(rows) + QLatin1Char(' ')
                + (rows == 1 ? App_Locales::kLabelItem() : App_Locales::kLabelItems()));
        }
        qint64 total = 0;
        int counted = 0;
        for (const int row : selected) {
            // Selected rows come in ascending order, so the first one past the last row ends the
            // count: 5, 6 and 11 of 10 rows count as 2.
            if (row > rows)
                break;
            const auto entry = entryOfRow(row);
            // Throwing gives up the whole text, so a total that lacks an entry is not shown.
            if (!entry)
                throw std::out_of_range("a register row names no entry of its list");
            total += entry->amount.value();
            ++counted;
        }
        return std::optional<QString>(Locales::TextReplace(
            App_Locales::kLabelSelectionItems(), QString::number(counted), QString::number(rows),
            m_currency.Format(Money::fromValue(total))));
    });
}
