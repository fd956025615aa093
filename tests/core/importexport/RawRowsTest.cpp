#include "core/importexport/RawRows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Rows numbered from 1, each cell naming its row and column.
RawRows numbered(qsizetype count)
{
    RawRows rows;
    for (qsizetype i = 1; i <= count; ++i) {
        RawRow row;
        row.position = i;
        for (int c = 0; c < 7; ++c)
            row[c] = QString::number(i) + u'.' + QString::number(c);
        rows.append(std::move(row));
    }
    return rows;
}

// Across several blocks, and on both sides of each boundary.
constexpr qsizetype kCount = 3 * RawRows::kBlockRows + 1;

TEST(RawRows, KeepsEveryRowInOrderAcrossBlocks)
{
    const RawRows rows = numbered(kCount);
    ASSERT_EQ(rows.size(), kCount);
    for (const qsizetype i : {qsizetype(0), RawRows::kBlockRows - 1, RawRows::kBlockRows,
                              2 * RawRows::kBlockRows, kCount - 1}) {
        EXPECT_EQ(rows.at(i).position, i + 1);
        EXPECT_EQ(rows.at(i).at(3), QString::number(i + 1) + QStringLiteral(".3"));
    }
    EXPECT_EQ(rows.first().position, 1);
    EXPECT_EQ(rows.last().position, kCount);
    qsizetype expected = 1;
    for (const RawRow &row : rows)
        EXPECT_EQ(row.position, expected++);
    EXPECT_EQ(expected, kCount + 1);
    EXPECT_EQ(std::distance(rows.begin(), rows.end()), kCount);
}

TEST(RawRows, DrainTakesEveryRowInOrderAndLeavesNone)
{
    RawRows rows = numbered(kCount);
    qsizetype expected = 1;
    rows.drain([&](const RawRow &row) {
        EXPECT_EQ(row.position, expected);
        EXPECT_EQ(row.at(6), QString::number(expected) + QStringLiteral(".6"));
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
    EXPECT_EQ(rows.first().position, 7);
}

TEST(RawRows, ClearLeavesNoRows)
{
    RawRows rows = numbered(RawRows::kBlockRows);
    rows.clear();
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(rows.size(), 0);
    rows.append(RawRow());
    EXPECT_EQ(rows.size(), 1);
}

} // namespace
