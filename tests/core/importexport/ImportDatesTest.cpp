/*
 * Checks how ImportDates reads the date texts of a whole file in one order of day and month. The
 * constructor is given all the texts, looks for evidence of the order and, where it finds none,
 * takes the current locale's order or calls the question function it was given; read then applies
 * the settled order to one text at a time. Hence a test sets its LocaleScope first, builds
 * ImportDates next and reads last. The closing tests hold the ISO writer against Qt, and two-digit
 * years against the date parser and the short date form.
 */
#include "LocaleScope.h"

#include "core/base/ShortDate.h"
#include "core/importexport/ImportDates.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// file and expected run in parallel: an entry of expected is the reading of the text at the same
// index of file, so both lists need the same length.
struct DatesCase
{
    const char *label;
    const char *locale;
    std::vector<const char *> file; // every date text of the file
    std::vector<const char *> expected; // each as yyyy-MM-dd, "" for none
    // The order taken without a date that settles it: "day", "month", or ""
    // when a date settled it or both orders read the same.
    const char *assumed = "";
};

// Turns the order into the table's words. No order gives an empty text and not a null pointer,
// because EXPECT_STREQ tells the two apart.
const char *assumedName(const std::optional<DateOrder> &order)
{
    if (!order)
        return "";
    return *order == DateOrder::DayFirst ? "day" : "month";
}

class FileDates : public ::testing::TestWithParam<DatesCase>
{
};

// All texts are seen before the first is read, so a later date can settle an earlier one: in
// gb_file_in_us the second text, 22/12/2017, fits day first alone and makes 02/01/2018 the 2nd of
// January.
TEST_P(FileDates, AreReadInOneOrderForTheWholeFile)
{
    const LocaleScope locale {QLocale(QString::fromLatin1(GetParam().locale))};
    QList<QString> texts;
    for (const char *text : GetParam().file)
        texts.append(QString::fromUtf8(text));
    // Slashed dates are weighed in steps. A real date that fits one order alone settles it.
    // Failing that, an order in which the dates run steadily up or down beats one in which they
    // jump. If both run steadily, three or more dates lying close together take the shorter span:
    // 06/08/2021 twice and then 05/08/2021 span 1 day read day first and 31 read month first, so
    // day first wins. 10/01, 10/02 and 10/03/2024 span 2 days or 60, which is too wide, and the
    // locale decides.
    ImportDates dates(texts);
    QStringList got;
    // An invalid QDate becomes an empty string, which is what the "" entries of the table match.
    for (const QString &text : std::as_const(texts))
        got.append(dates.read(text).toString(Qt::ISODate));
    QStringList expected;
    for (const char *date : GetParam().expected)
        expected.append(QString::fromLatin1(date));
    EXPECT_EQ(got, expected);
    // An empty expectation means that nothing was assumed: a date proved the order, or no text
    // reads differently in the two. A steady run, a dense span and dotted dates count as
    // assumptions, so their cases name day or month although the locale did not decide.
    EXPECT_STREQ(assumedName(dates.assumedOrder()), GetParam().assumed);
}

