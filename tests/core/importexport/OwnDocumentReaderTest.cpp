/*
 * Checks how the lines of the program's own document are read into name lists, rewritten entries,
 * scheduled items and leftover lines. A single faulty entry, name or scheduled item is refused
 * under its 1-based line number and the lines around it are still read. A name line that is cut
 * short or points at a group number outside the document is different: the read gives back nothing
 * and one error is reported. Entry and damage cases are tables of rows, so a new case needs only a
 * row.
 */
#include "ReportLog.h"

#include "core/importexport/ImportExportData.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::optional<ImportData> read(const QStringList &lines)
{
    return ImportExportData::ImportParser_FLK(lines);
}

// The number after CAT1 is the 1-based place of a GROUP line, so "CAT1,2,Income,Salary," files
// Salary under Work. "Income" and "income" reach the same list, and a type that is neither expense
// nor income, here Accounts and Totals, goes to the bank list. The "CAT,,EXP,Food," line leaves no
// trace: no second Food and no leftover line.
TEST(OwnDocumentReader, GroupsCategoriesAndPaymentsFileUnderTheirGroups)
{
    const auto data =
        read({u"GROUP,Home,"_s, u"GROUP,Work,"_s, u"CAT1,1,EXP,Food,"_s, u"CAT1,2,Income,Salary,"_s,
              u"CAT1,2,Accounts,Savings,"_s, u"CAT1,1,income,Bonus,"_s, u"CAT1,1,Totals,Odd,"_s,
              u"CAT,,EXP,Food,"_s, u"PAYMENT,Cash,"_s});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Group, (QStringList {u"Home"_s, u"Work"_s}));
    // Flattens a list to "Group:A+B" strings, so one comparison covers group order, the names
    // under each group and groups that have none.
    const auto categories = [](const QList<CategoryGroup> &list) {
        QStringList out;
        for (const CategoryGroup &g : list)
            out << g.Group + u':' + g.Categories.join(u'+');
        return out;
    };
    // Work has no expense category but still has its entry, which keeps this list in step with
    // Group.
    EXPECT_EQ(categories(data->ExpenseCategory), (QStringList {u"Home:Food"_s, u"Work:"_s}));
    EXPECT_EQ(categories(data->IncomeCategory), (QStringList {u"Home:Bonus"_s, u"Work:Salary"_s}));
    EXPECT_EQ(categories(data->BankCategory), (QStringList {u"Home:Odd"_s, u"Work:Savings"_s}));
    EXPECT_EQ(data->Payment, QStringList {u"Cash"_s});
    EXPECT_TRUE(data->UnallocatedData.isEmpty());
    EXPECT_TRUE(data->DataArray.isEmpty());
}

// importLine: "<date>" stands for `date` written as yyyy-MM-dd, which keeps
// its year whatever the user's locale writes.
struct EntryCase
{
    const char *label;
    const char *line;
    QDate date;
    QString importLine;
};

class OwnDocumentEntry : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(OwnDocumentEntry, BecomesAnImportLine)
{
    const auto data = read({QString::fromUtf8(GetParam().line)});
    ASSERT_TRUE(data);
    QString expected = GetParam().importLine;
    expected.replace(u"<date>"_s, GetParam().date.toString(Qt::ISODate));
    EXPECT_EQ(data->DataArray, QStringList {expected});
    EXPECT_TRUE(data->refusals.isEmpty());
}

