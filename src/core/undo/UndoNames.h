#pragma once

#include <QString>

// The names of undo groups (what the Edit menu shows after "Undo" and "Redo")
// and the task texts the entry and scheduled-entry items are recorded with,
// each formed in this one place from the localised menu texts. list is an
// entry list code: 0 expenses, 1 income, 2 bank accounts.
namespace UndoNames {

// "Expenses", "Income" or "Bank Account".
QString listLabel(int list);

enum class EntryChange { Add, Edit, Delete };
// "Add Entry (Expenses)": the group of adding, editing (also icon, status
// and move up or down) and deleting register entries, and their items' task.
QString entryTask(EntryChange change, int list);
// "Fill In Scheduled Entry": the fill-in group, and the task of entries
// filled in without confirmation (their list comes from their tag).
QString fillInTask();
// "Edit Entry Expenses": the task of an entry changed by a replacement.
QString replaceTask(int list);

enum class ScheduledChange { Add, Edit, Delete };
// "Add Scheduled Entry", "Edit Scheduled Entry", "Delete Scheduled Entry":
// the scheduled-entry items' tasks; the delete text is also the group name
// of deleting scheduled entries.
QString scheduledTask(ScheduledChange change);

// The other commands whose group name is their menu text made a title.
enum class Command {
    AddGroup,
    EditGroup,
    DeleteGroup,
    AddCategory,
    EditCategory,
    DeleteCategory,
    AddPayment,
    EditPayment,
    DeletePayment,
    MergeGroup,
    MergeCategory,
    MergePayment,
    SortColumn,
    Replace,
    ReplaceAll,
    AddGraphReport,
    EditGraphReport,
    DeleteGraphReport,
    EditGraphDefaults,
    MakeScheduledEntry,
};
QString commandName(Command command);

// "Import QIF file".
QString importName(const QString &format);

// The grids' layout commands, with the grid's list label: a register list
// label, or that of the yearly-summary or scheduled-entries grid.
enum class Grid { Expenses, Income, BankAccount, YearlySummary, ScheduledEntries };
// The grid's list label: "Expenses", "Income", "Bank Account", "Yearly
// Summary" or "Scheduled Entries".
QString gridLabel(Grid grid);
QString resizeColumnName(Grid grid);
QString resizeRowsName(Grid grid);
QString defaultRowHeightsName(Grid grid);

} // namespace UndoNames