// Some texts are no evidence. 45/01/2024, 31/02/2024 and 13/00/2024 are no date in either order,
// the 1899 dates lie outside what a budget holds, and 2017-12-25 has its order fixed by its form.
// Dots suggest day first, but 12.25.2024 overrules that. The settled order is then kept strictly:
// once day first holds, 12/31/2017 gives nothing, not 31 December. A time is passed over if it is
// whole and follows a date, so 14:23 alone and 3/15/2024 14:2 give no date.
INSTANTIATE_TEST_SUITE_P(
    Import, FileDates,
    ::testing::Values(
        DatesCase {
            "us_file_in_gb", "en_GB", {"01/03/95", "12/25/95"}, {"1995-01-03", "1995-12-25"}},
        DatesCase {"gb_file_in_us",
                   "en_US",
                   {"02/01/2018", "22/12/2017", "12/31/2017"},
                   {"2018-01-02", "2017-12-22", ""}},
        DatesCase {
            "locale_when_nothing_tells_us", "en_US", {"02/01/2018"}, {"2018-02-01"}, "month"},
        DatesCase {"locale_when_nothing_tells_de", "de_DE", {"02.01.2018"}, {"2018-01-02"}, "day"},
        DatesCase {"us_statement_rising_in_gb",
                   "en_GB",
                   {"01/05/2020", "01/12/2020", "02/03/2020", "02/10/2020"},
                   {"2020-01-05", "2020-01-12", "2020-02-03", "2020-02-10"},
                   "month"},
        DatesCase {"us_statement_newest_first_in_gb",
                   "en_GB",
                   {"03/02/2020", "02/10/2020", "02/03/2020", "01/12/2020"},
                   {"2020-03-02", "2020-02-10", "2020-02-03", "2020-01-12"},
                   "month"},
        DatesCase {"gb_statement_rising_in_us",
                   "en_US",
                   {"05/01/20", "12/01/20", "12/01/20", "03/02/20"},
                   {"2020-01-05", "2020-01-12", "2020-01-12", "2020-02-03"},
                   "day"},
        // Both readings run steadily and lie within a few weeks: the
        // shorter span is taken, on every desktop, where the file holds
        // enough dates to show a dense course.
        DatesCase {"both_steady_and_dense_take_the_shorter_span_gb",
                   "en_GB",
                   {"01/02/2020", "01/02/2020", "01/03/2020"},
                   {"2020-01-02", "2020-01-02", "2020-01-03"},
                   "month"},
        // Two dates show no course: a month apart one way, a day the other.
        DatesCase {"two_dates_are_no_dense_statement_gb",
                   "en_GB",
                   {"01/05/2024", "01/06/2024"},
                   {"2024-05-01", "2024-06-01"},
                   "day"},
        DatesCase {"two_dates_are_no_dense_statement_us",
                   "en_US",
                   {"05/01/2024", "06/01/2024"},
                   {"2024-05-01", "2024-06-01"},
                   "month"},
        // A text that reads as no date either way, or as none a budget
        // holds, is no evidence: the steady run of the others decides.
        DatesCase {"a_day_over_31_settles_nothing_gb",
                   "en_GB",
                   {"45/01/2024", "01/02/2024", "01/05/2024", "01/09/2024", "02/01/2024"},
                   {"", "2024-01-02", "2024-01-05", "2024-01-09", "2024-02-01"},
                   "month"},
        DatesCase {"no_31st_of_february_settles_nothing_gb",
                   "en_GB",
                   {"31/02/2024", "01/02/2024", "01/05/2024", "01/09/2024", "02/01/2024"},
                   {"", "2024-01-02", "2024-01-05", "2024-01-09", "2024-02-01"},
                   "month"},
        DatesCase {"no_month_0_settles_nothing_gb",
                   "en_GB",
                   {"13/00/2024", "01/02/2024", "01/05/2024", "01/09/2024", "02/01/2024"},
                   {"", "2024-01-02", "2024-01-05", "2024-01-09", "2024-02-01"},
                   "month"},
        DatesCase {"a_spreadsheets_empty_date_settles_nothing_us",
                   "en_US",
                   {"30/12/1899", "02/01/2024", "05/01/2024", "09/01/2024", "01/02/2024"},
                   // Read, and refused as a date no budget holds (ImportParser).
                   {"1899-12-30", "2024-01-02", "2024-01-05", "2024-01-09", "2024-02-01"},
                   "day"},
        DatesCase {"a_month_over_12_no_budget_holds_settles_nothing_gb",
                   "en_GB",
                   {"12/30/1899", "02/01/2024", "05/01/2024", "09/01/2024", "01/02/2024"},
                   {"", "2024-01-02", "2024-01-05", "2024-01-09", "2024-02-01"},
                   "day"},
        // A day over 12 that makes a date still settles it.
        DatesCase {"a_real_day_over_12_still_settles_us",
                   "en_US",
                   {"31/01/2024", "01/02/2024"},
                   {"2024-01-31", "2024-02-01"}},
        // A time after the date is passed over, in every form of date.
        DatesCase {"times_month_first_us",
                   "en_US",
                   {"3/5/2024 14:23", "3/15/2024 09:05", "03/16/2024 14:23:00"},
                   {"2024-03-05", "2024-03-15", "2024-03-16"}},
        DatesCase {"times_day_first_de",
                   "de_DE",
                   {"03/05/2024 14:23:00", "25/05/2024 8:00", "26/05/2024 2:23 PM"},
                   {"2024-05-03", "2024-05-25", "2024-05-26"}},
        DatesCase {"times_dotted_fr",
                   "fr_FR",
                   {"22.12.2017 14:23", "01.12.2017 07:05:59.123", "02.12.2017  23:59:59"},
                   {"2017-12-22", "2017-12-01", "2017-12-02"}},
        DatesCase {"times_after_words_and_compact_gb",
                   "en_GB",
                   {"5 Mar 2024 14:23", "20240305 14:23", "05-Mar-24 2:23 pm", "2024-03-05 14:23",
                    "Mar 5, 2024 14:23:00"},
                   {"2024-03-05", "2024-03-05", "2024-03-05", "2024-03-05", "2024-03-05"}},
        DatesCase {"no_time_makes_no_date",
                   "en_US",
                   {"14:23", "3/15/2024 14:2", "3/15/2024 123:45", "3/15/2024 14:23 x"},
                   {"", "", "", ""}},
        DatesCase {"dense_french_statement_in_us",
                   "en_US",
                   {"06/08/2021", "06/08/2021", "05/08/2021"},
                   {"2021-08-06", "2021-08-06", "2021-08-05"},
                   "day"},
        DatesCase {"dense_us_statement_in_fr",
                   "fr_FR",
                   {"08/06/2021", "08/06/2021", "08/05/2021"},
                   {"2021-08-06", "2021-08-06", "2021-08-05"},
                   "month"},
        // Two months apart read the longer way is no dense statement:
        // nothing settles it (without a question, the locale's order).
        DatesCase {"standing_order_on_the_tenth_us",
                   "en_US",
                   {"10/01/2024", "10/02/2024", "10/03/2024"},
                   {"2024-10-01", "2024-10-02", "2024-10-03"},
                   "month"},
        // Dots are written day first, whatever the desktop.
        DatesCase {"dotted_dates_in_us",
                   "en_US",
                   {"01.02.2024", "01.03.2024", "01.04.2024"},
                   {"2024-02-01", "2024-03-01", "2024-04-01"},
                   "day"},
        DatesCase {"dotted_with_a_day_over_twelve_month_first",
                   "de_DE",
                   {"01.02.2024", "12.25.2024"},
                   {"2024-01-02", "2024-12-25"}},
        DatesCase {"both_steady_take_the_locale_us",
                   "en_US",
                   {"1/1/2025", "2/1/2025", "3/1/2025", "6/1/2025"},
                   {"2025-01-01", "2025-02-01", "2025-03-01", "2025-06-01"},
                   "month"},
        DatesCase {"standing_order_on_the_tenth_de",
                   "de_DE",
                   {"10.01.2024", "10.02.2024", "10.03.2024"},
                   {"2024-01-10", "2024-02-10", "2024-03-10"},
                   "day"},
        DatesCase {"neither_steady_takes_the_locale",
                   "en_US",
                   {"02/01/2020", "04/01/2020", "03/01/2020"},
                   {"2020-02-01", "2020-04-01", "2020-03-01"},
                   "month"},
        DatesCase {"steady_beats_unsteady",
                   "en_US",
                   {"02/01/2020", "01/02/2020", "03/03/2020"},
                   {"2020-01-02", "2020-02-01", "2020-03-03"},
                   "day"},
        DatesCase {"tie_takes_the_locale_gb",
                   "en_GB",
                   {"01/02/2020", "02/01/2020"},
                   {"2020-02-01", "2020-01-02"},
                   "day"},
        DatesCase {"tie_takes_the_locale_us",
                   "en_US",
                   {"01/02/2020", "02/01/2020"},
                   {"2020-01-02", "2020-02-01"},
                   "month"},
        DatesCase {"same_either_way_assumes_nothing",
                   "en_GB",
                   {"01/01/2020", "02/02/2020", "Date"},
                   {"2020-01-01", "2020-02-02", ""}},
        DatesCase {"iso_everywhere",
                   "de_DE",
                   {"2017-04-25", "2017-04-25T03:15:53", "2017-04-25 03:15", "2017-4-5"},
                   {"2017-04-25", "2017-04-25", "2017-04-25", "2017-04-05"}},
        DatesCase {"iso_does_not_settle_order",
                   "en_GB",
                   {"2017-12-25", "01/03/95", "12/25/95"},
                   {"2017-12-25", "1995-01-03", "1995-12-25"}},
        DatesCase {"century_window",
                   "en_US",
                   {"12/31/79", "1/1/81", "12/31/1979", "1/1/2081"},
                   {"2079-12-31", "1981-01-01", "1979-12-31", "2081-01-01"}},
        DatesCase {"words_and_compact",
                   "en_US",
                   {"Jan 5, 2008", "20080105", "5-Jan-08"},
                   {"2008-01-05", "2008-01-05", "2008-01-05"}},
        DatesCase {"no_date",
                   "en_US",
                   {"Date", "", "1/2", "1/2/3/4", "2017-13-01"},
                   {"", "", "", "", ""}}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

} // namespace

namespace {

TEST(ImportDates, IsoTextWritesWhatQtsIsoFormatWrites)
{
    // The years 999 and 1 need zeros in front to fill four places, and 9999 is the last year the
    // form can write. For 10000, -5 and the invalid date Qt gives an empty string, which isoText
    // has to match.
    for (const QDate date : {QDate(2008, 1, 5), QDate(1900, 1, 1), QDate(2199, 12, 31),
                             QDate(2000, 2, 29), QDate(999, 7, 4), QDate(1, 1, 1),
                             QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-5, 3, 3), QDate()}) {
        // The Julian day tells which date failed even where the texts are empty.
        EXPECT_EQ(ImportDates::isoText(date), date.toString(Qt::ISODate)) << date.toJulianDay();
    }
}

} // namespace

