/*
 * Checks that changes to the scheduled items can be undone and redone with the list coming out
 * exactly right. The fixture starts from five items, a to e, and its helpers act as the commands
 * do: they change the list and record an Undo_ScheduledEntry with the new record, the old record
 * and the position. UndoReplay then moves the group back and forth, and itemsOf reduces the list
 * to names for comparison. A group must be open before recording, and a position counts in the
 * list as it stood at that one change.
 */
#include "UndoTestSupport.h"

#include "ReportLog.h"

#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/Undo_Entry.h"
#include "core/undo/Undo_ScheduledEntry.h"

#include <QSignalSpy>

#include <memory>

using UndoNames::ScheduledChange;

namespace {

// The name goes in at list index 3 and itemsOf reads it back with field(4): the list counts from
// zero, field from one.
ScheduledRecord record(const QString &item)
{
    QStringList fields(ScheduledRecord::kFieldCount);
    fields[0] = u"Expenses"_s;
    fields[3] = item;
    fields[4] = u"10.00"_s;
    return ScheduledRecord::fromFields(fields);
}

QList<ScheduledRecord> records(const QStringList &items)
{
    QList<ScheduledRecord> list;
    for (const QString &item : items)
        list.append(record(item));
    return list;
}

QStringList itemsOf(const Document &doc)
{
    QStringList items;
    for (const ScheduledRecord &r : doc.ArrAutoItems)
        items.append(r.field(4));
    return items;
}

class ScheduledUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.InitDocument({});
        doc.ArrAutoItems = records({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
    }

    // The delete command: one item per record, in the order given.
    void remove(const QList<qint32> &indexes)
    {
        doc.openUndoGroup(UndoNames::scheduledTask(ScheduledChange::Delete));
        for (const qint32 i : indexes) {
            // Copied before the removal, since afterwards index i holds the next record or lies
            // past the end. The index counts in the already shortened list: for {1, 2}, b goes
            // from 1, and then 2 is d in a, c, d, e.
            const ScheduledRecord gone = doc.ArrAutoItems.at(i);
            doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(ScheduledChange::Delete,
                                                                 ScheduledRecord(), gone, i));
            doc.removeScheduledItem(i);
        }
    }
    void append(const ScheduledRecord &r)
    {
        doc.appendScheduledItem(r);
        // Here size() - 1 is the new item's position because the append has already happened.
        // Recorded before it, the position would be one too low.
        doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(
            ScheduledChange::Add, r, ScheduledRecord(), qint32(doc.ArrAutoItems.size() - 1)));
    }

    Document doc;
};

} // namespace

TEST_F(ScheduledUndo, SeveralDeletionsInOneCommandComeBackExactly)
{
    // From the highest index down, as the command deletes, and the other way.
    for (const QList<qint32> &order : {QList<qint32> {3, 1}, QList<qint32> {1, 2}}) {
        // The framework has run SetUp once already. Running it again gives the second order a full
        // list and, through InitDocument, an empty history.
        SetUp();
        remove(order);
        ASSERT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"c"_s, u"e"_s}));
        for (int round = 0; round < 2; ++round) {
            // The positions fit when the last deletion is undone first. For {1, 2}, d returns at 2
            // and then b at 1, giving a to e; in recorded order b at 1 and then d at 2 would give
            // a, b, d, c, e.
            UndoReplay::undo(doc);
            EXPECT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
            UndoReplay::redo(doc);
            EXPECT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"c"_s, u"e"_s}));
        }
    }
}

TEST_F(ScheduledUndo, SeveralAppendedItemsGoAndComeBack)
{
    doc.openUndoGroup(UndoNames::importName(u"FLK"_s));
    for (const QString &item : {u"x"_s, u"y"_s, u"z"_s})
        append(record(item));
    // Created after the appends, so it counts just the signals of the undo, one for each removed
    // item.
    QSignalSpy changes(&doc, &Document::changed);
    UndoReplay::undo(doc);
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.at(0).at(0).value<DocumentChange>(),
              (DocumentChange {DocumentChange::ScheduledItems, ListKind::ScheduledItems, {}, {}}));
    EXPECT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
    UndoReplay::redo(doc);
    EXPECT_EQ(itemsOf(doc),
              (QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"x"_s, u"y"_s, u"z"_s}));
}

