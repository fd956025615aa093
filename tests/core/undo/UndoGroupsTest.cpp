/*
 * Pins down how undo groups are recorded, named and moved between the undo and redo lists. A
 * command opens a group, recordUndo adds items to the group opened last, and UndoReplay runs that
 * group and shifts it to the other list. The menu texts follow from the last group of each list.
 * Small items with missing, throwing or logging hooks show what the base class does by itself, and
 * a table at the end fixes the wording of group names and tasks.
 */
#include "UndoTestSupport.h"

#include "ReportLog.h"

#include "core/document/UndoHistory.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"

#include <memory>
#include <stdexcept>

namespace {

// An item that handles none of the hooks.
class BareItem final : public UndoableChange
{
public:
    BareItem() : UndoableChange(u"bare"_s) { }
};

// An item whose undo throws and does not catch.
class ThrowingItem final : public UndoableChange
{
private:
    void UndoItem(Document &, UndoView *) override { throw std::logic_error("broken"); }
};

// The item keeps a reference to the log, so the log must outlive every replay of the item.
std::unique_ptr<UndoableChange> logged(QStringList &log, const QString &name)
{
    return std::make_unique<LoggingItem>(log, name);
}

} // namespace

TEST(UndoItem, HooksAnItemDoesNotHandleDoNothing)
{
    Document doc;
    doc.InitDocument({});
    BareItem item;
    // The null view is deliberate: replay has to work without a window.
    item.Undo(doc, nullptr);
    item.Redo(doc, nullptr);
    EXPECT_EQ(item.GetNewData(), QString());
    EXPECT_FALSE(item.UpdateSelection(doc, nullptr));
    EXPECT_FALSE(item.actsByPosition());
    EXPECT_EQ(item.Task, u"bare"_s);
}

TEST(UndoItem, AnErrorInAHookReachesTheCallerUnchanged)
{
    Document doc;
    ThrowingItem item;
    // Undo lets the exception through with its type intact. Catching and reporting a failed item
    // happens one level up, in UndoReplay.
    EXPECT_THROW(item.Undo(doc, nullptr), std::logic_error);
    EXPECT_EQ(item.Task, QString());
}

TEST(UndoRecording, NeedsAnOpenGroupAndChangesNothingWithout)
{
    Document doc;
    QStringList log;
    // There is no group to join, so the call throws instead of creating one, and both lists stay
    // empty.
    EXPECT_THROW(doc.recordUndo(logged(log, u"a"_s)), std::out_of_range);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_TRUE(doc.undoHistory().RedoItems().empty());
}

TEST(UndoRecording, ItemsJoinTheLastGroupAndEachCommandHasItsOwn)
{
    Document doc;
    QStringList log;
    doc.openUndoGroup(u"First"_s);
    doc.recordUndo(logged(log, u"a"_s));
    doc.openUndoGroup(u"Second"_s);
    doc.recordUndo(logged(log, u"b"_s));
    doc.recordUndo(logged(log, u"c"_s));

    const auto &groups = doc.undoHistory().UndoItems();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->Name, u"First"_s);
    EXPECT_EQ(groups[0]->UndoItem_Array.size(), 1u);
    EXPECT_EQ(groups[1]->UndoItem_Array.size(), 2u);

    // Undo takes the last group, so a stays untouched. Neither b nor c claims the selection, so
    // after both undo steps the selection pass asks both of them.
    EXPECT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(log, (QStringList {u"undo b"_s, u"undo c"_s, u"select b"_s, u"select c"_s}));
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"First"_s);
    ASSERT_EQ(doc.undoHistory().RedoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().RedoItems().back()->Name, u"Second"_s);
}

TEST(UndoRecording, ANewCommandAfterAnUndoTakesRedoAway)
{
    Document doc;
    QStringList log;
    doc.openUndoGroup(u"Add Entry (Expenses)"_s);
    doc.recordUndo(logged(log, u"a"_s));
    UndoReplay::undo(doc);
    EXPECT_TRUE(doc.undoHistory().redoMenuItem().enabled);

    // Opening the group is enough to drop the redo list; nothing has been recorded in it yet.
    // Redoing the old group now would replay it on a document that has since moved on.
    doc.openUndoGroup(u"Delete Entry (Income)"_s);
    EXPECT_TRUE(doc.undoHistory().RedoItems().empty());
    const UndoHistory::MenuItem redo = doc.undoHistory().redoMenuItem();
    EXPECT_EQ(redo.text, u"&Redo"_s);
    EXPECT_FALSE(redo.enabled);
    // Removes the lines written by the undo above, so that an empty log proves the refused redo
    // ran no hook.
    log.clear();
    EXPECT_FALSE(UndoReplay::redo(doc));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), 1u);
}

