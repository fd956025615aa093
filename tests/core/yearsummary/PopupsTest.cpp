/*
 * Checks the year and month menus made from the financial years, and the lookups from a month and
 * year row to a calendar year or year index. The years are fixed first by entries at both ends of
 * a span, then a year row is chosen and the month rows are built for it. The month menu also holds
 * the neighbour years' nearest months, so the same month can stand in different rows depending on
 * the year.
 */
#include "YearSummaryTestSupport.h"

#include "core/document/FinYearMenu.h"

namespace {

// A document whose financial years are exactly the given span.
void withYears(Document &doc, int startMonth, const QDate &first, const QDate &last)
{
    setUpBudget(doc, startMonth);
    // Two entries are enough: the years between them are listed without entries of their own.
    store(doc,
          {{0, entry(u"EXP"_s, first, u"Food"_s, u"1"_s)},
           {0, entry(u"EXP"_s, last, u"Food"_s, u"1"_s)}});
}

// The year row is set first because AddMonths builds the rows for the chosen year. The document's
// own menus are changed, so a month chosen before one call is carried into the next.
QStringList monthRows(Document &doc, int yearRow)
{
    doc.popups.Fundbook_YearPopupMenu.chosen = yearRow;
    FinYearMenu::AddMonths(doc, doc.popups);
    return doc.popups.Fundbook_MonthPopupMenu.rows;
}

const QStringList kJulyToJune = {u"July"_s,     u"August"_s,   u"September"_s, u"October"_s,
                                 u"November"_s, u"December"_s, u"January"_s,   u"February"_s,
                                 u"March"_s,    u"April"_s,    u"May"_s,       u"June"_s};

TEST(MonthPopup, ShowsTheNeighbourYearsMonths)
{
    Document doc;
    withYears(doc, 7, QDate(2009, 7, 1), QDate(2012, 6, 30));
    ASSERT_EQ(doc.FinYearList, u"2009 - 2010,2010 - 2011,2011 - 2012"_s);
    EXPECT_EQ(doc.popups.Fundbook_YearPopupMenu.rows,
              (QStringList {u"2009 - 2010"_s, u"2010 - 2011"_s, u"2011 - 2012"_s}));

    // The neighbours' months carry their calendar year: June 2010 ends the year before and July
    // 2011 opens the one after. The first and last years have a neighbour on one side only.
    const QStringList middle =
        QStringList {u"June 2010"_s, u"-"_s} + kJulyToJune + QStringList {u"-"_s, u"July 2011"_s};
    EXPECT_EQ(monthRows(doc, 1), middle);
    const QStringList first = kJulyToJune + QStringList {u"-"_s, u"July 2010"_s};
    EXPECT_EQ(monthRows(doc, 0), first);
    const QStringList last = QStringList {u"June 2011"_s, u"-"_s} + kJulyToJune;
    EXPECT_EQ(monthRows(doc, 2), last);
}

TEST(MonthPopup, JanuaryYearsTakeTheNeighbourRowsText)
{
    Document doc;
    withYears(doc, 1, QDate(2023, 1, 1), QDate(2025, 12, 31));
    EXPECT_EQ(doc.popups.Graph_YearPopupMenu.rows, (QStringList {u"2023"_s, u"2024"_s, u"2025"_s}));
    const QStringList rows = monthRows(doc, 1);
    // Twelve months, two neighbour months and two separators make 16 rows.
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows.first(), u"December 2023"_s);
    EXPECT_EQ(rows.at(2), u"January"_s);
    EXPECT_EQ(rows.last(), u"January 2025"_s);
}

