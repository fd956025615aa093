#pragma once

#include "core/document/EntryList.h"
#include "core/document/EntryRecord.h"
#include "core/document/UndoableChange.h"
#include "core/undo/UndoNames.h"

#include <vector>

// The undo item of one register entry that a command added (or filled in),
// edited or deleted. NewEntryCSV is the entry as the change left it, or the
// removed entry of a delete; OldEntryCSV the entry before an edit (not read
// otherwise). The item records which change it was; its task is only the
// title it was recorded under (UndoNames::entryTask, fillInTask,
// replaceTask), so a reworded or translated title changes nothing it does.
// Each entry belongs to the list its tag names.
//
// The commands record where the change happened (Places), and the item puts
// each entry back exactly there, whatever order the list is in: undo runs
// the groups from the last one back, a new command empties the redo list,
// and the positional items of one group are undone from the last recorded
// to the first, so when an item runs its list is exactly as its change left
// it (undo) or found it (redo). Before taking an entry out the item checks
// that the entry at the place is the one it recorded; when it is not, the
// hook changes nothing and reports the failure ("UndoItem in Undo_Entry",
// "RedoItem in Undo_Entry"), as it does for a place below 0; the replay goes
// on. The yearly summary and the financial years follow every step.
// Where an entry item's change happened in its lists.
struct EntryPlaces
{
    // Where NewEntryCSV stands once the change is made (add, edit), or where
    // the deleted entry stood.
    qsizetype index = -1;
    // An edit's: where OldEntryCSV stood before it.
    qsizetype oldIndex = -1;
};

class Undo_Entry final : public UndoableChange
{
public:
    using Places = EntryPlaces;
    using Change = UndoNames::EntryChange;

    Undo_Entry(Change change, EntryRecord entry, EntryRecord oldEntry, QString task, Places places);

    const Change Kind;
    const EntryRecord NewEntryCSV;
    const EntryRecord OldEntryCSV;
    const Places Where;

    bool actsByPosition() const override { return true; }
    void tellReplayed(UndoView &view, bool undo) const override;

    // What one replay of the item does to the lists, for replaying many at
    // once: takes an entry out, puts one in, replaces one in place, or
    // anything else (an entry moved, no change).
    enum class Step { Remove, Insert, Replace, Other };
    Step step(bool undo) const;
    // The list of the step's place.
    int list() const;

    // Replays items of one change that each take out, put in or replace one
    // entry of one list (all the same step, Remove at descending places,
    // Insert at ascending ones, Replace at ascending or descending ones) as one change of the list
    // and the yearly summary: the same as replaying them one after another,
    // at the cost of one. False, with nothing changed, when an entry is not
    // where it was recorded: replay them one by one then.
    static bool replayAtOnce(Document &doc, const std::vector<const Undo_Entry *> &items,
                             bool undo);

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    QString GetNewItem() const override;

    // The edit from -> into, taking from at fromIndex and putting into at
    // intoIndex of their lists.
    static void exchange(Document &doc, const EntryRecord &from, qsizetype fromIndex,
                         const EntryRecord &into, qsizetype intoIndex);
};
