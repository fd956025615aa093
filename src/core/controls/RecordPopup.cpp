/*
 * Turns comma-separated records into popup rows and picks the selected row by its text. populate
 * rebuilds the rows in display order and notes the selection as it appends; selectItem searches
 * rows that are already there. Both compare through sameText and change only the PopupRows handed
 * in.
 */
#include "core/controls/RecordPopup.h"

#include <stdexcept>

namespace RecordPopup {

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString field(const QString &record, int n)
{
    if (n < 1)
        return QString();
    // Empty fields count: "a,,c" splits into three, so field 2 is "" and field 3 is "c".
    const QStringList fields = record.split(u',');
    return n <= fields.size() ? fields.at(n - 1) : QString();
}

void populate(PopupRows &popup, const Fill &fill)
{
    popup.rows.clear();
    popup.chosen = -1;

    if (!fill.topItems.isEmpty()) {
        popup.rows += fill.topItems;
        // Counts the raw items, before start and filter are applied.
        if (fill.items.size() - 1 > 0)
            popup.rows.append(PopupRows::separator());
    }
    if (fill.start < 0)
        throw std::out_of_range("the first record index is below 0");
    for (qsizetype i = fill.start; i < fill.items.size(); ++i) {
        const QString &record = fill.items.at(i);
        if (!fill.filter.isEmpty() && !sameText(field(record, fill.filterField), fill.filter))
            continue;
        const QString text = field(record, fill.displayField);
        popup.rows.append(text);
        // count() - 1 is the row just appended, so the index includes top rows and separator; a
        // later match overwrites an earlier one.
        if (!fill.selected.isEmpty() && sameText(text, fill.selected))
            popup.chosen = popup.count() - 1;
    }
    if (!fill.bottomItems.isEmpty()) {
        if (popup.count() > 0)
            popup.rows.append(PopupRows::separator());
        popup.rows += fill.bottomItems;
    }
}

void selectItem(PopupRows &popup, const QString &text, int from, int to, int defaultRow)
{
    if (popup.count() > 0) {
        for (int i = from; i <= to; ++i) {
            // Checked as each row is reached: with 3 rows and a search of 0 to 5, a match in row 1
            // returns, while no match throws at row 3.
            if (i < 0 || i >= popup.count())
                throw std::out_of_range("a searched row lies outside the popup's rows");
            const QString &row = popup.rows.at(i);
            if (row != PopupRows::separator() && sameText(row, text)) {
                popup.chosen = i;
                return;
            }
        }
    }
    if (defaultRow < -1 || defaultRow >= popup.count())
        throw std::out_of_range("the default row lies outside the popup's rows");
    popup.chosen = defaultRow;
}

} // namespace RecordPopup