// Dates are read day;month;year, so 1;2;2008 is 1 February. An empty ninth field becomes 1, while
// "imported_before" keeps its 3 and its lower-case tag. "BANK,1;2;2008" is first padded with empty
// fields so that the 1 lands in ninth place. Category, group and payment lose "#", commas and
// semicolons ("Cash;Card" gives "Cash Card"), but an item keeps its commas and double quotes and
// is quoted again.
INSTANTIATE_TEST_SUITE_P(
    OwnDocument, OwnDocumentEntry,
    ::testing::Values(
        EntryCase {"expense", "EXP,5;1;2008,Food,Lunch,12.50,,Home,Cash,,,,", QDate(2008, 1, 5),
                   u"EXP,<date>,Food,Lunch,12.50,,Home,Cash,1,,,"_s},
        EntryCase {"income", "INC,31;12;2008,Salary,Pay,1500,,Home,,,,,", QDate(2008, 12, 31),
                   u"INC,<date>,Salary,Pay,1500,,Home,,1,,,"_s},
        EntryCase {"year_a_short_date_would_move", "EXP,5;1;1950,Food,Lunch,2,,Home,Cash,,,,",
                   QDate(1950, 1, 5), u"EXP,<date>,Food,Lunch,2,,Home,Cash,1,,,"_s},
        EntryCase {"first_day_a_budget_holds", "EXP,1;1;1900,Food,Lunch,2,,Home,Cash,,,,",
                   QDate(1900, 1, 1), u"EXP,<date>,Food,Lunch,2,,Home,Cash,1,,,"_s},
        EntryCase {"last_day_a_budget_holds", "EXP,31;12;2199,Food,Lunch,2,,Home,Cash,,,,",
                   QDate(2199, 12, 31), u"EXP,<date>,Food,Lunch,2,,Home,Cash,1,,,"_s},
        EntryCase {"tag_and_date_only", "BANK,1;2;2008", QDate(2008, 2, 1),
                   u"BANK,<date>,,,,,,,1"_s},
        EntryCase {"quoted_item",
                   "EXP,3;3;2008,Food,\"Groceries, weekly\",54.20,4.93,Home,Card,,Cleared,,",
                   QDate(2008, 3, 3),
                   u"EXP,<date>,Food,\"Groceries, weekly\",54.20,4.93,Home,Card,1,Cleared,,"_s},
        EntryCase {"imported_before", "exp,5;1;2008,Food,Lunch,1,,Home,Cash,3,,,,1",
                   QDate(2008, 1, 5), u"exp,<date>,Food,Lunch,1,,Home,Cash,3,,,,1"_s},
        EntryCase {"names_cleaned",
                   "EXP,7;1;2008,\"Food, Dining\",\"Say \"\"hi\"\"\",3,,#Home,Cash;Card,,,,",
                   QDate(2008, 1, 7),
                   u"EXP,<date>,Food Dining,\"Say \"\"hi\"\"\",3,,Home,Cash Card,1,,,"_s}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

// A wrong separator, a day that doesn't exist and a bare "INC" with no date field all count as
// BadDate. None of them stops the read: the fourth line is still taken.
TEST(OwnDocumentReader, EntriesWithoutACalendarDateAreRefusedAndCounted)
{
    const auto data = read({u"EXP,5-1-2008,Food,x,1,,Home,Cash,,,,"_s, u"EXP,32;1;2008,Food,x,1"_s,
                            u"INC"_s, u"EXP,5;1;2008,Food,x,1"_s});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->DataArray.size(), 1);
    EXPECT_EQ(data->refusals,
              (QList<ImportRefusal> {{1, ImportRefusalReason::BadDate},
                                     {2, ImportRefusalReason::BadDate},
                                     {3, ImportRefusalReason::BadDate}}));
}

// A year is taken as written, never completed to a century: 208 and 2 are real years that lie out
// of range, hence DateOutOfRange and not BadDate. 31;12;1899 and 1;1;2200 each miss the range by
// one day; the days just inside it are in the table above.
TEST(OwnDocumentReader, EntriesDatedBefore1900OrAfter2199AreRefusedWithTheirReason)
{
    const auto data = read({u"EXP,5;1;208,Food,x,1,,Home,Cash,,,,"_s, u"EXP,31;12;1899,Food,x,1"_s,
                            u"INC,1;1;2200,Salary,x,1"_s, u"BANK,5;1;2,Checking,x,1"_s,
                            u"EXP,5;1;2008,Food,x,1"_s});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->DataArray.size(), 1);
    EXPECT_EQ(data->refusals,
              (QList<ImportRefusal> {{1, ImportRefusalReason::DateOutOfRange},
                                     {2, ImportRefusalReason::DateOutOfRange},
                                     {3, ImportRefusalReason::DateOutOfRange},
                                     {4, ImportRefusalReason::DateOutOfRange}}));
}

