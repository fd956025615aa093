#pragma once

#include "core/document/FillInStop.h"
#include "core/document/UndoableChange.h"

// The undo item of what a fill-in changed in the document's stopped days
// (FillInStopped): a stop it made, the stopped days whose items it offered.
// Undo puts back the days before the fill-in, redo those after it, so undoing
// the fill-in's entries offers them again at the next fill-in.
class Undo_FillInStops final : public UndoableChange
{
public:
    Undo_FillInStops(QString task, FillInStops before, FillInStops after);

    const FillInStops Before;
    const FillInStops After;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
};
