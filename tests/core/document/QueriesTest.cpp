/*
 * Runs the working database's list, existence and summary-cell queries against real SQL data and
 * compares them with tables of expected answers. The fixture gives each test a new document, fills
 * its lists with directly written rows and then has the summary years set up. From there a test
 * either reads lists by kind, changes rows and reads again, or adds amounts to YrSum cells and
 * reads them back. One deliberately awkward name, holding a quote and a semicolon, runs through
 * groups, categories and payments, so a query that pasted names into its SQL text would break
 * here.
 */
#include "DocumentTestSupport.h"

#include "core/document/Document.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/WorkingDatabase.h"
#include "core/document/WorkingQueries.h"

#include <QSqlQuery>

namespace {

// A small document: groups b, A, c and "O'Brien; DROP TABLE YrSum; --", a few
// categories of differing letter case, payments including an empty one.
class Queries : public ::testing::Test
{
protected:
    // Runs before each TEST_F, so no test sees rows left by another. The lists are filled before
    // resetSummaryYears, the last step; after it the tests find years 0 and 1 held for these
    // names, and year 2 not. The mixed letter case and the unsorted insertion order (b before A,
    // banana before Apple) matter: the expected lists would prove nothing about sorting if the
    // rows went in already sorted.
    void SetUp() override
    {
        doc.InitDocument({});
        for (const QString &group : {u"b"_qs, u"A"_qs, u"c"_qs, kOdd})
            insert(u"INSERT INTO Group_List VALUES (?, 1)"_qs, {group});
        for (const QString &group : {u"b"_qs, u"A"_qs, u"c"_qs, kOdd})
            WorkingQueries::InsertGroupTotalLabels(db(), group);
        insert(u"INSERT INTO Category_List VALUES (?, ?, ?, ?)"_qs,
               {u"A"_qs, u"Expenses"_qs, u"banana"_qs, 10});
        insert(u"INSERT INTO Category_List VALUES (?, ?, ?, ?)"_qs,
               {u"A"_qs, u"Expenses"_qs, u"Apple"_qs, 10});
        insert(u"INSERT INTO Category_List VALUES (?, ?, ?, ?)"_qs,
               {u"A"_qs, u"Expenses"_qs, u"cherry"_qs, 10});
        insert(u"INSERT INTO Category_List VALUES (?, ?, ?, ?)"_qs,
               {u"A"_qs, u"Income"_qs, u"Salary"_qs, 11});
        insert(u"INSERT INTO Category_List VALUES (?, ?, ?, ?)"_qs,
               {kOdd, u"Expenses"_qs, kOdd, 10});
        for (const QString &payment : {u"cash"_qs, u"Card"_qs, QString(u""_qs), kOdd})
            insert(u"INSERT INTO Payment_List VALUES (?)"_qs, {payment});
        WorkingQueries::resetSummaryYears(db(), 2);
    }
    QSqlDatabase db() const { return doc.db->database(); }
    // Runs one statement with its values bound by position, counting from 0, so the quote in kOdd
    // arrives as data. It also serves for UPDATE and DELETE, with an empty value list. ASSERT_TRUE
    // needs a function returning void and leaves only this helper when it fails; the calling test
    // records the failure and carries on.
    void insert(const QString &sql, std::initializer_list<QVariant> values) const
    {
        QSqlQuery query(db());
        ASSERT_TRUE(query.prepare(sql));
        int i = 0;
        for (const QVariant &value : values)
            query.bindValue(i++, value);
        ASSERT_TRUE(query.exec());
    }
    // Shortens the list query for the tables below: a plain C string for the kind, and empty
    // group, type and exclusion for the kinds that need none.
    QStringList names(const char *kind, const QString &group = {}, const QString &type = {},
                      const QString &exclude = {}) const
    {
        return WorkingQueries::Generate_GroupCatPayArray(QString::fromLatin1(kind), db(), group,
                                                         type, exclude);
    }

