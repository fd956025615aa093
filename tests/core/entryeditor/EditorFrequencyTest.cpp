/*
 * Checks how a schedule's frequency is translated between the popup's row, the stored code and the
 * editor page. Row and code convert both ways, while the page and the carried test start from a
 * row. Anything out of range gives -1 or false.
 */
#include "core/entryeditor/EditorFrequency.h"
#include "core/texts/App_Locales.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace EditorFrequency;

TEST(EditorFrequencyTest, EveryRowStandsForItsOwnCodeAndBack)
{
    const QStringList shown = rows();
    ASSERT_EQ(shown.size(), 5);
    QList<int> codes;
    for (int row = 0; row < shown.size(); ++row) {
        const int code = codeOfRow(row);
        EXPECT_EQ(rowOfCode(code), row) << row;
        codes.append(code);
    }
    // Rows need not follow code order, so the codes are sorted first; equality then proves each
    // appears exactly once.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (QList<int> {0, 1, 2, 3, 4}));
}

TEST(EditorFrequencyTest, RowsShowTheKindTheirCodeStores)
{
    // The codes a scheduled item stores: 0 weekly, 1 monthly, 2 carried on a
    // day, 3 carried at month end, 4 every few weeks.
    const QStringList shown = rows();
    EXPECT_EQ(shown.at(rowOfCode(0)), App_Locales::kPopupMenuFrequency1());
    EXPECT_EQ(shown.at(rowOfCode(1)), App_Locales::kPopupMenuFrequency2());
    EXPECT_EQ(shown.at(rowOfCode(2)), App_Locales::kPopupMenuFrequency3());
    EXPECT_EQ(shown.at(rowOfCode(3)), App_Locales::kPopupMenuFrequency4());
    EXPECT_EQ(shown.at(rowOfCode(4)), App_Locales::kPopupMenuFrequency5());
    // Takes a row, so a stored code goes through rowOfCode first.
    EXPECT_TRUE(isCarried(rowOfCode(2)));
    EXPECT_TRUE(isCarried(rowOfCode(3)));
    for (int code : {0, 1, 4})
        EXPECT_FALSE(isCarried(rowOfCode(code))) << code;
}

TEST(EditorFrequencyTest, EachKindShowsItsPage)
{
    EXPECT_EQ(pageOfRow(WeeklyRow), 0);
    EXPECT_EQ(pageOfRow(MonthlyRow), 1);
    EXPECT_EQ(pageOfRow(CarriedDayRow), 2);
    // Both carried kinds share page 2.
    EXPECT_EQ(pageOfRow(CarriedEndRow), 2);
    EXPECT_EQ(pageOfRow(WeeksRow), 3);
}

TEST(EditorFrequencyTest, NoRowAndUnknownCodesGiveNothing)
{
    // No selection, the first index past the end, and one far beyond.
    for (int outside : {-1, 5, 100}) {
        EXPECT_EQ(codeOfRow(outside), -1) << outside;
        EXPECT_EQ(rowOfCode(outside), -1) << outside;
        EXPECT_EQ(pageOfRow(outside), -1) << outside;
        EXPECT_FALSE(isCarried(outside)) << outside;
    }
}

} // namespace
