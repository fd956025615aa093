#pragma once

#include "core/document/EntryList.h"
#include "core/document/UndoableChange.h"

#include <QList>

// The undo item of the item texts one search replaced in one entry list (a
// Replace or a Replace All): each entry's position with its item text before
// and after, so a replacement over a large list keeps two texts per entry
// rather than two whole entries. An item text has no summary cells, so
// neither step moves the yearly summary.
//
// Both steps find each entry by its content (Document::setEntryItems), as an
// undone delete may put an entry of the same day back in another place, and
// change nothing when one of them is not there; the failure is reported
// ("UndoItem in Undo_ReplacedItems", "RedoItem in Undo_ReplacedItems").
// Each step names the entries it changed to the view, which selects them.
class Undo_ReplacedItems final : public UndoableChange
{
public:
    using Change = EntryItemChange;

    Undo_ReplacedItems(int list, QList<Change> changes, QString task);

    const int List; // 0 expenses, 1 income, 2 bank accounts
    const QList<Change> Changes;

    bool actsByPosition() const override { return true; }

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    void tellReplayed(UndoView *view, const QList<qsizetype> &places) const;
};