TEST(MonthPopup, KeepsTheMonthShownAcrossYears)
{
    Document doc;
    withYears(doc, 7, QDate(2009, 7, 1), QDate(2012, 6, 30));
    monthRows(doc, 1);
    doc.popups.Fundbook_MonthPopupMenu.choose(u"March"_s);
    // June 2010 and a separator stand in front, so July is row 2 and March row 10. In the first
    // year nothing stands in front and March is row 8.
    EXPECT_EQ(doc.popups.Fundbook_MonthPopupMenu.chosen, 10);
    monthRows(doc, 0);
    EXPECT_EQ(doc.popups.Fundbook_MonthPopupMenu.text(), u"March"_s);
    EXPECT_EQ(doc.popups.Fundbook_MonthPopupMenu.chosen, 8);
    // An extra row shown is no month: nothing stays chosen.
    doc.popups.Fundbook_MonthPopupMenu.chosen = 13;
    // In the first year, row 13 is July 2010, behind the twelve months and the separator.
    monthRows(doc, 1);
    EXPECT_EQ(doc.popups.Fundbook_MonthPopupMenu.chosen, -1);
}

TEST(YearPopup, KeepsItsYearOrFallsBackToTheFirst)
{
    Document doc;
    withYears(doc, 7, QDate(2009, 7, 1), QDate(2012, 6, 30));
    PopupRows popup;
    FinYearMenu::PopYearMenu(doc, popup);
    EXPECT_EQ(popup.chosen, 0);
    popup.chosen = 2;
    FinYearMenu::PopYearMenu(doc, popup);
    EXPECT_EQ(popup.text(), u"2011 - 2012"_s);
    // This leaves the expense of 1 July 2009 alone, so 2011 - 2012 disappears and the menu cannot
    // find its former text again.
    doc.ArrExpenses.removeAt(doc.ArrExpenses.size() - 1);
    doc.BuildFinYearMenu();
    FinYearMenu::PopYearMenu(doc, popup);
    EXPECT_EQ(popup.chosen, 0);
    // Switching to January years changes the row texts: the first is shown.
    doc.popups.Fundbook_YearPopupMenu.chosen = 0;
    doc.GenerateFinYear(1);
    popup.chosen = 0;
    FinYearMenu::PopYearMenu(doc, popup);
    EXPECT_EQ(popup.rows, QStringList {u"2009"_s});
    EXPECT_EQ(popup.chosen, 0);
}

TEST(YearLookups, YearSearchAndFindYrSumIndex)
{
    Document doc;
    withYears(doc, 7, QDate(2009, 7, 1), QDate(2012, 6, 30));
    // A copy, so that choosing rows here leaves the document's menu alone.
    PopupRows popup = doc.popups.Fundbook_YearPopupMenu;
    popup.chosen = 1;
    struct Search
    {
        int month, year;
    };
    // Row 1 is 2010 - 2011: July to December give 2010, January to June give 2011.
    for (const Search &s :
         {Search {3, 2011}, Search {7, 2010}, Search {12, 2010}, Search {6, 2011}})
        EXPECT_EQ(FinYearMenu::YearSearch(doc, s.month, popup), s.year) << "month " << s.month;
    popup.chosen = -1;
    // With no row chosen there is no year to give, and the answer is 0.
    EXPECT_EQ(FinYearMenu::YearSearch(doc, 3, popup), 0);

    struct Index
    {
        int month, year, index;
    };
    // The index counts from 1, and 0 means outside the years. March 2010 is in the first year,
    // July 2012 comes just after the last. No row is chosen at this point, so the result does not
    // rest on one.
    for (const Index &i : {Index {3, 2010, 1}, Index {8, 2010, 2}, Index {6, 2012, 3},
                           Index {7, 2012, 0}, Index {6, 2009, 0}, Index {7, 2009, 1}})
        EXPECT_EQ(FinYearMenu::FindYrSumIndex(doc, i.month, i.year, popup), i.index)
            << i.month << "/" << i.year;

    Document january;
    withYears(january, 1, QDate(2023, 1, 1), QDate(2025, 12, 31));
    PopupRows years = january.popups.YrSum_YearPopupMenu;
    years.chosen = 1;
    // A January year lies within one calendar year, so all twelve months must give the same year
    // and the same index.
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(FinYearMenu::YearSearch(january, month, years), 2024);
        EXPECT_EQ(FinYearMenu::FindYrSumIndex(january, month, 2024, years), 2);
    }
}

} // namespace
