/*
 * Runs find and replace over expenses and scheduled items and checks the answer text, the changed
 * records, the undo steps and the rows selected. A FindCall carries the options, and the answer is
 * a text such as 1;4;; with a hit's number or a count in its second part. The engine keeps state
 * on the document between calls: FindLoopOnce tells that a search has wrapped, and FindEntryMonth
 * holds a row within a month. A test starting a new search on a used document therefore clears
 * FindLoopOnce first. Replacements are recorded in the open undo group, and only when the call
 * asks for it.
 */
#include "../groups/GroupsTestSupport.h"
#include "../register/RegisterTestSupport.h"
#include "ReportLog.h"

#include "core/document/UndoHistory.h"
#include "core/find/RegisterFindSelection.h"
#include "core/search/FindCall.h"
#include "core/search/FindEngine.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/Undo_ReplacedItems.h"
#include "core/undo/Undo_ScheduledEntry.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QSignalSpy>

#include <functional>

namespace {

// Expenses with the given item texts, two a month from January 2025 on, in
// date order; index i is dated in month i / 2 + 1.
class FindEngine : public ::testing::Test
{
protected:
    void SetUp() override { setUpBudget(doc, 1); }

    // Index 3 becomes February 2, from 3 / 2 + 1 and 3 % 2 + 1. The dates rise with the index, so
    // an item's index is also its place in the list. More than 24 items would run past December.
    void expenses(const QStringList &items)
    {
        QList<std::pair<int, EntryRecord>> entries;
        for (qsizetype i = 0; i < items.size(); ++i)
            entries.append(
                {0, expense(QDate(2025, int(i) / 2 + 1, int(i % 2) + 1), items.at(i), u"1.00"_s)});
        store(doc, entries);
    }

    // Start and end are list indexes from 0. When they are equal, a wrapping search goes once
    // round the whole list.
    static FindCall search(const QString &find, int start, int end)
    {
        FindCall call;
        call.find = find;
        call.start = start;
        call.end = end;
        call.select = true;
        call.wrap = true;
        return call;
    }

    // Both replace flags are set; a test for a single replacement turns replaceAll off again. Undo
    // is not asked for here, so a test that needs it sets recordUndo itself.
    static FindCall replaceAll(const QString &find, const QString &replacement, int start = 0,
                               int end = 0)
    {
        FindCall call;
        call.find = find;
        call.replacement = replacement;
        call.start = start;
        call.end = end;
        call.replaceOne = true;
        call.replaceAll = true;
        call.wrap = true;
        return call;
    }

