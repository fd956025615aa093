/*
 * Checks what NameChanges::apply does to a document's tables when groups, categories and payments
 * are added, renamed or removed. A NameChange states the kind, the task and the names; apply
 * writes it to Group_List, Category_List or Payment_List and to the YrSum rows of each financial
 * year, and with its last argument true it also records the change in the undo group opened
 * beforehand. The tests then read the tables by SQL or as sorted row texts and compare them with
 * counts worked out from three years. Refused changes must return false, send a report and leave
 * the name rows as they were.
 */
#include "GroupsTestSupport.h"

#include "ReportLog.h"

#include "core/base/FinancialYears.h"
#include "core/document/NameChange.h"
#include "core/document/UndoHistory.h"
#include "core/groups/NameChanges.h"
#include "core/groups/Undo_GroupCatPay.h"
#include "core/undo/UndoReplay.h"

#include <QSignalSpy>

namespace {

using Kind = NameChange::Kind;

// A new document whose summary covers three financial years.
class GroupStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.InitDocument({});
        doc.GenerateFinYear(1);
        // Set by hand after GenerateFinYear, so the number of years does not hang on the day the
        // tests run: 1 January 2024 to 31 December 2026 takes in the three years that later counts
        // multiply by.
        doc.FinYearList = FinancialYears::listFor(QDate(2024, 1, 1), QDate(2026, 12, 31), 1);
        ASSERT_EQ(doc.summaryYears(), 3);
        // Cleared last, so that a later unsaved() tells of the change under test and not of this
        // setup.
        doc.setUnsaved(false);
    }

    int count(const QString &sql, const QVariantList &values = {})
    {
        return countRows(doc, sql, values);
    }

    // Needs an undo group to have been opened in the test: back() on an empty list is undefined.
    const UndoGroup &lastGroup() { return *doc.undoHistory().UndoItems().back(); }

    Document doc;
};

TEST_F(GroupStore, AGroupGetsItsRowTotalLinesAndTheJanuaryOfEveryYear)
{
    QSignalSpy changes(&doc, &Document::changed);
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Group, u"Home"_s), false));
    EXPECT_EQ(count(u"SELECT count(*) FROM Group_List WHERE Grp = 'Home' AND SortPriority = 1"_s),
              1);
    // Five total lines times three years make the 15 YrSum rows checked next.
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Grp = 'Home' AND Type = 'Totals'"_s),
              5);
    // A total line has a year by its January cell; zero months are not stored.
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = 'Home'"_s), 15);
    // The same 15 under stricter conditions shows that no row of the group is anything but a zero
    // January total.
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = 'Home' AND Type = 'Totals' AND "
                    "Tot = 0 AND Month = 1"_s),
              15);
    // Year and month are folded into one number, January of year 2 giving 201, so three distinct
    // values mean one month in each of three years.
    EXPECT_EQ(count(u"SELECT count(DISTINCT Year * 100 + Month) FROM YrSum WHERE Grp = 'Home'"_s),
              3);
    EXPECT_TRUE(doc.unsaved());
    ASSERT_EQ(changes.size(), 1);
    const auto change = changes.at(0).at(0).value<DocumentChange>();
    EXPECT_TRUE(change.parts.testFlag(DocumentChange::Names));
    EXPECT_EQ(change.names, QStringList {u"Home"_s});
}

