
/*
 * Checks the month page of CalendarModel cell by cell, and the point where CalendarPlacement opens
 * the calendar. The fixture's show() sets a date and builds the page for a given today; the small
 * readers then fetch one role of one cell. Row 0 holds the weekday names and rows 1 to 6 hold 42
 * days from Sunday to Saturday, so the expected cells follow from the weekday of the 1st. A model
 * tester watches the model throughout.
 */
#include "core/controls/CalendarModel.h"
#include "core/controls/CalendarPlacement.h"

#include <QAbstractItemModelTester>
#include <QFont>

#include <gtest/gtest.h>

namespace {

const QColor weekendGrey(235, 235, 235);
// Text colour expected on weekdays that belong to the month before or after the shown one.
const QColor grey(150, 150, 150);
// A day on none of the pages below, so no cell is today unless a test says so.
const QDate farAway(1990, 6, 6);

class CalendarPage : public testing::Test
{
protected:
    // Set before any page is built, so every page of these tests uses this weekend colour.
    CalendarPage() { model.Calendar_WeekendColor = weekendGrey; }

    // SetDate comes first because BuildCalendar takes only today as its argument and lays out the
    // month already set.
    void show(int day, int month, int year, const QDate &today = farAway)
    {
        model.SetDate(day, month, year);
        model.BuildCalendar(today);
    }
    QString text(int row, int column) const { return model.index(row, column).data().toString(); }
    QDate date(int row, int column) const
    {
        return model.index(row, column).data(CalendarModel::DateRole).toDate();
    }
    // Returns the bare QVariant so a test can tell a role that is not set (isValid() false) from
    // one that holds a value.
    QVariant look(int row, int column, int role) const
    {
        return model.index(row, column).data(role);
    }

    CalendarModel model {QLocale(QLocale::English, QLocale::UnitedStates)};
    // Declared after the model it watches, so it is built later and destroyed earlier. In Fatal
    // mode a broken model rule ends the run at once.
    QAbstractItemModelTester tester {&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(CalendarPage, WeekdayRowStartsOnSundayAndCannotBeChosen)
{
    show(1, 2, 2009);
    const QStringList names {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                             QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                             QStringLiteral("Sat")};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(text(0, column), names.at(column));
        EXPECT_EQ(look(0, column, Qt::BackgroundRole).value<QColor>(), QColor(210, 210, 210));
        EXPECT_FALSE(model.flags(model.index(0, column)) & Qt::ItemIsSelectable);
    }
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.columnCount(), 7);
}

TEST_F(CalendarPage, February2009FillsFourWeeksAndTwoOfMarch)
{
    // With the 1st in column 0, February fills rows 1 to 4 exactly and March takes rows 5 and 6: i
    // = 27 is 28 February at row 4, column 6, and i = 28 is 1 March at row 5, column 0.
    show(1, 2, 2009); // the 1st is a Sunday, 28 days
    for (int i = 0; i < 42; ++i) {
        const int row = 1 + i / 7;
        const int column = i % 7;
        SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
        const bool february = row <= 4;
        const QDate expected = february ? QDate(2009, 2, 1 + i) : QDate(2009, 3, i - 27);
        EXPECT_EQ(date(row, column), expected);
        EXPECT_EQ(text(row, column), QString::number(expected.day()));
        const bool weekend = column == 0 || column == 6;
        // A weekend day of the next month has the weekend background and plain text.
        EXPECT_EQ(look(row, column, Qt::BackgroundRole).value<QColor>(),
                  weekend ? weekendGrey : QColor());
        // An unset role converts to an invalid QColor, which equals QColor(), so the same
        // comparison covers cells with and without a colour.
        EXPECT_EQ(look(row, column, Qt::ForegroundRole).value<QColor>(),
                  !february && !weekend ? grey : QColor());
        EXPECT_TRUE(model.flags(model.index(row, column)) & Qt::ItemIsSelectable);
    }
}

TEST_F(CalendarPage, MonthStartingOnSaturdayShowsSixDaysBefore)
{
    show(1, 8, 2009); // 1 August 2009 is a Saturday
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(date(1, column), QDate(2009, 7, 26 + column));
        // Column 0 is Sunday 26 July, a weekend day, which has plain text instead of grey.
        if (column > 0) {
            EXPECT_EQ(look(1, column, Qt::ForegroundRole).value<QColor>(), grey);
        }
    }
    EXPECT_EQ(date(1, 6), QDate(2009, 8, 1));
    // The last cell lies 35 days after 1 August, which is 5 September.
    EXPECT_EQ(date(6, 6), QDate(2009, 9, 5));
}

