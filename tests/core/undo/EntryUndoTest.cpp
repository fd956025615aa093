/*
 * Tests that recorded entry commands undo and redo with the entry lists, the yearly summary and
 * the saved file in step. The fixture holds one document; its helpers open an undo group, change a
 * list and record an item with the entry after the change, the entry before it and the indexes
 * where they stand. A test keeps the list as text, calls UndoReplay and compares the list, the
 * summary or the saved bytes with what they were. Indexes are taken at the moment of the change,
 * since a later change in the same list can shift them.
 */
#include "UndoTestSupport.h"

#include "RecordingDisplay.h"
#include "ReportLog.h"
#include "TestFiles.h"

#include "core/document/YearSummary.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/Undo_Entry.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>

using UndoNames::EntryChange;

namespace {

// A budget with financial years from January and a few expenses and incomes
// over two years.
class EntryUndo : public ::testing::Test
{
protected:
    // The expenses end up as 0: 1 March 2023, 1: a, 2: b, 3: c, 4: fuel, and the tests use these
    // indexes as plain numbers. One test calls this again between its commands, so it has to give
    // the same start when doc is already filled.
    void SetUp() override
    {
        setUpBudget(doc, 1);
        store(doc,
              {{0, entry(u"EXP"_s, QDate(2023, 3, 1), u"Food"_s, u"10.00"_s, u"1.00"_s)},
               {0, a},
               {0, b},
               {0, c},
               {0, fuel},
               {1, entry(u"INC"_s, QDate(2023, 3, 31), u"Salary"_s, u"2000.00"_s)}});
        SummaryCommands::recalculate(doc, false);
    }

    // The commands as the register records them: one group, one item each.
    void add(const EntryRecord &e)
    {
        const int list = YearSummary::listOfTag(e.tag);
        doc.openUndoGroup(UndoNames::entryTask(EntryChange::Add, list));
        // The index is known once the entry is in, so the item is built after the insertion. Undo
        // needs it to pick the right one of two equal entries.
        const qsizetype at = doc.insertEntryByDate(list, e);
        doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Add, e, EntryRecord(),
                                                    UndoNames::entryTask(EntryChange::Add, list),
                                                    Undo_Entry::Places {at}));
    }
    // An entry that keeps its date is replaced where it stands; one with a new date is taken out
    // and inserted by date. The item gets both places, the new one first: fuel moved from index 4
    // to 10 April 2023 lands behind the 1 March entry, giving {1, 4}. The old index counts in the
    // list before the removal, the new one in the list after it.
    void edit(const EntryRecord &from, const EntryRecord &to)
    {
        doc.openUndoGroup(UndoNames::entryTask(EntryChange::Edit, 0));
        const qsizetype i = doc.findEntry(0, from);
        // A fatal assertion leaves this helper but not the test that called it, which then goes on
        // with a group that got no item.
        ASSERT_GE(i, 0);
        qsizetype at = i;
        if (from.date == to.date) {
            doc.replaceEntry(0, i, to);
        } else {
            doc.removeEntry(0, i);
            at = doc.insertEntryByDate(0, to);
        }
        doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Edit, to, from,
                                                    UndoNames::entryTask(EntryChange::Edit, 0),
                                                    Undo_Entry::Places {at, i}));
    }
    // Deletes the given rows of the expenses, from the highest index down.
    void remove(QList<qsizetype> rows)
    {
        // Highest first, as a removal shifts the rows behind it: for {1, 2}, b goes from 2 and
        // then a from 1. Undo has to run the other way, a back to 1 and then b to 2; b first would
        // land behind c.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        doc.openUndoGroup(UndoNames::entryTask(EntryChange::Delete, 0));
        for (const qsizetype row : rows) {
            const EntryRecord gone = doc.ArrExpenses.at(row);
            doc.removeEntry(0, row);
            doc.recordUndo(std::make_unique<Undo_Entry>(
                EntryChange::Delete, gone, EntryRecord(),
                UndoNames::entryTask(EntryChange::Delete, 0), Undo_Entry::Places {row}));
        }
    }

    void expectExpenses(const QStringList &expected)
    {
        EXPECT_EQ(texts(doc.ArrExpenses), expected);
        expectSummaryRecalculated(doc);
    }

    // a, b and c share 15 June, so the date can't tell their order, and a wrong index on undo
    // shows up as a different list.
    const EntryRecord a = entry(u"EXP"_s, QDate(2023, 6, 15), u"Food"_s, u"12.50"_s, u"1.25"_s);
    const EntryRecord b =
        entry(u"EXP"_s, QDate(2023, 6, 15), u"Fuel"_s, u"40.00"_s, u"4.00"_s, u"Car"_s, u"Cash"_s);
    const EntryRecord c = entry(u"EXP"_s, QDate(2023, 6, 15), u"Food"_s, u"7.25"_s);
    const EntryRecord fuel =
        entry(u"EXP"_s, QDate(2024, 2, 9), u"Fuel"_s, u"55.10"_s, u"5.01"_s, u"Car"_s, u"Cash"_s);
    Document doc;
};

} // namespace

