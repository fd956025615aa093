#pragma once

#include "core/document/EntryRecord.h"
#include "core/undo/PlimbUndoType_Class.h"

#include <QList>

// The undo item of the entries one import stored, in the order it stored
// them. Undo takes them all out of their lists, redo stores them again by
// date after the entries of their day; each step is one pass over the lists
// and one move of the yearly summary (Document::removeEntries,
// insertEntriesByDate), so taking back a large import costs no more than
// making it. An entry that is not found changes nothing and is reported
// ("UndoItem in Undo_ImportedEntries"); the replay goes on.
class Undo_ImportedEntries final : public PlimbUndoType_Class
{
public:
    Undo_ImportedEntries(QList<EntryRecord> entries, QString task);

    const QList<EntryRecord> Entries;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    QString GetNewItem() const override;
};
