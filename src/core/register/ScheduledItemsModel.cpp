/*
 * Rebuilds the scheduled-items grid from the document in one pass, then sorts, refits and restores
 * the selection. The constructor prepares columns and widths but adds no rows; they come with a
 * change notice naming scheduled items or a direct call of AddDataToTable.
 */
#include "core/register/ScheduledItemsModel.h"

#include "core/controls/ColumnWidths.h"
#include "core/controls/RegisterColumns.h"
#include "core/document/Document.h"
#include "core/document/ScheduledEntry.h"
#include "core/platform/ReportFailures.h"

ScheduledItemsModel::ScheduledItemsModel(const Document &doc, const CurrencyFormatter &currency,
                                         QObject *parent)
    : GridModel(8, parent), m_doc(doc), m_currency(currency)
{
    HeaderOptionClick_ColumnResize = true;
    HeaderCommandClick_RowResize = true;
    HeaderClick_Sort = true;
    locale = currency.locale();
    RegisterColumns::setUpScheduledGrid(*this, currency.CurrencySymbol());
    ColumnWidths::applyLayout(*this, doc.AutoItemsLayout);
    // Passing this as context ends the connection with the grid. The layout is applied first, so a
    // refill from the same notice already works on the loaded widths.
    connect(&doc, &Document::changed, this, [this](const DocumentChange &change) {
        // A document set up or loaded brings its own widths and fitted columns.
        if (change == DocumentChange::everything())
            ColumnWidths::applyLayout(*this, m_doc.AutoItemsLayout);
        if (change.parts & DocumentChange::ScheduledItems)
            AddDataToTable();
    });
}

void ScheduledItemsModel::AddDataToTable()
{
    // Remembers a lock the caller already holds, so that the end of this fill does not release it.
    const bool wasLocked = LockDrawing();
    setLockDrawing(true);
    reportFailures(QStringLiteral("AddDataToTable Method"), 1, [&] {
        QList<GridRow> rows;
        rows.reserve(m_doc.ArrAutoItems.size());
        for (qsizetype i = 0; i < m_doc.ArrAutoItems.size(); ++i) {
            ScheduledEntry item(m_doc.ArrAutoItems.at(i).split());
            const bool carriedForward = item.FrequencyIndex == 2 || item.FrequencyIndex == 3;
            GridRow row;
            // Set before sorting, so the tag still names the item in ArrAutoItems wherever its row
            // ends up.
            row.tag = i;
            // The order here is the column order, one text for each of the eight columns given to
            // GridModel.
            const QStringList texts {
                item.Name,
                item.CreateDetails(),
                item.Type,
                item.Category,
                carriedForward ? QString() : m_currency.Format(item.Amount),
                carriedForward || item.Tax.value() == 0 ? QString() : m_currency.Format(item.Tax),
                item.Payment,
                item.Group};
            row.cells.resize(texts.size());
            for (qsizetype c = 0; c < texts.size(); ++c)
                row.cells[c].text = texts.at(c);
            rows.append(std::move(row));
        }
        setRows(std::move(rows));
        UpdateGridSort();
        ResizeRows();
        // Comes after the new rows are in, since the stored selection has to be applied to them.
        SetSelectedRowIDs(m_doc.Selection_AutoItems, QStringLiteral(";"));
    });
    // Kept outside the guarded steps, so one that stops partway does not take the unlock with it.
    if (!wasLocked)
        setLockDrawing(false);
}

void ScheduledItemsModel::UpdateGridSort()
{
    reportFailures(QStringLiteral("UpdateGridSort Method"), 1,
                   [&] { sortByStored(m_doc.AutoItemsLayout.sortColumn); });
}