TEST_F(EntryUndo, EachCommandUndoesAndRedoesWithTheSummaryInStep)
{
    const EntryRecord later = entry(u"EXP"_s, QDate(2023, 9, 2), u"Food"_s, u"99.99"_s, u"9.09"_s);
    EntryRecord dearer = b;
    // The edit takes 40.00 from Fuel and gives 41.30 to Food, so two categories change at once.
    dearer.amount = Money::fromText(u"41.30"_s);
    dearer.category = u"Food"_s;
    EntryRecord moved = fuel;
    moved.date = QDate(2023, 4, 10);
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"add",
         [&] {
             add(later);
         }},
        {"add on a day that has entries",
         [&] {
             add(entry(u"EXP"_s, a.date, u"Fuel"_s, u"3"_s));
         }},
        {"edit keeping the date",
         [&] {
             edit(b, dearer);
         }},
        {"edit to a new date",
         [&] {
             edit(fuel, moved);
         }},
        {"delete",
         [&] {
             remove({4});
         }},
        {"delete the first entry",
         [&] {
             remove({0});
         }},
    };
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        // gtest has run this once before the test; running it again gives each command the same
        // five entries, on which the fixed rows 4 and 0 depend.
        SetUp();
        const QStringList before = texts(doc.ArrExpenses);
        const QStringList incomeBefore = texts(doc.ArrIncome);
        command();
        const QStringList after = texts(doc.ArrExpenses);
        // Stops if the command did nothing, as undo and redo would then pass without proving
        // anything.
        ASSERT_NE(after, before);
        expectSummaryRecalculated(doc);
        // The second round undoes what redo built, so it fails if redo leaves the item with a
        // wrong entry or place for the next undo.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(UndoReplay::undo(doc));
            expectExpenses(before);
            ASSERT_TRUE(UndoReplay::redo(doc));
            expectExpenses(after);
        }
        EXPECT_EQ(texts(doc.ArrIncome), incomeBefore);
    }
}

TEST_F(EntryUndo, AnEditKeepingTheDateStaysInItsPlace)
{
    EntryRecord paid = b;
    paid.status = u"Paid"_s;
    // b is at 2 with c behind it on the same day. Inserting it by date would put it at 3, so the
    // fixed index below shows that edit, undo and redo replace it where it stands.
    edit(b, paid);
    ASSERT_EQ(doc.ArrExpenses.at(2), paid);
    UndoReplay::undo(doc);
    EXPECT_EQ(doc.ArrExpenses.at(2), b);
    UndoReplay::redo(doc);
    EXPECT_EQ(doc.ArrExpenses.at(2), paid);
}

TEST_F(EntryUndo, AnEditThatChangedTheDateGoesBackToItsPlace)
{
    const QStringList before = texts(doc.ArrExpenses);
    EntryRecord moved = a;
    // The 1 March entry is at 0, so a comes in behind it at 1, the index it had before. Undo can't
    // go by date: that would put a behind c at 3, while the recorded place gives 1.
    moved.date = QDate(2023, 3, 1);
    edit(a, moved);
    UndoReplay::undo(doc);
    // a went back before the other entries of 15 June, where it stood.
    expectExpenses(before);
}

