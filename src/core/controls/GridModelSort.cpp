/*
 * Sorts the grid's rows by a column and keeps selection and header in step. Sort picks the key
 * column, has comparison read that column's values once into a list, and obtains an order in which
 * entry i is the old place of the row that goes to place i. The rows then move inside a layout
 * change. SortedBackwardsFlag gives the direction and must be set before Sort is called.
 */
#include "core/controls/GridModel.h"

#include "core/base/DateTextReader.h"
#include "core/controls/GridSortKeys.h"

#include <QCollator>
#include <QDate>

#include <utility>

namespace {

template<typename T> int sign(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Whether a new order leaves every row where it is.
bool keepsPlaces(const QList<int> &order)
{
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order.at(i) != i)
            return false;
    }
    return true;
}

} // namespace

// The returned function takes two row places from 0 and gives -1, 0 or 1. It holds its own copy of
// the values, so it stays usable after this method ends and parses no text while sorting. The
// places refer to the row order at the time of this call.
std::function<int(int, int)> GridModel::comparison(int key) const
{
    const GridColumn &keyColumn = column(key);
    const int n = Rows();
    switch (keyColumn.sortType) {
    case 2: {
        // Money in fixed point, so no two amounts that differ compare equal.
        std::optional<QList<qint64>> known = sortValues(key);
        QList<GridSortKeys::Amount> values;
        values.reserve(n);
        // Ready values count only if there is one for each row; otherwise the amounts are read
        // from the cells' text.
        if (known && known->size() == n) {
            for (const qint64 value : *known)
                values.append(value);
        } else {
            const QString symbol = keyColumn.sortPrefixToRemove.isEmpty()
                ? locale.currencySymbol()
                : keyColumn.sortPrefixToRemove;
            const GridSortKeys::NumberForm form(locale);
            for (int r = 0; r < n; ++r)
                values.append(GridSortKeys::amountOf(CellText(key, r + 1), form, symbol));
        }
        return [values](int a, int b) {
            return sign(values.at(a), values.at(b));
        };
    }
    case 1:
    case 5: {
        QList<double> values(n);
        for (int r = 0; r < n; ++r) {
            // Type 5 sorts by the row's tag and ignores the cell's text.
            values[r] = keyColumn.sortType == 5
                ? double(m_rows.at(r).tag)
                : GridSortKeys::numberOf(CellText(key, r + 1), locale);
        }
        return [values](int a, int b) {
            return sign(values.at(a), values.at(b));
        };
    }
    case 4: {
        QList<QDate> dates(n);
        for (int r = 0; r < n; ++r)
            DateTextReader::ParseDate_Fix(CellText(key, r + 1), dates[r]);
        return [dates](int a, int b) {
            const QDate &x = dates.at(a);
            const QDate &y = dates.at(b);
            // A cell that is no date is equal to every other cell.
            return x.isValid() && y.isValid() ? sign(x.toJulianDay(), y.toJulianDay()) : 0;
        };
    }
    // Types without a case of their own compare as text by the locale's rules. The collation keys
    // are built once per row, which spares collating the strings again at each comparison.
    default: {
        QCollator collator(locale);
        QList<QCollatorSortKey> keys;
        keys.reserve(n);
        for (int r = 0; r < n; ++r)
            keys.append(collator.sortKey(CellText(key, r + 1)));
        return [keys](int a, int b) {
            const int result = keys.at(a).compare(keys.at(b));
            return result < 0 ? -1 : (result > 0 ? 1 : 0);
        };
    }
    }
}

// No ready values here, which sends comparison to the text of the cells.
std::optional<QList<qint64>> GridModel::sortValues(int) const
{
    return std::nullopt;
}

void GridModel::Sort(int sortColumn)
{
    guarded("Sort method in CStyleGridExtras class", [&] {
        if (m_rows.isEmpty())
            return;
        const GridColumn &asked = column(sortColumn);
        // The redirection is followed once: if the other column has type 3 as well, comparison
        // treats it as text.
        const int key = asked.sortType == 3 ? asked.sortByOtherColumn : sortColumn;
        const auto compare = comparison(key);
        m_sortIndicatorColumn = sortColumn;
        const bool wasLocked = m_lockDrawing;
        setLockDrawing(true);
        m_iColumn = key;
        const QList<int> order = GridSortKeys::order(Rows(), SortedBackwardsFlag, compare);
        // Rows move as a layout change, so the selection and every other
        // persistent index follow their rows; rows already in order move
        // nothing and the view lays out and draws nothing again.
        if (!keepsPlaces(order)) {
            emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
            QList<int> newPlace(order.size());
            QList<GridRow> sorted;
            sorted.reserve(order.size());
            for (int i = 0; i < order.size(); ++i) {
                // newPlace is the reverse of order. For order {2, 0, 1} it becomes {1, 2, 0}: the
                // row from place 2 goes first, and an index on old row 0 moves to row 1. Each
                // place must occur once in order, since its row is moved out here.
                newPlace[order.at(i)] = i;
                sorted.append(std::move(m_rows[order.at(i)]));
            }
            m_rows = std::move(sorted);
            const QModelIndexList from = persistentIndexList();
            QModelIndexList to;
            to.reserve(from.size());
            for (const QModelIndex &old : from)
                to.append(index(newPlace.at(old.row()), old.column()));
            // The indexes have to be remapped before layoutChanged, when views start to use them
            // again.
            changePersistentIndexList(from, to);
            emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        }
        const std::tuple shownOrder {m_cols, sortColumn, SortedBackwardsFlag};
        // The header is announced again when the column count, sorted column or direction differs
        // from the last announcement, so repeating the same sort leaves it alone.
        if (m_cols > 0 && shownOrder != m_orderAnnounced) {
            m_orderAnnounced = shownOrder;
            emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
        }

        if (!wasLocked)
            setLockDrawing(false);
        // During the sort m_iColumn held the key column; afterwards it names the column asked for,
        // which headerClicked and cornerClicked sort again.
        m_iColumn = sortColumn;
    });
}

// The sign carries the direction and the size the column: -3 sorts column 3 backwards.
void GridModel::sortByStored(int stored)
{
    SortedBackwardsFlag = stored < 0;
    Sort(qAbs(stored));
}
