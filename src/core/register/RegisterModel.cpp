#include "core/register/RegisterModel.h"

#include "core/controls/RegisterColumns.h"
#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/register/RegisterRowWriter.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <stdexcept>
#include <utility>

RegisterModel::RegisterModel(const Document &doc, const RegisterLook &look,
                             const CurrencyFormatter &currency, QObject *parent)
    : CStyleGridExtras(10, parent), m_doc(doc), m_look(look),
      m_writer(std::make_unique<RegisterRowWriter>(look, currency)), m_currency(currency)
{
    HeaderOptionClick_ColumnResize = true;
    HeaderCommandClick_RowResize = true;
    HeaderClick_Sort = true;
    locale = currency.locale();
    defaultFont = look.gridFont();
    RegisterColumns::setUpRegisterGrid(*this, currency.CurrencySymbol());
    RegisterColumns::UpdateGridHeaderStyle(*this, look);
    connect(&doc, &Document::changed, this, &RegisterModel::documentChanged);
}

RegisterModel::~RegisterModel() = default;

void RegisterModel::setLook(const RegisterLook &look)
{
    m_look = look;
    m_writer = std::make_unique<RegisterRowWriter>(look, m_currency);
    m_filled.reset();
}

void RegisterModel::UpdateColsAndHeaders_FundbookGrid(ListKind list)
{
    // The selection changes with the columns: no act of the user's, so no
    // view state is stored meanwhile.
    const bool wasLocked = LockDrawing();
    setLockDrawing(true);
    reportFailures(QStringLiteral("UpdateColsAndHeaders_FundbookGrid Method"), 1, [&] {
        m_list = list;
        m_filled.reset();
        RegisterColumns::UpdateColsAndHeaders_FundbookGrid(*this, list, m_doc, m_look,
                                                           m_currency.CurrencySymbol());
    });
    if (!wasLocked)
        setLockDrawing(false);
}

const EntryList *RegisterModel::entries() const
{
    switch (m_list) {
    case ListKind::Expenses:
        return &m_doc.ArrExpenses;
    case ListKind::Income:
        return &m_doc.ArrIncome;
    case ListKind::BankAccounts:
        return &m_doc.ArrBank;
    case ListKind::ScheduledItems:
        break;
    }
    return nullptr;
}

void RegisterModel::documentChanged(const DocumentChange &change)
{
    if (change.list && *change.list != m_list)
        return;
    if (change.parts & DocumentChange::Layout)
        UpdateColsAndHeaders_FundbookGrid(m_list);
    const bool monthChanged =
        change.months.isEmpty() || change.months.contains(DocumentChange::Month {m_year, m_month});
    if ((change.parts & (DocumentChange::Entries | DocumentChange::Layout)) && monthChanged)
        AddDataToTable(m_month, m_year);
}

void RegisterModel::AddDataToTable(int month, int year, const std::optional<QString> &viewState)
{
    const bool wasLocked = LockDrawing();
    setLockDrawing(true);
    reportFailures(QStringLiteral("AddDataToTable Method"), 1, [&] {
        m_month = month;
        m_year = year;
        if (const EntryList *list = entries()) {
            setRows(monthRows(*list, list->monthIndexes(year, month)));
            if (viewState)
                SetSelectedRowIDs(*viewState, QStringLiteral(";"));
        }
        UpdateGridSort();
        ResizeRows();
    });
    if (!wasLocked)
        setLockDrawing(false);
}

QList<GridRow> RegisterModel::monthRows(const EntryList &list, const QList<qsizetype> &indexes)
{
    std::optional<Filled> before = std::exchange(m_filled, std::nullopt);
    if (before
        && (before->list != m_list || before->month != m_month || before->year != m_year
            || before->columns != Cols()))
        before.reset();
    const qsizetype count = indexes.size();
    const qsizetype old = before ? before->entries.size() : 0;
    Filled filled {m_list, m_month, m_year, Cols(), {}, {}};
    filled.entries.reserve(count);
    for (const qsizetype i : indexes)
        filled.entries.append(Shown::of(list.view(i)));
    // The unchanged entries at the start and at the end of the month.
    qsizetype same = 0;
    while (same < qMin(count, old) && before->entries.at(same) == filled.entries.at(same))
        ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < qMin(count, old) - same
           && before->entries.at(old - 1 - sameAtEnd) == filled.entries.at(count - 1 - sameAtEnd))
        ++sameAtEnd;

    filled.rows.reserve(count);
    QDate previous;
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype i = indexes.at(k);
        const EntryView entry = list.view(i);
        // The first row after a change may show or hide its date anew.
        const qsizetype fromEnd = count - k;
        if (k < same || fromEnd < sameAtEnd) {
            GridRow row = before->rows.at(k < same ? k : old - fromEnd);
            row.tag = i;
            filled.rows.append(std::move(row));
        } else {
            filled.rows.append(
                m_writer->AddDataToTable_Populate(entry, previous, i, m_list, Cols()));
        }
        previous = entry.date();
    }
    QList<GridRow> rows = filled.rows;
    m_filled = std::move(filled);
    return rows;
}

void RegisterModel::UpdateGridSort()
{
    reportFailures(QStringLiteral("UpdateGridSort Method"), 1,
                   [&] { sortByStored(m_doc.layout(m_list).sortColumn); });
}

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

void RegisterModel::SelectEntry(int month, int year, int row)
{
    reportFailures(QStringLiteral("SelectEntry Method"), 1, [&] {
        if (month != -1 && year != -1 && (month != m_month || year != m_year))
            AddDataToTable(month, year);
        selectRow(row);
        emit revealRow(row);
    });
}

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
            if (row > rows)
                break;
            const auto entry = entryOfRow(row);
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
