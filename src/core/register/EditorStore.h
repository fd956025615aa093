#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Document;
struct EditorNewNames;

// Storing what the entry editor gives back into a document, through its
// operations and into its open undo group: the names made in the editor, an
// entry, or a scheduled item.
namespace EditorStore {

// The names made in the editor, each through NameChanges::apply
// with its undo: the group, then the category (in categoryList: "Expenses",
// "Income" or "Accounts"), then the payment. A name that cannot be added
// throws.
void addNames(Document &doc, const EditorNewNames &names, const QString &categoryList);

// Where storeEntry put the entry.
struct StoredEntry
{
    int list;
    qsizetype index;
    QDate date;
};

// The entry fields of the editor (12 or 15; any other count stores nothing
// and gives nullopt) stored into the open undo group, task title: the names
// made in the editor first, then the entry, added by date (isAdd), filled in
// with source code "1" (isFill) or in place of the entry at index of list,
// moved when its date or list changed. A date that cannot be read throws
// before anything changes.
std::optional<StoredEntry> storeEntry(Document &doc, const QString &title,
                                      const QStringList &fields, qsizetype index, int list,
                                      bool isAdd, bool isFill);

// Stores the scheduled-mode answer of the entry editor (21 texts; any other
// count does nothing) as one undo group named title, which is the add, edit
// or make title of scheduled entries (UndoNames): the names made in the
// editor first, then the item appended (add, make) or put in place of the
// item at index (edit). Failures are reported ("EntryAddEditMakeAutoItem
// Method", severity 1); what was stored stays.
void storeScheduledItem(Document &doc, const QString &title, const QStringList &fields,
                        qsizetype index);

} // namespace EditorStore
