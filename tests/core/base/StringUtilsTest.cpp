/*
 * Pins down how text is cut at separators that stand outside double quotes, how lists are joined
 * so that they can be cut again, and which number separators a locale gives. InStrQuoted is
 * checked against a table first and then serves as the measure for the QuotedFields walker and for
 * SplitQuoted, over random texts. JoinQuoted is tied to SplitQuoted by joining lists and expecting
 * the same elements back. The cases write the quote character as Q, and the helper q turns it back
 * before a call.
 */
#include "LocaleScope.h"

#include "core/base/StringUtils.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Writes a double quote as Q, as the cases below read more easily that way.
QString q(const char *text)
{
    // Inputs and expected results both pass through here, so a case cannot use a capital Q as an
    // ordinary letter.
    return QString::fromUtf8(text).replace(u'Q', u'"');
}

QStringList fields(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(q(text));
    return list;
}

TEST(StringUtils, InStrQuotedSkipsOccurrencesInsideQuotes)
{
    // Positions count from 1 and 0 means not found. In "a,b,c" from position 3 the comma found is
    // the second one, at 4.
    const struct
    {
        int start;
        const char *text;
        const char *find;
        int expected;
    } cases[] = {
        {1, "a,b", ",", 2},      {3, "a,b,c", ",", 4},
        {5, "a,b,c", ",", 0},    {0, "a,b", ",", 2}, // a start below 1 counts as 1
        {1, "Qa,bQ,c", ",", 6}, // the comma inside quotes is passed over
        {1, "Qa,b,c", ",", 0}, // an unclosed quote hides the rest
        {1, "xQy,zQ", ",", 0}, // a quote inside a field opens a stretch too
        {1, "QxQQyQ,z", ",", 7}, // a doubled quote closes and reopens at once
        {1, "a,b", "", 0}, // an empty find text is never found
        {1, "", ",", 0},         {1, "abc", "bc", 2},
        {1, "Qb,Q,c", "Q,", 0}, // a find text at the opening quote counts as opening it
        {1, "a::b", "::", 2},    {4, "QaQ,b", ",", 4},
        {1, "a,b", "A", 0}, // case-sensitive
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " [" << c.text << "] [" << c.find << "]");
        EXPECT_EQ(StringUtils::InStrQuoted(c.start, q(c.text), q(c.find)), c.expected);
    }
}

// With strip set, the quotes around a field are expected to go and doubled quotes inside it to
// become one. Without it, the field is expected exactly as written.
struct SplitCase
{
    const char *text;
    const char *separator;
    bool strip;
    QStringList expected;
};

TEST(StringUtils, SplitQuotedFields)
{
    const SplitCase cases[] = {
        {"", ",", true, fields({""})},
        {"abc", ",", false, fields({"abc"})},
        {"a,b,,c,", ",", true, fields({"a", "b", "", "c", ""})},
        {"a,Qb,cQ,d", ",", true, fields({"a", "b,c", "d"})},
        {"a,Qb,cQ,d", ",", false, fields({"a", "Qb,cQ", "d"})},
        // Doubled quotes inside a quoted field stand for one quote.
        {"QxQQyQ", ",", true, fields({"xQy"})},
        {"QxQQyQ,z", ",", true, fields({"xQy", "z"})},
        {"QxQQyQ,z", ",", false, fields({"QxQQyQ", "z"})},
        {"a,Qb,c", ",", false, fields({"a", "Qb,c"})},
        {"a,Qb,c", ",", true, fields({"a", "b,c"})},
        // A field that does not begin with a quote is left as written.
        {"xQy,zQ", ",", true, fields({"xQy,zQ"})},
        {"QabcQ", ",", true, fields({"abc"})},
        {"Q", ",", true, fields({""})},
        {"QQ", ",", true, fields({""})},
        {"a::b", "::", true, fields({"a", "b"})},
        {"Qa::bQ::c", "::", true, fields({"a::b", "c"})},
        {"a;b,c", ";", true, fields({"a", "b,c"})},
        {"a\tQb\tcQ", "\t", true, fields({"a", "b\tc"})},
        {"a,b", "", true, fields({"a,b"})},
        {",", ",", true, fields({"", ""})},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.text << "] at [" << c.separator << "]"
                                        << (c.strip ? " stripped" : ""));
        EXPECT_EQ(StringUtils::SplitQuoted(q(c.text), q(c.separator), c.strip), c.expected);
    }
}

// The fields as InStrQuoted finds the separators that end them.
QStringList cutAtQuotedSeparators(const QString &text, const QString &separator)
{
    // InStrQuoted counts from 1 and mid() from 0, hence the position - 1. For "a,b" the comma is
    // found at 2, so mid(0, 1) gives "a", position becomes 3, and the tail mid(2) gives "b".
    QStringList cut;
    int position = 1;
    for (int found; (found = StringUtils::InStrQuoted(position, text, separator)) != 0;) {
        cut.append(text.mid(position - 1, found - position));
        // A fresh search may begin right behind the separator, because a separator found outside
        // quotes leaves no quote open at that point.
        position = found + int(separator.size());
    }
    // The tail is appended even when it is empty, so a text that ends in a separator yields an
    // empty last field.
    cut.append(text.mid(position - 1));
    return cut;
}

