#include "LocaleScope.h"

#include "core/importexport/ImportDates.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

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

const char *assumedName(const std::optional<DateOrder> &order)
{
    if (!order)
        return "";
    return *order == DateOrder::DayFirst ? "day" : "month";
}

class FileDates : public ::testing::TestWithParam<DatesCase>
{
};

TEST_P(FileDates, AreReadInOneOrderForTheWholeFile)
{
    const LocaleScope locale {QLocale(QString::fromLatin1(GetParam().locale))};
    QList<QString> texts;
    for (const char *text : GetParam().file)
        texts.append(QString::fromUtf8(text));
    ImportDates dates(texts);
    QStringList got;
    for (const QString &text : std::as_const(texts))
        got.append(dates.read(text).toString(Qt::ISODate));
    QStringList expected;
    for (const char *date : GetParam().expected)
        expected.append(QString::fromLatin1(date));
    EXPECT_EQ(got, expected);
    EXPECT_STREQ(assumedName(dates.assumedOrder()), GetParam().assumed);
}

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
        // Dates on one day of each month run steadily read either way; the
        // shorter reading (days of one month) is the wrong one.
        DatesCase {"both_steady_take_the_locale_gb",
                   "en_GB",
                   {"01/02/2020", "01/03/2020"},
                   {"2020-02-01", "2020-03-01"},
                   "day"},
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
    for (const QDate date : {QDate(2008, 1, 5), QDate(1900, 1, 1), QDate(2199, 12, 31),
                             QDate(2000, 2, 29), QDate(999, 7, 4), QDate(1, 1, 1),
                             QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-5, 3, 3), QDate()}) {
        EXPECT_EQ(ImportDates::isoText(date), date.toString(Qt::ISODate)) << date.toJulianDay();
    }
}

} // namespace
