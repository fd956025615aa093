/*
 * Carries changes from the editor's controls into m_c and starts whatever depends on them. Picks
 * by the user go through userChoice, which stores the row and runs the menu's handler, while
 * changes made by the code itself go through select and fill. Text, date and day setters store
 * their value and then call UpdateDetails, Validate or both. Once m_closed is set, user input is
 * ignored.
 */
#include "core/entryeditor/EditCreateAutoItem.h"

#include "core/controls/RecordPopup.h"
#include "core/entryeditor/ScheduleDay.h"
#include "core/prefs/PrefsClass.h"

// The equality test ends the recursion when a handler clears its own menu: the nested call sees
// row -1 already set. The row is stored first because the handler reads it.
void EditCreateAutoItem::select(PopupRows &popup, int row, Handler handler)
{
    if (popup.chosen == row)
        return;
    popup.chosen = row;
    (this->*handler)();
}

void EditCreateAutoItem::fill(PopupRows &popup, const QStringList &items, const QStringList &bottom,
                              const QString &selected, Handler handler, const QStringList &top)
{
    // Must be read before populate, which sets the chosen row anew. A row that keeps its number
    // still runs the handler, since the text under it may differ: 2 before and 2 after counts as a
    // change.
    const int before = popup.chosen;
    RecordPopup::populate(
        popup, {.items = items, .topItems = top, .bottomItems = bottom, .selected = selected});
    // Clearing a selection and selecting a row are changes; a fill that
    // neither had nor has one is not.
    if (before != -1 || popup.chosen != -1)
        (this->*handler)();
}

// Unlike select, this runs the handler even when the same row is picked again, so picking the add
// row twice asks twice.
void EditCreateAutoItem::userChoice(PopupRows &popup, int row, Handler handler)
{
    if (m_closed)
        return;
    popup.chosen = row;
    (this->*handler)();
}

void EditCreateAutoItem::chooseType(int row)
{
    if (m_c.typeEnabled)
        userChoice(m_c.TypeMenu, row, &EditCreateAutoItem::TypeMenu_Change);
}

void EditCreateAutoItem::chooseFrequency(int row)
{
    userChoice(m_c.FrequencyMenu, row, &EditCreateAutoItem::FrequencyMenu_Change);
}

void EditCreateAutoItem::setWeekday(int index, bool ticked)
{
    // The range test must come before at(), which requires an index from 0 to 6. An unchanged tick
    // does no work.
    if (m_closed || index < 0 || index > 6 || m_c.weekdays.at(index) == ticked)
        return;
    m_c.weekdays[index] = ticked;
    UpdateDetails();
}

void EditCreateAutoItem::choosePeriod(int row)
{
    userChoice(m_c.PeriodPopupMenu, row, &EditCreateAutoItem::PeriodPopupMenu_Change);
}

void EditCreateAutoItem::chooseStartMonth(int row)
{
    userChoice(m_c.StartingMonthPopupMenu, row, &EditCreateAutoItem::UpdateDetails);
}

void EditCreateAutoItem::chooseTotalFwdGroup(int row)
{
    userChoice(m_c.TotalFwdGroupPopupMenu, row, &EditCreateAutoItem::TotalFwdGroupPopupMenu_Change);
}

void EditCreateAutoItem::chooseTotalFwdCategory(int row)
{
    userChoice(m_c.TotalFwdCategoryPopupMenu, row, &EditCreateAutoItem::UpdateDetails);
}

void EditCreateAutoItem::choosePeriodWeek(int row)
{
    userChoice(m_c.PeriodWeekPopupMenu, row, &EditCreateAutoItem::UpdateDetails);
}

void EditCreateAutoItem::setDate(const QDate &date)
{
    if (m_closed || m_c.date == date)
        return;
    // The date feeds both the details and the range check in Validate, so both run.
    m_c.date = date;
    UpdateDetails();
    Validate();
}

void EditCreateAutoItem::setDay(const QString &text)
{
    if (m_closed)
        return;
    // The stored day is the clamped form, which may differ from the text typed.
    m_c.day = ScheduleDay::clamped(text);
    UpdateDetails();
}

// Goes through setDay, so stepping gets the same closed check and clamping as typing.
void EditCreateAutoItem::IncreaseDay()
{
    setDay(ScheduleDay::increased(m_c.day));
}

void EditCreateAutoItem::DecreaseDay()
{
    setDay(ScheduleDay::decreased(m_c.day));
}

void EditCreateAutoItem::setName(const QString &name)
{
    if (m_closed)
        return;
    m_c.name = name;
    Validate();
}

void EditCreateAutoItem::chooseGroup(int row)
{
    userChoice(m_c.GroupPopupMenu, row, &EditCreateAutoItem::GroupPopupMenu_Change);
}

void EditCreateAutoItem::chooseCategory(int row)
{
    if (m_c.categoryEnabled)
        userChoice(m_c.CategoryPopupMenu, row, &EditCreateAutoItem::CategoryPopupMenu_Change);
}

void EditCreateAutoItem::choosePayment(int row)
{
    if (m_c.paymentEnabled)
        userChoice(m_c.PaymentPopupMenu, row, &EditCreateAutoItem::PaymentPopupMenu_Change);
}

// No handler runs, as Validate does not look at the status.
void EditCreateAutoItem::chooseStatus(int row)
{
    if (!m_closed)
        m_c.StatusPopupMenu.chosen = row;
}

void EditCreateAutoItem::setCustom1(const QString &text)
{
    if (m_closed)
        return;
    m_c.custom1 = text;
    Validate();
}

void EditCreateAutoItem::setCustom2(const QString &text)
{
    if (m_closed)
        return;
    m_c.custom2 = text;
    Validate();
}

void EditCreateAutoItem::setOptionalItemsOpen(bool open)
{
    if (m_closed)
        return;
    // The open state is stored even while m_dontUpdate is set; only the layout and the saved
    // preference are held back.
    m_c.optionalItemsOpen = open;
    if (m_dontUpdate)
        return;
    UpdateControlPositions();
    if (!m_prefs)
        return;
    // Types in rows 0 and 1 each remember their own open state; for other rows nothing is saved.
    if (m_c.TypeMenu.chosen == 0)
        m_prefs->OptionalItemsExp_Status = open;
    else if (m_c.TypeMenu.chosen == 1)
        m_prefs->OptionalItemsInc_Status = open;
}
