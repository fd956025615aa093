#pragma once

#include <QString>

// What the entry editor's title says it was opened for. The title names the
// command (menu texts without their special characters) and may name a list
// too; a text is found in it with letter case ignored.
class EditorMode
{
public:
    explicit EditorMode(const QString &label);

    // Whether the title holds text; never for an empty text.
    bool has(const QString &text) const;
    // Entry mode: the title holds the Add Entry, Edit Entry or Confirm
    // Scheduled Entry text and not the Add Scheduled Entry text; scheduled
    // mode otherwise.
    bool entry() const { return m_entry; }
    // Confirm mode: the title holds the Confirm Scheduled Entry text.
    bool confirm() const { return m_confirm; }
    // The title names Add Entry and not Add Scheduled Entry.
    bool addsEntry() const;
    bool addsScheduled() const;
    // The title names a scheduled-item command: add, edit, or make one from
    // an entry.
    bool namesScheduledCommand() const;
    // The title names a command that opens a stored record: Edit Entry, Edit
    // Scheduled Entry, Make Scheduled Entry.
    bool opensRecord() const;
    // The title names Edit Entry or Edit Scheduled Entry.
    bool editsRecord() const;

private:
    QString m_label;
    bool m_entry = false;
    bool m_confirm = false;
};