TEST(UndoRecording, AnEmptyGroupShowsItsNameAndMovesLikeAnyOther)
{
    Document doc;
    CountingView view;
    // No item is recorded, yet the group counts as a step: undo returns true, the view is
    // refreshed once in each direction, and the menu name passes from Undo to Redo.
    doc.openUndoGroup(u"Sort Column"_s);
    EXPECT_EQ(doc.undoHistory().undoMenuItem().text, u"&Undo \"Sort Column\""_s);
    EXPECT_TRUE(UndoReplay::undo(doc, &view));
    EXPECT_EQ(view.undoRefreshes, 1);
    EXPECT_EQ(doc.undoHistory().undoMenuItem().text, u"&Undo"_s);
    EXPECT_FALSE(doc.undoHistory().undoMenuItem().enabled);
    EXPECT_EQ(doc.undoHistory().redoMenuItem().text, u"&Redo \"Sort Column\""_s);
    EXPECT_TRUE(doc.undoHistory().redoMenuItem().enabled);
    EXPECT_TRUE(UndoReplay::redo(doc, &view));
    EXPECT_EQ(view.redoRefreshes, 1);
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), 1u);
}

TEST(UndoRecording, NothingToUndoOrRedoChangesNothing)
{
    ReportLog reports;
    Document doc;
    CountingView view;
    // With an empty history the result is false, and neither a refresh nor a report follows.
    EXPECT_FALSE(UndoReplay::undo(doc, &view));
    EXPECT_FALSE(UndoReplay::redo(doc, &view));
    EXPECT_EQ(view.undoRefreshes + view.redoRefreshes, 0);
    EXPECT_TRUE(reports.take().isEmpty());
}

TEST(UndoRecording, AFreshOrLoadedDocumentStartsWithoutHistory)
{
    Document doc;
    QStringList log;
    doc.openUndoGroup(u"One"_s);
    doc.openUndoGroup(u"Two"_s);
    // One group undone out of two leaves one in each list, so InitDocument has something to clear
    // on both sides.
    UndoReplay::undo(doc);
    doc.InitDocument({});
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_TRUE(doc.undoHistory().RedoItems().empty());
}

TEST(UndoNames, GroupNamesAndTasksAsTheMenusSayThem)
{
    using namespace UndoNames;
    // The numbers are list indexes: 0 is Expenses, 1 Income and 2 Bank Account. Note that
    // replaceTask puts the list name without brackets, while entryTask puts it in them.
    const std::pair<QString, QString> cases[] = {
        {entryTask(EntryChange::Add, 0), u"Add Entry (Expenses)"_s},
        {entryTask(EntryChange::Edit, 1), u"Edit Entry (Income)"_s},
        {entryTask(EntryChange::Delete, 2), u"Delete Entry (Bank Account)"_s},
        {fillInTask(), u"Fill In Scheduled Entry"_s},
        {replaceTask(0), u"Edit Entry Expenses"_s},
        {scheduledTask(ScheduledChange::Add), u"Add Scheduled Entry"_s},
        {scheduledTask(ScheduledChange::Edit), u"Edit Scheduled Entry"_s},
        {scheduledTask(ScheduledChange::Delete), u"Delete Scheduled Entry"_s},
        {commandName(Command::AddGroup), u"Add Group"_s},
        {commandName(Command::DeleteCategory), u"Delete Category"_s},
        {commandName(Command::EditPayment), u"Edit Payment"_s},
        {commandName(Command::MergeCategory), u"Merge Category"_s},
        {commandName(Command::SortColumn), u"Sort Column"_s},
        {commandName(Command::Replace), u"Replace"_s},
        {commandName(Command::ReplaceAll), u"Replace All"_s},
        {commandName(Command::AddGraphReport), u"Add Graph Report"_s},
        {commandName(Command::DeleteGraphReport), u"Delete Graph Report"_s},
        {commandName(Command::EditGraphDefaults), u"Edit Graph Defaults"_s},
        {commandName(Command::MakeScheduledEntry), u"Make entry an Scheduled Entry"_s},
        {importName(u"QIF"_s), u"Import QIF file"_s},
        {resizeColumnName(Grid::Income), u"Resize Column (Income)"_s},
        {resizeRowsName(Grid::YearlySummary), u"Resize Rows (Yearly Summary)"_s},
        {defaultRowHeightsName(Grid::ScheduledEntries),
         u"Default Row Heights (Scheduled Entries)"_s},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(name, expected);
}
