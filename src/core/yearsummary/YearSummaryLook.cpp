/*
 * Copies the preference values one by one into a look of its own, a plain value that the grid can
 * compare with the one it had before.
 */
#include "core/yearsummary/YearSummaryLook.h"

#include "core/prefs/PrefsSettings.h"

YearSummaryLook YearSummaryLook::fromPrefs(const PrefsSettings &prefs)
{
    YearSummaryLook look;
    look.CategoryTotalsColor = prefs.CategoryTotalsColor;
    look.CategoryExpensesColor = prefs.CategoryExpensesColor;
    look.CategoryIncomeColor = prefs.CategoryIncomeColor;
    look.CategoryBankAccountsColor = prefs.CategoryBankAccountsColor;
    look.PaymentColor = prefs.PaymentColor;
    look.ShowMonthlyTotals = prefs.ShowMonthlyTotals;
    look.YrSum_AbbreviateMonthLabels = prefs.YrSum_AbbreviateMonthLabels;
    return look;
}