TEST_F(GroupStore, NamesWithQuotesAreStoredAsTyped)
{
    // An apostrophe would end an SQL text literal, so this name gets through only if it is bound
    // as a value or escaped.
    const QString name = u"O'Brien \"Jr\""_s;
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Group, name), false));
    ASSERT_TRUE(
        NameChanges::apply(doc, NameChange::add(Kind::Category, name, u"Expenses"_s, name), false));
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Payment, name), false));
    EXPECT_EQ(count(u"SELECT count(*) FROM Group_List WHERE Grp = ?"_s, {name}), 1);
    EXPECT_EQ(
        count(u"SELECT count(*) FROM Category_List WHERE Grp = ? AND Cat = ?"_s, {name, name}), 1);
    EXPECT_EQ(count(u"SELECT count(*) FROM Payment_List WHERE Payment = ?"_s, {name}), 1);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = ? AND Cat = ? AND Month = 1"_s,
                    {name, name}),
              3);
    // Summary rows of payments stand under Grp 'Payment', with the payment's name in Cat.
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = 'Payment' AND Cat = ? AND "
                    "Month = 1"_s,
                    {name}),
              3);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Month <> 1"_s), 0);

    ASSERT_TRUE(NameChanges::apply(doc, NameChange::edit(Kind::Group, u"Smith's"_s, name), false));
    // The new name comes first in edit, the old one second. The rename reaches the five total
    // lines and the one category, six names with three years each: 18 rows.
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = ?"_s, {u"Smith's"_s}), 6 * 3);
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Grp = ?"_s, {u"Smith's"_s}), 6);
}

TEST_F(GroupStore, ACategoryForEveryGroupGoesToEachGroupWithoutItInPopupOrder)
{
    // Added as Work, home, Car, so the expected Car, home cannot come from the order of adding.
    for (const QString &group : {u"Work"_s, u"home"_s, u"Car"_s})
        ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Group, group), false));
    // Work has the category already, in another letter case.
    ASSERT_TRUE(NameChanges::apply(
        doc, NameChange::add(Kind::Category, u"FOOD"_s, u"Expenses"_s, u"Work"_s), false));
    // Opened before apply because its last argument is true; the additions to the separate groups
    // land together in this one undo group.
    doc.openUndoGroup(u"Add Category"_s);
    ASSERT_TRUE(
        NameChanges::apply(doc, NameChange::add(Kind::Category, u"Food"_s, u"Expenses"_s), true));
    QStringList groups;
    for (const auto &item : lastGroup().UndoItem_Array) {
        // One item is recorded for each group that received the category. A null cast would mean
        // another kind of change, and the ASSERT stops before it is dereferenced.
        const auto *category = dynamic_cast<const Undo_Category *>(item.get());
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(category->Task, u"Add"_s);
        EXPECT_EQ(category->NewCategory, u"Food"_s);
        groups.append(category->CatGroup);
    }
    // Work is absent: its FOOD counts as the same name as Food.
    EXPECT_EQ(groups, (QStringList {u"Car"_s, u"home"_s}));
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Cat = 'Food'"_s), 2);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Cat = 'Food' AND Month = 1"_s), 2 * 3);

    // One Undo takes it out of both.
    UndoReplay::undo(doc);
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Cat = 'Food'"_s), 0);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Cat = 'Food'"_s), 0);
}

TEST_F(GroupStore, ACategoryIsStoredUnderOneOfTheThreeTypesOnly)
{
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Group, u"Home"_s), false));
    struct Case
    {
        const char *type;
        // The spelling expected in the Type column, whatever letter case was passed in.
        const char *stored;
        int priority;
    };
    const Case cases[] = {
        {"expenses", "Expenses", 10}, {"Income", "Income", 11}, {"ACCOUNTS", "Accounts", 12}};
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.stored) + u" item"_s;
        ASSERT_TRUE(NameChanges::apply(
            doc, NameChange::add(Kind::Category, name, QString::fromLatin1(c.type), u"Home"_s),
            false));
        EXPECT_EQ(count(u"SELECT SortPriority FROM Category_List WHERE Cat = ? AND Type = ?"_s,
                        {name, QString::fromLatin1(c.stored)}),
                  c.priority);
        EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Cat = ? AND Type = ?"_s,
                        {name, QString::fromLatin1(c.stored)}),
                  3);
    }
    const QStringList before = nameRows(doc);
    ReportLog reports;
    // Totals is a type the table does hold, for the total lines of groups, yet a category may not
    // be added under it, nor under an empty type.
    for (const QString &type : {u"Bank"_s, u"Totals"_s, u"Payment"_s, QString()}) {
        EXPECT_FALSE(NameChanges::apply(
            doc, NameChange::add(Kind::Category, u"Odd"_s, type, u"Home"_s), false));
    }
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 4);
    for (const auto &report : taken) {
        EXPECT_EQ(report.where, u"AddEditDeleteGroupCatPayment Method"_s);
        EXPECT_EQ(report.severity, 1);
    }
    EXPECT_EQ(nameRows(doc), before);
}

