#pragma once

#include "core/document/EntryCore.h"

#include <QDate>

struct EntryRecord;

// One register entry in typed form, as the entry editor fills its controls
// from it. The source code is not carried.
class EditorEntry : public EntryCore
{
public:
    // From an array in entry layout: the editor's array of at least eight
    // texts. The date (position 1) is day;month;year
    // (EntryRecordText::fileDate), never a locale's text, whose two-digit
    // year would name another century; any other text leaves EntryDate null.
    // Positions 9 to 11, where present, give Status, Custom1 and Custom2.
    // Throws std::out_of_range for fewer than eight texts.
    explicit EditorEntry(const QStringList &fields);
    // From a held entry, its date taken as it is (no round trip through text).
    explicit EditorEntry(const EntryRecord &entry);

    QDate EntryDate; // null: none
    QString Custom1;
    QString Custom2;
    QString Status;

protected:
    EditorEntry *editorEntry() override { return this; }
    // Twelve texts: type, date as day;month;year, category, item (unquoted), amount and
    // tax in the locale's number form, group, payment, "" (no source code),
    // status, custom 1, custom 2. Throws std::invalid_argument when the entry
    // has no date.
    std::optional<QStringList> GetArray() const override;
};