TEST_F(EntryUndo, SameDayDeletionsComeBackAtTheirPlaces)
{
    const QStringList before = texts(doc.ArrExpenses);
    remove({1, 2}); // a and b, the first two of 15 June
    expectExpenses(QStringList {before[0], before[3], before[4]});
    UndoReplay::undo(doc);
    expectExpenses(before);
    UndoReplay::redo(doc);
    expectExpenses(QStringList {before[0], before[3], before[4]});
}

TEST_F(EntryUndo, ASameDaySwapIsTwoEditsInPlace)
{
    // Move Up of b above a: a becomes b at 1, then b becomes a at 2.
    const QString task = UndoNames::entryTask(EntryChange::Edit, 0);
    doc.openUndoGroup(task);
    // After this the list holds b twice, at 1 and 2, so looking it up by value would be ambiguous.
    // Both edits therefore go by index.
    doc.replaceEntry(0, 1, b);
    doc.recordUndo(
        std::make_unique<Undo_Entry>(EntryChange::Edit, b, a, task, Undo_Entry::Places {1, 1}));
    doc.replaceEntry(0, 2, a);
    doc.recordUndo(
        std::make_unique<Undo_Entry>(EntryChange::Edit, a, b, task, Undo_Entry::Places {2, 2}));
    const QStringList swapped = texts(doc.ArrExpenses);
    ASSERT_EQ(doc.ArrExpenses.at(1), b);

    UndoReplay::undo(doc);
    EXPECT_EQ(doc.ArrExpenses.at(1), a);
    EXPECT_EQ(doc.ArrExpenses.at(2), b);
    expectSummaryRecalculated(doc);
    UndoReplay::redo(doc);
    expectExpenses(swapped);
}

// An entry in a new first or last year adds the year (a new first year
// recalculates the summary whole); its undo takes the year back, so the
// document saves as it did before.
TEST_F(EntryUndo, UndoingAnAddInANewYearTakesTheYearBack)
{
    TempFolder folder;
    const auto saved = [&](const QString &name) {
        const QString path = folder.filePath(name);
        // EXPECT rather than ASSERT, as a lambda that returns a value can't hold a fatal
        // assertion. Reading the file back lets the test compare the saved document byte by byte.
        EXPECT_TRUE(doc.SaveDocument(path));
        return TestFiles::readAll(path);
    };
    const QString years = doc.FinYearList;
    const QByteArray before = saved(u"before.fdl"_s);
    // The entries lie in 2023 and 2024, so the first date comes before the first year and the
    // second after the last.
    for (const QDate &date : {QDate(2021, 5, 5), QDate(2025, 11, 30)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const EntryRecord added = entry(u"EXP"_s, date, u"Food"_s, u"1.00"_s);
        add(added);
        EXPECT_NE(doc.FinYearList, years);
        expectSummaryRecalculated(doc);
        UndoReplay::undo(doc);
        EXPECT_EQ(doc.FinYearList, years);
        expectSummaryRecalculated(doc);
        EXPECT_EQ(saved(u"undone.fdl"_s), before);
        UndoReplay::redo(doc);
        EXPECT_TRUE(doc.findEntry(0, added) >= 0);
        EXPECT_NE(doc.FinYearList, years);
        expectSummaryRecalculated(doc);
        // Leaves the document as it began, which the next date's comparison with the first saved
        // file relies on.
        UndoReplay::undo(doc);
    }
}

// An edit that moved an entry to another day, within its year or into a year
// the entries did not span (and out of the only year it held), comes back by
// undo to the document saved before it, financial years and summary
// included, and goes forward again by redo.
TEST_F(EntryUndo, AnEditToAnotherDayUndoesToTheSameDocument)
{
    TempFolder folder;
    const auto saved = [&](const QString &name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(doc.SaveDocument(path));
        return TestFiles::readAll(path);
    };
    // The entries are copies taken before the loop, so the edits don't change the table. The last
    // case crosses the whole list: taken out of 0, the entry comes in behind the other four, so
    // its places are {4, 0}.
    const struct
    {
        const char *what;
        EntryRecord from;
        QDate to;
    } cases[] = {
        {"a later day of its year", a, QDate(2023, 11, 2)},
        {"an earlier day of its year", c, QDate(2023, 1, 2)},
        {"a new first year", b, QDate(2021, 5, 5)},
        {"a new last year", a, QDate(2025, 11, 30)},
        {"out of the last year, which goes", fuel, QDate(2023, 4, 4)},
        {"from the first day to the last", doc.ArrExpenses.at(0), QDate(2024, 12, 31)},
    };
    const QString years = doc.FinYearList;
    const QByteArray before = saved(u"before.fdl"_s);
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        EntryRecord moved = test.from;
        moved.date = test.to;
        edit(test.from, moved);
        const QStringList edited = texts(doc.ArrExpenses);
        // Taken from the edit itself, so that redo is held to the same years as well as the same
        // entries.
        const QString editedYears = doc.FinYearList;
        expectSummaryRecalculated(doc);
        UndoReplay::undo(doc);
        EXPECT_EQ(doc.FinYearList, years);
        expectSummaryRecalculated(doc);
        EXPECT_EQ(saved(u"undone.fdl"_s), before);
        UndoReplay::redo(doc);
        EXPECT_EQ(texts(doc.ArrExpenses), edited);
        EXPECT_EQ(doc.FinYearList, editedYears);
        expectSummaryRecalculated(doc);
        UndoReplay::undo(doc);
    }
}