namespace {

// Where nothing the file shows settles the order, the question is asked once,
// with the first date the two orders read differently, and its answer taken.
struct QuestionCase
{
    const char *label;
    std::vector<const char *> file;
    const char *asked; // "written dayFirst monthFirst" (yyyy-MM-dd), "" for no question
    // Has no effect where no question is due: a_day_over_twelve_asks_nothing holds month first
    // here, yet its dates are expected day first.
    std::optional<DateOrder> answer; // none: Cancel
    std::vector<const char *> expected;
    bool ownExport = false;
};

// Each case is paired with each locale. As the question takes the place of the locale's order, the
// outcome must not change with the locale, and one set of expected values serves all four.
class DateOrderQuestion : public ::testing::TestWithParam<std::tuple<QuestionCase, const char *>>
{
};

TEST_P(DateOrderQuestion, IsAskedOnlyWhereNothingSettlesTheOrder)
{
    const auto &[c, localeName] = GetParam();
    const LocaleScope locale {QLocale(QString::fromLatin1(localeName))};
    QList<QString> texts;
    for (const char *text : c.file)
        texts.append(QString::fromUtf8(text));
    QStringList asked;
    // The second argument picks the date text out of an element; the view it returns points into
    // texts, which outlives dates. The question function runs inside the constructor, so asked and
    // cancelled can be checked straight after it. A second question would show as a second entry
    // in asked.
    ImportDates dates(
        texts, [](const QString &text) { return QStringView(text); }, c.ownExport,
        [&](const QString &written, const QDate &dayFirst, const QDate &monthFirst) {
            asked.append(written + u' ' + dayFirst.toString(Qt::ISODate) + u' '
                         + monthFirst.toString(Qt::ISODate));
            return c.answer;
        });
    EXPECT_EQ(asked, *c.asked ? QStringList {QString::fromLatin1(c.asked)} : QStringList());
    // A cancel takes both a question and no answer: same_either_way_asks_nothing has no answer
    // either, but is not asked and so must not count as cancelled.
    EXPECT_EQ(dates.cancelled(), *c.asked && !c.answer);
    // A cancel leaves no order to read by, so the test stops before read, and the cancelled case
    // lists no expected dates.
    if (dates.cancelled())
        return;
    QStringList got;
    for (const QString &text : std::as_const(texts))
        got.append(dates.read(text).toString(Qt::ISODate));
    QStringList expected;
    for (const char *date : c.expected)
        expected.append(QString::fromLatin1(date));
    EXPECT_EQ(got, expected);
    // Without a question the answer says nothing about the order. dots_ask_nothing holds no
    // answer, yet dotted dates leave day first as the assumed order, so an unconditional check
    // would fail there.
    if (*c.asked) {
        EXPECT_EQ(dates.assumedOrder(), c.answer);
    }
}

// Thirteen cases under four locales make 52 tests. The question quotes the first date that differs
// between the orders: us_mortgage passes over 1/1/2024, the same day both ways, and asks with
// 2/1/2024, which is 2 January or 1 February. Texts that are no date, such as 45/01/2024, are
// passed over too. Two dates are too few for the dense span to count, so 06/08/2021 with
// 05/08/2021 asks, while dense_asks_nothing has one more line and does not.
INSTANTIATE_TEST_SUITE_P(
    Import, DateOrderQuestion,
    ::testing::Combine(
        ::testing::Values(QuestionCase {"uk_monthly_interest_answered_day_first",
                                        {"01/01/2024", "01/02/2024", "01/03/2024", "01/04/2024"},
                                        "01/02/2024 2024-02-01 2024-01-02",
                                        DateOrder::DayFirst,
                                        {"2024-01-01", "2024-02-01", "2024-03-01", "2024-04-01"}},
                          QuestionCase {"us_mortgage_answered_month_first",
                                        {"1/1/2024", "2/1/2024", "3/1/2024"},
                                        "2/1/2024 2024-01-02 2024-02-01",
                                        DateOrder::MonthFirst,
                                        {"2024-01-01", "2024-02-01", "2024-03-01"}},
                          QuestionCase {"standing_order_cancelled",
                                        {"10/01/2024", "10/02/2024", "10/03/2024"},
                                        "10/01/2024 2024-01-10 2024-10-01",
                                        std::nullopt,
                                        {}},
                          QuestionCase {"a_day_over_twelve_asks_nothing",
                                        {"01/02/2024", "13/02/2024"},
                                        "",
                                        DateOrder::MonthFirst,
                                        {"2024-02-01", "2024-02-13"}},
                          QuestionCase {"same_either_way_asks_nothing",
                                        {"01/01/2024", "02/02/2024", "03/03/2024"},
                                        "",
                                        std::nullopt,
                                        {"2024-01-01", "2024-02-02", "2024-03-03"}},
                          QuestionCase {"dense_asks_nothing",
                                        {"06/08/2021", "06/08/2021", "05/08/2021"},
                                        "",
                                        std::nullopt,
                                        {"2021-08-06", "2021-08-06", "2021-08-05"}},
                          // Two dates a month apart read one way, a day
                          // the other: a savings statement's interest.
                          QuestionCase {"two_interest_lines_ask",
                                        {"01/05/2024", "01/06/2024"},
                                        "01/05/2024 2024-05-01 2024-01-05",
                                        DateOrder::DayFirst,
                                        {"2024-05-01", "2024-06-01"}},
                          QuestionCase {"two_dense_lines_ask",
                                        {"06/08/2021", "05/08/2021"},
                                        "06/08/2021 2021-08-06 2021-06-08",
                                        DateOrder::DayFirst,
                                        {"2021-08-06", "2021-08-05"}},
                          // A line that is no date does not settle the order
                          // that the others leave open.
                          QuestionCase {"a_day_over_31_is_no_answer",
                                        {"45/01/2024", "01/02/2024", "01/03/2024", "01/04/2024"},
                                        "01/02/2024 2024-02-01 2024-01-02",
                                        DateOrder::MonthFirst,
                                        {"", "2024-01-02", "2024-01-03", "2024-01-04"}},
                          QuestionCase {"no_31st_of_february_is_no_answer",
                                        {"31/02/2024", "01/02/2024", "01/03/2024", "01/04/2024"},
                                        "01/02/2024 2024-02-01 2024-01-02",
                                        DateOrder::MonthFirst,
                                        {"", "2024-01-02", "2024-01-03", "2024-01-04"}},
                          QuestionCase {"no_month_0_is_no_answer",
                                        {"13/00/2024", "01/02/2024", "01/03/2024", "01/04/2024"},
                                        "01/02/2024 2024-02-01 2024-01-02",
                                        DateOrder::MonthFirst,
                                        {"", "2024-01-02", "2024-01-03", "2024-01-04"}},
                          QuestionCase {"a_spreadsheets_empty_date_is_no_answer",
                                        {"30/12/1899", "01/02/2024", "01/03/2024", "01/04/2024"},
                                        "01/02/2024 2024-02-01 2024-01-02",
                                        DateOrder::DayFirst,
                                        {"1899-12-30", "2024-02-01", "2024-03-01", "2024-04-01"}},
                          QuestionCase {"dots_ask_nothing",
                                        {"10.01.2024", "10.02.2024", "10.03.2024"},
                                        "",
                                        std::nullopt,
                                        {"2024-01-10", "2024-02-10", "2024-03-10"}}),
        ::testing::Values("en_US", "en_GB", "de_DE", "fr_FR")),
    [](const auto &testCase) {
        return std::string(std::get<0>(testCase.param).label) + "_" + std::get<1>(testCase.param);
    });

// The program's own export is read in the order of the desktop that wrote
// it, without a question; a day over 12 still overrules it.
TEST(DateOrderQuestion, OwnExportTakesTheDesktopsOrder)
{
    // Neither order runs steadily here, with 2, 3 and 2 January or 1 February, 1 March and 1
    // February. The texts give no evidence, so it is the own-export flag that keeps the question
    // from being asked.
    const QList<QString> texts {u"1/2/2024"_s, u"1/3/2024"_s, u"1/2/2024"_s};
    // The first pair is written out because it fixes the element type of the list, which bare
    // braces cannot do.
    for (const auto &[name, first] : {std::pair {"en_US", "2024-01-02"}, {"en_GB", "2024-02-01"}}) {
        const LocaleScope locale {QLocale(QString::fromLatin1(name))};
        int asked = 0;
        ImportDates dates(
            texts, [](const QString &text) { return QStringView(text); }, true,
            [&asked](const QString &, const QDate &, const QDate &) {
                ++asked;
                return std::optional<DateOrder>();
            });
        EXPECT_EQ(asked, 0) << name;
        EXPECT_EQ(dates.read(texts.first()).toString(Qt::ISODate), QString::fromLatin1(first))
            << name;
    }
    // en_GB alone would make 1/2/2024 the 1st of February. 1/13/2024 fits month first alone, there
    // being no month 13, and so turns it into 2 January.
    const LocaleScope locale {QLocale(u"en_GB"_s)};
    const QList<QString> written {u"1/2/2024"_s, u"1/13/2024"_s};
    ImportDates dates(written, [](const QString &text) { return QStringView(text); }, true, {});
    EXPECT_EQ(dates.read(written.first()), QDate(2024, 1, 2));
}

} // namespace

