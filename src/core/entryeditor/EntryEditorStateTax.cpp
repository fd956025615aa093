/*
 * Keeps the tax in step with the amount. While the tax box is ticked, each amount change
 * recalculates the tax; otherwise the tax stays as typed.
 */
#include "core/entryeditor/EntryEditorState.h"

#include "core/document/Document.h"
#include "core/entryeditor/EditorAmounts.h"

void EntryEditorState::setAmount(const QString &text)
{
    if (m_closed)
        return;
    m_c.amount = text;
    AmountField_TextChange();
}

void EntryEditorState::amountEvaluated()
{
    // A text that reads as no number stays as typed, for the user to mend:
    // rewriting it would store a value the user never gave.
    const std::optional<qint64> value = EditorAmounts::read(m_c.amount).value;
    if (value)
        setAmount(EditorAmounts::format(*value, EditorAmounts::Pattern::SignedGrouped));
}

void EntryEditorState::setTax(const QString &text)
{
    if (m_closed)
        return;
    m_c.tax = text;
}

void EntryEditorState::taxEvaluated()
{
    if (const std::optional<qint64> value = EditorAmounts::read(m_c.tax).value)
        setTax(EditorAmounts::format(*value, EditorAmounts::Pattern::SignedPlain));
    // setTax does not validate, so it is done here, even for unreadable text.
    Validate();
}

void EntryEditorState::setCalcTax(bool ticked)
{
    // Skipping an unchanged tick keeps CalcTax_Action from saving a calculated tax as the
    // original.
    if (m_closed || m_c.calcTax == ticked)
        return;
    m_c.calcTax = ticked;
    CalcTax_Action();
}

void EntryEditorState::AmountField_TextChange()
{
    if (m_c.calcTax)
        TaxCalc();
    Validate();
}

void EntryEditorState::CalcTax_Action()
{
    if (m_c.calcTax) {
        // Kept for unticking: a typed 3.00 replaced by a calculated 5.00 comes back as 3.00.
        m_originalTaxVal = m_c.tax;
        m_c.taxEnabled = false;
        TaxCalc();
    } else {
        m_c.taxEnabled = true;
        m_c.tax = m_originalTaxVal;
    }
}

void EntryEditorState::TaxCalc()
{
    m_c.tax = EditorAmounts::TaxCalc(m_c.amount, m_doc.TaxRate);
    const std::optional<qint64> tax = EditorAmounts::read(m_c.tax).value;
    // An empty or unreadable tax gives an empty preview.
    m_c.taxPreview =
        m_c.tax.isEmpty() || !tax ? QString() : m_currency.Figures(Money::fromValue(*tax));
}
