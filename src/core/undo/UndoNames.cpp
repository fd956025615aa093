/*
 * Forms the names of undo groups and the task texts of their items from localised menu texts and
 * labels. Most menu texts pass through Locales::RemoveSpecialChars to become titles, and
 * withLabel() adds a list or grid label in brackets where one is wanted. listLabel() turns list
 * codes into Grid values, so gridLabel() is the one place where a label is picked. Nothing is kept
 * between calls.
 */
#include "core/undo/UndoNames.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

namespace UndoNames {

namespace {

// The name "Add Entry" with the label "Expenses" gives "Add Entry (Expenses)".
QString withLabel(const QString &name, const QString &label)
{
    return name + QStringLiteral(" (") + label + u')';
}

} // namespace

QString gridLabel(Grid grid)
{
    switch (grid) {
    case Grid::Expenses:
        return App_Locales::kLabelExpenses();
    case Grid::Income:
        return App_Locales::kLabelIncome();
    case Grid::BankAccount:
        return App_Locales::kLabelBank();
    case Grid::YearlySummary:
        return App_Locales::kLabelYrSum();
    // Leaves the switch for the return below it, which also serves a value outside the enum.
    // Without a default label, a compiler can warn when a new Grid value has no case.
    case Grid::ScheduledEntries:
        break;
    }
    return App_Locales::kLabelAutoItems();
}

QString listLabel(int list)
{
    // Codes other than 0 and 1 count as bank accounts: 2, but also -1.
    return gridLabel(list == 0 ? Grid::Expenses : list == 1 ? Grid::Income : Grid::BankAccount);
}

QString entryTask(EntryChange change, int list)
{
    // Delete is the untested remainder, so a new EntryChange value would get the delete text until
    // it has a branch of its own.
    const QString text = change == EntryChange::Add ? App_Locales::kMenuEditAddEntryText()
        : change == EntryChange::Edit               ? App_Locales::kMenuEditEditEntryText()
                                                    : App_Locales::kMenuEditDeleteEntryText();
    // Only the menu text is cleaned; the label is added afterwards and stays as it is.
    return withLabel(Locales::RemoveSpecialChars(text), listLabel(list));
}

QString fillInTask()
{
    return Locales::RemoveSpecialChars(App_Locales::kMenuToolsFillInAutoItemsText());
}

QString replaceTask(int list)
{
    // Joined by a space, not put in brackets: "Edit Entry Expenses" here, where entryTask() gives
    // "Edit Entry (Expenses)".
    return Locales::RemoveSpecialChars(App_Locales::kMenuEditEditEntryText()) + u' '
        + listLabel(list);
}

QString scheduledTask(ScheduledChange change)
{
    // As in entryTask(), the last branch takes whatever is neither Add nor Edit.
    const QString text = change == ScheduledChange::Add ? App_Locales::kMenuEditAddAutoItemText()
        : change == ScheduledChange::Edit               ? App_Locales::kMenuEditEditAutoItemText()
                                          : App_Locales::kMenuEditDeleteAutoItemText();
    return Locales::RemoveSpecialChars(text);
}

QString commandName(Command command)
{
    // A Command added to the enum without a case here would be named like EditGraphDefaults, whose
    // text is returned after the switch.
    switch (command) {
    case Command::AddGroup:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditAddGroupText());
    case Command::EditGroup:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditEditGroupText());
    case Command::DeleteGroup:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditDeleteGroupText());
    case Command::AddCategory:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditAddCategoryText());
    case Command::EditCategory:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditEditCategoryText());
    case Command::DeleteCategory:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditDeleteCategoryText());
    case Command::AddPayment:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditAddPaymentText());
    case Command::EditPayment:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditEditPaymentText());
    case Command::DeletePayment:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditDeletePaymentText());
    case Command::MergeGroup:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditMergeGroup());
    case Command::MergeCategory:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditMergeCategory());
    case Command::MergePayment:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditMergePayment());
    case Command::SortColumn:
        // Used as it comes, without RemoveSpecialChars.
        return App_Locales::kLabelSortColumn();
    case Command::Replace:
        return Locales::RemoveSpecialChars(Locales::kMenuEditReplaceText());
    case Command::ReplaceAll:
        return Locales::RemoveSpecialChars(Locales::kMenuEditReplaceAllText());
    case Command::AddGraphReport:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditAddGraphText());
    case Command::EditGraphReport:
        return Locales::RemoveSpecialChars(App_Locales::kMenuEditEditGraphText());
    case Command::DeleteGraphReport:
        // The one name taken as the menu shows it.
        return App_Locales::kMenuEditDeleteGraphText();
    case Command::MakeScheduledEntry:
        return Locales::RemoveSpecialChars(App_Locales::kMenuToolsMakeEntryAutoItemText());
    case Command::EditGraphDefaults:
        break;
    }
    return Locales::RemoveSpecialChars(App_Locales::kMenuToolsEditGraphDefaultsText());
}

QString importName(const QString &format)
{
    // The format is put into the localised label, so the translation decides where it stands:
    // "QIF" gives "Import QIF file".
    return Locales::TextReplace(App_Locales::kLabelImportFile(), format);
}

QString resizeColumnName(Grid grid)
{
    // Cleaned before the grid label is added, so the brackets and the label are not touched.
    return withLabel(Locales::RemoveSpecialChars(App_Locales::kLabelResizeCol()), gridLabel(grid));
}

QString resizeRowsName(Grid grid)
{
    return withLabel(Locales::RemoveSpecialChars(App_Locales::kLabelResizeRows()), gridLabel(grid));
}

QString defaultRowHeightsName(Grid grid)
{
    // The text goes in just as kMenuToolsDefaultRowHeights() returns it.
    return withLabel(App_Locales::kMenuToolsDefaultRowHeights(), gridLabel(grid));
}

} // namespace UndoNames