    const QString kOdd = u"O'Brien; DROP TABLE YrSum; --"_qs;
    Document doc;
};

// Uses TEST instead of the fixture because it needs a document without the fixture's rows. The
// Totals group is there from the start, but "Group" leaves it out and only "Group + Total" shows
// it.
TEST(QueriesOnANewDocument, ListOnlyTheTotalsGroup)
{
    Document doc;
    doc.InitDocument({});
    EXPECT_TRUE(
        WorkingQueries::Generate_GroupCatPayArray(u"Group"_qs, doc.db->database(), {}, {}, {})
            .isEmpty());
    EXPECT_EQ(WorkingQueries::Generate_GroupCatPayArray(u"Group + Total"_qs, doc.db->database(), {},
                                                        {}, {}),
              QStringList {u"Totals"_qs});
}

// Equal priorities leave the order to the names, compared without regard to case: A, b, c,
// although b was inserted first and a byte order would put every capital before b. The kind is
// matched without regard to case too, as "GROUP" and "categories" show. A type that matches
// nothing, or a kind that is not known, gives an empty list.
TEST_F(Queries, NameListsComeInDisplayOrder)
{
    const struct
    {
        const char *kind;
        QString group;
        QString type;
        QString exclude;
        QStringList expected;
    } cases[] = {
        {"Group", {}, {}, {}, {u"A"_qs, u"b"_qs, u"c"_qs, kOdd}},
        {"GROUP", {}, {}, {}, {u"A"_qs, u"b"_qs, u"c"_qs, kOdd}},
        {"Group + Total", {}, {}, {}, {u"Totals"_qs, u"A"_qs, u"b"_qs, u"c"_qs, kOdd}},
        {"Group - Remove Item", {}, {}, u"b"_qs, {u"A"_qs, u"c"_qs, kOdd}},
        {"Group - Remove Item", {}, {}, kOdd, {u"A"_qs, u"b"_qs, u"c"_qs}},
        {"Payments", {}, {}, {}, {u"Card"_qs, u"cash"_qs, kOdd}},
        {"Payments - Remove Item", {}, {}, u"cash"_qs, {u"Card"_qs, kOdd}},
        {"Categories", u"A"_qs, u"Expenses"_qs, {}, {u"Apple"_qs, u"banana"_qs, u"cherry"_qs}},
        {"categories", u"A"_qs, u"Expenses"_qs, {}, {u"Apple"_qs, u"banana"_qs, u"cherry"_qs}},
        {"Categories", u"A"_qs, u"Income"_qs, {}, {u"Salary"_qs}},
        {"Categories", kOdd, u"Expenses"_qs, {}, {kOdd}},
        {"Categories",
         u"Totals"_qs,
         u"Totals"_qs,
         {},
         {u"Total Expenses"_qs, u"Total Income"_qs, u"Total Bank Accounts"_qs, u"Total Taxes"_qs,
          u"Total Balance"_qs}},
        {"Categories - Remove Item",
         u"A"_qs,
         u"Expenses"_qs,
         u"banana"_qs,
         {u"Apple"_qs, u"cherry"_qs}},
        // The excluded name is compared with its exact letters.
        {"Categories - Remove Item",
         u"A"_qs,
         u"Expenses"_qs,
         u"BANANA"_qs,
         {u"Apple"_qs, u"banana"_qs, u"cherry"_qs}},
        {"Categories", u"A"_qs, u"Bogus' OR '1'='1"_qs, {}, {}},
        {"Anything else", u"A"_qs, u"Expenses"_qs, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " " << c.group.toStdString() << " " << c.exclude.toStdString());
        EXPECT_EQ(names(c.kind, c.group, c.type, c.exclude), c.expected);
    }
    // The table named inside kOdd must still exist after that name has passed through the queries
    // as group and as exclusion.
    EXPECT_EQ(scalar(db(), u"SELECT count(*) FROM sqlite_master WHERE name = 'YrSum'"_qs).toInt(),
              1);
}

// The groups listed for the popups, kept between readings, are those the
// database holds after each change: added, renamed, reordered, deleted, a
// change rolled back, a change of another list.
TEST_F(Queries, TheListedGroupsFollowEveryChange)
{
    WorkingDatabase &working = *doc.db;
    const auto listed = [&] {
        return WorkingQueries::listedGroups(working);
    };
    EXPECT_EQ(listed(), names("Group"));
    EXPECT_EQ(listed(), (QStringList {u"A"_qs, u"b"_qs, u"c"_qs, kOdd}));
    // The changes build on one another, so their order matters: 'Auto' exists only because 'c' was
    // renamed, and b stays first after its priority drops from 1 to 0, since priority sorts before
    // the name. Adding a row in the middle alters every expectation after it.
    const struct
    {
        const char *change;
        QStringList expected;
    } changes[] = {
        {"INSERT INTO Group_List VALUES ('Garden', 1)",
         {u"A"_qs, u"b"_qs, u"c"_qs, u"Garden"_qs, kOdd}},
        {"UPDATE Group_List SET Grp = 'Auto' WHERE Grp = 'c'",
         {u"A"_qs, u"Auto"_qs, u"b"_qs, u"Garden"_qs, kOdd}},
        {"UPDATE Group_List SET SortPriority = 0 WHERE Grp = 'b'",
         {u"b"_qs, u"A"_qs, u"Auto"_qs, u"Garden"_qs, kOdd}},
        {"DELETE FROM Group_List WHERE Grp = 'A'", {u"b"_qs, u"Auto"_qs, u"Garden"_qs, kOdd}},
        {"INSERT INTO Payment_List VALUES ('Cheque')", {u"b"_qs, u"Auto"_qs, u"Garden"_qs, kOdd}},
        {"DELETE FROM Group_List WHERE Grp <> 'Totals'", {}},
        {"INSERT INTO Group_List VALUES ('A', 1)", {u"A"_qs}},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.change);
        insert(QString::fromLatin1(c.change), {});
        EXPECT_EQ(listed(), c.expected);
        // The second reading covers the answer given when nothing has changed since the first, and
        // checks it against the list query as well.
        EXPECT_EQ(listed(), names("Group")) << "read again";
    }
    // Inside a transaction the list is what it holds; after its rollback,
    // what it held before.
    {
        SqlSavepoint savepoint(db());
        insert(u"INSERT INTO Group_List VALUES ('Later', 1)"_qs, {});
        EXPECT_EQ(listed(), (QStringList {u"A"_qs, u"Later"_qs}));
        savepoint.rollback();
    }
    EXPECT_EQ(listed(), (QStringList {u"A"_qs}));
    {
        // Unlike the block before, the list is read inside the savepoint before the insert. A list
        // kept from that reading must not hide 'Later', and the one read with 'Later' in it must
        // not outlive the rollback.
        SqlSavepoint savepoint(db());
        EXPECT_EQ(listed(), (QStringList {u"A"_qs}));
        insert(u"INSERT INTO Group_List VALUES ('Later', 1)"_qs, {});
        EXPECT_EQ(listed(), (QStringList {u"A"_qs, u"Later"_qs}));
        savepoint.rollback();
    }
    EXPECT_EQ(listed(), (QStringList {u"A"_qs}));
}

