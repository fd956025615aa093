/*
 * Checks the short text that stores a toolbar's state, "Visible,mode,size" or "Hidden,mode,size",
 * in both directions, and the height that follows from it. Parse() is lenient and falls back to 0
 * for a number it can't read, whereas Height() compares the fields as text and reports a malformed
 * status as no value. The parameterised suites run one table row per test.
 */
#include "core/app/ToolbarStatus.h"

#include <gtest/gtest.h>

TEST(ToolbarStatus, ComposesVisibilityModeAndSize)
{
    EXPECT_EQ(ToolbarStatus::compose(true, 1, 1), QStringLiteral("Visible,1,1"));
    EXPECT_EQ(ToolbarStatus::compose(false, 0, 0), QStringLiteral("Hidden,0,0"));
    EXPECT_EQ(ToolbarStatus::compose(true, 3, 2), QStringLiteral("Visible,3,2"));
}

struct ParseCase
{
    const char *status;
    bool hide;
    int mode;
    int size;
};

// GoogleTest finds this by argument type and uses it to show the row in a failure; it has to stay
// in the same namespace as ParseCase.
void PrintTo(const ParseCase &c, std::ostream *out)
{
    *out << '"' << c.status << '"';
}

class ToolbarStatusParse : public testing::TestWithParam<ParseCase>
{
};

// Numbers are read from the start of each field up to the first character that doesn't fit.
// "Visible,12abc,x2" gives mode 12 and size 0, and " 1" gives 0 because of its leading space,
// while a sign is accepted. Missing fields count as 0 and extra ones are ignored.
TEST_P(ToolbarStatusParse, GivesWhatApplyingTheStatusDoes)
{
    const ParseCase &c = GetParam();
    const ToolbarStatus::Setting setting = ToolbarStatus::Parse(QString::fromUtf8(c.status));
    EXPECT_EQ(setting.hide, c.hide) << c.status;
    EXPECT_EQ(setting.mode, c.mode) << c.status;
    EXPECT_EQ(setting.size, c.size) << c.status;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolbarStatusParse,
    testing::Values(ParseCase {"", false, 0, 0}, // platform defaults, visibility left alone
                    ParseCase {"Hidden", true, 0, 0}, ParseCase {"Visible,2,2", false, 2, 2},
                    ParseCase {"Hidden,1,1", true, 1, 1}, ParseCase {"Visible,3", false, 3, 0},
                    ParseCase {"hidden,1,1", false, 1, 1}, // the program writes "Hidden" only
                    ParseCase {"Visible,12abc,x2", false, 12, 0},
                    ParseCase {"Visible, 1,1", false, 0, 1},
                    ParseCase {"Visible,-1,+2", false, -1, 2},
                    ParseCase {"Visible,1,1,extra", false, 1, 1}));

// The -1 stands for an empty optional, which is not the same as height 0: "Hidden" alone has
// height 0, but "Visible" alone has none.
struct HeightCase
{
    const char *status;
    int height; // -1: the status is malformed
};

void PrintTo(const HeightCase &c, std::ostream *out)
{
    *out << '"' << c.status << '"';
}

class ToolbarStatusHeight : public testing::TestWithParam<HeightCase>
{
};

TEST_P(ToolbarStatusHeight, FollowsTheHeightTable)
{
    const HeightCase &c = GetParam();
    const std::optional<int> height = ToolbarStatus::Height(QString::fromUtf8(c.status));
    if (c.height < 0) {
        EXPECT_FALSE(height.has_value()) << c.status;
    } else {
        // Must be fatal, because the next line dereferences the optional.
        ASSERT_TRUE(height.has_value()) << c.status;
        EXPECT_EQ(*height, c.height) << c.status;
    }
}

// Modes 1, 2 and 3 give 56, 39 and 21 at normal size and 47, 32 and 20 at size "2"; other modes
// give 0. As "02" is not the text "2", "Visible,1,02" is 56 and not 47.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolbarStatusHeight,
    testing::Values(HeightCase {"Visible,1,1", 56}, HeightCase {"Visible,2,1", 39},
                    HeightCase {"Visible,3,1", 21}, HeightCase {"Visible,1,2", 47},
                    HeightCase {"Visible,2,2", 32}, HeightCase {"Visible,3,2", 20},
                    HeightCase {"Visible,2,0", 39}, // any size but "2" counts as normal
                    HeightCase {"Visible,1,02", 56}, // fields compare as texts
                    HeightCase {"Visible,0,0", 0}, HeightCase {"Visible,4,2", 0},
                    HeightCase {"Hidden,1,1", 0}, HeightCase {"Hidden", 0}, HeightCase {"", -1},
                    HeightCase {"Visible,1", -1}, HeightCase {"Visible", -1}));

// Too many digits stop at the largest int instead of wrapping round. The last input is a digit in
// Unicode's sense, so a check with QChar::isDigit() would wrongly let it through.
TEST(ToolbarStatus, LeadingNumberReadsOnlyTheDigitsAtTheStart)
{
    EXPECT_EQ(ToolbarStatus::leadingNumber(QStringLiteral("42")), 42);
    EXPECT_EQ(ToolbarStatus::leadingNumber(QStringLiteral("7.9")), 7);
    EXPECT_EQ(ToolbarStatus::leadingNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(ToolbarStatus::leadingNumber(QString()), 0);
    EXPECT_EQ(ToolbarStatus::leadingNumber(QStringLiteral("-")), 0);
    EXPECT_EQ(ToolbarStatus::leadingNumber(QStringLiteral("99999999999999")), 2147483647);
    EXPECT_EQ(ToolbarStatus::leadingNumber(QStringLiteral("\u0663")), 0); // not an ASCII digit
}