// The walker cuts every text where InStrQuoted finds a separator outside
// quotes, and SplitQuoted, built on it, does too.
TEST(StringUtils, QuotedFieldsCutWhereInStrQuotedFindsTheSeparator)
{
    // The fixed seed makes the same 4000 texts come up in each run, so a failing text can be met
    // again.
    std::mt19937 random(61);
    // One character in six is a quote, and the comma, colon and semicolon build the three
    // separators, so short texts often hold open quotes and separators that overlap, such as
    // ":::".
    const QString alphabet = q("ab,:Q;");
    for (int round = 0; round < 4000; ++round) {
        QString text;
        const int length = int(random() % 14);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(qsizetype(random() % alphabet.size()));
        for (const char *separator : {",", "::", ":;"}) {
            const QString sep = QString::fromLatin1(separator);
            SCOPED_TRACE(testing::Message()
                         << "[" << text.toStdString() << "] at [" << separator << "]");
            QStringList walked;
            StringUtils::QuotedFields walker(text, sep);
            for (QStringView field; walker.next(field);)
                walked.append(field.toString());
            const QStringList expected = cutAtQuotedSeparators(text, sep);
            ASSERT_EQ(walked, expected);
            // The fields are compared unstripped, because cutAtQuotedSeparators leaves the quotes
            // in place.
            ASSERT_EQ(StringUtils::SplitQuoted(text, sep, false), expected);
        }
    }
}

TEST(StringUtils, JoinQuotedQuotesWhatWouldNotComeBack)
{
    // The element ":" has to be quoted when the separator is "::". Unquoted it would give ":::b",
    // where the separator is found one character too early. An empty list and a list with one
    // empty element both join to an empty text.
    const struct
    {
        QStringList elements;
        const char *separator;
        const char *expected;
    } cases[] = {
        {fields({"a", "b,c", "dQe"}), ",", "a,Qb,cQ,QdQQeQ"},
        {{}, ",", ""},
        {fields({""}), ",", ""},
        {fields({"", ""}), ",", ","},
        {fields({"plain", "text"}), ";", "plain;text"},
        {fields({"a,b", "c"}), ";", "a,b;c"},
        {fields({"QquotedQ"}), ",", "QQQquotedQQQ"},
        {fields({":", "b"}), "::", "Q:Q::b"},
        {fields({"a,b"}), "", "a,b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.expected << "]");
        EXPECT_EQ(StringUtils::JoinQuoted(c.elements, q(c.separator)), q(c.expected));
    }
}

TEST(StringUtils, JoinThenSplitGivesEveryElementBack)
{
    // The empty list is left out because its joined text is the same as that of one empty element,
    // so it could not come back as itself.
    const QStringList lists[] = {
        fields({"a", "b", "c"}),
        fields({""}),
        fields({"", "", ""}),
        fields({"b,c", "dQe"}),
        fields({"QquotedQ", "x"}),
        fields({"Q", "QQ", "QQQ"}),
        fields({"a,Qb", "Q,Q", ",", "Q,"}),
        fields({"ends with Q", "Qstarts", "mid Q dle"}),
        fields({"a;b", "c\td", "e::f", ":", "::", ":::"}),
        fields({"Ca, 5Q pipe, 2 pcs", "12.50", "Groceries", "", "Cash", "Qbest, friendQ"}),
        fields({"\xC3\xA9t\xC3\xA9, caf\xC3\xA9", "\xE2\x82\xAC 5"}),
    };
    for (const char *separator : {",", ";", "\t", "::", "|"}) {
        for (const QStringList &list : lists) {
            SCOPED_TRACE(testing::Message()
                         << "separator [" << separator << "] " << list.join(u'|').toStdString());
            const QString sep = QString::fromUtf8(separator);
            EXPECT_EQ(StringUtils::SplitQuoted(StringUtils::JoinQuoted(list, sep), sep, true),
                      list);
        }
    }
}

TEST(StringUtils, SeparatorsFollowTheLocale)
{
    const struct
    {
        const char *locale;
        const char16_t *thousands;
        const char16_t *decimal;
    } cases[] = {
        {"en_US", u",", u"."},      {"de_DE", u".", u","},      {"fr_FR", u"\u202F", u","},
        {"de_CH", u"\u2019", u"."}, {"sv_SE", u"\u00A0", u","}, {"ar_EG", u"\u066C", u"\u066B"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        // The scope lives for one turn of the loop, so each case is read under its own default
        // locale.
        const LocaleScope scope {QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(StringUtils::ThousandsSeparator(), QString::fromUtf16(c.thousands));
        EXPECT_EQ(StringUtils::DecimalSeparator(), QString::fromUtf16(c.decimal));
    }
    // The pinned test locale again once the scope is gone.
    EXPECT_EQ(StringUtils::DecimalSeparator(), QStringLiteral("."));
}

} // namespace