// The answer is true only for a name that is free under a known kind and type. False therefore has
// two meanings: the name is taken, as with Apple under A, or the question was not understood, as
// with the type "Nonsense" or the kind "Groups". The short type "EXP" finds the same rows as
// "Expenses".
TEST_F(Queries, ExistenceTestsAnswerTrueForANewName)
{
    const struct
    {
        const char *kind;
        QString category;
        QString group;
        QString type;
        bool isNew;
    } cases[] = {
        {"Payment", u"Card"_qs, {}, {}, false},
        {"Payment", u"Cheque"_qs, {}, {}, true},
        {"Payment", kOdd, {}, {}, false},
        {"Category", u"Apple"_qs, u"A"_qs, u"Expenses"_qs, false},
        {"Category", u"Apple"_qs, u"A"_qs, u"EXP"_qs, false},
        {"Category", u"Apple"_qs, u"A"_qs, u"Income"_qs, true},
        {"Category", u"Apple"_qs, u"b"_qs, u"Expenses"_qs, true},
        {"Category", u"Apple"_qs, u"A"_qs, u"Nonsense"_qs, false},
        {"Group", {}, u"c"_qs, {}, false},
        {"group", {}, u"d"_qs, {}, true},
        {"Groups", {}, u"d"_qs, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.category.toStdString());
        EXPECT_EQ(WorkingQueries::DoesCategoryExistInGroup(QString::fromLatin1(c.kind), db(),
                                                           c.category, c.group, c.type),
                  c.isNew);
    }
}

