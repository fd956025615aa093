#pragma once

#include <QList>
#include <QString>

#include <functional>

// The graph tab's report list without its widget: one column used as a
// one-level tree of folder rows and the rows under them, a tag per row, and
// the selected row. Expanding a folder asks onExpand to add its rows (AddRow
// then puts them under that folder, in order); collapsing removes them. Every
// change of the selected row, also from code, calls onChange.
class GraphReportList
{
public:
    struct Row
    {
        QString text;
        qint64 tag = -1;
        bool folder = false;
        bool expanded = false; // folders only
        bool operator==(const Row &) const = default;
    };

    std::function<void(int row)> onExpand;
    std::function<void()> onChange;

    const QList<Row> &rows() const { return m_rows; }
    int ListCount() const { return int(m_rows.size()); }
    int ListIndex() const { return m_selected; }
    // Selects row (-1: none; a row the list does not have: none).
    void setListIndex(int row);
    // The selected row's text, "" without one; setting it renames that row.
    QString Text() const;
    void setText(const QString &text);
    QString List(int row) const;
    qint64 CellTag(int row) const;
    void setCellTag(int row, qint64 tag);
    bool isFolder(int row) const;

    void DeleteAllRows();
    void AddFolder(const QString &text);
    // A row at the end, or under the folder being expanded; its index.
    int AddRow(const QString &text);
    void RemoveRow(int row);
    bool Expanded(int row) const;
    void setExpanded(int row, bool expanded);

private:
    // Removes rows without a change event; true when the selected row went.
    bool removeRows(int first, int count);
    void changed(int selected);

    QList<Row> m_rows;
    int m_selected = -1;
    int m_insertAt = -1; // while a folder expands: where its next row goes
};
