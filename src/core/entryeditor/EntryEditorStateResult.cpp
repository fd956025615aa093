/*
 * Closes the editor and turns its controls into the list of texts handed back. OK validates once
 * more, builds the result and records the name as recently used; Cancel and Stop close without
 * building one. Once m_closed is set, OK and Stop do nothing further.
 */
#include "core/entryeditor/EntryEditorState.h"

#include "core/base/CommonHelpers.h"
#include "core/document/Document.h"
#include "core/entryeditor/EditorAmounts.h"
#include "core/entryeditor/EditorType.h"
#include "core/entryeditor/RecentNames.h"
#include "core/prefs/PrefsSettings.h"

bool EntryEditorState::pressOk()
{
    if (m_closed)
        return false;
    // okEnabled is refreshed first, so the decision rests on the controls as they are now.
    Validate();
    if (!m_c.okEnabled)
        return false;
    m_returnArray = resultArray();
    if (m_prefs) {
        const QStringList names = m_prefs->ReadPref_StringArray(RecentNames::key());
        // Stored after the window has drawn the entry.
        m_prefs->WritePref_ArrayLater(RecentNames::key(), RecentNames::rowType(),
                                      RecentNames::kVersion, RecentNames::used(names, m_c.name));
    }
    m_closed = true;
    return true;
}

// True only after an accepted OK, since m_returnArray must hold a result that equals the one the
// record opened with.
bool EntryEditorState::changedNothing() const
{
    return m_mode.editsRecord() && !m_returnArray.isEmpty() && m_returnArray == m_openedWith;
}

void EntryEditorState::pressCancel()
{
    m_closed = true;
}

void EntryEditorState::pressStop()
{
    if (m_closed)
        return;
    // Stopping counts only if the mode confirms it, but the editor closes either way.
    m_stopped = m_mode.confirm();
    m_closed = true;
}

QStringList EntryEditorState::resultArray() const
{
    using EditorAmounts::Pattern;
    // Text that cannot be read as an amount is returned as empty. The tax is also empty for types
    // other than expense.
    const QString amount =
        EditorAmounts::storedText(m_c.amount, Pattern::SignedPlain).value_or(QString());
    const QString tax = isExpenseType()
        ? EditorAmounts::storedText(m_c.tax, Pattern::SignedPlain).value_or(QString())
        : QString();
    // Both kinds carry the names, the amount and the tax alike.
    const auto common = [&](auto &result) {
        result.category = m_c.CategoryPopupMenu.text();
        result.item = m_c.name;
        result.amount = amount;
        result.tax = tax;
        result.group = m_c.GroupPopupMenu.text();
        result.payment = m_c.PaymentPopupMenu.text();
        result.newNames = m_new;
    };
    if (m_mode.entry()) {
        EntryResult result;
        result.typeWord = EditorType::entryWord(m_c.TypeMenu.chosen);
        result.date = m_c.date;
        common(result);
        // Type row 2 returns no status or custom texts.
        if (m_c.TypeMenu.chosen != 2)
            result.optionalItems = {m_c.StatusPopupMenu.text(), m_c.custom1, m_c.custom2};
        return result.toArray();
    }
    ScheduledResult result;
    result.type = EditorType::storedWord(m_c.TypeMenu.chosen);
    result.description = m_c.description;
    common(result);
    result.frequencyCode = frequencyCode();
    result.weekdays = m_c.weekdays;
    result.startMonthRow = m_c.StartingMonthPopupMenu.chosen;
    result.periodRow = m_c.PeriodPopupMenu.chosen;
    result.day = m_c.day;
    // Undoes the reverse translation made when the record was loaded, so the stored wording is
    // returned instead of the shown one.
    result.totalFwdGroup = m_doc.Translate_Total(m_c.TotalFwdGroupPopupMenu.text());
    result.totalFwdCategory = m_doc.Translate_Cat(m_c.TotalFwdCategoryPopupMenu.text());
    if (isExpenseType())
        result.calcTax = CommonHelpers::BoolStr(m_c.calcTax);
    // Day, month and year without padding: 5 March 2024 becomes "5,3,2024".
    result.startDate =
        QStringLiteral("%1,%2,%3").arg(m_c.date.day()).arg(m_c.date.month()).arg(m_c.date.year());
    result.weeks = m_c.PeriodWeekPopupMenu.chosen + 2;
    return result.toArray();
}
