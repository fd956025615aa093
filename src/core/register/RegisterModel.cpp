#include "core/register/RegisterModel.h"

#include "core/app/ReportFailures.h"
#include "core/document/Document.h"
#include "core/register/RegisterColumns.h"
#include "core/register/RegisterRowWriter.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <stdexcept>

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
}

void RegisterModel::UpdateColsAndHeaders_FundbookGrid(ListKind list)
{
    reportFailures(QStringLiteral("UpdateColsAndHeaders_FundbookGrid Method"), 1, [&] {
        m_list = list;
        RegisterColumns::UpdateColsAndHeaders_FundbookGrid(*this, list, m_doc, m_look,
                                                           m_currency.CurrencySymbol());
    });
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
            const QList<qsizetype> indexes = list->monthIndexes(year, month);
            QList<GridRow> rows;
            rows.reserve(indexes.size());
            QDate previous;
            for (const qsizetype i : indexes) {
                const EntryRecord &entry = list->at(i);
                rows.append(m_writer->AddDataToTable_Populate(entry, previous, i, m_list, Cols()));
                previous = entry.date;
            }
            setRows(std::move(rows));
            if (viewState)
                SetSelectedRowIDs(*viewState, QStringLiteral(";"));
        }
        UpdateGridSort();
        ResizeRows();
    });
    if (!wasLocked)
        setLockDrawing(false);
}

void RegisterModel::UpdateGridSort()
{
    reportFailures(QStringLiteral("UpdateGridSort Method"), 1,
                   [&] { sortByStored(m_doc.layout(m_list).sortColumn); });
}

const EntryRecord *RegisterModel::entryOfRow(int row) const
{
    const EntryList *list = entries();
    if (!list || row < 1 || row > Rows())
        return nullptr;
    const qint64 tag = this->row(row).tag;
    return tag >= 0 && tag < list->size() ? &list->at(tag) : nullptr;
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
            const EntryRecord *entry = entryOfRow(row);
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
