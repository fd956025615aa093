#include "core/yearsummary/YearSummaryLook.h"

#include "core/prefs/PrefsClass.h"

YearSummaryLook YearSummaryLook::fromPrefs(const PrefsClass &prefs)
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
