#include "core/about/CreditsMarkup.h"

#include <gtest/gtest.h>

namespace {

using Line = CreditsMarkup::Line;
constexpr int L = CreditsMarkup::Left;
constexpr int C = CreditsMarkup::Centred;
constexpr int R = CreditsMarkup::Right;

struct LineCase
{
    const char *line;
    const char *text;
    bool bold;
    bool underline;
    bool italic;
    int alignment;
    bool blockOpenAfter;
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << '"' << c.line << '"';
}

class CreditsMarkupLine : public ::testing::TestWithParam<LineCase>
{
};

// One line from a fresh state: which tags act, which are removed, which stay.
TEST_P(CreditsMarkupLine, AppliesTagsAndLeavesTheRest)
{
    const LineCase &c = GetParam();
    CreditsMarkup::State state;
    const Line line = CreditsMarkup::Apply(QString::fromUtf8(c.line), state);
    EXPECT_EQ(line.text, QString::fromUtf8(c.text));
    EXPECT_EQ(line.bold, c.bold);
    EXPECT_EQ(line.underline, c.underline);
    EXPECT_EQ(line.italic, c.italic);
    EXPECT_EQ(line.alignment, c.alignment);
    EXPECT_EQ(state.centreBlockOpen, c.blockOpenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, CreditsMarkupLine,
    ::testing::Values(LineCase {"Plain words", "Plain words", false, false, false, L, false},
                      LineCase {"", "", false, false, false, L, false},
                      LineCase {"<B>Bold</B> and more", "Bold and more", true, false, false, L,
                                false},
                      // Tags are found regardless of letter case.
                      LineCase {"<b>bold</b>", "bold", true, false, false, L, false},
                      LineCase {"<u><I>both</i></U>", "both", false, true, true, L, false},
                      // A closing tag without its opening tag is text.
                      LineCase {"not </B> bold", "not </B> bold", false, false, false, L, false},
                      // Only the first of a repeated tag goes.
                      LineCase {"<B>one <B>two", "one <B>two", true, false, false, L, false},
                      // A tag at the end still styles the whole line.
                      LineCase {"whole line<B>", "whole line", true, false, false, L, false},
                      LineCase {"<ALIGN=CENTER>mid", "mid", false, false, false, C, false},
                      LineCase {"<align=right>edge", "edge", false, false, false, R, false},
                      // A later row of the tag table wins on one line.
                      LineCase {"<ALIGN=RIGHT><CENTER>x", "x", false, false, false, C, true},
                      LineCase {"<CENTER>both</CENTER>", "both", false, false, false, C, false},
                      LineCase {"<center><B>Title</B>", "Title", true, false, false, C, true},
                      // A closing centre tag on its own changes nothing of this line.
                      LineCase {"tail</CENTER>", "tail", false, false, false, L, false},
                      LineCase {"<CENTER><CENTER>x", "<CENTER>x", false, false, false, C, true}));

std::vector<std::pair<QString, int>> textsAndAlignments(const QList<Line> &lines)
{
    std::vector<std::pair<QString, int>> result;
    for (const Line &line : lines)
        result.emplace_back(line.text, line.alignment);
    return result;
}

TEST(CreditsMarkup, CentreBlockCarriesAlignmentUntilItCloses)
{
    const QList<Line> lines = CreditsMarkup::Parse(QStringLiteral(
        "before\r<CENTER>a\rb\r<ALIGN=RIGHT>c\rd\r<CENTER>e</CENTER>\rf\r<ALIGN=RIGHT>g\rh"));
    const std::vector<std::pair<QString, int>> expected = {
        {u"before"_qs, L},
        {u"a"_qs, C},
        {u"b"_qs, C},
        // Inside the block an alignment tag holds for the following lines too.
        {u"c"_qs, R},
        {u"d"_qs, R},
        // Blocks do not nest: a second opening sets centred, one close ends it.
        {u"e"_qs, C},
        {u"f"_qs, L},
        // Outside a block an alignment tag holds for its own line only.
        {u"g"_qs, R},
        {u"h"_qs, L}};
    EXPECT_EQ(textsAndAlignments(lines), expected);
}

TEST(CreditsMarkup, FiveLineExampleShowsNoTag)
{
    const QList<Line> lines = CreditsMarkup::Parse(
        QStringLiteral("<CENTER><B>Title\rplain\rcloses</CENTER>\r<ALIGN=RIGHT><I>Name\rlast"));
    ASSERT_EQ(lines.size(), 5);
    const std::vector<std::pair<QString, int>> expected = {
        {u"Title"_qs, C}, {u"plain"_qs, C}, {u"closes"_qs, C}, {u"Name"_qs, R}, {u"last"_qs, L}};
    EXPECT_EQ(textsAndAlignments(lines), expected);
    EXPECT_TRUE(lines[0].bold);
    EXPECT_FALSE(lines[1].bold); // styles never reach the next line
    EXPECT_TRUE(lines[3].italic);
    EXPECT_FALSE(lines[4].italic);
}

TEST(CreditsMarkup, SplitsAtEveryLineEndKeepingEmptyLines)
{
    const QList<Line> lines = CreditsMarkup::Parse(QStringLiteral("a\r\rb\nc\r\nd\r"));
    QStringList texts;
    for (const Line &line : lines)
        texts << line.text;
    EXPECT_EQ(texts, (QStringList {u"a"_qs, QString(), u"b"_qs, u"c"_qs, u"d"_qs, QString()}));
}

} // namespace

#include "core/about/AboutCredits.h"

namespace {

TEST(AboutCredits, FifteenLinesInOneCentredBlock)
{
    const QString credits = AboutCredits::credits();
    EXPECT_TRUE(credits.startsWith(u"<CENTER>"_qs));
    EXPECT_TRUE(credits.endsWith(u"</CENTER>"_qs));
    const QList<Line> lines = CreditsMarkup::Parse(credits);
    ASSERT_EQ(lines.size(), 15);
    for (const Line &line : lines) {
        EXPECT_EQ(line.alignment, C) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains(u'<')) << line.text.toStdString();
    }
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(lines[0].text, u"Fundlark"_qs);
    EXPECT_TRUE(lines[3].text.isEmpty());
    EXPECT_TRUE(lines[4].bold);
    EXPECT_EQ(lines[4].text, u"Thanks to:"_qs);
    for (int i = 5; i < 15; ++i)
        EXPECT_FALSE(lines[i].text.isEmpty()) << i;
}

} // namespace
