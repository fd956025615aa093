// The keyboard marks of a menu's items: present on every item, distinct,
// a text's own mark kept unless an earlier one took its letter, word starts
// before other letters, "&&" a literal "&", names kept as they are.
#include "core/base/Mnemonics.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One menu: the item texts before and after marking. The name also becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct MarkCase
{
    const char *name;
    QStringList texts;
    // Goes by position with texts and may be shorter; items past its end are treated as not kept.
    // In NamesKeptTheirMarksCount three flags serve four texts, and the fourth, Help Me, still
    // gets a mark.
    QList<bool> keep;
    QStringList marked;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const MarkCase &c, std::ostream *out)
{
    *out << c.name;
}

class MnemonicsGiven : public testing::TestWithParam<MarkCase>
{
};

TEST_P(MnemonicsGiven, EveryItemMarkedOnce)
{
    const MarkCase &c = GetParam();
    const QStringList marked = Mnemonics::given(c.texts, c.keep);
    EXPECT_EQ(marked, c.marked);
    // of() gives the letter in lower case, so R and r count as the same key here.
    QSet<QChar> seen;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        const QChar mark = Mnemonics::of(marked.at(i));
        // Items may end up without a mark: "..." has no letter, and "A" finds its letter already
        // used by "a".
        if (mark.isNull())
            continue;
        EXPECT_FALSE(seen.contains(mark)) << marked.at(i).toStdString();
        seen.insert(mark);
        // Apart from the mark itself, the wording must come out unchanged.
        EXPECT_EQ(Mnemonics::without(marked.at(i)), Mnemonics::without(c.texts.at(i)));
    }
}

// Own and kept marks are reserved before new ones are given out. So Add Entry... takes E because a
// later item owns A, and Help Me takes M because the kept Fundlark &Help holds H. In
// ThenAnyLetter, Repeat finds R and E used and moves on to P.
INSTANTIATE_TEST_SUITE_P(
    Menus, MnemonicsGiven,
    testing::Values(
        MarkCase {"WordStartsFirst",
                  {u"Update Summary"_s, u"Fill In Scheduled Entry..."_s, u"Modify Status..."_s},
                  {},
                  {u"&Update Summary"_s, u"&Fill In Scheduled Entry..."_s, u"&Modify Status..."_s}},
        MarkCase {"ThenAnotherWordsStart",
                  {u"Default Column Widths"_s, u"Default Row Heights"_s},
                  {},
                  {u"&Default Column Widths"_s, u"Default &Row Heights"_s}},
        MarkCase {"ThenAnyLetter",
                  {u"Remove"_s, u"Rename"_s, u"Repeat"_s},
                  {},
                  {u"&Remove"_s, u"R&ename"_s, u"Re&peat"_s}},
        // An own mark stands even after items that come first without one.
        MarkCase {"OwnMarksFirst",
                  {u"Add Entry..."_s, u"&Paste"_s, u"&Add"_s},
                  {},
                  {u"Add &Entry..."_s, u"&Paste"_s, u"&Add"_s}},
        MarkCase {"ATakenOwnMarkMoves",
                  {u"&Paste"_s, u"&Preferences..."_s},
                  {},
                  {u"&Paste"_s, u"P&references..."_s}},
        MarkCase {"LiteralAmpersands",
                  {u"Icon && Text"_s, u"Replace && Find Next"_s, u"&Icon Only"_s},
                  {},
                  {u"Icon && &Text"_s, u"&Replace && Find Next"_s, u"&Icon Only"_s}},
        MarkCase {"NamesKeptTheirMarksCount",
                  {u"&Zoom"_s, u"Budget && Co"_s, u"Fundlark &Help"_s, u"Help Me"_s},
                  {false, true, true},
                  {u"&Zoom"_s, u"Budget && Co"_s, u"Fundlark &Help"_s, u"Help &Me"_s}},
        MarkCase {"EmptyAndUnmarkable",
                  {QString(), u"..."_s, u"a"_s, u"A"_s},
                  {},
                  {QString(), u"..."_s, u"&a"_s, u"A"_s}}),
    [](const testing::TestParamInfo<MarkCase> &tested) { return tested.param.name; });

// A doubled ampersand and one at the very end mark nothing. without() also turns the doubled one
// into the single ampersand the user sees.
TEST(Mnemonics, OfAndWithoutReadOneMark)
{
    EXPECT_EQ(Mnemonics::of(u"Save &As..."_s), u'a');
    EXPECT_TRUE(Mnemonics::of(u"Icon && Text"_s).isNull());
    EXPECT_TRUE(Mnemonics::of(u"Trailing&"_s).isNull());
    EXPECT_EQ(Mnemonics::without(u"&Undo \"Replace && Find\""_s), u"Undo \"Replace && Find\""_s);
    EXPECT_EQ(Mnemonics::without(u"Plain"_s), u"Plain"_s);
}

} // namespace