TEST(OwnDocumentReader, ScheduledItemsAreValidatedAndTakenOnce)
{
    const QString weekly =
        u"AUTO;Expenses;Every Mon;Food;Milk;1.20;;Home;Cash;0;true;false;false;false;false;false;false;;"_s;
    const auto data = read({weekly, weekly.toLower().replace(u"auto;"_s, u"auto;"_s), weekly,
                            u"AUTO;Expenses;x;Food;Milk;abc;;Home;Cash;0;;;;;;;;;"_s,
                            u"AUTO;Expenses;x;Food;Milk;1;;Home;Cash;7;;;;;;;;;"_s,
                            u"AUTO;Expenses;x;#Food;Milk;1;;Home;Cash;0;;;;;;;;;"_s,
                            u"AUTO;Expenses;x;Food;Milk \"2\";1;;Home;Cash;0;;;;;;;;;"_s,
                            u"AUTO;Expenses;x;Food;Milk;1;;Home, Away;Cash;0;;;;;;;;;"_s});
    ASSERT_TRUE(data);
    // An item's double quotes are no fault: the scheduled item is cut at ";" only.
    ASSERT_EQ(data->ScheduledItem.size(), 3);
    // A scheduled item is stored as the whole line, not rebuilt from its fields.
    EXPECT_EQ(data->ScheduledItem.first(), weekly);
    EXPECT_EQ(data->refusals,
              (QList<ImportRefusal> {{3, ImportRefusalReason::DuplicateScheduledItem},
                                     {4, ImportRefusalReason::BadScheduledItem},
                                     {5, ImportRefusalReason::BadScheduledItem},
                                     {6, ImportRefusalReason::BadScheduledItem},
                                     {8, ImportRefusalReason::BadScheduledItem}}));
}

// Lines with other tags keep their text and order. Even the date in the WISH line stays 1;1;2009,
// unlike an entry's date.
TEST(OwnDocumentReader, OtherLinesAreKeptAsTheyStand)
{
    const QStringList other = {u"TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT"_s,
                               u"FB_VERSION,1.8.0"_s, u"WISH,1;1;2009,Toys,Bike,100"_s,
                               u"TAXRATE,0.1"_s};
    const auto data = read(other);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->UnallocatedData, other);
}

// A refused GROUP line still uses up its number, so Home is group 3 and "CAT1,3,EXP,Food," finds
// it. If refused groups were dropped from the count, later categories would slip into the wrong
// group. "CAT1,1" points at the refused Totals and is refused itself, which is milder than a
// number with no GROUP line behind it: that fails the document.
TEST(OwnDocumentReader, RefusedGroupsKeepTheNumbering)
{
    const auto data =
        read({u"GROUP,Totals,"_s, u"GROUP,\"#\","_s, u"GROUP,Home,"_s, u"CAT1,1,EXP,Ghost,"_s,
              u"CAT1,3,EXP,Food,"_s, u"CAT1,3,EXP,;,"_s, u"PAYMENT,,"_s});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Group, QStringList {u"Home"_s});
    ASSERT_EQ(data->ExpenseCategory.size(), 1);
    EXPECT_EQ(data->ExpenseCategory.first().Categories, QStringList {u"Food"_s});
    EXPECT_EQ(data->refusals,
              (QList<ImportRefusal> {{1, ImportRefusalReason::ReservedName},
                                     {2, ImportRefusalReason::BadName},
                                     {4, ImportRefusalReason::BadName},
                                     {6, ImportRefusalReason::BadName},
                                     {7, ImportRefusalReason::BadName}}));
}

struct DamagedCase
{
    const char *label;
    QStringList lines;
};

class DamagedDocument : public ::testing::TestWithParam<DamagedCase>
{
};

TEST_P(DamagedDocument, IsNotImportedAndSaysWhy)
{
    ReportLog reports;
    EXPECT_FALSE(read(GetParam().lines));
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.first().where, u"ImportParser_FLK Method"_s);
    EXPECT_EQ(taken.first().severity, 1);
    EXPECT_TRUE(taken.first().error.startsWith(u"Line "_s)) << taken.first().error.toStdString();
}

// Group numbers run from 1 to the count of GROUP lines, so 0 and, with two groups, 3 are both
// damage. A missing field is damage too, but an empty one is not: "PAYMENT" fails the document,
// while "PAYMENT,," in the test above is only refused.
INSTANTIATE_TEST_SUITE_P(
    OwnDocument, DamagedDocument,
    ::testing::Values(DamagedCase {"category_beyond_groups",
                                   {u"GROUP,Home,"_s, u"GROUP,Work,"_s, u"CAT1,3,EXP,Fuel,"_s}},
                      DamagedCase {"category_group_zero",
                                   {u"GROUP,Home,"_s, u"CAT1,0,EXP,Fuel,"_s}},
                      DamagedCase {"category_short", {u"GROUP,Home,"_s, u"CAT1,1,EXP"_s}},
                      DamagedCase {"group_without_name", {u"GROUP"_s}},
                      DamagedCase {"payment_without_name", {u"PAYMENT"_s}}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

} // namespace
