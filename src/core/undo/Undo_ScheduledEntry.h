#pragma once

#include "core/document/ScheduledRecord.h"
#include "core/document/UndoableChange.h"
#include "core/undo/UndoNames.h"

// The undo item of one scheduled item that a command added (appended at
// SelectedItem, the last index), edited (at SelectedItem) or deleted (from
// SelectedItem). NewEntryCSV is the record the change left (empty for a
// delete), OldEntryCSV the record before it (empty for an add). The item
// records which change it was; its task is that change's title
// (UndoNames::scheduledTask), never read back.
//
// It works by position, so several of these in one group are undone from the
// last recorded to the first, which gives back ArrAutoItems exactly. A
// position that names no record changes nothing and is reported ("UndoItem in
// Undo_ScheduledEntry", "RedoItem in Undo_ScheduledEntry").
class Undo_ScheduledEntry final : public UndoableChange
{
public:
    using Change = UndoNames::ScheduledChange;

    Undo_ScheduledEntry(Change change, ScheduledRecord newRecord, ScheduledRecord oldRecord,
                        qint32 index);

    bool actsByPosition() const override { return true; }

    const Change Kind;
    const ScheduledRecord NewEntryCSV;
    const ScheduledRecord OldEntryCSV;
    const qint32 SelectedItem;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
};