namespace {

// A statement's two-digit years fall in the program's one window, 1981 to
// 2080, as the screen's short dates write them: every year, against a table
// of the window as stated (00-80 are 2000-2080, 81-99 are 1981-1999), read
// both by the import and by the date parser.
TEST(ImportDates, TwoDigitYearsTakeTheProgramsOneWindow)
{
    const LocaleScope locale {QLocale(u"en_US"_s)};
    for (int year = 0; year < 100; ++year) {
        // The turn lies between 80 and 81: 80 gives 2080 and 81 gives 1981. The rule is spelled
        // out here and not taken from the program, so a shifted window shows up as a failure.
        const int expected = year <= 80 ? 2000 + year : 1900 + year;
        // The padding turns 5 into 05, the form that yy writes and the last check compares. 13 can
        // only be a day, so the text settles month first by itself and the year is all that
        // varies.
        const QString text = u"1/13/"_s + QString::number(year).rightJustified(2, u'0');
        ImportDates dates(QList<QString> {text});
        EXPECT_EQ(dates.read(text), QDate(expected, 1, 13)) << year;
        QDate parsed;
        // The date comes back through the second argument, so success is checked before parsed is
        // compared. A failure here ends the loop, while the other checks let the remaining years
        // run.
        ASSERT_TRUE(DateTextReader::ParseDate_Fix(text, parsed)) << year;
        EXPECT_EQ(parsed, QDate(expected, 1, 13)) << year;
        // The screen writes that date with its two digits, and reads it back.
        EXPECT_EQ(ShortDate(QLocale(u"en_US"_s), u"M/d/yy"_s).text(QDate(expected, 1, 13)), text)
            << year;
    }
}

} // namespace
