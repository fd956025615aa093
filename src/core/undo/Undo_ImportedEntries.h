#pragma once

#include "core/document/EntryList.h"
#include "core/document/UndoableChange.h"

#include <QList>

#include <array>

// The undo item of the entries one import stored, held compactly as the
// document holds them: one list each of expenses, income and bank accounts,
// each entry with the place it got in its list (as the lists stood once all
// were stored), and the list of the entry stored last. Undo takes them out
// of those places, redo puts them back there, whatever order the lists are
// in; each step is one pass over each list and one move of the yearly summary
// (Document::removeEntriesAt, insertEntriesAt), so taking back a large import
// costs no more than making it. An entry that is not at its place changes
// nothing and is reported ("UndoItem in Undo_ImportedEntries"); the replay
// goes on.
class Undo_ImportedEntries final : public UndoableChange
{
public:
    Undo_ImportedEntries(std::array<EntryList, 3> entries, std::array<QList<qsizetype>, 3> places,
                         int lastList, QString task);

    const std::array<EntryList, 3> Entries;
    const std::array<QList<qsizetype>, 3> Places;
    const int LastList;

    // Its places are those the entries have once every item before it in
    // its group has been made.
    bool actsByPosition() const override { return true; }
    qsizetype weight() const override;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    QString GetNewItem() const override;
};