// An entry equal to one its day holds goes after the day's others; undo and
// redo of its add and of a delete of the first of the two keep the day's
// order.
TEST_F(EntryUndo, EqualEntriesOfADayKeepTheirOrderThroughUndoAndRedo)
{
    const QStringList before = texts(doc.ArrExpenses);
    // The new a goes behind c, so equal entries stand at 1 and 4. Undo must take out the one at 4:
    // without the one at 1 the day would read b, c, a instead of a, b, c.
    add(a);
    const QStringList added = texts(doc.ArrExpenses);
    ASSERT_EQ(added.at(4), a.toRecordText());
    UndoReplay::undo(doc);
    EXPECT_EQ(texts(doc.ArrExpenses), before);
    UndoReplay::redo(doc);
    EXPECT_EQ(texts(doc.ArrExpenses), added);

    const QString task = UndoNames::entryTask(EntryChange::Delete, 0);
    doc.openUndoGroup(task);
    // The deletion of the first a, recorded at 1. Put back by date it would follow its equal and
    // the day would read b, c, a, a; the recorded place gives a, b, c, a.
    doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Delete, a, EntryRecord(), task,
                                                Undo_Entry::Places {1}));
    doc.removeEntry(0, 1);
    const QStringList deleted = texts(doc.ArrExpenses);
    UndoReplay::undo(doc);
    EXPECT_EQ(texts(doc.ArrExpenses), added);
    UndoReplay::redo(doc);
    EXPECT_EQ(texts(doc.ArrExpenses), deleted);
    UndoReplay::undo(doc);

    // The second of the two to another day, as the register records it.
    EntryRecord moved = a;
    moved.date = QDate(2023, 6, 20);
    const QString edit = UndoNames::entryTask(EntryChange::Edit, 0);
    doc.openUndoGroup(edit);
    // Taken out of 4 and put between c and fuel, the entry keeps index 4 while its date changes.
    // The fixture's edit helper doesn't fit here: it looks the entry up by value, which can't tell
    // the two equal ones apart.
    const qsizetype movedTo = doc.replaceEntryByDate(0, 4, moved);
    doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Edit, moved, a, edit,
                                                Undo_Entry::Places {movedTo, 4}));
    const QStringList edited = texts(doc.ArrExpenses);
    UndoReplay::undo(doc);
    EXPECT_EQ(texts(doc.ArrExpenses), added);
    UndoReplay::redo(doc);
    EXPECT_EQ(texts(doc.ArrExpenses), edited);
    expectSummaryRecalculated(doc);
}