TEST_F(GroupStore, ARenameKeepsTotalsAndFindsTheNameExactlyWithItsType)
{
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Group, u"Home"_s), false));
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Payment, u"Visa"_s), false));
    // The same name under two types of one group, so a change that ignored the type would hit
    // both.
    for (const QString &type : {u"Expenses"_s, u"Income"_s})
        ASSERT_TRUE(NameChanges::apply(
            doc, NameChange::add(Kind::Category, u"Gifts"_s, type, u"Home"_s), false));
    // Puts an amount in the first year's January rows, so a rename that wrote new zero rows
    // instead of changing the old ones would show.
    QSqlQuery(doc.db->database())
        .exec(u"UPDATE YrSum SET Tot = 12.5 WHERE Month = 1 AND Year = 1"_s);

    // Wrong letter case: nothing.
    const QStringList before = nameRows(doc);
    // A name that is not found is no failure: apply returns true and leaves the tables alone.
    ASSERT_TRUE(
        NameChanges::apply(doc, NameChange::edit(Kind::Payment, u"Card"_s, u"visa"_s), false));
    EXPECT_EQ(nameRows(doc), before);

    ASSERT_TRUE(
        NameChanges::apply(doc, NameChange::edit(Kind::Payment, u"Card"_s, u"Visa"_s), false));
    EXPECT_EQ(count(u"SELECT count(*) FROM Payment_List WHERE Payment = 'Card'"_s), 1);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = 'Payment' AND Cat = 'Card'"_s), 3);
    // Just one of the three rows held 12.5, that of year 1, and it keeps the amount under its new
    // name.
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Cat = 'Card' AND Tot = 12.5"_s), 1);

    // The income category of the same name stays as it is.
    ASSERT_TRUE(NameChanges::apply(
        doc, NameChange::edit(Kind::Category, u"Presents"_s, u"Gifts"_s, u"Income"_s, u"Home"_s),
        false));
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Cat = 'Presents' AND "
                    "Type = 'Income'"_s),
              1);
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Cat = 'Gifts' AND "
                    "Type = 'Expenses'"_s),
              1);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Cat = 'Presents' AND Type = 'Income'"_s), 3);
    // These are the expense rows; before the rename there were six under Gifts.
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Cat = 'Gifts'"_s), 3);

    ASSERT_TRUE(NameChanges::apply(
        doc, NameChange::remove(Kind::Category, u"Gifts"_s, u"Expenses"_s, u"Home"_s), false));
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Cat = 'Gifts'"_s), 0);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Cat = 'Presents'"_s), 3);
}

TEST_F(GroupStore, DeletingAGroupTakesItsCategoriesAndRowsButNotThePayments)
{
    // A group named like the payments' summary group, as an old file may hold.
    for (const QString &group : {u"Home"_s, u"Payment"_s})
        ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Group, group), false));
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Payment, u"Cash"_s), false));
    ASSERT_TRUE(NameChanges::apply(
        doc, NameChange::add(Kind::Category, u"Food"_s, u"Expenses"_s, u"Home"_s), false));

    ASSERT_TRUE(NameChanges::apply(doc, NameChange::remove(Kind::Group, u"Home"_s), false));
    EXPECT_EQ(count(u"SELECT count(*) FROM Group_List WHERE Grp = 'Home'"_s), 0);
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Grp = 'Home'"_s), 0);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = 'Home'"_s), 0);

    // This group and the payments share Grp 'Payment' in YrSum, so a delete by group name alone
    // would take the rows of Cash too.
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::remove(Kind::Group, u"Payment"_s), false));
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = 'Payment' AND Type = 'Totals'"_s), 0);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Grp = 'Payment' AND Cat = 'Cash'"_s), 3);
}

