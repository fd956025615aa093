#pragma once

#include <QString>

#include <array>
#include <optional>

// One transaction as a statement reader makes it, before RawRows keeps it and
// the front end turns it into import lines. Cells: 0 category, 1 date text,
// 2 item (quoted when it holds a comma), 3 amount, 4 memo, 5 list tag
// ("EXP"/"INC"), 6 tax as a delimited file writes it.
struct RawRow
{
    static constexpr int kCells = 7;
    static constexpr int kAmountCell = 3;

    std::array<QString, kCells> cells;
    qsizetype position = 0; // as ImportRefusal::position
    // The amount in ten-thousandths, when the reader read it: the amount cell
    // is then left empty and reads as its plain text (formatTenThousandths).
    std::optional<qint64> amount;

    const QString &at(int column) const { return cells[std::size_t(column)]; }
    QString &operator[](int column) { return cells[std::size_t(column)]; }
};
Q_DECLARE_TYPEINFO(RawRow, Q_RELOCATABLE_TYPE);
