#pragma once

#include "core/document/EntryRecord.h"
#include "core/undo/PlimbUndoType_Class.h"

// The undo item of one register entry that a command added (or filled in, or
// imported), edited or deleted. NewEntryCSV is the entry as the change left
// it, or the removed entry of a delete; OldEntryCSV the entry before an edit
// (not read otherwise). The task (UndoNames::entryTask, fillInTask,
// replaceTask) says which change it was; a task naming none leaves both hooks
// without effect.
//
// An entry is found by equality in the list its tag names, and put back by
// date, after every entry of the same or an earlier date, so undo and redo
// keep the list in date order; an edit that kept the date is replaced in
// place. The yearly summary follows every step. A hook that does not find
// its entry changes nothing and reports the failure ("UndoItem in
// Undo_Entry", "RedoItem in Undo_Entry"); the replay goes on.
class Undo_Entry final : public PlimbUndoType_Class
{
public:
    Undo_Entry(EntryRecord entry, EntryRecord oldEntry, QString task);

    const EntryRecord NewEntryCSV;
    const EntryRecord OldEntryCSV;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    QString GetNewItem() const override;

    enum class Change { None, Add, Edit, Delete };
    Change change() const;
    // Takes from out of its list and puts into in its place, by date when it
    // cannot stay where from was.
    static void exchange(Document &doc, const EntryRecord &from, const EntryRecord &into);
};
