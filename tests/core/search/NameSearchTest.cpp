/*
 * Checks the search for a name across a budget's expenses, income, bank entries and scheduled
 * items, and the sentence made from the search's result string. FindInAllArrays either counts or
 * replaces, depending on a flag, and answers with the same form of string both ways. The fixture
 * builds a fresh document for each search test. Tests that replace open an undo group first, then
 * read the changed records back from the document.
 */
#include "../groups/GroupsTestSupport.h"

#include "core/document/UndoHistory.h"
#include "core/search/NameSearch.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_Entry.h"
#include "core/undo/Undo_ScheduledEntry.h"
#include "core/yearsummary/SummaryCommands.h"

namespace {

TEST(FindReturnMessage, NamesEachListAndTheEntryWordFollowsTheirSum)
{
    struct Case
    {
        const char *result;
        const char *phrase;
    };
    // The string holds a found flag, the total, then the counts of expenses, income, bank entries
    // and scheduled items. A zero count is left out of the phrase. The entry word takes its number
    // from the three entry counts together: 1 + 1 gives entries, while one expense beside three
    // Auto Items stays singular.
    const Case cases[] = {
        {"1;5;2;0;3;0;", "2 Expense, 3 Bank Account entries"},
        {"1;2;1;1;0;0;", "1 Expense, 1 Income entries"},
        {"1;1;0;0;1;0;", "1 Bank Account entry"},
        {"1;4;1;0;0;3;", "1 Expense entry and 3 Auto Items"},
        {"1;1;0;0;0;1;", "1 Auto Item"},
        {"1;8;0;2;4;2;", "2 Income, 4 Bank Account entries and 2 Auto Items"},
        {"1;4;2;1;0;1;", "2 Expense, 1 Income entries and 1 Auto Item"},
        {"-1;;;;", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NameSearch::FindReturnMessage(QString::fromLatin1(c.result)),
                  QString::fromLatin1(c.phrase))
            << c.result;
}

// Expenses, income and bank entries and scheduled items in two groups, with
// the name Food in several letter cases and in a longer name.
class NameSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpBudget(doc, 1);
        // The leading number picks the list: 0 for expenses, 1 for income, 2 for bank entries. An
        // entry given no group counts under Home, so a search for HOME finds three of the four
        // expenses.
        store(doc,
              {{0, entry(u"EXP"_s, QDate(2025, 1, 3), u"Food"_s, u"1.00"_s)},
               {0, entry(u"EXP"_s, QDate(2025, 1, 4), u"fOOD"_s, u"2.00"_s)},
               {0, entry(u"EXP"_s, QDate(2025, 1, 5), u"Food court"_s, u"3.00"_s)},
               {0, entry(u"EXP"_s, QDate(2025, 1, 6), u"Food"_s, u"4.00"_s, {}, u"Car"_s)},
               {1, entry(u"INC"_s, QDate(2025, 1, 7), u"FOOD"_s, u"5.00"_s)},
               {2,
                entry(u"BANK"_s, QDate(2025, 1, 8), u"Savings"_s, u"6.00"_s, {}, u"home"_s,
                      u"Cash"_s)}});
        doc.ArrAutoItems = {scheduled(u"Expenses"_s, u"food"_s, u"Home"_s),
                            scheduled(u"Expenses"_s, u"Food"_s, u"Car"_s, u"CASH"_s)};
        SummaryCommands::recalculate(doc, false);
    }

    Document doc;
};

TEST_F(NameSearch, CountsWholeFieldsIgnoringCaseInTheListsOfTheKindAndTheGroup)
{
    struct Case
    {
        int kind;
        const char *value;
        int field;
        const char *group;
        const char *result;
    };
    // In the first row Food, fOOD and the Food in Car are three expenses, FOOD is one income entry
    // and two scheduled items match, which makes 6. Food court does not match, because the whole
    // field is compared.
    const Case cases[] = {
        {10, "food", 3, "", "1;6;3;1;0;2;"},
        {11, "food", 3, "Home", "1;3;2;0;0;1;"},
        // A scheduled item counts for the category of its own type only.
        {12, "Food", 3, "Home", "1;1;0;1;0;0;"},
        {13, "Food", 3, "Home", "-1;;;;"},
        {10, "HOME", 7, "", "1;6;3;1;1;1;"},
        {10, "cash", 8, "", "1;2;0;0;1;1;"},
        {10, "Food court", 3, "", "1;1;1;0;0;0;"},
        {10, "Foo", 3, "", "-1;;;;"},
        {0, "Food", 3, "", "-1;;;;"},
        {1, "Food", 3, "", "1;3;3;0;0;0;"},
        {4, "Food", 3, "", "1;2;0;0;0;2;"},
        {14, "Food", 3, "", "-1;;;;"},
    };
    const Snapshot before = Snapshot::of(doc);
    for (const Case &c : cases) {
        // The leading :: is needed because plain NameSearch inside a fixture test means the
        // fixture class. X is passed although the replace flag is false, so a stray replacement
        // would show up against the snapshot.
        EXPECT_EQ(::NameSearch::FindInAllArrays(doc, c.kind, QString::fromLatin1(c.value), c.field,
                                                u"X"_s, false, true, QString::fromLatin1(c.group)),
                  QString::fromLatin1(c.result))
            << c.kind << ' ' << c.value;
    }
    // Counting changes nothing and records nothing.
    expectSame(before, doc);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
}

