#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/MissingChoices.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char16_t *input;
    const char16_t *expected;
};

void expectEach(QString (*operation)(const QString &), std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        const QString input = QString::fromUtf16(c.input);
        EXPECT_EQ(operation(input), QString::fromUtf16(c.expected)) << input.toStdString();
    }
}

TEST(TextReplace, FillsEveryOccurrenceInOrderAndLaterStepsSeeEarlierValues)
{
    // The first value brings in a "%2", which the second step fills too.
    EXPECT_EQ(Locales::TextReplace(u"<%1>"_qs, u"a%2"_qs, u"B"_qs), u"<aB>"_qs);
    // A "%1" inside a later value is never searched again.
    EXPECT_EQ(Locales::TextReplace(u"%1 %2"_qs, u"x"_qs, u"%1"_qs), u"x %1"_qs);
    // Same placeholder twice: both filled.
    EXPECT_EQ(Locales::TextReplace(u"The %1 \"%2\" ... another %1."_qs, u"Group"_qs, u"Food"_qs),
              u"The Group \"Food\" ... another Group."_qs);
    // No placeholder: unchanged; empty value removes the placeholder.
    EXPECT_EQ(Locales::TextReplace(Locales::kAlertSaveChangesInformation(), u"Budget"_qs),
              Locales::kAlertSaveChangesInformation());
    EXPECT_EQ(Locales::TextReplace(u"%1 entries%2 were"_qs, u"3"_qs, QString()),
              u"3 entries were"_qs);
    // A placeholder without a value stays; "%1" before a digit is replaced.
    EXPECT_EQ(Locales::TextReplace(u"%1 and %3"_qs, u"x"_qs), u"x and %3"_qs);
    EXPECT_EQ(Locales::TextReplace(u"%12"_qs, u"x"_qs), u"x2"_qs);
    // Inserted text is not rescanned by its own step: "%1" -> "%1%1" stays.
    EXPECT_EQ(Locales::TextReplace(u"%1"_qs, u"%1%1"_qs), u"%1%1"_qs);
    EXPECT_EQ(Locales::TextReplace(u"%1/%2/%3/%4"_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs),
              u"a/b/c/d"_qs);
    EXPECT_EQ(Locales::TextReplace(u"%3%4"_qs, u"a"_qs, u"b"_qs, u"%4"_qs, u"d"_qs), u"dd"_qs);
}

TEST(TextReplace, FirstOnlyFormLeavesLaterPlaces)
{
    EXPECT_EQ(Locales::textReplaceFirst(u"%1 of %1"_qs, u"%1"_qs, u"2"_qs), u"2 of %1"_qs);
    const QString serious =
        Locales::textReplaceFirst(Locales::textReplaceFirst(Locales::kAlertExceptionSeriousError(),
                                                            u"%1"_qs, u"Save Method"_qs),
                                  u"%2"_qs, u"Fundlark"_qs);
    EXPECT_TRUE(
        serious.startsWith(u"Unfortunately a serious error has occured in the \"Save Method\" "
                           u"and Fundlark will now"_qs));
    EXPECT_EQ(Locales::textReplaceFirst(u"none"_qs, u"%1"_qs, u"x"_qs), u"none"_qs);
}

TEST(MarkRemoval, RemoveEllipsisTakesFirstOfEachKindOnly)
{
    expectEach(Locales::RemoveEllipsis,
               {
                   {u"&Open...", u"&Open"},
                   {u"a...b...", u"ab..."},
                   {u"a...b\u2026c\u2026", u"abc\u2026"},
                   {u"Fundlark", u"Fundlark"},
                   {u"", u""},
               });
}

TEST(MarkRemoval, RemoveAmpersandTakesOnlyTheFirstMark)
{
    expectEach(Locales::RemoveAmpersand,
               {
                   {u"Icon && Text", u"Icon & Text"},
                   {u"&&Start", u"&Start"},
                   {u"&Replace && Find Next", u"Replace && Find Next"},
                   {u"Add Category...", u"Add Category..."},
                   {u"", u""},
               });
}

TEST(MarkRemoval, RemoveSpecialCharsMakesTitlesOfMenuTexts)
{
    expectEach(Locales::RemoveSpecialChars,
               {
                   {u"&Open...", u"Open"},
                   {u"Cu&t", u"Cut"},
                   {u"&Find...", u"Find"},
                   {u"&Replace && Find Next", u"Replace && Find Next"},
                   {u"Edit Entry...", u"Edit Entry"},
                   {u"&Print\u2026", u"Print"},
               });
}

TEST(MarkRemoval, DisplayTextShowsWhatAMnemonicFreeWidgetShouldShow)
{
    expectEach(Locales::displayText,
               {
                   {u"Groups && Categories", u"Groups & Categories"},
                   {u"Find && Replace Results", u"Find & Replace Results"},
                   {u"&Don\u2019t Save", u"Don\u2019t Save"},
                   {u"&Replace && Find", u"Replace & Find"},
                   {u"Background & Legend", u"Background & Legend"},
                   {u"Ends with &", u"Ends with &"},
                   {u"&&&a", u"&a"},
                   {u"Plain", u"Plain"},
               });
}

TEST(GraphReportListLabels, EmptyUntilInitLocalesThenTheTwoHeadings)
{
    // The only test that runs Init_Locales, so the state before it is the start-up state.
    ASSERT_EQ(App_Locales::GraphReportListLabels().size(), 2);
    EXPECT_TRUE(App_Locales::GraphReportListLabels().at(0).isEmpty());
    EXPECT_TRUE(App_Locales::GraphReportListLabels().at(1).isEmpty());

    App_Locales::Init_Locales();
    EXPECT_EQ(App_Locales::GraphReportListLabels(),
              (QStringList {u"Built In Reports"_qs, u"Custom Reports"_qs}));
}

} // namespace

// The labels still to be set in the order given, each once and without the
// ":" a shown label ends in; nothing missing gives no line at all.
TEST(MissingChoices, NamesWhatIsUnsetInOrder)
{
    MissingChoices missing;
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_EQ(missing.reason(), QString());
    missing.need(true, QStringLiteral("Name"))
        .need(false, QStringLiteral("Group:"))
        .need(false, QStringLiteral("Category"))
        .need(false, QStringLiteral("Group"));
    EXPECT_FALSE(missing.isEmpty());
    EXPECT_EQ(missing.reason(), QStringLiteral("still to be set: Group, Category"));
}

// The first character of the text that is refused is named, whichever order
// the refused characters come in; a text holding none gives no reason.
TEST(CannotHold, NamesTheFirstRefusedCharacterOfTheText)
{
    EXPECT_EQ(App_Locales::cannotHold(QStringLiteral("a,b;c"), u";,"),
              QStringLiteral("this field cannot hold “,”"));
    EXPECT_EQ(App_Locales::cannotHold(QStringLiteral("a;b,c"), u";,"),
              QStringLiteral("this field cannot hold “;”"));
    EXPECT_EQ(App_Locales::cannotHold(QString(100000, u'x') + u'"', u";\""),
              QStringLiteral("this field cannot hold “\"”"));
    EXPECT_EQ(App_Locales::cannotHold(QStringLiteral("abc"), u";,"), QString());
    EXPECT_EQ(App_Locales::cannotHold(QString(), u";,"), QString());
}
