/*
 * Checks date searches over entry lists: the index where a new entry belongs, the index where a
 * month starts, and the earliest and latest dates of a document's three lists. Today is passed in
 * as a fixed day, so no result depends on the clock. The lists are assigned straight to the
 * document's fields, with no rebuild of its years.
 */
#include "YearSummaryTestSupport.h"

#include "core/document/DateLookups.h"

namespace {

const QDate kToday(2024, 6, 15);

// Appends in the order given, so a test can also make a list out of date order. The tag stays EXP
// even where the list is used as income or bank entries.
EntryList onDays(std::initializer_list<QDate> days)
{
    EntryList list;
    for (const QDate &day : days)
        list.append(entry(u"EXP"_s, day, u"Food"_s, u"1"_s));
    return list;
}

TEST(LocateDate, PutsANewEntryAfterItsDay)
{
    const EntryList list = onDays({QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2024, 3, 5)});
    struct Case
    {
        QDate date;
        qsizetype index;
    };
    // The two entries of 1 March stand at 0 and 1, so another of that day goes to 2. So does one
    // of 3 March, in front of 5 March. With nothing later in the list the answer is -1, which
    // stands for the end.
    for (const Case &c :
         {Case {QDate(2024, 3, 1), 2}, Case {QDate(2024, 2, 28), 0}, Case {QDate(2024, 3, 5), -1},
          Case {QDate(2024, 3, 3), 2}, Case {QDate(2024, 3, 6), -1}}) {
        EXPECT_EQ(DateLookups::LocateDate(c.date, list, kToday), c.index)
            << c.date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(DateLookups::LocateDate(QDate(2024, 3, 1), onDays({QDate(2024, 3, 9)}), kToday), 0);
    EXPECT_EQ(DateLookups::LocateDate(QDate(2024, 3, 1), EntryList(), kToday), -1);
}

TEST(LocateDate, AnEmptyDateCountsAsToday)
{
    const EntryList list = onDays({QDate(2024, 6, 1), QDate(2024, 6, 15), QDate(2024, 7, 1)});
    // The empty date is taken as 15 June, so the place is after the entry at 1 and before 1 July
    // at 2.
    EXPECT_EQ(DateLookups::LocateDate(QDate(), list, kToday), 2);
}

TEST(FindMonthStart, GivesTheFirstEntryOnOrAfterTheMonth)
{
    Document doc;
    doc.InitDocument({});
    doc.ArrExpenses =
        onDays({QDate(2024, 1, 31), QDate(2024, 2, 1), QDate(2024, 2, 29), QDate(2024, 4, 2)});
    doc.ArrIncome = onDays({QDate(2024, 3, 1)});
    struct Case
    {
        QString type;
        int month;
        qsizetype index;
    };
    // No expense falls in March, so month 3 gives the 2 April entry at 3. Accounts finds the empty
    // bank list, while BANK gives the income list's 0. Month 13 gives 0, not -1.
    for (const Case &c :
         {Case {u"EXP"_s, 2, 1}, Case {u"expenses"_s, 1, 0}, Case {u"Expenses"_s, 3, 3},
          Case {u"EXP"_s, 5, -1}, Case {u"Income"_s, 3, 0}, Case {u"INCOME"_s, 4, -1},
          Case {u"Accounts"_s, 3, -1}, Case {u"BANK"_s, 3, 0}, Case {u"INC"_s, 3, 0},
          Case {u"EXP"_s, 13, 0}}) {
        EXPECT_EQ(DateLookups::FindMonthStart(doc, c.type, c.month, 2024, kToday), c.index)
            << c.type.toStdString() << " " << c.month;
    }
}

TEST(FirstAndLastDate, EmptyListsCountAsToday)
{
    Document doc;
    doc.InitDocument({});
    EXPECT_EQ(DateLookups::GetFirstDate(doc, kToday), kToday);
    EXPECT_EQ(DateLookups::GetLastDate(doc, kToday), kToday);

    doc.ArrIncome = onDays({QDate(2025, 2, 1), QDate(2025, 3, 1)});
    doc.ArrBank = onDays({QDate(2025, 1, 10), QDate(2025, 5, 1)});
    // The empty expense list counts as 15 June 2024, which is before all the 2025 entries.
    EXPECT_EQ(DateLookups::GetFirstDate(doc, kToday), kToday);
    EXPECT_EQ(DateLookups::GetLastDate(doc, kToday), QDate(2025, 5, 1));

    doc.ArrExpenses = onDays({QDate(2025, 1, 10), QDate(2025, 1, 11)});
    EXPECT_EQ(DateLookups::GetFirstDate(doc, kToday), QDate(2025, 1, 10));
}

TEST(FirstAndLastDate, AnEntryWithoutADateCountsAsToday)
{
    Document doc;
    doc.InitDocument({});
    doc.ArrBank = onDays({QDate(2024, 1, 10)});
    doc.ArrBank.append(entry(u"BANK"_s, QDate(), u"Savings"_s, u"1"_s));
    EXPECT_EQ(DateLookups::GetLastDate(doc, kToday), kToday);
    doc.ArrIncome = onDays({QDate(2024, 2, 1)});
    // As today's, this entry is later than the 1 February one behind it, so the bank's 10 January
    // is the earliest date.
    doc.ArrIncome.insert(0, entry(u"INC"_s, QDate(), u"Salary"_s, u"1"_s));
    EXPECT_EQ(DateLookups::GetFirstDate(doc, kToday), QDate(2024, 1, 10));
}

// A damaged file can hold a list out of date order: its first and last
// entries are then not its earliest and latest, and financial years made from
// them would leave entries out of the summary.
TEST(FirstAndLastDate, AListOutOfDateOrderGivesItsEarliestAndLatest)
{
    Document doc;
    doc.InitDocument({});
    doc.ArrExpenses = onDays({QDate(2010, 8, 31), QDate(2008, 3, 4), QDate(2009, 1, 1)});
    EXPECT_EQ(DateLookups::GetFirstDate(doc, kToday), QDate(2008, 3, 4));
    // The empty income and bank lists do not pull the last date up to today.
    EXPECT_EQ(DateLookups::GetLastDate(doc, kToday), QDate(2010, 8, 31));
}

} // namespace