TEST_F(GroupStore, AFailureTakesTheWholeChangeBackAndIsReportedWithoutQuitting)
{
    // With YrSum gone the summary step cannot succeed, while nameRows still works because it reads
    // the three name tables only.
    ASSERT_TRUE(QSqlQuery(doc.db->database()).exec(u"DROP TABLE YrSum"_s));
    const QStringList before = nameRows(doc);
    doc.openUndoGroup(u"Add Group"_s);
    ReportLog reports;
    EXPECT_FALSE(NameChanges::apply(doc, NameChange::add(Kind::Group, u"Home"_s), true));
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.at(0).where, u"AddEditDeleteGroupCatPayment Method"_s);
    EXPECT_EQ(taken.at(0).severity, 1);
    // Neither the group row nor its total lines stayed; nothing to undo.
    EXPECT_EQ(nameRows(doc), before);
    // The undo group opened above is still the last one in the history, but it holds no item.
    EXPECT_TRUE(lastGroup().UndoItem_Array.empty());
    EXPECT_FALSE(doc.unsaved());
}

TEST_F(GroupStore, RecordingNeedsAnOpenUndoGroupAndChangesNothingWithout)
{
    const QStringList before = nameRows(doc);
    ReportLog reports;
    // The fixture opens no undo group, so recording has nowhere to go and the whole change is
    // refused with one report.
    EXPECT_FALSE(NameChanges::apply(doc, NameChange::add(Kind::Payment, u"Visa"_s), true));
    EXPECT_EQ(reports.take().size(), 1);
    EXPECT_EQ(nameRows(doc), before);
}

// Every kind and task replayed: undo gives back the tables before the
// change, redo those after it.
TEST_F(GroupStore, EachRecordedChangeIsUndoneAndRedoneExactly)
{
    for (const QString &group : {u"Home"_s, u"Spare"_s})
        ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Group, group), false));
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::add(Kind::Payment, u"Visa"_s), false));
    ASSERT_TRUE(NameChanges::apply(
        doc, NameChange::add(Kind::Category, u"Food"_s, u"Income"_s, u"Home"_s), false));
    // Each change is written against the same starting state, not against the result of the one
    // before: Food is renamed in one pass and removed in the next, which works because a pass ends
    // with an undo.
    const QList<NameChange> changes = {
        NameChange::add(Kind::Group, u"Car"_s),
        NameChange::edit(Kind::Group, u"House"_s, u"Home"_s),
        NameChange::remove(Kind::Group, u"Spare"_s),
        NameChange::add(Kind::Category, u"Rent"_s, u"Expenses"_s, u"Home"_s),
        NameChange::edit(Kind::Category, u"Meals"_s, u"Food"_s, u"Income"_s, u"Home"_s),
        NameChange::remove(Kind::Category, u"Food"_s, u"Income"_s, u"Home"_s),
        NameChange::add(Kind::Payment, u"Cash"_s),
        NameChange::edit(Kind::Payment, u"Card"_s, u"Visa"_s),
        NameChange::remove(Kind::Payment, u"Visa"_s),
    };
    for (const NameChange &change : changes) {
        const QStringList names = nameRows(doc);
        const QStringList summary = summaryRows(doc);
        doc.openUndoGroup(u"step"_s);
        ASSERT_TRUE(NameChanges::apply(doc, change, true));
        const QStringList namesAfter = nameRows(doc);
        const QStringList summaryAfter = summaryRows(doc);
        // Guards against a change that does nothing, for which the undo and redo checks below
        // would pass without proving anything.
        EXPECT_NE(namesAfter, names);
        UndoReplay::undo(doc);
        EXPECT_EQ(nameRows(doc), names);
        EXPECT_EQ(summaryRows(doc), summary);
        UndoReplay::redo(doc);
        EXPECT_EQ(nameRows(doc), namesAfter);
        EXPECT_EQ(summaryRows(doc), summaryAfter);
        // Restores the starting names for the next change in the list.
        UndoReplay::undo(doc);
    }
}

} // namespace