TEST_F(NameSearch, ReplacingRecordsEveryChangedEntryAndScheduledItem)
{
    doc.openUndoGroup(u"Edit Category"_s);
    const QStringList summary = summaryRows(doc);
    // The Food expense and item in Car fall outside the group Home, and kind 11 passes over the
    // income entry, which leaves two expenses and one item.
    EXPECT_EQ(
        ::NameSearch::FindInAllArrays(doc, 11, u"Food"_s, 3, u"Meals"_s, true, true, u"Home"_s),
        u"1;3;2;0;0;1;"_s);
    QStringList categories;
    for (const EntryRecord &e : doc.ArrExpenses)
        categories.append(e.category);
    EXPECT_EQ(categories, (QStringList {u"Meals"_s, u"Meals"_s, u"Food court"_s, u"Food"_s}));
    EXPECT_EQ(doc.ArrIncome.at(0).category, u"FOOD"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(3), u"Meals"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(1).field(3), u"Food"_s);
    // The summary is the caller's to move.
    EXPECT_EQ(summaryRows(doc), summary);

    const auto &items = doc.undoHistory().UndoItems().back()->UndoItem_Array;
    // A wrong count must stop the test here, since items[2] is read below.
    ASSERT_EQ(items.size(), 3u);
    const auto *first = dynamic_cast<const Undo_Entry *>(items[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Task, UndoNames::replaceTask(0));
    EXPECT_EQ(first->OldEntryCSV.category, u"Food"_s);
    EXPECT_EQ(first->NewEntryCSV.category, u"Meals"_s);
    const auto *item = dynamic_cast<const Undo_ScheduledEntry *>(items[2].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->SelectedItem, 0);
    // The undo entry keeps the letter case that was stored, not the one searched for.
    EXPECT_EQ(item->OldEntryCSV.field(3), u"food"_s);
    EXPECT_EQ(item->NewEntryCSV.field(3), u"Meals"_s);
}

TEST_F(NameSearch, ScheduledItemsCarryingATotalForwardUseItsGroupAndCategory)
{
    ScheduledRecord carried = scheduled(u"Expenses"_s, u"Rent"_s, u"Home"_s);
    // The fields array counts from zero and field() from one: fields[9] and fields[10] set here
    // are read back below as field(10) and field(11).
    carried.fields[8] = u"2"_s; // total carried forward
    carried.fields[9] = u"Car"_s;
    carried.fields[10] = u"Fuel"_s;
    doc.ArrAutoItems = {carried};
    // The item lies in Home but carries the group Car, so it counts beside the one expense in Car:
    // 1 + 1 = 2.
    EXPECT_EQ(
        ::NameSearch::FindInAllArrays(doc, 10, u"car"_s, 7, QString(), false, false, QString()),
        u"1;2;1;0;0;1;"_s);
    doc.openUndoGroup(u"Edit Category"_s);
    // The carried category of the group Car is renamed within Car, wherever
    // the item lies, so the item still names a category of its group.
    EXPECT_EQ(
        ::NameSearch::FindInAllArrays(doc, 11, u"Fuel"_s, 3, u"Petrol"_s, true, true, u"Home"_s),
        u"-1;;;;"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(11), u"Fuel"_s) << "it carries Car's Fuel, not Home's";
    EXPECT_EQ(
        ::NameSearch::FindInAllArrays(doc, 11, u"Fuel"_s, 3, u"Petrol"_s, true, true, u"Car"_s),
        u"1;1;0;0;0;1;"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(11), u"Petrol"_s) << "the item lies in Home";
    // The item's group and its carried group are renamed where they match.
    EXPECT_EQ(::NameSearch::FindInAllArrays(doc, 10, u"Car"_s, 7, u"Van"_s, true, true, u"Home"_s),
              u"1;1;0;0;0;1;"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(7), u"Home"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(10), u"Van"_s);
}

} // namespace