TEST_F(ScheduledUndo, AnEditIsUndoneInPlace)
{
    const QString task = UndoNames::scheduledTask(ScheduledChange::Edit);
    doc.openUndoGroup(task);
    // The old record is read from index 1 before replaceScheduledItem overwrites it.
    doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(ScheduledChange::Edit, record(u"B"_s),
                                                         doc.ArrAutoItems.at(1), 1));
    doc.replaceScheduledItem(1, record(u"B"_s));
    UndoReplay::undo(doc);
    EXPECT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
    UndoReplay::redo(doc);
    EXPECT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"B"_s, u"c"_s, u"d"_s, u"e"_s}));
}

TEST_F(ScheduledUndo, EntriesAndScheduledItemsOfOneImportGoBackTogether)
{
    // The expense below also moves the yearly summary, so a budget is set up; start month 1
    // matches the default of expectSummaryRecalculated.
    setUpBudget(doc, 1);
    doc.ArrAutoItems = records({u"a"_s});
    const QString entryTask = UndoNames::entryTask(UndoNames::EntryChange::Add, 0);
    doc.openUndoGroup(UndoNames::importName(u"FLK"_s));
    const EntryRecord e = entry(u"EXP"_s, QDate(2024, 4, 4), u"Food"_s, u"4.00"_s);
    const qsizetype at = doc.insertEntryByDate(0, e);
    doc.recordUndo(std::make_unique<Undo_Entry>(UndoNames::EntryChange::Add, e, EntryRecord(),
                                                entryTask, Undo_Entry::Places {at}));
    append(record(u"x"_s));
    append(record(u"y"_s));
    UndoReplay::undo(doc);
    EXPECT_TRUE(doc.ArrExpenses.isEmpty());
    EXPECT_EQ(itemsOf(doc), QStringList {u"a"_s});
    expectSummaryRecalculated(doc);
    UndoReplay::redo(doc);
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"x"_s, u"y"_s}));
    expectSummaryRecalculated(doc);
}

TEST_F(ScheduledUndo, APositionOutsideTheListIsReportedAndChangesNothing)
{
    ReportLog reports;
    const QString task = UndoNames::scheduledTask(ScheduledChange::Add);
    doc.openUndoGroup(task);
    // No item f was appended and the valid positions are 0 to 4, so undoing this Add at 9 has
    // nothing to remove. The item reports that under its own name, not as a failure of the whole
    // group.
    doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(ScheduledChange::Add, record(u"f"_s),
                                                         ScheduledRecord(), 9));
    UndoReplay::undo(doc);
    EXPECT_EQ(itemsOf(doc).size(), 5);
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, u"UndoItem in Undo_ScheduledEntry"_s);
    EXPECT_EQ(taken[0].severity, 1);
}

// The item does the change it recorded under any group title, and is
// titled by that change.
TEST_F(ScheduledUndo, TheRecordedChangeDecidesWhateverTheGroupIsCalled)
{
    doc.openUndoGroup(u"Geplanten Eintrag löschen"_s);
    const ScheduledRecord gone = doc.ArrAutoItems.at(2);
    doc.recordUndo(
        std::make_unique<Undo_ScheduledEntry>(ScheduledChange::Delete, ScheduledRecord(), gone, 2));
    doc.removeScheduledItem(2);
    UndoReplay::undo(doc);
    EXPECT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
    UndoReplay::redo(doc);
    EXPECT_EQ(itemsOf(doc), (QStringList {u"a"_s, u"b"_s, u"d"_s, u"e"_s}));

    Undo_ScheduledEntry item(ScheduledChange::Delete, ScheduledRecord(), gone, 0);
    EXPECT_EQ(item.Task, UndoNames::scheduledTask(ScheduledChange::Delete));
    EXPECT_EQ(item.GetNewData(), QString());
    EXPECT_FALSE(item.UpdateSelection(doc, nullptr));
}
