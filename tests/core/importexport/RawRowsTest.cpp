/*
 * Fills a store of rows kept in blocks and reads it back by index, by iteration and by draining,
 * then checks copying, clearing and cells given as amounts. numbered() builds the rows from
 * cellText(), and expectCells() computes the same text again, so no second table of expected cells
 * is needed. Positions count from 1 and indices from 0, hence the i + 1 where both meet.
 */
#include "core/importexport/RawRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The cell of row i (from 1) and column c: naming both, or empty for every
// third, so that empty cells fall first, last and between full ones.
QString cellText(qsizetype i, int c)
{
    // Row 1 reads "1.0", "1.1", empty, "1.3"; row 3 begins with an empty cell.
    return (i + c) % 3 == 0 ? QString() : QString::number(i) + u'.' + QString::number(c);
}

RawRows numbered(qsizetype count)
{
    RawRows rows;
    for (qsizetype i = 1; i <= count; ++i) {
        RawRow row;
        row.position = i;
        for (int c = 0; c < RawRow::kCells; ++c)
            row[c] = cellText(i, c);
        rows.append(row);
    }
    return rows;
}

// Every cell of the row numbered i reads as it was given.
void expectCells(const RawRows::Row row, qsizetype i)
{
    for (int c = 0; c < RawRow::kCells; ++c)
        EXPECT_EQ(row.at(c), cellText(i, c)) << "row " << i << ", column " << c;
}

// Across several blocks, and on both sides of each boundary.
constexpr qsizetype kCount = 3 * RawRows::kBlockRows + 1;

TEST(RawRows, KeepsEveryRowInOrderAcrossBlocks)
{
    const RawRows rows = numbered(kCount);
    ASSERT_EQ(rows.size(), kCount);
    // The first row, the last of the first block, the first of the second and third, and index 3 *
    // kBlockRows, alone in a fourth block.
    for (const qsizetype i : {qsizetype(0), RawRows::kBlockRows - 1, RawRows::kBlockRows,
                              2 * RawRows::kBlockRows, kCount - 1}) {
        EXPECT_EQ(rows.at(i).position(), i + 1);
        expectCells(rows.at(i), i + 1);
    }
    EXPECT_EQ(rows.first().position(), 1);
    EXPECT_EQ(rows.last().position(), kCount);
    qsizetype expected = 1;
    for (const RawRows::Row row : rows)
        EXPECT_EQ(row.position(), expected++);
    // Fails if the loop stopped early or never ran, which the checks inside it cannot notice.
    EXPECT_EQ(expected, kCount + 1);
    EXPECT_EQ(std::distance(rows.begin(), rows.end()), kCount);
}

TEST(RawRows, DrainTakesEveryRowInOrderAndLeavesNone)
{
    RawRows rows = numbered(kCount);
    qsizetype expected = 1;
    rows.drain([&](const RawRows::Row row) {
        EXPECT_EQ(row.position(), expected);
        expectCells(row, expected);
        ++expected;
    });
    EXPECT_EQ(expected, kCount + 1);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(rows.begin(), rows.end());
    // Rows taken afterwards start afresh.
    RawRow again;
    again.position = 7;
    rows.append(again);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().position(), 7);
}

TEST(RawRows, ACopyReadsItsOwnCellsOnceTheRowsItCameFromAreGone)
{
    // The optional lets the source be destroyed while the copy lives on; a copy that merely
    // pointed into the source's blocks would read freed memory below.
    std::optional<RawRows> original = numbered(kCount);
    const RawRows copy = *original;
    original.reset();
    ASSERT_EQ(copy.size(), kCount);
    qsizetype i = 1;
    for (const RawRows::Row row : copy)
        expectCells(row, i++);
}

TEST(RawRows, AnAmountTheReaderReadReadsAsItsPlainTextBetweenTheOtherCells)
{
    RawRows rows;
    // Counted in ten-thousandths: -1234500 reads as -123.45 and 5 as 0.0005, without trailing
    // zeros.
    const std::array<qint64, 4> amounts {-1234500, 0, 30000, 5};
    for (const qint64 amount : amounts) {
        RawRow row;
        row[2] = u"Tea"_s;
        row[4] = u"memo"_s;
        // Cell 3 is left unset here, so the text at(3) gives below comes from the amount.
        row.amount = amount;
        rows.append(row);
    }
    RawRow unread;
    unread[3] = u"1,5"_s;
    rows.append(unread);
    ASSERT_EQ(rows.size(), 5);
    const std::array<QString, 4> texts {u"-123.45"_s, u"0"_s, u"3"_s, u"0.0005"_s};
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(rows.at(i).amount(), amounts[std::size_t(i)]);
        EXPECT_EQ(rows.at(i).at(3), texts[std::size_t(i)]);
        EXPECT_EQ(rows.at(i).at(2), u"Tea"_s);
        EXPECT_EQ(rows.at(i).at(4), u"memo"_s);
        EXPECT_TRUE(rows.at(i).at(5).isEmpty());
    }
    EXPECT_EQ(rows.last().amount(), std::nullopt);
    EXPECT_EQ(rows.last().at(3), u"1,5"_s);
}

TEST(RawRows, ClearLeavesNoRows)
{
    // Fills exactly one block, the edge where a further row would need a new one.
    RawRows rows = numbered(RawRows::kBlockRows);
    rows.clear();
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(rows.size(), 0);
    rows.append(RawRow());
    EXPECT_EQ(rows.size(), 1);
}

} // namespace
