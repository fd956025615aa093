/*
 * Receives changes to the controls, from the user or from code, and passes them to the matching
 * change handler. User choices go through userChoice, which refuses them once the editor is
 * closed, while select and fill serve the code's own changes and do not check for that. In each
 * case the popup is updated before the handler runs, because handlers read the popup to learn what
 * was chosen.
 */
#include "core/entryeditor/EntryEditorState.h"

#include "core/controls/RecordPopup.h"
#include "core/entryeditor/ScheduleDay.h"
#include "core/prefs/PrefsSettings.h"

void EntryEditorState::select(PopupRows &popup, int row, Handler handler)
{
    // An unchanged row runs no handler, which also ends the chain when handlers select rows in
    // each other's popups.
    if (popup.chosen == row)
        return;
    popup.chosen = row;
    (this->*handler)();
}

void EntryEditorState::fill(PopupRows &popup, const QStringList &items, const QStringList &bottom,
                            const QString &selected, Handler handler, const QStringList &top)
{
    // Taken before populate replaces the rows and the selection. A handler therefore runs even
    // when the same name is selected again, since the rows around it may differ.
    const int before = popup.chosen;
    RecordPopup::populate(
        popup, {.items = items, .topItems = top, .bottomItems = bottom, .selected = selected});
    // Clearing a selection and selecting a row are changes; a fill that
    // neither had nor has one is not.
    if (before != -1 || popup.chosen != -1)
        (this->*handler)();
}

// Unlike select, choosing the row that is already chosen still runs the handler.
void EntryEditorState::userChoice(PopupRows &popup, int row, Handler handler)
{
    if (m_closed)
        return;
    popup.chosen = row;
    (this->*handler)();
}

void EntryEditorState::chooseType(int row)
{
    if (m_c.typeEnabled)
        userChoice(m_c.TypeMenu, row, &EntryEditorState::TypeMenu_Change);
}

void EntryEditorState::chooseFrequency(int row)
{
    userChoice(m_c.FrequencyMenu, row, &EntryEditorState::FrequencyMenu_Change);
}

void EntryEditorState::setWeekday(int index, bool ticked)
{
    // Index 0 is Monday and 6 is Sunday; others are ignored. An unchanged tick is skipped, so
    // loading a week calls UpdateDetails only for days that differ.
    if (m_closed || index < 0 || index > 6 || m_c.weekdays.at(index) == ticked)
        return;
    m_c.weekdays[index] = ticked;
    UpdateDetails();
}

void EntryEditorState::choosePeriod(int row)
{
    userChoice(m_c.PeriodPopupMenu, row, &EntryEditorState::PeriodPopupMenu_Change);
}

void EntryEditorState::chooseStartMonth(int row)
{
    userChoice(m_c.StartingMonthPopupMenu, row, &EntryEditorState::UpdateDetails);
}

void EntryEditorState::chooseTotalFwdGroup(int row)
{
    userChoice(m_c.TotalFwdGroupPopupMenu, row, &EntryEditorState::TotalFwdGroupPopupMenu_Change);
}

void EntryEditorState::chooseTotalFwdCategory(int row)
{
    userChoice(m_c.TotalFwdCategoryPopupMenu, row, &EntryEditorState::UpdateDetails);
}

void EntryEditorState::choosePeriodWeek(int row)
{
    userChoice(m_c.PeriodWeekPopupMenu, row, &EntryEditorState::UpdateDetails);
}

void EntryEditorState::setDate(const QDate &date)
{
    if (m_closed || m_c.date == date)
        return;
    m_c.date = date;
    UpdateDetails();
    Validate();
}

void EntryEditorState::setDay(const QString &text)
{
    if (m_closed)
        return;
    // The typed text is clamped before it is stored, and IncreaseDay and DecreaseDay pass through
    // here as well.
    m_c.day = ScheduleDay::clamped(text);
    UpdateDetails();
}

void EntryEditorState::IncreaseDay()
{
    setDay(ScheduleDay::increased(m_c.day));
}

void EntryEditorState::DecreaseDay()
{
    setDay(ScheduleDay::decreased(m_c.day));
}

void EntryEditorState::setName(const QString &name)
{
    if (m_closed)
        return;
    m_c.name = name;
    Validate();
}

void EntryEditorState::chooseGroup(int row)
{
    userChoice(m_c.GroupPopupMenu, row, &EntryEditorState::GroupPopupMenu_Change);
}

void EntryEditorState::chooseCategory(int row)
{
    // Enabled by GroupPopupMenu_Change, since the category list depends on the group.
    if (m_c.categoryEnabled)
        userChoice(m_c.CategoryPopupMenu, row, &EntryEditorState::CategoryPopupMenu_Change);
}

void EntryEditorState::choosePayment(int row)
{
    if (m_c.paymentEnabled)
        userChoice(m_c.PaymentPopupMenu, row, &EntryEditorState::PaymentPopupMenu_Change);
}

// Sets the row without any handler or validation.
void EntryEditorState::chooseStatus(int row)
{
    if (!m_closed)
        m_c.StatusPopupMenu.chosen = row;
}

void EntryEditorState::setCustom1(const QString &text)
{
    if (m_closed)
        return;
    m_c.custom1 = text;
    Validate();
}

void EntryEditorState::setCustom2(const QString &text)
{
    if (m_closed)
        return;
    m_c.custom2 = text;
    Validate();
}

void EntryEditorState::setOptionalItemsOpen(bool open)
{
    if (m_closed)
        return;
    m_c.optionalItemsOpen = open;
    // While a record loads, the open state is set but neither laid out nor saved, so loading
    // cannot alter the user's preference.
    if (m_dontUpdate)
        return;
    UpdateControlPositions();
    if (!m_prefs)
        return;
    // The state is remembered separately for type rows 0 and 1; other types save nothing.
    if (m_c.TypeMenu.chosen == 0)
        m_prefs->OptionalItemsExp_Status = open;
    else if (m_c.TypeMenu.chosen == 1)
        m_prefs->OptionalItemsInc_Status = open;
}
