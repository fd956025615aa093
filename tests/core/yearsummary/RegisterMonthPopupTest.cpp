// The register's month popup: the month and view-state slot it chooses, and
// its first and last rows stepping into the neighbouring financial years.
#include "YearSummaryTestSupport.h"

#include "core/document/FinYearMenu.h"
#include "core/yearsummary/RegisterMonthPopup.h"

namespace {

// Each test fills one Document through span, picks popup rows with show, then calls step or the
// popup's own functions on that same document. A step changes the chosen year and month in place,
// so a test that steps twice calls show again to start from a known row.
const QStringList kAprilToMarch = {u"April"_s,    u"May"_s,       u"June"_s,     u"July"_s,
                                   u"August"_s,   u"September"_s, u"October"_s,  u"November"_s,
                                   u"December"_s, u"January"_s,   u"February"_s, u"March"_s};

class RegisterMonthPopupTest : public testing::Test
{
protected:
    // Financial years starting in startMonth, from first's year to last's.
    void span(int startMonth, const QDate &first, const QDate &last)
    {
        setUpBudget(doc, startMonth);
        // One entry at each end is enough to stretch the range of years: 1 April 2006 and 31 March
        // 2010 give the four years 2006 - 2007 to 2009 - 2010.
        store(doc,
              {{0, entry(u"EXP"_s, first, u"Food"_s, u"1"_s)},
               {0, entry(u"EXP"_s, last, u"Food"_s, u"1"_s)}});
    }
    // Chooses the year row and then the month row with that text.
    void show(const QString &year, const QString &month)
    {
        // A text that is not among the rows gives -1, which stands for no choice.
        doc.popups.Fundbook_YearPopupMenu.chosen =
            int(doc.popups.Fundbook_YearPopupMenu.rows.indexOf(year));
        // The month rows depend on the year chosen, so they must be rebuilt before the month is
        // looked up in them.
        FinYearMenu::AddMonths(doc, doc.popups);
        doc.popups.Fundbook_MonthPopupMenu.chosen =
            int(doc.popups.Fundbook_MonthPopupMenu.rows.indexOf(month));
    }
    bool step() { return RegisterMonthPopup::stepIntoNeighbourYear(doc, doc.popups); }
    QString yearShown() const { return doc.popups.Fundbook_YearPopupMenu.text(); }
    const PopupRows &months() const { return doc.popups.Fundbook_MonthPopupMenu; }

    Document doc;
};

TEST_F(RegisterMonthPopupTest, FinancialYearsFromAprilStepBackAndForward)
{
    span(4, QDate(2006, 4, 1), QDate(2010, 3, 31));
    show(u"2008 - 2009"_s, u"March 2008"_s);
    EXPECT_EQ(months().rows,
              (QStringList {u"March 2008"_s, u"-"_s} + kAprilToMarch
               + QStringList {u"-"_s, u"April 2009"_s}));

    ASSERT_TRUE(step());
    EXPECT_EQ(yearShown(), u"2007 - 2008"_s);
    EXPECT_EQ(months().rows,
              (QStringList {u"March 2007"_s, u"-"_s} + kAprilToMarch
               + QStringList {u"-"_s, u"April 2008"_s}));
    EXPECT_EQ(months().text(), u"March"_s);
    // Row 0 is March 2007 and row 1 the separator, so April to March take rows 2 to 13.
    EXPECT_EQ(months().chosen, 13) << "the plain row, not the neighbour row";
    // The calendar number of March, not its place as twelfth month of the financial year.
    EXPECT_EQ(RegisterMonthPopup::chosenMonth(doc, doc.popups), 3);

    show(u"2008 - 2009"_s, u"April 2009"_s);
    ASSERT_TRUE(step());
    EXPECT_EQ(yearShown(), u"2009 - 2010"_s);
    EXPECT_EQ(months().text(), u"April"_s);
    EXPECT_EQ(months().rows.last(), u"March"_s) << "the last year has no next-year row";
}

TEST_F(RegisterMonthPopupTest, SteppingIntoTheFirstYearLeavesNoPreviousRow)
{
    span(4, QDate(2006, 4, 1), QDate(2010, 3, 31));
    show(u"2007 - 2008"_s, u"March 2007"_s);
    ASSERT_TRUE(step());
    EXPECT_EQ(yearShown(), u"2006 - 2007"_s);
    // With no earlier year the leading separator goes too, and April becomes row 0.
    EXPECT_EQ(months().rows, (kAprilToMarch + QStringList {u"-"_s, u"April 2007"_s}));
    EXPECT_EQ(months().text(), u"March"_s);
}

TEST_F(RegisterMonthPopupTest, CalendarYearsStepToDecemberAndJanuary)
{
    span(1, QDate(2007, 1, 1), QDate(2009, 12, 31));
    show(u"2008"_s, u"December 2007"_s);
    ASSERT_TRUE(step());
    EXPECT_EQ(yearShown(), u"2007"_s);
    EXPECT_EQ(months().text(), u"December"_s);

    show(u"2008"_s, u"January 2009"_s);
    ASSERT_TRUE(step());
    EXPECT_EQ(yearShown(), u"2009"_s);
    EXPECT_EQ(months().text(), u"January"_s);
}

TEST_F(RegisterMonthPopupTest, APlainMonthOrNoChoiceStepsNowhere)
{
    span(4, QDate(2006, 4, 1), QDate(2010, 3, 31));
    // "March" must match the plain row 13, not "March 2008" in row 0; the null string matches no
    // row and leaves chosen at -1.
    for (const QString &month : {u"April"_s, u"March"_s, QString()}) {
        show(u"2008 - 2009"_s, month);
        // A copy, because months() refers to the live popup that step could change.
        const PopupRows before = months();
        EXPECT_FALSE(step()) << month.toStdString();
        EXPECT_EQ(yearShown(), u"2008 - 2009"_s);
        EXPECT_EQ(months().rows, before.rows);
        EXPECT_EQ(months().chosen, before.chosen);
    }
}

TEST_F(RegisterMonthPopupTest, TheSlotIsTwelvePerYearAndTheCalendarMonth)
{
    span(4, QDate(2006, 4, 1), QDate(2010, 3, 31));
    struct Case
    {
        QString year;
        QString month;
        std::optional<int> slot;
    };
    // The slot is 12 times the year's place, counted from 0 at the oldest, plus the calendar
    // month: March of 2007 - 2008 is 12 + 3 = 15 and December of 2009 - 2010 is 36 + 12 = 48.
    // April gets 16, after March, although it opens the financial year. A neighbour row or no
    // choice has no slot.
    const Case cases[] = {
        {u"2007 - 2008"_s, u"March"_s, 15},
        {u"2007 - 2008"_s, u"April"_s, 16},
        {u"2006 - 2007"_s, u"January"_s, 1},
        {u"2009 - 2010"_s, u"December"_s, 48},
        {u"2007 - 2008"_s, u"March 2007"_s, std::nullopt},
        {u"2007 - 2008"_s, QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        show(c.year, c.month);
        EXPECT_EQ(RegisterMonthPopup::monthSlot(doc, doc.popups), c.slot)
            << c.year.toStdString() << " " << c.month.toStdString();
    }
}

} // namespace
