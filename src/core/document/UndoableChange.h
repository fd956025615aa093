#pragma once

#include <QString>

class Document;
class UndoView;

// The base of every undo item: one elementary change of a document (an entry,
// a scheduled item, a name, a column width, ...) and how to take it back and
// make it again. A subclass's constructor stores everything its hooks need,
// since the document will have changed again by the time they run, the kind
// of change it was among them, and Task, the title it was recorded under,
// which is shown but never read back to decide what a hook does.
//
// The four operations forward to the hooks; a hook a subclass does not
// implement does nothing, answers an empty text or answers false. The
// operations catch nothing: an exception from a hook reaches their caller.
// view is the window showing the document, or nullptr (no window, tests).
class UndoableChange
{
public:
    virtual ~UndoableChange();
    UndoableChange(const UndoableChange &) = delete;
    UndoableChange &operator=(const UndoableChange &) = delete;

    void Undo(Document &doc, UndoView *view);
    void Redo(Document &doc, UndoView *view);
    // The data after the change (an entry item: the entry line).
    QString GetNewData() const;
    // After an undo, puts the selection on what the item touched; true when
    // it did, which ends the selection pass.
    bool UpdateSelection(Document &doc, UndoView *view);
    // After the whole group was undone (undo) or redone, tells view what the
    // item changed that the register shows; nothing by default.
    virtual void tellReplayed(UndoView &view, bool undo) const
    {
        Q_UNUSED(view)
        Q_UNUSED(undo)
    }

    // Items that act on a list by position (entries, scheduled items, graph
    // reports): several of them in one group are undone from the last
    // recorded to the first, so every position they stored is the one they
    // left.
    virtual bool actsByPosition() const { return false; }

    // The item's share of its group's work, as the progress of a long undo
    // or redo counts it: the entries or records it changes.
    virtual qsizetype weight() const { return 1; }

    const QString Task;

protected:
    explicit UndoableChange(QString task = QString());

    virtual void UndoItem(Document &doc, UndoView *view);
    virtual void RedoItem(Document &doc, UndoView *view);
    virtual QString GetNewItem() const;
    virtual bool UpdateSelectionItem(Document &doc, UndoView *view);
};
