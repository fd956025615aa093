#pragma once

#include "core/importexport/ImportSetup.h"
#include "core/platform/Prompter.h"

#include <QLatin1String>

// Answers the import as a user filing a statement under Home of a generated
// document would: expenses and income, its usual categories and payments,
// and for a delimited file date, item and amount in columns 1 to 3 with the
// tax calculated; every alert gets its action button.
class OptionsAnswered final : public Prompter
{
public:
    int standardAlert(const AlertRequest &) override { return ActionButton; }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    void runImportOptions(ImportSetup &d) override
    {
        const auto row = [](const ImportSetup::Popup &popup, const char *name) {
            return ImportSetup::rowOf(popup, QLatin1String(name));
        };
        d.chooseDestination(ImportSetup::ExpensesIncome);
        d.chooseGroup(row(d.groupPopup(), "Home"));
        d.chooseExpenseCategory(row(d.expenseCategoryPopup(), "Food"));
        d.chooseExpensePayment(row(d.expensePaymentPopup(), "Card"));
        d.chooseIncomeCategory(row(d.incomeCategoryPopup(), "Salary"));
        d.chooseIncomePayment(row(d.incomePaymentPopup(), "Transfer"));
        if (d.columnsShown()) {
            d.chooseDateColumn(0);
            d.chooseItemColumn(1);
            d.chooseAmountColumn(2);
            d.chooseTaxColumn(0);
        }
        d.pressOk();
    }
};
