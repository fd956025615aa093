#pragma once

#include "core/base/PopupRows.h"

#include <QString>
#include <QStringList>

// One filter popup of the graph tab without its widget: the rows (a separator
// is a row), a tag per row, the chosen row and whether the user may choose.
// The window shows it and writes the user's choice back into rows.chosen.
struct GraphPopup
{
    PopupRows rows;
    QStringList tags; // one per row, "" where none was set
    bool enabled = true;

    int count() const { return rows.count(); }
    QString text() const { return rows.text(); }
    // The chosen row's tag, "" when none is chosen.
    QString tag() const;

    void DeleteAllRows();
    void AddRow(const QString &text, const QString &tag = QString());
    void AddSeparator();
    // Empties the popup; top rows (and a separator after them when items has
    // two or more), then every item, choosing the item equal to selected
    // (letter case ignored; the last such row when several are); nothing is
    // chosen when none is.
    void Populate(const QStringList &items, const QStringList &top, const QString &selected);
    // Chooses the first row from `from` on whose text equals text (letter
    // case ignored), else row defaultRow (-1: none; a row the popup does not
    // have: none).
    static void SelectItem(PopupRows &popup, const QString &text, int from, int defaultRow);
    void SelectItem(const QString &text, int from, int defaultRow)
    {
        SelectItem(rows, text, from, defaultRow);
    }
    bool operator==(const GraphPopup &) const = default;
};
