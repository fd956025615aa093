#pragma once

class Document;
class UndoView;

// Edit > Undo and Edit > Redo: the last group of the document's undo (or
// redo) list replayed and moved to the end of the other list. False when that
// list is empty (nothing happens). An error that escapes the items is
// reported ("Undo2 Method", "Redo2 Method"); the group still moves, so it is
// never replayed twice. view is the window showing the document, or nullptr;
// it is told what each item put back or took out, then refreshed once.
namespace UndoReplay {

bool undo(Document &doc, UndoView *view = nullptr);
bool redo(Document &doc, UndoView *view = nullptr);

} // namespace UndoReplay
