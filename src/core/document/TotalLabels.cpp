/*
 * Maps the position of a total line to its stored name or shown label, and back again, through two
 * parallel tables. Both must keep the same order, because one index stands for the same line in
 * each.
 */
#include "core/document/TotalLabels.h"

#include "core/texts/App_Locales.h"

namespace TotalLabels {

namespace {

using LabelText = QString (*)();

constexpr LabelText kShown[kCount] = {
    &App_Locales::kLabelTotalExpenses, &App_Locales::kLabelTotalIncome,
    &App_Locales::kLabelTotalBankAccounts, &App_Locales::kLabelTotalTaxes,
    &App_Locales::kLabelTotalBalance};

constexpr const char16_t *kStored[kCount] = {
    u"Total Expenses", u"Total Income", u"Total Bank Accounts", u"Total Taxes", u"Total Balance"};

} // namespace

QString totalsGroup()
{
    return QStringLiteral("Totals");
}

QString storedName(int i)
{
    // An index out of range gives an empty text, so the -1 of a failed search can be passed
    // straight in.
    return i >= 0 && i < kCount ? QString::fromUtf16(kStored[i]) : QString();
}

QString shownLabel(int i)
{
    return i >= 0 && i < kCount ? kShown[i]() : QString();
}

QStringList shownLabels()
{
    QStringList labels;
    for (int i = 0; i < kCount; ++i)
        labels.append(shownLabel(i));
    return labels;
}

QString shownTotalsGroup()
{
    return App_Locales::kLabelTotals();
}

int indexOfShown(const QString &text)
{
    // Should two lines share a label, the lower index wins.
    for (int i = 0; i < kCount; ++i) {
        if (text.compare(shownLabel(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int indexOfStored(const QString &text)
{
    for (int i = 0; i < kCount; ++i) {
        if (text.compare(storedName(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace TotalLabels
