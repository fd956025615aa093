#pragma once

#include "core/document/EntryRecord.h"
#include "core/undo/PlimbUndoType_Class.h"

#include <QList>

// The undo item of the entries one import stored, in the order it stored
// them, each with the place it got in its list (as the lists stood once all
// were stored). Undo takes them out of those places, redo puts them back
// there, whatever order the lists are in; each step is one pass over the
// lists and one move of the yearly summary (Document::removeEntriesAt,
// insertEntriesAt), so taking back a large import costs no more than making
// it. An entry that is not at its place changes nothing and is reported
// ("UndoItem in Undo_ImportedEntries"); the replay goes on.
class Undo_ImportedEntries final : public PlimbUndoType_Class
{
public:
    Undo_ImportedEntries(QList<EntryRecord> entries, QList<qsizetype> places, QString task);

    const QList<EntryRecord> Entries;
    const QList<qsizetype> Places;

    // Its places are those the entries have once every item before it in
    // its group has been made.
    bool actsByPosition() const override { return true; }
    qsizetype weight() const override { return Entries.size(); }

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    QString GetNewItem() const override;
};
