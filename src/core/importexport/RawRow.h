#pragma once

#include <QString>

#include <array>

// One transaction as a statement reader found it, before the front end turns
// it into import lines. Cells: 0 category, 1 date text, 2 item (quoted when it
// holds a comma), 3 amount, 4 memo, 5 list tag ("EXP"/"INC"), 6 unused.
struct RawRow
{
    std::array<QString, 7> cells;
    qsizetype position = 0; // as ImportRefusal::position

    const QString &at(int column) const { return cells[std::size_t(column)]; }
    QString &operator[](int column) { return cells[std::size_t(column)]; }
};
Q_DECLARE_TYPEINFO(RawRow, Q_RELOCATABLE_TYPE);
