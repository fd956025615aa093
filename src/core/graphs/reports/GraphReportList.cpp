/*
 * Holds folders and their rows in one flat list, where a folder's rows are those between it and
 * the next folder. Adding and removing rows shifts the selected index so that it stays on the same
 * row, and a change event is sent only after the list is up to date, so a handler can read it.
 */
#include "core/graphs/reports/GraphReportList.h"

void GraphReportList::changed(int selected)
{
    m_selected = selected;
    if (onChange)
        onChange();
}

void GraphReportList::setListIndex(int row)
{
    // The event is sent even when this row was selected already.
    changed(row >= 0 && row < ListCount() ? row : -1);
}

QString GraphReportList::Text() const
{
    return List(m_selected);
}

void GraphReportList::setText(const QString &text)
{
    if (m_selected >= 0)
        m_rows[m_selected].text = text;
}

QString GraphReportList::List(int row) const
{
    return row >= 0 && row < ListCount() ? m_rows.at(row).text : QString();
}

qint64 GraphReportList::CellTag(int row) const
{
    return row >= 0 && row < ListCount() ? m_rows.at(row).tag : -1;
}

void GraphReportList::setCellTag(int row, qint64 tag)
{
    if (row >= 0 && row < ListCount())
        m_rows[row].tag = tag;
}

bool GraphReportList::isFolder(int row) const
{
    return row >= 0 && row < ListCount() && m_rows.at(row).folder;
}

void GraphReportList::DeleteAllRows()
{
    const bool hadSelection = m_selected >= 0;
    m_rows.clear();
    m_selected = -1;
    if (hadSelection)
        changed(-1);
}

void GraphReportList::AddFolder(const QString &text)
{
    m_rows.append(Row {text, -1, true, false});
}

int GraphReportList::AddRow(const QString &text)
{
    const int at = m_insertAt >= 0 ? m_insertAt++ : ListCount();
    m_rows.insert(at, Row {text, -1, false, false});
    // With row 5 selected, a row inserted at 3 moves the selection to 6; no event is needed, as
    // the selected row is the same.
    if (m_selected >= at)
        ++m_selected;
    return at;
}

bool GraphReportList::removeRows(int first, int count)
{
    // Has to be worked out before the selection is changed below. Removing 2 rows at 3 clears a
    // selection of 3 or 4 and moves 5 to 3.
    const bool selectedGone = m_selected >= first && m_selected < first + count;
    m_rows.remove(first, count);
    if (selectedGone)
        m_selected = -1;
    else if (m_selected >= first + count)
        m_selected -= count;
    return selectedGone;
}

void GraphReportList::RemoveRow(int row)
{
    if (row < 0 || row >= ListCount())
        return;
    int count = 1;
    // A folder goes with its rows.
    if (m_rows.at(row).folder) {
        while (row + count < ListCount() && !m_rows.at(row + count).folder)
            ++count;
    }
    if (removeRows(row, count))
        changed(-1);
}

bool GraphReportList::Expanded(int row) const
{
    return isFolder(row) && m_rows.at(row).expanded;
}

void GraphReportList::setExpanded(int row, bool expanded)
{
    if (!isFolder(row) || m_rows.at(row).expanded == expanded)
        return;
    // Set before the event, so that expanding the same folder again from the handler does nothing.
    m_rows[row].expanded = expanded;
    if (!expanded) {
        int count = 0;
        while (row + 1 + count < ListCount() && !m_rows.at(row + 1 + count).folder)
            ++count;
        if (removeRows(row + 1, count))
            changed(-1);
        return;
    }
    // Rows added by the expand event go under this folder, also when the
    // event fails part way.
    struct Restore
    {
        int &at;
        const int before;
        ~Restore() { at = before; }
    } restore {m_insertAt, m_insertAt};
    // AddRow moves this on by one each time: under a folder at 2 the rows go to 3, 4, 5.
    m_insertAt = row + 1;
    if (onExpand)
        onExpand(row);
}