    Document doc;
};

TEST_F(FindEngine, ResultsOfSearchesAndReplacementsOnTheItemField)
{
    struct Case
    {
        const char *name;
        QStringList items;
        FindCall call;
        // Put into FindLoopOnce before the call. With true, the search for Milk from 0 to 0 counts
        // as already wrapped and ends just past the first line, before it reaches Milk at index 2.
        bool loopedBefore;
        // For a selecting search the second part is the hit's index plus 1, so it can serve as the
        // start of the next search. For counting and replace-all it is the number of lines hit.
        // Without a hit it is 0 or EOL.
        const char *result;
        QStringList itemsAfter; // empty: unchanged
    };
    // An exact call compares the whole field instead of a part of it, but still ignores case: RENT
    // finds rent and not Rent for May.
    auto exact = [](FindCall call) {
        call.exact = true;
        return call;
    };
    auto noWrap = [](FindCall call) {
        call.wrap = false;
        return call;
    };
    auto countOnly = [](FindCall call) {
        call.select = false;
        call.wrap = false;
        return call;
    };
    // Stops at the first hit: in x, tea, tea the line at index 1 is replaced, the answer is 2 and
    // the last tea stays.
    auto one = [](FindCall call) {
        call.replaceAll = false;
        call.select = true;
        return call;
    };
    const QStringList rentMonths {u"Rent for May"_s, u"Bread"_s, u"Milk"_s, u"Tea"_s, u"rent"_s};
    const Case cases[] = {
        {"empty list, start = end", {}, search(u"x"_s, 0, 0), false, "1;0;;", {}},
        {"empty list, start != end", {}, search(u"x"_s, 0, -1), false, "1;EOL;;", {}},
        {"end of the list reached",
         rentMonths,
         noWrap(search(u"zzz"_s, 1, -1)),
         false,
         "1;EOL;;",
         {}},
        {"a hit at 4", rentMonths, exact(search(u"RENT"_s, 1, 1)), false, "1;5;;", {}},
        {"found again only after the wrap",
         rentMonths,
         search(u"bread"_s, 2, 2),
         false,
         "1;2;;",
         {}},
        {"start = end past the end, no hit: the whole list once",
         rentMonths,
         search(u"zzz"_s, 9, 9),
         false,
         "1;0;;",
         {}},
        {"a wrapped search ends at end + 1",
         rentMonths,
         search(u"Milk"_s, 0, 0),
         true,
         "1;0;;",
         {}},
        {"rent contained in Rent for May", rentMonths, search(u"rent"_s, 0, 0), false, "1;1;;", {}},
        {"rent not equal to Rent for May",
         rentMonths,
         exact(search(u"rent"_s, 0, 0)),
         false,
         "1;5;;",
         {}},
        {"counting without selecting",
         rentMonths,
         countOnly(search(u"RENT"_s, 0, 0)),
         false,
         "1;2;;",
         {}},
        {"replace-all of 3",
         {u"Tea"_s, u"tea cake"_s, u"Coffee"_s, u"Green TEA"_s},
         replaceAll(u"tea"_s, u"Chai"_s),
         false,
         "1;3;;",
         {u"Chai"_s, u"Chai cake"_s, u"Coffee"_s, u"Green Chai"_s}},
        {"only the first occurrence",
         {u"banana"_s},
         replaceAll(u"a"_s, u"b"_s),
         false,
         "1;1;;",
         {u"bbnana"_s}},
        {"exact replaces the whole field",
         {u"banana"_s, u"Banana"_s, u"bananas"_s},
         exact(replaceAll(u"BANANA"_s, u"Plum"_s)),
         false,
         "1;2;;",
         {u"Plum"_s, u"Plum"_s, u"bananas"_s}},
        {"a wrapping replace-all takes each line once",
         {u"a"_s, u"b"_s, u"a"_s, u"ca"_s},
         replaceAll(u"a"_s, u"aa"_s, 2, 2),
         false,
         "1;3;;",
         {u"aa"_s, u"b"_s, u"aa"_s, u"caa"_s}},
        {"replace one returns at its hit",
         {u"x"_s, u"tea"_s, u"tea"_s},
         one(replaceAll(u"tea"_s, u"Chai"_s)),
         false,
         "1;2;;",
         {u"x"_s, u"Chai"_s, u"tea"_s}},
        {"a start of -1 reads from the first line",
         {u"tea"_s, u"x"_s},
         one(replaceAll(u"tea"_s, u"Chai"_s, -1, -1)),
         false,
         "1;1;;",
         {u"Chai"_s, u"x"_s}},
        {"an empty find text matches empty items only",
         {u"tea"_s, QString()},
         search(QString(), 0, 0),
         false,
         "1;2;;",
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The entries are added to the list, so those of the previous case have to go first.
        doc.ArrExpenses.clear();
        expenses(c.items);
        // Both values outlive a call, so each case sets them anew.
        doc.FindLoopOnce = c.loopedBefore;
        doc.FindEntryMonth = 1;
        doc.openUndoGroup(u"Replace All"_s);
        // The leading colons are needed: inside the fixture the plain name FindEngine means the
        // test class.
        EXPECT_EQ(::FindEngine::Find(doc, c.call), QString::fromLatin1(c.result));
        EXPECT_EQ(itemsOf(doc.ArrExpenses), c.itemsAfter.isEmpty() ? c.items : c.itemsAfter);
    }
}

TEST_F(FindEngine, WrapsOnceAndKeepsTheRowOfTheHitWithinItsMonth)
{
    // Months: Jan (0, 1), Feb (2, 3), Mar (4).
    expenses({u"rent"_s, u"a"_s, u"b"_s, u"rent"_s, u"c"_s});
    doc.FindLoopOnce = false;
    doc.FindEntryMonth = 1;
    EXPECT_EQ(::FindEngine::Find(doc, search(u"rent"_s, 4, 4)), u"1;1;;"_s);
    EXPECT_TRUE(doc.FindLoopOnce);
    EXPECT_EQ(doc.FindEntryMonth, 2) << "row 1 of January, then advanced past it";
    // Find Next goes on from the number returned.
    EXPECT_EQ(::FindEngine::Find(doc, search(u"rent"_s, 1, 4)), u"1;4;;"_s);
    EXPECT_EQ(doc.FindEntryMonth, 3) << "row 2 of February, then advanced";
    EXPECT_EQ(::FindEngine::Find(doc, search(u"rent"_s, 4, 4)), u"1;0;;"_s)
        << "the scan wrapped before: it never wraps a second time";
}

TEST_F(FindEngine, QuotedItemsAndTwelveFieldLinesKeepTheirFields)
{
    EntryRecord quoted = expense(QDate(2025, 1, 5), u"Rent, May"_s, u"5.00"_s);
    EntryRecord full = expense(QDate(2025, 1, 6), u"Rent"_s, u"6.00"_s);
    full.sourceCode = u"3"_s;
    full.status = u"Cleared"_s;
    full.custom1 = u"c1"_s;
    full.custom2 = u"c, 2"_s;
    store(doc, {{0, quoted}, {0, full}});
    // Makes sure the record text really is quoted before the replacement, otherwise the checks
    // below would prove nothing about quoted items.
    ASSERT_TRUE(doc.ArrExpenses.at(0).toRecordText().contains(u",\"Rent, May\","_s));

    doc.openUndoGroup(u"Replace All"_s);
    EXPECT_EQ(::FindEngine::Find(doc, replaceAll(u"rent"_s, u"Fee"_s)), u"1;2;;"_s);
    const QStringList first = doc.ArrExpenses.at(0).fields();
    // fields() counts from 0: the item is at 3, the group at 6, and the status and the two custom
    // texts are at 9 to 11.
    EXPECT_EQ(first.at(3), u"Fee, May"_s);
    EXPECT_EQ(first.at(6), u"Home"_s) << "the group is read past the quoted item";
    EXPECT_TRUE(doc.ArrExpenses.at(0).toRecordText().contains(u",\"Fee, May\","_s));
    // Comparing with a full copy that differs in the item alone shows that no other field was
    // touched.
    EntryRecord expected = full;
    expected.item = u"Fee"_s;
    EXPECT_EQ(doc.ArrExpenses.at(1), expected);
    EXPECT_EQ(doc.ArrExpenses.at(1).fields().mid(9),
              (QStringList {u"Cleared"_s, u"c1"_s, u"c, 2"_s}));

    // An item gaining a comma is quoted in the file and every field stays in
    // its place.
    doc.FindLoopOnce = false;
    EXPECT_EQ(::FindEngine::Find(doc, replaceAll(u"Fee"_s, u"Fee, June"_s, 1, 1)), u"1;2;;"_s);
    // Writing the line and reading it back shows that the added comma does not shift the fields
    // behind it.
    const std::optional<EntryRecord> reread =
        EntryRecord::fromFileLine(doc.ArrExpenses.at(1).toFileLine(u"EXP"_s));
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->item, u"Fee, June"_s);
    EXPECT_EQ(reread->custom2, u"c, 2"_s);
}

TEST_F(FindEngine, ReplacementsJoinTheOpenUndoGroupAndUndoTakesThemBack)
{
    expenses({u"tea"_s, u"x"_s, u"Tea"_s});
    doc.ArrAutoItems = {scheduled(u"Expenses"_s, u"Food"_s, u"Home"_s)};
    // Calculated before the rows are copied, so that the comparison at the end starts from a
    // current summary.
    SummaryCommands::recalculate(doc, false);
    const QStringList summary = summaryRows(doc);
    const EntryList before = doc.ArrExpenses;
    const QList<ScheduledRecord> itemsBefore = doc.ArrAutoItems;

    doc.openUndoGroup(u"Replace All"_s);
    // This call does not set recordUndo: its two texts change, but the undo group stays empty.
    EXPECT_EQ(::FindEngine::Find(doc, replaceAll(u"tea"_s, u"Chai"_s)), u"1;2;;"_s);
    FindCall scheduledCall = replaceAll(u"ite"_s, u"Ite"_s);
    scheduledCall.list = ListKind::ScheduledItems;
    scheduledCall.recordUndo = true;
    FindCall entriesCall = replaceAll(u"x"_s, u"y"_s);
    entriesCall.recordUndo = true;
    // Each call a new search.
    for (const FindCall &call : {entriesCall, scheduledCall}) {
        doc.FindLoopOnce = false;
        EXPECT_EQ(::FindEngine::Find(doc, call), u"1;1;;"_s);
    }
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(4), u"Item"_s);

