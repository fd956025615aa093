/*
 * Checks the text handling around an import: bytes become text, text becomes lines, and names and
 * items are cleaned, put in title case and quoted for a record. It also covers the search that
 * finds tags and headings in any letter case. The cleaning functions hand back the text and report
 * through a flag whether they altered it beyond trimming, and the quoting is proved by splitting
 * the result again.
 */
#include "core/importexport/ImportText.h"
#include "core/base/StringUtils.h"
#include "core/base/Windows1252.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ImportDecode, ValidUtf8IsUtf8AndAByteOrderMarkIsDropped)
{
    EXPECT_EQ(ImportText::decode("Caf\xC3\xA9"), u"Café"_s);
    // The literal is in two parts because a hex escape takes in every hex digit that follows:
    // joined up, \xBF would swallow the C, a and f of "Caf".
    EXPECT_EQ(ImportText::decode("\xEF\xBB\xBF"
                                 "Caf\xC3\xA9"),
              u"Café"_s);
}

TEST(ImportDecode, OtherBytesAreWindows1252)
{
    // 0x80 the euro sign, 0x92 a right single quote, 0xE9 e acute; 0x81 is unassigned.
    EXPECT_EQ(ImportText::decode("\x80"
                                 "5 Caf\xE9 O\x92Neil \x81"),
              u"€5 Café O\u2019Neil \u0081"_s);
}

// Only the bytes outside well-formed UTF-8 are read in the code page, each on
// its own; the valid text around them is kept character for character.
TEST(ImportDecode, MixedTextKeepsEveryValidCharacter)
{
    // A sequence that is not well formed gives one character per byte: E2 82 before a blank
    // becomes two, the surrogate ED A0 80 three. F4 90 80 80 lies past U+10FFFF and falls apart
    // into four, while F4 8F BF BF right behind it is U+10FFFF itself and is kept whole.
    const struct
    {
        const char *label;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"valid only", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", u"Café € 😀"_s},
        {"a lone byte", "Caf\xC3\xA9 cr\xC3\xA8me \xE9", u"Café crème é"_s},
        {"a lone continuation", "\x80\xC3\xA9\x93", u"€é“"_s},
        {"a sequence cut short", "\xE2\x82 \xF0\x9F\x98", u"â‚ ðŸ˜"_s},
        {"cut short at the end", "\xC3\xA9\xC3", u"éÃ"_s},
        {"an overlong form", "\xC0\xAF\xE0\x80\xAF", u"À¯à€¯"_s},
        {"a surrogate", "\xED\xA0\x80x", u"í\u00A0€x"_s},
        {"past the last code point", "\xF4\x90\x80\x80\xF4\x8F\xBF\xBF", u"ô\u0090€€\U0010FFFF"_s},
        {"a byte no sequence starts with", "\xF5\xFF\xFE", u"õÿþ"_s},
        {"a byte-order mark is a character", "\xEF\xBB\xBF\xE9\xEF\xBB\xBF", u"\uFEFFé\uFEFF"_s},
    };
    // decodeMixed keeps a byte-order mark as U+FEFF, even at the start; removing it is left to
    // decode.
    for (const auto &c : cases)
        EXPECT_EQ(Windows1252::decodeMixed(c.bytes), c.text) << c.label;
}

TEST(ImportDecode, Utf16WithAByteOrderMarkIsUtf16)
{
    const QString text = u"D1/2/98\nPCafé\n"_s;
    QByteArray little("\xFF\xFE");
    QByteArray big("\xFE\xFF");
    // The low byte goes first in one buffer and the high byte in the other. All characters here
    // lie below U+0100, so every second byte is zero; appending byte by byte keeps those zeros,
    // which a C string literal would end at.
    for (const QChar c : text) {
        little += char(c.unicode() & 0xFF);
        little += char(c.unicode() >> 8);
        big += char(c.unicode() >> 8);
        big += char(c.unicode() & 0xFF);
    }
    EXPECT_EQ(ImportText::decode(little), text);
    EXPECT_EQ(ImportText::decode(big), text);
}