// Mind the argument order: summaryCellValue takes the month before the year, while
// CalcItemYrSummary_db takes the year before the month. The amount put in with "1, 2" is thus read
// back with "2, 1", February of year 1. The last argument chooses between adding (true) and taking
// away (false).
TEST_F(Queries, OneCellIsReadAndChangedInFixedPoint)
{
    EXPECT_EQ(WorkingQueries::summaryCellValue(db(), 2, 0, u"A"_qs, u"Apple"_qs, u"Expenses"_qs),
              0.0);
    // Year 5 has no cell, yet the answer is the same 0.0 as for a stored zero, so a caller cannot
    // tell the two apart by the value.
    EXPECT_EQ(WorkingQueries::summaryCellValue(db(), 2, 5, u"A"_qs, u"Apple"_qs, u"Expenses"_qs),
              0.0);

    doc.CalcItemYrSummary_db(u"A"_qs, u"Apple"_qs, u"Expenses"_qs, u"12.50"_qs, 1, 2, true);
    EXPECT_EQ(WorkingQueries::summaryCellValue(db(), 2, 1, u"A"_qs, u"Apple"_qs, u"Expenses"_qs),
              12.5);
    {
        // The amount text keeps its decimal point whatever the locale. German writes a comma
        // there, so a reader that followed the locale would not take away the same 12.5 and the
        // cell would not return to zero.
        LocaleScope german {QLocale(QLocale::German, QLocale::Germany)};
        doc.CalcItemYrSummary_db(u"A"_qs, u"Apple"_qs, u"Expenses"_qs, u"12.50"_qs, 1, 2, false);
    }
    EXPECT_EQ(WorkingQueries::summaryCellValue(db(), 2, 1, u"A"_qs, u"Apple"_qs, u"Expenses"_qs),
              0.0);

    // Ten times 0.1 is exactly 1, and taking it all away leaves exactly 0.
    doc.CalcItemYrSummary_db(u"Payment"_qs, kOdd, u"Payment"_qs, u"0.1"_qs, 0, 12, true);
    EXPECT_EQ(WorkingQueries::summaryCellValue(db(), 12, 0, u"Payment"_qs, kOdd, u"Payment"_qs),
              0.1);
    // Adding 0.1 ten times in binary floating point ends just below 1, at 0.9999999999999999. In
    // ten-thousandths it is 10 times 1000, which makes 10000, and so exactly 1.0.
    for (int i = 0; i < 10; ++i)
        doc.CalcItemYrSummary_db(u"Totals"_qs, u"Total Taxes"_qs, u"Totals"_qs, u"0.1"_qs, 0, 1,
                                 true);
    EXPECT_EQ(
        WorkingQueries::summaryCellValue(db(), 1, 0, u"Totals"_qs, u"Total Taxes"_qs, u"Totals"_qs),
        1.0);
    for (int i = 0; i < 10; ++i)
        doc.CalcItemYrSummary_db(u"Totals"_qs, u"Total Taxes"_qs, u"Totals"_qs, u"0.1"_qs, 0, 1,
                                 false);
    // Reads the stored column directly, so that no conversion inside summaryCellValue can hide a
    // small remainder.
    EXPECT_EQ(scalar(db(),
                     u"SELECT Tot FROM YrSum WHERE Grp = 'Totals' AND Cat = 'Total Taxes' "
                     u"AND Year = 0 AND Month = 1"_qs)
                  .toDouble(),
              0.0);

    // No cell, or no known type: nothing is added anywhere and no row is made.
    const int before = scalar(db(), u"SELECT count(*) FROM YrSum"_qs).toInt();
    // Year 9 lies outside the two years set up, so this amount has no cell to go to.
    doc.CalcItemYrSummary_db(u"A"_qs, u"Apple"_qs, u"Expenses"_qs, u"5"_qs, 9, 1, true);
    doc.CalcItemYrSummary_db(u"A"_qs, u"Apple"_qs, u"Expenses' OR 1=1 --"_qs, u"5"_qs, 0, 1, true);
    EXPECT_EQ(scalar(db(), u"SELECT count(*) FROM YrSum"_qs).toInt(), before);
    EXPECT_EQ(scalar(db(), u"SELECT count(*) FROM YrSum WHERE Tot = 5"_qs).toInt(), 0);
}

