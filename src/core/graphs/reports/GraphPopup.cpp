/*
 * Keeps the rows of a popup, their tags and the chosen row in step. Rows are added through one
 * method that appends to both lists, so a row's index is also its tag's.
 */
#include "core/graphs/reports/GraphPopup.h"

QString GraphPopup::tag() const
{
    return rows.chosen >= 0 ? tags.value(rows.chosen) : QString();
}

void GraphPopup::DeleteAllRows()
{
    rows.rows.clear();
    tags.clear();
    rows.chosen = -1;
}

void GraphPopup::AddRow(const QString &text, const QString &tag)
{
    rows.rows.append(text);
    tags.append(tag);
}

void GraphPopup::AddSeparator()
{
    AddRow(PopupRows::separator());
}

void GraphPopup::Populate(const QStringList &items, const QStringList &top, const QString &selected)
{
    DeleteAllRows();
    for (const QString &row : top)
        AddRow(row);
    if (!top.isEmpty() && items.size() >= 2)
        AddSeparator();
    for (const QString &item : items) {
        AddRow(item);
        // The row just added is the last one, so top rows and the separator are already counted in
        // its index.
        if (!selected.isEmpty() && item.compare(selected, Qt::CaseInsensitive) == 0)
            rows.chosen = count() - 1;
    }
}

void GraphPopup::SelectItem(PopupRows &popup, const QString &text, int from, int defaultRow)
{
    for (int i = std::max(from, 0); i < popup.count(); ++i) {
        if (popup.rows.at(i) != PopupRows::separator()
            && popup.rows.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            popup.chosen = i;
            return;
        }
    }
    // Reached only without a match; an earlier choice is not kept.
    popup.chosen = defaultRow >= 0 && defaultRow < popup.count() ? defaultRow : -1;
}