TEST_F(EntryUndo, FilledInEntriesGoToTheListTheirTagNames)
{
    const EntryRecord pay = entry(u"INC"_s, QDate(2023, 7, 1), u"Salary"_s, u"2000.00"_s);
    const EntryRecord save = entry(u"BANK"_s, QDate(2023, 7, 1), u"Savings"_s, u"100.00"_s);
    doc.openUndoGroup(UndoNames::fillInTask());
    for (const EntryRecord &e : {pay, save}) {
        // The item is given no list number, so undo and redo have to find the list from the
        // entry's tag. Here one group fills both the income and the bank list.
        const qsizetype at = doc.insertEntryByDate(YearSummary::listOfTag(e.tag), e);
        doc.recordUndo(std::make_unique<Undo_Entry>(
            EntryChange::Add, e, EntryRecord(), UndoNames::fillInTask(), Undo_Entry::Places {at}));
    }
    UndoReplay::undo(doc);
    EXPECT_EQ(doc.ArrIncome.size(), 1);
    EXPECT_TRUE(doc.ArrBank.isEmpty());
    expectSummaryRecalculated(doc);
    UndoReplay::redo(doc);
    EXPECT_EQ(doc.ArrIncome.last(), pay);
    EXPECT_EQ(doc.ArrBank.last(), save);
    expectSummaryRecalculated(doc);
}

TEST_F(EntryUndo, AnEntryThatIsGoneIsReportedAndTheRestOfTheGroupRuns)
{
    ReportLog reports;
    // This entry is not put into the list. Its item names place 1, where a stands, so undo has to
    // compare the entry as well as the index; going by the index alone would remove a.
    const EntryRecord stranger = entry(u"EXP"_s, QDate(2023, 6, 15), u"Food"_s, u"1.11"_s);
    const EntryRecord later = entry(u"EXP"_s, QDate(2023, 8, 8), u"Food"_s, u"8.00"_s);
    const QString task = UndoNames::entryTask(EntryChange::Add, 0);
    doc.openUndoGroup(task);
    // Recorded at a place that holds another entry.
    doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Add, stranger, EntryRecord(), task,
                                                Undo_Entry::Places {1}));
    const qsizetype at = doc.insertEntryByDate(0, later);
    doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Add, later, EntryRecord(), task,
                                                Undo_Entry::Places {at}));
    // Taken while the summary still counts the 8.00 of later. The comparison at the end shows that
    // undo took it out in spite of the item that failed.
    const QStringList rows = summaryRows(doc);

    UndoReplay::undo(doc);
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, u"UndoItem in Undo_Entry"_s);
    EXPECT_EQ(taken[0].severity, 1);
    EXPECT_EQ(doc.findEntry(0, later), -1);
    EXPECT_EQ(doc.ArrExpenses.size(), 5);
    expectSummaryRecalculated(doc);
    EXPECT_NE(summaryRows(doc), rows);
}

// The item does what it recorded, whatever its title says: a title in
// another language, or one naming another command, changes nothing.
TEST_F(EntryUndo, AnUndoWorksTheSameWithTheTaskTitlesChanged)
{
    for (const char *title : {"Eintrag hinzufügen (Ausgaben)", "Sort Column", "Delete Entry", ""}) {
        SCOPED_TRACE(title);
        ReportLog reports;
        const QStringList before = texts(doc.ArrExpenses);
        const QString task = QString::fromUtf8(title);
        const EntryRecord added = entry(u"EXP"_s, QDate(2023, 6, 15), u"Food"_s, u"6.00"_s);
        const EntryRecord edited = entry(u"EXP"_s, QDate(2023, 6, 15), u"Fuel"_s, u"8.00"_s);

        // Two adds at once (a run), an edit and a delete, each under the title.
        doc.openUndoGroup(task);
        // The two equal adds go in behind c at 4 and 5, the edit changes one of them, and the
        // delete of row 0 shifts the rest down by one. The four items build on each other's
        // indexes, so undo has to run backwards through them and redo forwards.
        for (const EntryRecord &e : {added, added}) {
            const qsizetype at = doc.insertEntryByDate(0, e);
            doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Add, e, EntryRecord(), task,
                                                        Undo_Entry::Places {at}));
        }
        const qsizetype at = doc.findEntry(0, added);
        doc.replaceEntry(0, at, edited);
        doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Edit, edited, added, task,
                                                    Undo_Entry::Places {at, at}));
        const EntryRecord gone = doc.ArrExpenses.at(0);
        doc.removeEntry(0, 0);
        doc.recordUndo(std::make_unique<Undo_Entry>(EntryChange::Delete, gone, EntryRecord(), task,
                                                    Undo_Entry::Places {0}));
        const QStringList after = texts(doc.ArrExpenses);
        ASSERT_NE(after, before);

        UndoReplay::undo(doc);
        EXPECT_EQ(texts(doc.ArrExpenses), before);
        expectSummaryRecalculated(doc);
        UndoReplay::redo(doc);
        EXPECT_EQ(texts(doc.ArrExpenses), after);
        expectSummaryRecalculated(doc);
        UndoReplay::undo(doc);
        // An empty log shows that no item missed its entry in the three replays.
        EXPECT_TRUE(reports.take().isEmpty());
    }
}