// A month not stored reads as zero. An amount for it is stored as a new cell
// when the row has the year (its January cell), added to that cell after,
// and taking it out leaves the summary reading zero; for a row without the
// year nothing is stored anywhere.
TEST_F(Queries, AnAmountForAMonthNotStoredGoesInOnlyWhenTheRowHasTheYear)
{
    const struct
    {
        const char *name;
        QString group;
        QString category;
        QString type;
        int year;
        int month;
        bool held;
    } cases[] = {
        {"a category's year", u"A"_qs, u"Apple"_qs, u"Expenses"_qs, 1, 7, true},
        {"a payment's year", u"Payment"_qs, kOdd, u"Payment"_qs, 0, 12, true},
        {"a total line's year", kOdd, u"Total Balance"_qs, u"Totals"_qs, 1, 2, true},
        {"a year the row lacks", u"A"_qs, u"Apple"_qs, u"Expenses"_qs, 2, 7, false},
        {"the name under another type", u"A"_qs, u"Apple"_qs, u"Income"_qs, 1, 7, false},
        {"a name without rows", u"A"_qs, u"Pear"_qs, u"Expenses"_qs, 1, 7, false},
        {"no month", u"A"_qs, u"Apple"_qs, u"Expenses"_qs, 1, 13, false},
    };
    const auto cells = [this] {
        return scalar(db(), u"SELECT count(*) FROM YrSum"_qs).toInt();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The delta is in ten-thousandths: 125000 reads back as 12.5.
        const auto add = [&](qint64 delta) {
            return WorkingQueries::addToYrSumRow(*doc.db, c.group, c.category, c.type, c.year,
                                                 c.month, delta);
        };
        const auto total = [&] {
            return WorkingQueries::summaryCellValue(db(), c.month, c.year, c.group, c.category,
                                                    c.type);
        };
        // Counted anew in each round, because cells stored by earlier cases may still be in the
        // table.
        const int before = cells();
        // One cell at most is added per case: the first amount creates it and the later ones
        // change it.
        const int after = before + (c.held ? 1 : 0);
        // Nothing to add: no cell is stored for it.
        EXPECT_EQ(add(0), c.held);
        EXPECT_EQ(cells(), before);

        EXPECT_EQ(add(125000), c.held);
        EXPECT_EQ(total(), c.held ? 12.5 : 0.0);
        EXPECT_EQ(cells(), after);
        EXPECT_EQ(add(5000), c.held);
        EXPECT_EQ(total(), c.held ? 13.0 : 0.0);
        EXPECT_EQ(cells(), after);

        // Takes out both amounts at once: 125000 + 5000 = 130000.
        EXPECT_EQ(add(-130000), c.held);
        EXPECT_EQ(total(), 0.0);
        // Looks at the whole table, so an amount that landed in another row is noticed too. This
        // works because each case takes out what it put in, leaving only zeros for the next one.
        EXPECT_EQ(scalar(db(), u"SELECT count(*) FROM YrSum WHERE Tot <> 0"_qs).toInt(), 0);
        EXPECT_EQ(cells(), after); // the zero cell may stay
    }
}

TEST(WorkingQueries, TextReplaceWorksOnTheResultOfEachStep)
{
    EXPECT_EQ(WorkingQueries::TextReplace(u"%1-%2-%3-%4-%5"_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs,
                                          u"e"_qs),
              u"a-b-c-d-e"_qs);
    // The replacement for %1 itself contains %2. After the first step the text is "<%2> and %2",
    // and the second step fills both places. QString::arg with several arguments would leave the
    // inserted %2 alone, so it cannot stand in for this function.
    EXPECT_EQ(WorkingQueries::TextReplace(u"%1 and %2"_qs, u"<%2>"_qs, u"x"_qs, {}, {}, {}),
              u"<x> and x"_qs);
}

} // namespace
