#pragma once

#include "core/document/EntryList.h"
#include "core/document/EntryRecord.h"
#include "core/undo/PlimbUndoType_Class.h"

#include <vector>

// The undo item of one register entry that a command added (or filled in, or
// imported), edited or deleted. NewEntryCSV is the entry as the change left
// it, or the removed entry of a delete; OldEntryCSV the entry before an edit
// (not read otherwise). The task (UndoNames::entryTask, fillInTask,
// replaceTask) says which change it was; a task naming none leaves both hooks
// without effect.
//
// An entry is found by equality in the list its tag names (an added one as
// the last equal entry of its day, a deleted one at its recorded place among
// equal ones, so equal entries of a day keep their order), and put back by
// date, so undo and redo keep the list in date order: an undone delete or
// date-changing edit puts it back in its place among the entries of its day
// (dayPlace, as recorded), anything else after every entry of the same or an
// earlier date; an edit that kept the date is replaced in place, the entry
// taken at its recorded place among equal ones of its day (dayPlace, the
// same before and after such an edit). The yearly summary follows every
// step. The deletes of one command are recorded as they are made, each
// with its place as it stood then, and undone in the reverse order, so
// every place is true when it is used. A hook that does not find its entry
// changes nothing and reports the failure ("UndoItem in Undo_Entry",
// "RedoItem in Undo_Entry"); the replay goes on.
class Undo_Entry final : public PlimbUndoType_Class
{
public:
    // dayPlace: where the entry an undo puts back (the deleted one, the one
    // before an edit) stood among the entries of its date; -1: after them.
    Undo_Entry(EntryRecord entry, EntryRecord oldEntry, QString task, qsizetype dayPlace = -1);

    const EntryRecord NewEntryCSV;
    const EntryRecord OldEntryCSV;
    const qsizetype DayPlace;

    // A delete that puts its entry back at its recorded place in its day:
    // the deletes of one command are undone in the reverse of their order.
    bool actsByPosition() const override;

    // Where the entry at index of list stands among the entries of its date.
    static qsizetype dayPlaceOf(const EntryList &list, qsizetype index);

    // Whether the item changes one entry in place (an edit that keeps its
    // list and date), so a run of them can be replayed at once.
    bool changesInPlace() const;
    // The same, for the next item of a run: an item recorded by the same
    // command as the one before (the same task) is the same kind of change,
    // so its task is read once per run, not once per item.
    bool changesInPlace(const Undo_Entry *before) const;
    // Replays a run of such items, all of one list, as one change of the
    // entries and the yearly summary (Document::replaceEntries): the same
    // result as replaying them one after another, at the cost of one. False,
    // with nothing changed, when that cannot be promised (an entry is not
    // there, or one item gives an entry another takes): replay them one by
    // one then.
    static bool replayInPlace(Document &doc, const std::vector<const Undo_Entry *> &items,
                              bool undo);

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    QString GetNewItem() const override;

    enum class Change { None, Add, Edit, Delete };
    Change change() const;
    // Takes from (at index i of its list) out and puts into in its place, by
    // date when it cannot stay where from was.
    static void exchange(Document &doc, const EntryRecord &from, qsizetype i,
                         const EntryRecord &into, qsizetype dayPlace = -1);
};
