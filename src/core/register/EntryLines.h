#pragma once

#include <QString>
#include <QStringList>

class Document;
class EntryList;
struct EntryRecord;

// Single entry lines of the registers: their fields, finding one in a list,
// and storing one with its undo item, through the document's operations.
namespace EntryLines {

// The fields of a record text ("#" in front), split where its quoting
// allows and padded with empty texts to at least n + 1. A failure is
// reported ("SplitIntoArray Method", severity 1) and gives no fields.
QStringList fields(const QString &line, int n);

// The first index of list whose field (counted from 1, the tag being 1)
// equals value, or with field below 0 whose whole record text does; letter
// case ignored; -1 when none. Field 0 and fields beyond the record's read as
// empty.
qsizetype indexOf(const EntryList &list, int field, const QString &value);

// Stores entry in the list its tag names, before position (-1: at the end),
// keeping financial years and summary in step, and with record true adds its
// Undo_Entry (task undoTitle) to the last undo group, opening one of that
// name when there is none. Returns the index; a failure (an unknown tag, a
// position outside the list) changes nothing, is reported ("InsertEntry
// Method", severity 1) and gives -1.
qsizetype insert(Document &doc, const EntryRecord &entry, qsizetype position,
                 const QString &undoTitle, bool record);

} // namespace EntryLines
