/*
 * Keeps the scheduled item in step with the schedule controls. Changing the frequency switches the
 * page and the visible fields, then UpdateDetails copies the controls of the chosen frequency into
 * m_schedItem and has it write its description. The copying is skipped for plain entries and while
 * a record loads, but validation still runs.
 */
#include "core/entryeditor/EntryEditorState.h"

#include "core/document/ScheduledEntry.h"
#include "core/entryeditor/EditorFrequency.h"
#include "core/entryeditor/ScheduleDay.h"
#include "core/platform/ReportFailures.h"

int EntryEditorState::frequencyCode() const
{
    return EditorFrequency::codeOfRow(m_c.FrequencyMenu.chosen);
}

bool EntryEditorState::isCarriedForward() const
{
    return EditorFrequency::isCarried(m_c.FrequencyMenu.chosen);
}

void EntryEditorState::FrequencyMenu_Change()
{
    using enum EditorFrequency::Row;
    const int row = m_c.FrequencyMenu.chosen;
    // A row without a page leaves the page and the day field as they were.
    if (const int page = EditorFrequency::pageOfRow(row); page >= 0) {
        m_c.page = page;
        m_c.dayShown = row == MonthlyRow || row == CarriedDayRow;
    }
    m_c.amountShown = !isCarriedForward();
    UpdateControlPositions();
    // Clears the old text first, because UpdateDetails writes no new one while m_dontUpdate is
    // set.
    m_c.description.clear();
    UpdateDetails();
}

void EntryEditorState::PeriodPopupMenu_Change()
{
    m_c.startingMonthEnabled = m_c.PeriodPopupMenu.chosen != 0;
    UpdateDetails();
}

void EntryEditorState::UpdateDetails()
{
    using enum EditorFrequency::Row;
    reportFailures(place("UpdateDetails"), 1, [&] {
        if (m_schedItem && !m_dontUpdate) {
            ScheduledEntry &item = *m_schedItem;
            switch (m_c.FrequencyMenu.chosen) {
            case WeeklyRow: {
                item.FrequencyIndex = 0;
                bool *const days[] = {&item.Monday, &item.Tuesday,  &item.Wednesday, &item.Thursday,
                                      &item.Friday, &item.Saturday, &item.Sunday};
                for (int i = 0; i < 7; ++i)
                    *days[i] = m_c.weekdays.at(i);
                break;
            }
            case MonthlyRow:
                item.FrequencyIndex = 1;
                item.StartMonthIndex = m_c.StartingMonthPopupMenu.chosen;
                // Period holds the plain row here but row + 2 for WeeksRow, so a value of 2 means
                // row 2 here and row 0 there. It can be read only together with FrequencyIndex.
                item.Period = m_c.PeriodPopupMenu.chosen;
                item.DayField = ScheduleDay::valueOf(m_c.day);
                break;
            case CarriedDayRow:
            case CarriedEndRow:
                item.TotalFwdGroup = m_c.TotalFwdGroupPopupMenu.text();
                item.TotalFwdCategory = m_c.TotalFwdCategoryPopupMenu.text();
                // Both carried rows share the group and category. Only code 2 uses a day, so code
                // 3 leaves DayField untouched.
                item.FrequencyIndex = m_c.FrequencyMenu.chosen == CarriedDayRow ? 2 : 3;
                if (item.FrequencyIndex == 2)
                    item.DayField = ScheduleDay::valueOf(m_c.day);
                break;
            case WeeksRow:
                item.FrequencyIndex = 4;
                item.StartDate = m_c.date;
                item.Period = m_c.PeriodWeekPopupMenu.chosen + 2;
                break;
            default:
                break;
            }
            // Must follow the switch, as the description is made from the values just copied.
            m_c.description = item.CreateDetails();
        }
        Validate();
    });
}

void EntryEditorState::TotalFwdGroupPopupMenu_Change()
{
    // Remembered before the refill, so that the same category can be selected again in either
    // list.
    const QString remembered = m_c.TotalFwdCategoryPopupMenu.text();
    fill(m_c.TotalFwdCategoryPopupMenu, m_lists.categoryTotals, {}, remembered,
         &EntryEditorState::UpdateDetails);
    if (m_c.TotalFwdGroupPopupMenu.chosen > 0)
        PopulateAllCategoriesPopup(remembered);
    m_c.totalFwdCategoryEnabled = true;
    UpdateDetails();
}