TEST_F(EntryUndo, GetNewDataIsTheEntryAfterTheChange)
{
    // Built by hand and not recorded, so the document is untouched. The constructor takes the
    // entry after the change first, here b, and the one before it second.
    Undo_Entry item(EntryChange::Edit, b, a, UndoNames::entryTask(EntryChange::Edit, 0),
                    Undo_Entry::Places {2, 2});
    EXPECT_EQ(item.GetNewData(), b.toRecordText());
    EXPECT_FALSE(item.UpdateSelection(doc, nullptr));
}

TEST_F(EntryUndo, UndoAndRedoMarkTheDocumentChangedAndAnnounceTheList)
{
    const EntryRecord added = entry(u"EXP"_s, QDate(2023, 9, 2), u"Food"_s, u"9.00"_s);
    add(added);
    TempFolder folder;
    // Saving clears the unsaved mark that the add set, so the mark seen below comes from the
    // replay.
    ASSERT_TRUE(doc.SaveDocument(folder.filePath(u"budget.fdl"_s)));
    ASSERT_FALSE(doc.unsaved());
    // Undo runs first, then redo of the same add. The spies are made anew after a save, so they
    // count the replay's signals and not the save's.
    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "redo" : "undo");
        QSignalSpy unsaved(&doc, &Document::unsavedChanged);
        QSignalSpy changes(&doc, &Document::changed);
        redo ? UndoReplay::redo(doc) : UndoReplay::undo(doc);
        EXPECT_TRUE(doc.unsaved());
        ASSERT_EQ(unsaved.size(), 1);
        EXPECT_TRUE(unsaved.at(0).at(0).toBool());
        QList<DocumentChange> announced;
        for (const QList<QVariant> &signal : changes)
            announced.append(signal.at(0).value<DocumentChange>());
        // Compared as a whole: the announcement has to name the expenses and the month of the
        // entry's date, September 2023.
        const DocumentChange entries {DocumentChange::Entries, ListKind::Expenses, {{2023, 9}}, {}};
        EXPECT_TRUE(announced.contains(entries));
        const bool summary =
            std::any_of(announced.cbegin(), announced.cend(), [](const auto &change) {
                return change.parts.testFlag(DocumentChange::YearlySummary);
            });
        EXPECT_TRUE(summary);
        ASSERT_TRUE(doc.SaveDocument(folder.filePath(u"budget.fdl"_s)));
    }
}

TEST_F(EntryUndo, ALargeFillInShowsProgressAndRestoresEverything)
{
    const QStringList before = texts(doc.ArrExpenses);
    doc.openUndoGroup(UndoNames::fillInTask());
    // Every third day from 1 January to 31 October 2023, as 101 * 3 is 303 days on. i = 55 falls
    // on 15 June, behind a, b and c, so the run mixes with entries already there.
    for (int i = 0; i < 102; ++i) {
        const EntryRecord e = entry(u"EXP"_s, QDate(2023, 1, 1).addDays(i * 3), u"Food"_s,
                                    QString::number(i) + u".50"_s);
        const qsizetype at = doc.insertEntryByDate(0, e);
        doc.recordUndo(std::make_unique<Undo_Entry>(
            EntryChange::Add, e, EntryRecord(), UndoNames::fillInTask(), Undo_Entry::Places {at}));
    }
    const QStringList after = texts(doc.ArrExpenses);
    // Made after the insertions, so the calls it records begin with the undo. The maximum of 102
    // is one step for each recorded item.
    RecordingDisplay display;
    UndoReplay::undo(doc);
    expectExpenses(before);
    ASSERT_FALSE(display.calls.isEmpty());
    EXPECT_EQ(display.calls.first().state.maximum, 102);
    UndoReplay::redo(doc);
    expectExpenses(after);
}