    const auto &recorded = doc.undoHistory().UndoItems().back()->UndoItem_Array;
    ASSERT_EQ(recorded.size(), 2u) << "the first call recorded nothing";
    // Item texts are recorded as texts: the position, before and after.
    const auto *entryItem = dynamic_cast<const Undo_ReplacedItems *>(recorded[0].get());
    // The cast gives null for a step of another kind, so the test stops here before it reads the
    // fields.
    ASSERT_NE(entryItem, nullptr);
    EXPECT_EQ(entryItem->Task, u"Edit Entry Expenses"_s);
    EXPECT_EQ(entryItem->List, 0);
    ASSERT_EQ(entryItem->Changes.size(), 1);
    EXPECT_EQ(entryItem->Changes.at(0).index, 1);
    EXPECT_EQ(entryItem->Changes.at(0).before, u"x"_s);
    EXPECT_EQ(entryItem->Changes.at(0).after, u"y"_s);
    EXPECT_NE(dynamic_cast<const Undo_ScheduledEntry *>(recorded[1].get()), nullptr)
        << "a replaced scheduled item is recorded too";

    EXPECT_TRUE(UndoReplay::undo(doc));
    // Undo takes back y but leaves both Chai, as the call that wrote them was not recorded.
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"Chai"_s, u"x"_s, u"Chai"_s}));
    EXPECT_EQ(doc.ArrAutoItems, itemsBefore);
    EXPECT_EQ(summaryRows(doc), summary);
}

