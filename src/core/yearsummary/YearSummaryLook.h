#pragma once

#include <QColor>

class PrefsSettings;

// The preference values the yearly-summary grid is filled with, handed in by
// whoever owns the preferences: the name cells' colours, whether the lines of
// the group Totals lead the grid, and whether the month headers are
// abbreviated.
struct YearSummaryLook
{
    QColor CategoryTotalsColor {0, 0, 128};
    QColor CategoryExpensesColor {0, 0, 0};
    QColor CategoryIncomeColor {0, 0, 0};
    QColor CategoryBankAccountsColor {0, 0, 0};
    QColor PaymentColor {0, 0, 0};
    bool ShowMonthlyTotals = true;
    bool YrSum_AbbreviateMonthLabels = false;

    static YearSummaryLook fromPrefs(const PrefsSettings &prefs);
    friend bool operator==(const YearSummaryLook &, const YearSummaryLook &) = default;
};
