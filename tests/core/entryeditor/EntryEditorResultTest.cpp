
/*
 * Flattens the editor's results to lists of strings and reads them back. An EntryResult takes 12
 * strings, or 15 with its optional items; a ScheduledResult takes 21, and the frequency code at
 * index 8 decides what slots 9 to 16 mean. The tests fill a result, compare toArray by position
 * and read it again with fromArray, which gives nothing for the other lengths tried here.
 */
#include "core/entryeditor/EntryEditorResult.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EntryResult, LaysOutFifteenOrTwelveStrings)
{
    // The four new names take slots 8 to 11 and the three optional items 12 to 14, so leaving the
    // optional block out shortens the list without moving anything before it.
    EntryResult result {u"Expenses"_s,
                        QDate(2009, 3, 5),
                        u"Food"_s,
                        u"Bread"_s,
                        u"2.50"_s,
                        u".23"_s,
                        u"Home"_s,
                        u"Cash"_s,
                        {u"Tea"_s, u""_s, u"Work"_s, u"Card"_s},
                        std::array<QString, 3> {u"Paid"_s, u"c1"_s, u"c2"_s}};
    const QStringList array = result.toArray();
    EXPECT_EQ(array,
              (QStringList {u"Expenses"_s, u"5;3;2009"_s, u"Food"_s, u"Bread"_s, u"2.50"_s,
                            u".23"_s, u"Home"_s, u"Cash"_s, u"Tea"_s, u""_s, u"Work"_s, u"Card"_s,
                            u"Paid"_s, u"c1"_s, u"c2"_s}));
    EXPECT_EQ(EntryResult::fromArray(array), result);

    result.optionalItems.reset();
    EXPECT_EQ(result.toArray().size(), 12);
    EXPECT_EQ(EntryResult::fromArray(result.toArray()), result);
}

// The date goes into the array and back as itself over the dates a budget
// holds, whatever the locale; a locale's short date is no date there.
TEST(EntryResult, CarriesItsDateAsDayMonthYear)
{
    EntryResult result;
    result.typeWord = u"Accounts"_s;
    for (const QDate &date :
         {QDate(1900, 1, 1), QDate(1975, 6, 30), QDate(2090, 1, 15), QDate(2199, 12, 31)}) {
        result.date = date;
        const std::optional<EntryResult> read = EntryResult::fromArray(result.toArray());
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->date, date);
    }
    // A bad date does not make fromArray refuse the list: the result is there but its date is
    // invalid, so a reader has to check both.
    QStringList array = result.toArray();
    array[1] = QLocale(QLocale::English, QLocale::UnitedStates)
                   .toString(QDate(2199, 12, 31), QLocale::ShortFormat);
    EXPECT_FALSE(EntryResult::fromArray(array)->date.isValid());
}

TEST(EntryResult, OnlyTwelveOrFifteenStringsRead)
{
    for (int size : {0, 11, 13, 14, 16, 21})
        EXPECT_FALSE(EntryResult::fromArray(QStringList(size)).has_value()) << size;
}

// Fills the fields the kinds share; the caller then adds those that belong to its frequency code.
ScheduledResult base(int code)
{
    ScheduledResult result;
    result.type = u"Expenses"_s;
    result.description = u"words"_s;
    result.category = u"Food"_s;
    result.item = u"Bread"_s;
    result.amount = u"2.50"_s;
    result.tax = u".23"_s;
    result.group = u"Home"_s;
    result.payment = u"Cash"_s;
    result.frequencyCode = code;
    result.newNames = {u"Tea"_s, u"Home"_s, u""_s, u""_s};
    return result;
}

TEST(ScheduledResult, PlacesEachKindsFields)
{
    ScheduledResult weekly = base(0);
    weekly.weekdays = {true, false, false, false, true, false, false};
    QStringList array = weekly.toArray();
    ASSERT_EQ(array.size(), 21);
    // Slots 9 to 15 hold one flag for each weekday, so days 0 and 4 come out as true at 9 and 13.
    EXPECT_EQ(array.mid(8, 8),
              (QStringList {u"0"_s, u"true"_s, u"false"_s, u"false"_s, u"false"_s, u"true"_s,
                            u"false"_s, u"false"_s}));
    EXPECT_EQ(array.at(4), u"2.50"_s);
    EXPECT_EQ(array.mid(17), (QStringList {u"Tea"_s, u"Home"_s, u""_s, u""_s}));
    EXPECT_EQ(ScheduledResult::fromArray(array), weekly);

    ScheduledResult monthly = base(1);
    // Row -1 means no start month and is written as a number, not left empty: slots 14, 15 and 16
    // become -1, 0 and 15.
    monthly.startMonthRow = -1;
    monthly.periodRow = 0;
    monthly.day = u"15"_s;
    array = monthly.toArray();
    EXPECT_EQ(array.mid(8, 9),
              (QStringList {u"1"_s, {}, {}, {}, {}, {}, u"-1"_s, u"0"_s, u"15"_s}));
    EXPECT_EQ(ScheduledResult::fromArray(array), monthly);

    ScheduledResult carried = base(3);
    carried.amount.clear();
    carried.tax.clear();
    carried.totalFwdGroup = u"Totals"_s;
    carried.totalFwdCategory = u"Total Income"_s;
    carried.calcTax = u"false"_s;
    carried.day = u"5"_s; // the end-of-month kind carries no day
    array = carried.toArray();
    // The slice starts at slot 4, the amount. Slots 9 to 11, weekday flags in a weekly item, hold
    // the carried group, category and tax flag here.
    EXPECT_EQ(array.mid(4, 13),
              (QStringList {{},
                            {},
                            u"Home"_s,
                            u"Cash"_s,
                            u"3"_s,
                            u"Totals"_s,
                            u"Total Income"_s,
                            u"false"_s,
                            {},
                            {},
                            {},
                            {},
                            {}}));

    ScheduledResult weeks = base(4);
    weeks.startDate = u"5,3,2009"_s;
    weeks.weeks = 3;
    array = weeks.toArray();
    // Slots 14 and 15 hold start month and period for code 1 but start date and number of weeks
    // for code 4.
    EXPECT_EQ(array.at(14), u"5,3,2009"_s);
    EXPECT_EQ(array.at(15), u"3"_s);
    EXPECT_TRUE(array.at(12).isEmpty() && array.at(13).isEmpty());
    EXPECT_EQ(ScheduledResult::fromArray(array), weeks);

    EXPECT_FALSE(ScheduledResult::fromArray(QStringList(20)).has_value());
}

} // namespace