TEST_F(FindEngine, UndoOfReplacedItemsFindingAnotherTextChangesNothingAndIsReported)
{
    expenses({u"tea"_s, u"x"_s, u"tea"_s});
    FindCall call = replaceAll(u"tea"_s, u"Chai"_s);
    call.recordUndo = true;
    doc.openUndoGroup(u"Replace All"_s);
    EXPECT_EQ(::FindEngine::Find(doc, call), u"1;2;;"_s);
    // The last entry changed behind the undo history's back.
    EntryRecord changed = doc.ArrExpenses.at(2);
    changed.item = u"Coffee"_s;
    // Replaces the entry without an undo step, so the history still expects Chai at index 2.
    doc.replaceEntry(0, 2, changed);

    ReportLog reports;
    // Undo compares the texts before it writes. Coffee at index 2 does not match, so index 0 also
    // keeps Chai although its own text would fit. The call still answers true, and the mismatch
    // shows only in the report.
    EXPECT_TRUE(UndoReplay::undo(doc));
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, u"UndoItem in Undo_ReplacedItems"_s);
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"Chai"_s, u"x"_s, u"Coffee"_s}));
}

TEST_F(FindEngine, ReplacedItemsTheirUndoAndRedoEachAnnounceTheirMonthsOnce)
{
    // January (0, 1), February (2, 3), March (4, 5).
    expenses({u"tea"_s, u"Tea"_s, u"x"_s, u"x"_s, u"tea or tea"_s, u"x"_s});
    const QStringList before = itemsOf(doc.ArrExpenses);
    // The first occurrence only; a line still holding the word is taken once.
    const QStringList after {u"Chai"_s, u"Chai"_s, u"x"_s, u"x"_s, u"Chai or tea"_s, u"x"_s};
    // Starting at 3, the lines are read in the order 3, 4, 5, 0, 1, 2, with hits at 4, 0 and 1.
    FindCall call = replaceAll(u"tea"_s, u"Chai"_s, 3, 3);
    call.recordUndo = true;
    doc.openUndoGroup(u"Replace All"_s);
    // From the fourth line around: March is met before January.
    const DocumentChange expected {
        DocumentChange::Entries, ListKind::Expenses, {{2025, 3}, {2025, 1}}, {}};

    struct Step
    {
        const char *name;
        std::function<void()> act;
        // A reference, so the lists named in the steps must outlive them; before and after are
        // declared ahead of the steps.
        const QStringList &items;
    };
    const Step steps[] = {
        {"replace all", [&] { EXPECT_EQ(::FindEngine::Find(doc, call), u"1;3;;"_s); }, after},
        {"undo", [&] { EXPECT_TRUE(UndoReplay::undo(doc)); }, before},
        {"redo", [&] { EXPECT_TRUE(UndoReplay::redo(doc)); }, after},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared before each step, so the check below proves that this step itself marks the
        // document as changed.
        doc.setUnsaved(false);
        // A new spy for each step sees the signals of that step alone.
        QSignalSpy changed(&doc, &Document::changed);
        step.act();
        QList<DocumentChange> entries;
        for (const QList<QVariant> &args : std::as_const(changed)) {
            const auto change = args.at(0).value<DocumentChange>();
            // Signals about other parts of the document may come as well and are not counted.
            if (change.parts.testFlag(DocumentChange::Entries))
                entries.append(change);
        }
        EXPECT_EQ(entries, QList<DocumentChange> {expected});
        EXPECT_TRUE(doc.unsaved());
        EXPECT_EQ(itemsOf(doc.ArrExpenses), step.items);
    }
}

