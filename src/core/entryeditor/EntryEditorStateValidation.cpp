/*
 * Decides whether the editor's OK button is enabled and which line explains a refusal. Validate
 * reads the controls in m_c and picks the first reason that something cannot be stored;
 * missingChoices then gathers what is still unfilled, and a refusal takes precedence over it in
 * the line shown. Which fields count depends on the mode (entry or schedule) and, for a schedule,
 * on the chosen frequency row. The results land in m_c.okEnabled and m_c.okRefusal, while
 * m_textRefusals carries the text checks over from one run to the next.
 */
#include "core/entryeditor/EntryEditorState.h"

#include "core/document/BudgetDates.h"
#include "core/entryeditor/EditorAmounts.h"
#include "core/entryeditor/EditorFrequency.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/MissingChoices.h"

#include <algorithm>

void EntryEditorState::Validate()
{
    using enum EditorFrequency::Row;
    reportFailures(place("Validate"), 1, [&] {
        const int row = m_c.FrequencyMenu.chosen;
        // A carried-forward schedule is the one case without an amount of its own: its amount and
        // tax are neither judged here nor asked for in missingChoices.
        const bool amountUsed = m_mode.entry() || !isCarriedForward();
        // A schedule's date matters for WeeksRow alone, so with another row an out-of-range date
        // does not block OK.
        const bool dateUsed = m_mode.entry() || row == WeeksRow;

        // The one reading of each field decides, and says why it refuses.
        const EditorAmounts::Reading amount = EditorAmounts::read(m_c.amount);
        // A typed tax must read too; a computed one always does.
        const bool taxTyped = m_c.taxShown && m_c.taxEnabled;
        const EditorAmounts::Reading tax =
            taxTyped ? EditorAmounts::read(m_c.tax) : EditorAmounts::Reading {0, {}};
        // The order of the checks is the order of precedence: date, amount, tax, then the three
        // texts. Tax is judged under amountUsed too, so it never blocks when the amount is unused.
        QString refusal;
        if (dateUsed && !BudgetDates::holds(m_c.date))
            refusal = App_Locales::kImportRefusalDateOutOfRange();
        else if (amountUsed && !amount.value)
            refusal = amount.message;
        else if (amountUsed && !tax.value)
            refusal = tax.message;
        // The order must match TextField and the labels in refusalOf, because the index i is cast
        // to TextField below.
        const QString *const texts[] = {&m_c.name, &m_c.custom1, &m_c.custom2};
        for (std::size_t i = 0; i < m_textRefusals.size(); ++i) {
            // Validate runs after every change: a text is searched once
            // while the editor holds it, however long it is.
            TextRefusal &known = m_textRefusals[i];
            const QString &text = *texts[i];
            // Compares buffer, start and length instead of characters, so the cost does not grow
            // with the text. The copy kept in known.text shares the buffer, which stops it from
            // being freed and reused, and makes an edit of the field detach to a new one.
            if (!text.isSharedWith(known.text) || text.constData() != known.text.constData()
                || text.size() != known.text.size()) {
                known.text = text;
                known.refusal = refusalOf(TextField(i), known.text);
            }
            // Keeps the first refusal found. The loop still visits the later texts, so their
            // remembered results stay current.
            if (refusal.isEmpty())
                refusal = known.refusal;
        }
        // One rule: OK waits for what is missing and for what cannot be
        // stored; the line says the refusal first, else what is missing.
        const MissingChoices missing = missingChoices();
        m_c.okEnabled = refusal.isEmpty() && missing.isEmpty();
        m_c.okRefusal = refusal.isEmpty() ? missing.reason() : refusal;
    });
}

// Each need call pairs a condition with the label to name when it is false. An entry skips the
// frequency and type checks; group, category and payment are asked in both modes.
MissingChoices EntryEditorState::missingChoices() const
{
    using enum EditorFrequency::Row;
    MissingChoices missing;
    missing.need(!m_c.name.isEmpty(), Locales::kLabelName());
    if (!m_mode.entry()) {
        const int row = m_c.FrequencyMenu.chosen;
        missing.need(row >= 0, App_Locales::kLabelFreqAutoItem());
        switch (row) {
        case WeeklyRow:
            missing.need(std::ranges::find(m_c.weekdays, true) != m_c.weekdays.end(),
                         App_Locales::kLabelDayOfWeek());
            break;
        case MonthlyRow:
            // Row 0 of the period menu needs no starting month; a row above 0 does. With nothing
            // chosen only the period is named.
            missing.need(chosen(m_c.PeriodPopupMenu), App_Locales::kLabelPeriod());
            if (m_c.PeriodPopupMenu.chosen > 0)
                missing.need(chosen(m_c.StartingMonthPopupMenu), App_Locales::kLabelStartIn());
            break;
        case CarriedDayRow:
        case CarriedEndRow:
            missing.need(chosen(m_c.TotalFwdGroupPopupMenu), App_Locales::kLabelTotalFwdGroup());
            missing.need(chosen(m_c.TotalFwdCategoryPopupMenu),
                         App_Locales::kLabelTotalFwdCategory());
            break;
        case WeeksRow:
            missing.need(chosen(m_c.PeriodWeekPopupMenu), App_Locales::kLabelPeriod());
            break;
        default:
            break;
        }
        // What the schedule in words still lacks, when none of the above names it.
        if (row >= 0 && missing.isEmpty())
            missing.need(!m_c.description.isEmpty(), App_Locales::kLabelFreqAutoItem());
        missing.need(chosen(m_c.TypeMenu), App_Locales::kLabelType());
    }
    missing.need(chosen(m_c.GroupPopupMenu), App_Locales::kLabelGroup());
    missing.need(chosen(m_c.CategoryPopupMenu), App_Locales::kLabelCategory());
    // Row 2 of the type menu is the one type that goes without a payment.
    missing.need(chosen(m_c.PaymentPopupMenu) || m_c.TypeMenu.chosen == 2,
                 App_Locales::kLabelPayment());
    if (m_mode.entry() || !isCarriedForward())
        missing.need(!m_c.amount.isEmpty(), App_Locales::kLabelAmount());
    return missing;
}

QString EntryEditorState::refusalOf(TextField field, const QString &text) const
{
    // An entry's texts are not restricted, so the empty answer means no refusal; a schedule's
    // texts are tested against ";".
    if (m_mode.entry())
        return QString();
    const QString labels[] = {Locales::kLabelName(), App_Locales::kLabelCustom1(),
                              App_Locales::kLabelCustom2()};
    return App_Locales::fieldCannotHold(labels[int(field)], text, u";");
}