TEST(ImportLines, EndAtCrLfOrCrLf)
{
    // CR LF is one line end, not two, so no empty line appears between a and b.
    EXPECT_EQ(ImportText::lines(u"a\r\nb\rc\nd"_s), (QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    // An empty line in the middle counts, but the line end that closes the text does not start
    // another line.
    EXPECT_EQ(ImportText::lines(u"a\n\nb\n"_s), (QStringList {u"a"_s, u""_s, u"b"_s}));
    // Empty text still gives one empty line, so the result can be indexed at 0.
    EXPECT_EQ(ImportText::lines(QString()), QStringList {QString()});
    EXPECT_EQ(ImportText::lines(u"\r\n"_s), QStringList {QString()});
    // Unlike lines, this keeps the closing line end: the lone CR after d becomes LF.
    EXPECT_EQ(ImportText::unifyLineEnds(u"a\r\nb\rc\nd\r"_s), u"a\nb\nc\nd\n"_s);
}

TEST(ImportTitleCase, CapitalisesEachWord)
{
    EXPECT_EQ(ImportText::titleCase(u"CORNER SHOP"_s), u"Corner Shop"_s);
    // A quote before a word does not hide its first letter.
    EXPECT_EQ(ImportText::titleCase(u"\"SMITH, JOHN\""_s), u"\"Smith, John\""_s);
    // A hyphen starts a new word and an apostrophe does not, hence "O'brien's" but "Smith-Jones".
    // In "3RD" the digit takes the first place, so the letters after it are lowered.
    EXPECT_EQ(ImportText::titleCase(u"O'BRIEN'S SMITH-JONES 3RD"_s),
              u"O'brien's Smith-Jones 3rd"_s);
    EXPECT_EQ(ImportText::titleCase(u"ÉCOLE élan"_s), u"École Élan"_s);
}

struct CleanCase
{
    // Used as the test's name, where gtest takes letters, digits and underscores only.
    const char *label;
    const char *input;
    const char *name;
    // False when nothing but blanks at the ends was removed.
    bool changed;
};

class CleanName : public ::testing::TestWithParam<CleanCase>
{
};

TEST_P(CleanName, KeepsTheNameRules)
{
    bool changed = false;
    // Commas, semicolons, quotes and control characters go, and a hash goes only at the front,
    // repeatedly: "# #Food" becomes "Food", "Room #2" stays. The comma in "Food, Dining" leaves
    // one blank, yet a double blank already in the name is kept. A name can come out empty, as
    // ",;\"#" does, with changed set.
    EXPECT_EQ(ImportText::cleanName(QString::fromUtf8(GetParam().input), &changed),
              QString::fromUtf8(GetParam().name));
    EXPECT_EQ(changed, GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(
    Import, CleanName,
    ::testing::Values(CleanCase {"plain", "Food", "Food", false},
                      CleanCase {"trimmed_only", "  Food ", "Food", false},
                      CleanCase {"comma", "Food, Dining", "Food Dining", true},
                      CleanCase {"semicolon", "Food;Dining", "Food Dining", true},
                      CleanCase {"leading_hash", "# #Food", "Food", true},
                      CleanCase {"inner_hash", "Room #2", "Room #2", false},
                      CleanCase {"quotes", "\"Food\"", "Food", true},
                      CleanCase {"control", "Fo\x01od\tX", "Fo od X", true},
                      CleanCase {"double_blank_kept", "Home  Office", "Home  Office", false},
                      CleanCase {"nothing_left", ",;\"#", "", true}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

// An item keeps its double quotes (the record quotes its fields); its line
// of an import splits back into the same text.
TEST(CleanItem, ControlsBecomeBlanksAndQuotesStay)
{
    bool changed = false;
    EXPECT_EQ(ImportText::cleanItem(u"Smith, John"_s, &changed), u"Smith, John"_s);
    EXPECT_FALSE(changed);
    EXPECT_EQ(ImportText::cleanItem(u"The \"Best\" 12\" tyre"_s, &changed),
              u"The \"Best\" 12\" tyre"_s);
    EXPECT_FALSE(changed);
    // The tab becomes a blank and sets the flag; the line break is allowed in an item and stays.
    EXPECT_EQ(ImportText::cleanItem(u"The \"Best\"\tShop\nNext"_s, &changed),
              u"The \"Best\" Shop\nNext"_s);
    EXPECT_TRUE(changed);
    // A quote in the item is doubled and the whole field quoted, so 12" tyre becomes "12"" tyre".
    // Text with neither quote nor comma stays bare.
    const struct
    {
        QString item;
        bool titleCase;
        QString field;
    } fields[] = {
        {u"smith, \"j\""_s, true, u"\"Smith, \"\"J\"\"\""_s},
        {u"12\" tyre"_s, false, u"\"12\"\" tyre\""_s},
        {u"\"Quoted\""_s, false, u"\"\"\"Quoted\"\"\""_s},
        {u"Plain"_s, false, u"Plain"_s},
    };
    for (const auto &f : fields) {
        const QString field = ImportText::itemField(f.item, f.titleCase);
        EXPECT_EQ(field, f.field) << f.item.toStdString();
        // The field is set between two others, as in a record. Three pieces must come back: a
        // comma outside proper quotes would make a fourth.
        const QStringList back =
            StringUtils::SplitQuoted(u"EXP,"_s + field + u",1"_s, u","_s, true);
        ASSERT_EQ(back.size(), 3) << f.item.toStdString();
        // Title case is part of the field, so the text read back is the changed one.
        EXPECT_EQ(back.at(1), f.titleCase ? ImportText::titleCase(f.item) : f.item);
    }
}

TEST(SplitCaseInsensitive, CutsAtEveryOccurrence)
{
    // The separator itself is left out of the pieces, and two of them in different letter case
    // give three pieces.
    const auto pieces = ImportText::splitCaseInsensitive(u"a!TYPE:b!type:c"_s, u"!Type");
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces.at(0), u"a");
    EXPECT_EQ(pieces.at(2), u":c");
    // Without an occurrence the whole text is the single piece.
    EXPECT_EQ(ImportText::splitCaseInsensitive(u"abc", u"^").size(), 1);
}

struct CaseCase
{
    const char16_t *text;
    const char16_t *needle;
    qsizetype at; // where the needle is found; -1 for nowhere
};

class CaseInsensitiveSearch : public ::testing::TestWithParam<CaseCase>
{
};

// Only letters fold: "@" and "`", "[" and "{" differ by the case bit alone.
TEST_P(CaseInsensitiveSearch, FindsTheNeedleInAnyLetterCase)
{
    const QStringView text(GetParam().text);
    const QStringView needle(GetParam().needle);
    EXPECT_EQ(ImportText::indexOf(text, needle), GetParam().at);
    // Starting with the needle is the same as finding it at 0, so one expected number serves both
    // functions.
    EXPECT_EQ(ImportText::startsWithCaseInsensitive(text, needle), GetParam().at == 0);
}

// Folding goes beyond ASCII: the Kelvin sign U+212A matches k and the long s U+017F matches s.
// Several texts begin with a near miss, such as "</NAME>" before "<name>", to make the search go
// on after a partial match; a needle that runs past the end of the text gives -1.
INSTANTIATE_TEST_SUITE_P(
    ImportText, CaseInsensitiveSearch,
    ::testing::Values(CaseCase {u"<stmttrn>", u"<STMTTRN>", 0},
                      CaseCase {u"<StMtTrN>", u"<STMTTRN>", 0},
                      CaseCase {u"<MEMO><NAME>", u"<NAME>", 6},
                      CaseCase {u"</NAME><name>", u"<NAME>", 7}, CaseCase {u"<@a", u"<`A", -1},
                      CaseCase {u"<[a<{A", u"<{a", 3}, CaseCase {u"x\u212Aey", u"xkey", 0},
                      CaseCase {u"<x<\u017Ft", u"<ST", 2}, CaseCase {u"<NAM", u"<NAME>", -1},
                      CaseCase {u"<", u"<N", -1}));

} // namespace