TEST_F(CalendarPage, NeighbourDaysPickDatesInTheNeighbourMonthAcrossTheYear)
{
    // 1 January 2009 is a Thursday, column 4, so column 2 is two days earlier, in the old year.
    show(15, 1, 2009);
    EXPECT_EQ(text(1, 2), QStringLiteral("30"));
    EXPECT_EQ(date(1, 2), QDate(2008, 12, 30));

    // 1 December 2009 is a Tuesday, so the page begins on 29 November; row 5, column 6 is 34 days
    // later, 2 January 2010.
    show(15, 12, 2009);
    EXPECT_EQ(text(5, 6), QStringLiteral("2"));
    EXPECT_EQ(date(5, 6), QDate(2010, 1, 2));
    EXPECT_EQ(text(6, 6), QStringLiteral("9"));
    EXPECT_EQ(date(6, 6), QDate(2010, 1, 9));
}

TEST_F(CalendarPage, TodayIsBoldAndFramedWithoutOtherLooks)
{
    show(1, 2, 2009, QDate(2009, 2, 14)); // a Saturday
    EXPECT_TRUE(look(2, 6, CalendarModel::TodayRole).toBool());
    EXPECT_TRUE(look(2, 6, Qt::FontRole).value<QFont>().bold());
    // The 14th is a Saturday, yet it has no weekend background: the look of today replaces it.
    EXPECT_FALSE(look(2, 6, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(look(2, 5, CalendarModel::TodayRole).toBool());
    EXPECT_FALSE(look(2, 5, Qt::FontRole).isValid());

    show(1, 2, 2009, QDate(2009, 3, 4)); // today in the grey days of the next month
    EXPECT_TRUE(look(5, 3, CalendarModel::TodayRole).toBool());
    EXPECT_FALSE(look(5, 3, Qt::ForegroundRole).isValid());
}

TEST_F(CalendarPage, ChosenDayIsFoundOnlyInItsMonth)
{
    show(15, 2, 2009);
    EXPECT_EQ(model.chosenIndex(), model.index(3, 0));
    // The day is kept within no limit by the test: 31 April matches no cell, and 1 May on the same
    // page must not be chosen in its place.
    show(31, 4, 2009); // April has 30 days
    EXPECT_FALSE(model.chosenIndex().isValid());
    show(1, 3, 2009);
    EXPECT_EQ(model.chosenIndex(), model.index(1, 0));
}

TEST_F(CalendarPage, SteppingWrapsTheYear)
{
    show(1, 12, 2009);
    model.IncreaseMonth();
    EXPECT_EQ(model.Month(), 1);
    EXPECT_EQ(model.Year(), 2010);
    // Read without another show(): stepping has to rebuild the page itself. 1 January 2010 is a
    // Friday, column 5.
    EXPECT_EQ(date(1, 5), QDate(2010, 1, 1));
    model.DecreaseMonth();
    EXPECT_EQ(model.Month(), 12);
    EXPECT_EQ(model.Year(), 2009);
    model.IncreaseYear();
    model.IncreaseYear();
    model.DecreaseYear();
    EXPECT_EQ(model.Year(), 2010);
    EXPECT_EQ(model.Month(), 12);
    EXPECT_EQ(model.monthName(), QStringLiteral("December"));
    EXPECT_EQ(date(1, 3), QDate(2010, 12, 1));
}

TEST_F(CalendarPage, MonthOutsideTheYearGivesAnEmptyPage)
{
    // With no valid month the cells stay in place but give no date and no text.
    show(1, 13, 2009);
    EXPECT_FALSE(date(1, 0).isValid());
    EXPECT_FALSE(look(1, 0, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.chosenIndex().isValid());
}

// The first argument starts with top, then left. The corner is the content's left plus the field's
// left, and the content's top plus the field's top and height: 100 + 20 = 120 and 50 + 30 + 22 =
// 102. In the second case -10 + 2 = -8 and -40 + 3 + 20 = -17.
TEST(CalendarPlacement, OpensOnTheFieldsBottomLeftCorner)
{
    // Content area at left 100, top 50; a field at left 20, top 30, 22 high.
    EXPECT_EQ(CalendarPlacement::underField({50, 100, 400, 300}, QRect(20, 30, 120, 22)),
              QPoint(120, 102));
    // Nothing is kept on the screen.
    EXPECT_EQ(CalendarPlacement::underField({-40, -10, 400, 300}, QRect(2, 3, 50, 20)),
              QPoint(-8, -17));
}

} // namespace
