/*
 * Checks that the one-line texts NameDialogAnswer writes for a dialog's result are read back to
 * the same code and fields. Each case is built by one of the writers, compared with its exact text
 * and then parsed by fromText. Texts without a known code must read as None.
 */
#include "core/groups/NameDialogAnswer.h"

#include <gtest/gtest.h>

namespace {

using Code = NameDialogAnswer::Code;

TEST(NameDialogAnswer, EachFormIsWrittenAndReadBack)
{
    const struct
    {
        QString line;
        const char *expected;
        Code code;
        const char *typeWord;
        const char *name;
        const char *group;
    } cases[] = {
        {NameDialogAnswer::cancelled(), "0;,,,,", Code::Cancelled, "", "", ""},
        {NameDialogAnswer::accepted(u"Expenses"_qs, u"Food"_qs, u"Home"_qs),
         "1;,Expenses,Food,Home,", Code::Accepted, "Expenses", "Food", "Home"},
        {NameDialogAnswer::accepted(u"Accounts"_qs, u" Savings "_qs, {}), "1;,Accounts, Savings ,,",
         Code::Accepted, "Accounts", " Savings ", ""},
        {NameDialogAnswer::merge(u"Income"_qs, u"Cash"_qs), "2;,Income,Cash", Code::Merge, "Income",
         "Cash", ""},
        // A choice carries the caller's text where the type word stands.
        {NameDialogAnswer::choice(u"temp"_qs, u"Income"_qs), "1;,temp,Income", Code::Accepted,
         "temp", "Income", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.line, QString::fromUtf8(c.expected));
        const NameDialogAnswer answer = NameDialogAnswer::fromText(c.line);
        EXPECT_EQ(answer.code(), c.code);
        EXPECT_EQ(answer.typeWord(), QString::fromUtf8(c.typeWord));
        EXPECT_EQ(answer.name(), QString::fromUtf8(c.name));
        EXPECT_EQ(answer.group(), QString::fromUtf8(c.group));
        // Readers that split the whole line at "," find the name third.
        EXPECT_EQ(c.line.split(u',').value(2), answer.name());
    }
}

TEST(NameDialogAnswer, NoAnswerAndUnknownCodesReadAsNone)
{
    // In turn: no text, a code that is not known, no separator at all, and nothing before the
    // semicolon.
    for (const char *line : {"", "7;,Expenses,Food,,", "garbage", ";,,"}) {
        const NameDialogAnswer answer = NameDialogAnswer::fromText(QString::fromUtf8(line));
        EXPECT_EQ(answer.code(), Code::None) << line;
    }
    const NameDialogAnswer none = NameDialogAnswer::fromText(QString());
    EXPECT_EQ(none.name(), QString());
    EXPECT_EQ(none.field(0), QString());
    // Asking for a field past the end gives an empty string instead of failing.
    EXPECT_EQ(none.field(99), QString());
}

} // namespace