TEST_F(FindEngine, RefusesAReplacementThatWouldBreakARecord)
{
    expenses({u"tea"_s});
    doc.ArrAutoItems = {scheduled(u"Expenses"_s, u"Food"_s, u"Home"_s)};
    const EntryList before = doc.ArrExpenses;
    const QList<ScheduledRecord> itemsBefore = doc.ArrAutoItems;
    doc.openUndoGroup(u"Replace All"_s);

    // A semicolon separates the fields of a scheduled item, so a;b would add a field to the
    // record.
    FindCall onItems = replaceAll(u"item"_s, u"a;b"_s);
    onItems.list = ListKind::ScheduledItems;
    // Field 3 is the category, where an entry may not take a comma. The engine refuses with an
    // empty answer and leaves the list as it was.
    FindCall onCategory = replaceAll(u"Food"_s, u"Fo,od"_s);
    onCategory.field = 3;
    for (const FindCall &call : {onItems, onCategory})
        EXPECT_EQ(::FindEngine::Find(doc, call), QString());
    EXPECT_EQ(doc.ArrAutoItems, itemsBefore);
    EXPECT_EQ(doc.ArrExpenses, before);
    EXPECT_TRUE(doc.undoHistory().UndoItems().back()->UndoItem_Array.empty());

    // A comma in an item and a semicolon in an entry are no separators there.
    EXPECT_EQ(::FindEngine::Find(doc, replaceAll(u"tea"_s, u"a;b, c"_s)), u"1;1;;"_s);
}

