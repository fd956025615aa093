/*
 * Decides whether the editor's OK is enabled and which message explains a refusal. Validate first
 * looks for a value that cannot be stored, then checks that the fields needed by the current mode
 * and frequency are filled in. It reads m_c and writes only okRefusal and okEnabled, so it can be
 * called after any change.
 */
#include "core/entryeditor/EditCreateAutoItem.h"

#include "core/document/BudgetDates.h"
#include "core/entryeditor/EditorAmounts.h"
#include "core/entryeditor/EditorFrequency.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"

void EditCreateAutoItem::Validate()
{
    using enum EditorFrequency::Row;
    reportFailures(place("Validate"), 1, [&] {
        const bool bank = m_c.TypeMenu.chosen == 2;
        // The type in row 2 needs no payment; the others do.
        const bool names = !m_c.name.isEmpty() && chosen(m_c.CategoryPopupMenu)
            && chosen(m_c.GroupPopupMenu) && (chosen(m_c.PaymentPopupMenu) || bank);
        const int row = m_c.FrequencyMenu.chosen;
        // A carried-forward item has no amount of its own, so amount and tax are then not checked.
        const bool amountUsed = m_mode.entry() || !isCarriedForward();
        const bool dateUsed = m_mode.entry() || row == WeeksRow;

        // The one reading of each field decides, and says why it refuses.
        const EditorAmounts::Reading amount = EditorAmounts::read(m_c.amount);
        // A typed tax must read too; a computed one always does.
        const bool taxTyped = m_c.taxShown && m_c.taxEnabled;
        const EditorAmounts::Reading tax =
            taxTyped ? EditorAmounts::read(m_c.tax) : EditorAmounts::Reading {0, {}};
        QString refusal;
        // The first failure wins, in the order date, amount, tax, name, custom1, custom2.
        if (dateUsed && !BudgetDates::holds(m_c.date))
            refusal = App_Locales::kImportRefusalDateOutOfRange();
        else if (amountUsed && !amount.value)
            refusal = amount.message;
        else if (amountUsed && !tax.value)
            refusal = tax.message;
        for (const QString *text : {&m_c.name, &m_c.custom1, &m_c.custom2}) {
            if (refusal.isEmpty())
                refusal = refusalOf(*text);
        }
        // Set before the early exits, so the message shows even while names are still missing.
        m_c.okRefusal = refusal;
        const bool stored = refusal.isEmpty();
        const bool filledAmount = !m_c.amount.isEmpty() && stored;

        // A plain entry has no schedule; the description, type and frequency checks below apply to
        // automatic items only.
        if (m_mode.entry()) {
            m_c.okEnabled = names && filledAmount;
            return;
        }
        if (!names || m_c.description.isEmpty() || !chosen(m_c.TypeMenu)) {
            m_c.okEnabled = false;
            return;
        }
        switch (row) {
        case WeeklyRow:
            m_c.okEnabled = filledAmount;
            break;
        case MonthlyRow:
            // Period row 0 needs no starting month. Any other needs one: row 2 without a month
            // keeps OK off.
            m_c.okEnabled = filledAmount
                && (m_c.PeriodPopupMenu.chosen == 0
                    || (chosen(m_c.PeriodPopupMenu) && chosen(m_c.StartingMonthPopupMenu)));
            break;
        case CarriedDayRow:
        case CarriedEndRow:
            // Uses stored rather than filledAmount, because the amount may be empty here.
            m_c.okEnabled = stored && chosen(m_c.TotalFwdGroupPopupMenu)
                && chosen(m_c.TotalFwdCategoryPopupMenu);
            break;
        case WeeksRow:
            m_c.okEnabled = filledAmount && chosen(m_c.PeriodWeekPopupMenu);
            break;
        default:
            break;
        }
    });
}

// An empty result means the text can be stored; Validate relies on that. The characters passed are
// the semicolon and the double quote.
QString EditCreateAutoItem::refusalOf(const QString &text)
{
    return App_Locales::cannotHold(text, u";\"");
}
