#pragma once

#include "core/document/EntryCore.h"

#include <QDate>

// One scheduled item in typed form: the entry fields and its schedule. Made
// from a split scheduled-item record (ScheduledRecord::split(): position 0
// "#AUTO", 1 type, 2 description, 3 category, 4 item, 5 amount, 6 tax,
// 7 group, 8 payment, 9 frequency code, 10 to 16 schedule fields, 17 day), or
// from an array in entry layout (twelve texts or fewer), which is how an entry
// becomes a new scheduled item.
//
// Frequency codes: 0 weekly on the chosen weekdays (10 Monday … 16 Sunday,
// "true"/"false"); 1 every N months on a day (15 start month 0-11, 16 period
// index: 0 every month, 1 two, 2 three, 3 four, 4 six, 5 twelve months; 17
// day); 2 total carried forward on a day (10 group, 11 category or total line,
// 12 calculate tax, 17 day); 3 the same at the end of each month; 4 every N
// weeks (15 start date "day,month,year", 16 N).
class ScheduledEntry : public EntryCore
{
public:
    // Throws std::out_of_range for an entry-layout array of fewer than eight
    // texts and for a record-layout array that lacks position 17.
    explicit ScheduledEntry(const QStringList &fields);

    int FrequencyIndex = 0;
    bool Monday = false;
    bool Tuesday = false;
    bool Wednesday = false;
    bool Thursday = false;
    bool Friday = false;
    bool Saturday = false;
    bool Sunday = false;
    int Period = 0; // code 1: period index; code 4: weeks between occurrences
    int DayField = 0;
    int StartMonthIndex = 0; // 0 January … 11 December
    QString TotalFwdGroup; // as stored ("Totals" and the stored total names)
    QString TotalFwdCategory;
    bool CalcTax = false;
    QDate StartDate; // null: none

    // The schedule in words, in the user's language ("Every Mon, Wed, Fri",
    // "Every 3 Months on the 22nd starting in April"); empty when the schedule
    // is incomplete. An item without a start date is given today's. Never
    // throws: a failure is reported and gives the empty text.
    QString CreateDetails();

protected:
    ScheduledEntry *GetSchedEntry() override { return this; }
    // 18 texts: type, "", category, item, amount and tax in the locale's number
    // form, group, payment, the rest empty.
    std::optional<QStringList> GetArray() const override;

private:
    QString buildDetails();
    // DayField as an ordinal: 1st, 2nd, 3rd, 4th … 11th, 12th, 13th … 21st.
    QString GetDayDetails() const;
};