TEST_F(FindEngine, ScheduledItemsCarryingATotalForwardByGroup)
{
    ScheduledRecord carried = scheduled(u"Expenses"_s, u"Rent"_s, u"Home"_s);
    // The fields list counts from 0 and field() from 1, so Car at index 9 is field 10. With
    // frequency 2 this field names the group whose total is carried.
    carried.fields[8] = u"2"_s;
    carried.fields[9] = u"Car"_s;
    carried.fields[10] = u"Fuel"_s;
    doc.ArrAutoItems = {carried, scheduled(u"Expenses"_s, u"Food"_s, u"Car"_s)};

    FindCall byGroup;
    byGroup.find = u"car"_s;
    byGroup.list = ListKind::ScheduledItems;
    // Field 7 is the item's own group, but a search on it also looks at the carried group. Car is
    // therefore found in the first item through field 10 and in the second through field 7.
    byGroup.field = 7;
    byGroup.exact = true;
    EXPECT_EQ(::FindEngine::Find(doc, byGroup), u"1;2;;"_s) << "the carried group is a hit";

    byGroup.replacement = u"Van"_s;
    byGroup.replaceAll = true;
    // Limits the replacement to items whose own group is Home. That leaves the first one, where
    // Home itself is no hit and only the carried Car becomes Van; the second item keeps its Car.
    byGroup.group = u"Home"_s;
    EXPECT_EQ(::FindEngine::Find(doc, byGroup), u"1;1;;"_s) << "only the lines of Home";
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(7), u"Home"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(10), u"Van"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(1).field(7), u"Car"_s);
}

TEST_F(FindEngine, SelectsTheHitsOwnRowInItsMonthAndTheScheduledRow)
{
    expenses({u"a"_s, u"b"_s, u"c"_s, u"rent"_s, u"d"_s});
    doc.ArrAutoItems = {scheduled(u"Expenses"_s, u"Food"_s, u"Home"_s),
                        scheduled(u"Expenses"_s, u"Rent"_s, u"Home"_s)};
    TestRegisterView view(doc);
    view.show(ListKind::Expenses, 1, 2025);
    // Sorted by name, descending: February shows rent above c.
    doc.ExpensesLayout.sortColumn = -4;
    view.grid.UpdateGridSort();
    view.scheduled.AddDataToTable();

    RegisterFindSelection selection(view);
    doc.FindEntryMonth = 1;
    // The hit has index 3, hence 4. The selection moves the register from January to February, the
    // month of the hit.
    EXPECT_EQ(::FindEngine::Find(doc, search(u"rent"_s, 0, 0), &selection), u"1;4;;"_s);
    EXPECT_EQ(view.grid.month(), 2);
    // Compares the entry and not the row number, because the sorted grid shows rent in row 1 while
    // it is the second entry of its month.
    const auto selected = view.grid.entryOfRow(view.grid.FirstSelectedRow());
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->item, u"rent"_s);
    EXPECT_EQ(doc.FindEntryMonth, 3) << "row 2 of February in list order, advanced";

    FindCall onScheduled = search(u"rent"_s, 0, -1);
    onScheduled.list = ListKind::ScheduledItems;
    // Field 3 is the category here too; the items' names do not contain rent, so only this field
    // can give the hit at index 1.
    onScheduled.field = 3;
    doc.FindLoopOnce = false;
    EXPECT_EQ(::FindEngine::Find(doc, onScheduled, &selection), u"1;2;;"_s);
    // The table is unsorted, so the item at index 1 is in row 2.
    EXPECT_EQ(view.scheduled.FirstSelectedRow(), 2);
}

} // namespace
