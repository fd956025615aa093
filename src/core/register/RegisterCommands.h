#pragma once

#include "core/document/DocumentTab.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Document;
class MoveUpDownMenu;
class RegisterView;

// The register's commands on the entries and scheduled items a window shows:
// Add and Edit through the entry editor, Delete, Remove Icon(s), Modify
// Status and Move Up / Move Down. Each acts on
// the selection of the view's grids, changes the document through its
// operations inside one undo group named by the command's title, and leaves
// the grid showing the change with the selection the command gives. No
// command gives the event loop a turn while it changes the document.
//
// Failures are reported through Failures::report with severity 1 under
// the command's label; what was done before stays done and stays recorded.
class RegisterCommands
{
public:
    RegisterCommands(Document &doc, RegisterView &view);

    // Add and Edit on the register tab: the entry editor (through the
    // prompter) for a new entry of the list and month shown or for the entry
    // of the first selected row; what it returns is stored by EntryAddEdit in
    // an undo group named by the command's title ("Add Entry (Expenses)").
    // On the scheduled-entries tab the same for a new scheduled item or the
    // item of the first selected row, stored by
    // EditorStore::storeScheduledItem ("Add Scheduled Entry", "Edit
    // Scheduled Entry"). Cancel changes nothing. False on the other tabs,
    // whose add and edit are not the register's.
    bool EntryAdd(DocumentTab tab);
    bool EntryEdit(DocumentTab tab);
    // Tools > Make entry an Scheduled Entry...: the entry editor in scheduled
    // mode filled from the entry of the register's first selected row; what
    // it returns becomes a new scheduled item (one undo group named by the
    // command's title). The register stays as it is.
    void EntryMakeAutoItem();
    // The date Add proposes: today in the month shown, else that month's first day.
    QDate proposedDate(const QDate &today) const;
    // Stores the editor's entry fields (12 or 15; any other count does
    // nothing) in the open undo group, task title: the names made in the
    // editor first (group, category, payment), then the entry, added by date
    // (isAdd), filled in with source code "1" (isFill) or in place of the
    // entry at index of list, moved when its date or list changed. An add or
    // edit then shows the entry's list and month with its row selected and
    // rewrites the status line; a fill-in leaves the register alone. A date
    // that cannot be read is reported before anything changes.
    void EntryAddEdit(const QString &title, const QStringList &fields, qsizetype index, int list,
                      bool isAdd, bool isFill);

    // Delete on a tab: the selected entries of the register, or the selected
    // scheduled items. False on the other tabs, whose deletes are not the
    // register's. Nothing selected: nothing happens, no undo group.
    bool EntryDelete(DocumentTab tab);

    // Tools > Remove Icon(s) (mode 1: the selected entries lose their source
    // code) and Tools > Modify Status (mode 2: the status asked for through
    // the status dialog is written into them). Cancel records nothing.
    void ModifyItems(int mode);
    // Whether the entry of the register's first selected row carries a
    // source code; false when there is none or on any failure.
    bool ImageInRowCheck() const;

    // The move items the register's contextual menu offers for its one
    // selected row: Up when the row above it on screen shows an entry of its
    // date, Down when the row below does; none unless exactly one row is
    // selected. Up and down are the grid's, in whatever order it is sorted.
    std::vector<MoveUpDownMenu> MoveUpDown();
    // Exchanges the selected entry with the entry of its date on the grid
    // row above (step -1) or below (+1) it; the moved entry stays selected.
    // Anything else is reported ("MoveUpDown Method") and changes nothing.
    void moveEntry(int step);

    Document &document() const { return m_doc; }

private:
    void EntryEdit_AutoItem();
    void deleteEntries();
    void deleteScheduledItems();
    // The register list shown as a list number (0 expenses, 1 income, 2 bank
    // accounts).
    int shownList() const;
    // The list indexes of the register's selected rows, ascending.
    QList<qsizetype> selectedEntries() const;
    // The list index of the entry on the grid row above (step -1) or below
    // (+1) the one selected row, when that entry has the same date.
    std::optional<qsizetype> sameDayNeighbour(int step) const;

    Document &m_doc;
    RegisterView &m_view;
};
