/*
 * Drives a calendar window from outside: picks by click and by button, closing without a pick,
 * moves between pages, layout, pictures and placement under a date field. SetupCalendar returns
 * once the window is closed, so the fixture queues its action on the event loop first, and the
 * action's checks run inside that call. Tests that look at contents alone call prepare, which
 * fills the window without waiting. In the grid, row 0 holds the weekday names and rows 1 to 6
 * hold weeks from Sunday to Saturday, with grey days of the neighbouring months at the ends.
 */
#include "ReportLog.h"
#include "SettledDay.h"

#include "core/controls/CalendarModel.h"
#include "ui/controls/CalendarMonthGrid.h"
#include "ui/controls/DateControlUtils.h"
#include "ui/controls/calWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A new calWindow is made for each test, so no page or selection carries over from one to the
// next.
class CalendarWindow : public testing::Test
{
protected:
    // Runs the calendar for the date and acts on it while it is up.
    QDate run(const QDate &given, const std::function<void()> &act)
    {
        // Queued before SetupCalendar because that call blocks: the zero timer fires once its
        // event loop runs. Capturing act by reference holds, since run is still waiting then.
        // Closing a window that act left open is what lets SetupCalendar return; without it the
        // test would hang.
        QTimer::singleShot(0, &window, [&] {
            act();
            if (window.isVisible())
                window.close();
        });
        return window.SetupCalendar(given.day(), given.month(), given.year(), 12);
    }
    CalendarMonthGrid *grid() const { return window.calGrid(); }
    void clickCell(int row, int column)
    {
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the grid itself.
        const QRect cell = grid()->visualRect(grid()->model()->index(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    template<typename Widget> Widget *control(const char *name) const
    {
        // Matches both object name and widget type; a name that belongs to another type of widget
        // gives null.
        return window.findChild<Widget *>(QString::fromLatin1(name));
    }

    calWindow window;
};

TEST_F(CalendarWindow, ClickedDayIsReturned)
{
    // Cells follow from the weekday of the 1st. February 2009 starts on a Sunday, so row 3 is 15
    // to 21 February and its column 5 is the 20th; row 5 starts at 1 March, which puts 4 March in
    // column 3. December 2009 starts on a Tuesday, so row 1 begins at 29 November and row 6 ends
    // at 9 January.
    const struct
    {
        QDate given;
        int row;
        int column;
        QDate picked;
    } cases[] = {
        {QDate(2009, 2, 14), 3, 5, QDate(2009, 2, 20)},
        {QDate(2009, 2, 14), 5, 3, QDate(2009, 3, 4)}, // a grey day of March
        {QDate(2009, 1, 15), 1, 2, QDate(2008, 12, 30)}, // December of the year before
        {QDate(2009, 12, 15), 5, 6, QDate(2010, 1, 2)}, // January of the year after
        {QDate(2009, 12, 15), 6, 6, QDate(2010, 1, 9)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picked.toString(Qt::ISODate).toStdString());
        bool wasOpen = false;
        const QDate result = run(c.given, [&] {
            wasOpen = window.isVisible();
            // Checked before the click, so a wrong cell layout shows up apart from a wrong
            // returned date.
            EXPECT_EQ(grid()->model()->index(c.row, c.column).data(CalendarModel::DateRole),
                      c.picked);
            clickCell(c.row, c.column);
            EXPECT_FALSE(window.isVisible()); // the click closed it
        });
        EXPECT_TRUE(wasOpen);
        EXPECT_EQ(result, c.picked);
    }
}

TEST_F(CalendarWindow, ClosedWithoutAPickReturnsTheGivenDate)
{
    // The empty action leaves the closing to run, while the next case sends Escape; both must hand
    // back the date given.
    EXPECT_EQ(run(QDate(2009, 2, 14), [] {}), QDate(2009, 2, 14));
    EXPECT_EQ(run(QDate(2010, 7, 1), [&] { QTest::keyClick(&window, Qt::Key_Escape); }),
              QDate(2010, 7, 1));
}

TEST_F(CalendarWindow, TodayButtonReturnsTodayAtOnce)
{
    const QDate today = settledToday();
    // Starts far from today, so handing back the given date could not pass.
    const QDate result = run(QDate(1999, 3, 3), [&] {
        control<QPushButton>("TodayButton")->click();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(result, today);
}

TEST_F(CalendarWindow, ArrowsAndMonthPopupOnlyChangeThePage)
{
    const QDate result = run(QDate(2009, 2, 14), [&] {
        auto *up = control<QToolButton>("YearUp");
        for (int i = 0; i < 3; ++i)
            up->click();
        EXPECT_EQ(control<QLabel>("YearText")->text(), QStringLiteral("2012"));
        EXPECT_EQ(grid()->page().Year(), 2012);
        control<QToolButton>("YearDown")->click();
        EXPECT_EQ(control<QLabel>("YearText")->text(), QStringLiteral("2011"));

        // The month popup shows its month in the given date's year.
        control<QComboBox>("MonthPopupMenu")->setCurrentIndex(5);
        // The popup's index counts from 0 and Month from 1: index 5 is June.
        EXPECT_EQ(grid()->page().Month(), 6);
        EXPECT_EQ(grid()->page().Year(), 2009);
        EXPECT_EQ(control<QLabel>("YearText")->text(), QStringLiteral("2009"));
        // The 14th stays chosen on the new page. June 2009 starts on a Monday, so row 1 begins
        // with 31 May and row 3 with the 14th.
        EXPECT_EQ(grid()->selectionModel()->selectedIndexes(),
                  QModelIndexList {grid()->model()->index(3, 0)}); // Sunday 14 June 2009
        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_EQ(result, QDate(2009, 2, 14));
}

TEST_F(CalendarWindow, WeekdayRowKeepsTheChosenDayAndReportsNothing)
{
    const QDate result = run(QDate(2009, 2, 14), [&] {
        QSignalSpy picked(grid(), &CalendarMonthGrid::DateSelected);
        clickCell(0, 2);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(picked.count(), 0);
        // 14 February 2009 is the Saturday of the second week, hence row 2, column 6.
        EXPECT_EQ(grid()->selectionModel()->selectedIndexes(),
                  QModelIndexList {grid()->model()->index(2, 6)});
    });
    EXPECT_EQ(result, QDate(2009, 2, 14));
}

TEST_F(CalendarWindow, DayMissingFromTheShownMonthSelectsNothing)
{
    window.prepare(31, 1, 2009, 12);
    EXPECT_EQ(grid()->selectionModel()->selectedIndexes().size(), 1);
    // April 2009 starts on a Wednesday, so its page also has a grey 31 March in row 1, column 2.
    // Matching the day number alone would select that cell.
    control<QComboBox>("MonthPopupMenu")->setCurrentIndex(3); // April has 30 days
    EXPECT_EQ(grid()->page().Month(), 4);
    EXPECT_TRUE(grid()->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(CalendarWindow, LayoutFollowsTheFontSize)
{
    window.prepare(14, 2, 2009, 12);
    auto *popup = control<QComboBox>("MonthPopupMenu");
    const QFontMetrics metrics(popup->font());
    // Measured in the popup's own font, so the expected width holds for whatever font the platform
    // supplies. A widest name of 60 pixels gives 60 + 40 = 100; one of 30 gives the minimum of 80.
    int widest = 0;
    for (int i = 0; i < popup->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(popup->itemText(i)));
    EXPECT_EQ(popup->count(), 12);
    EXPECT_EQ(popup->itemText(0), QStringLiteral("January"));
    EXPECT_EQ(popup->currentIndex(), 1);
    EXPECT_EQ(popup->width(), std::max(80, widest + 40));
    EXPECT_GE(popup->height(), 22);
    EXPECT_EQ(popup->font().pointSize(), 12);
    EXPECT_EQ(grid()->font().pointSize(), 12);

    const QFontMetrics cells(grid()->font());
    EXPECT_GE(grid()->cellWidth(), cells.horizontalAdvance(QStringLiteral("ABC")) + 1);
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(grid()->columnWidth(column), grid()->cellWidth());
    // Seven columns by seven rows, the weekday row and six weeks, with 3 pixels more in height.
    EXPECT_EQ(grid()->size(), QSize(7 * grid()->cellWidth(), 7 * grid()->cellHeight() + 3));

    EXPECT_EQ(grid()->geometry().left(), 10);
    EXPECT_EQ(window.width(), 10 + grid()->width() + 10);
    auto *today = control<QPushButton>("TodayButton");
    // QRect::bottom() is the last row inside the rectangle, so + 1 steps to the first row below it
    // before the gap of 10 is added.
    EXPECT_EQ(today->geometry().top(), grid()->geometry().bottom() + 1 + 10);
    EXPECT_EQ(window.height(), today->geometry().bottom() + 1 + 12);
    // One pixel of slack, as the centres of odd and even widths round differently.
    EXPECT_NEAR(today->geometry().center().x(), grid()->geometry().center().x(), 1);
    EXPECT_GE(today->width(), 60);
}

// The pictures go to the folder named by FUNDLARK_SCREENSHOTS when it is set:
// February 2009, and this month with today framed.
TEST_F(CalendarWindow, Pictures)
{
    // The second picture selects a day one week from today, so that the selection does not cover
    // today's frame. The direction keeps it in the same month: the 14th gives the 21st, the 15th
    // gives the 8th.
    const QDate today = QDate::currentDate();
    const struct
    {
        QDate shown;
        const char *file;
    } shots[] = {{QDate(2009, 2, 14), "calendar-2009-02.png"},
                 {today.addDays(today.day() < 15 ? 7 : -7), "calendar-today.png"}};
    const QString folder = qEnvironmentVariable("FUNDLARK_SCREENSHOTS");
    for (const auto &shot : shots) {
        window.prepare(shot.shown.day(), shot.shown.month(), shot.shown.year(), 12);
        window.show();
        const QPixmap picture = window.grab();
        ASSERT_FALSE(picture.isNull());
        // grab() returns device pixels; at a ratio of 2 the picture is twice the window's size
        // each way, so it is divided back first.
        EXPECT_EQ(picture.size() / picture.devicePixelRatio(), window.size());
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QString::fromLatin1(shot.file))));
        }
        window.close();
    }
}

TEST(CalendarPlacementOnScreen, OpensUnderTheField)
{
    QWidget dialog;
    dialog.resize(300, 200);
    dialog.move(100, 50);
    auto *box = new QWidget(&dialog);
    box->setGeometry(5, 6, 200, 100);
    auto *field = new QLineEdit(box);
    field->setGeometry(15, 24, 120, 22);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Origin of the content without any title bar, read after the dialog is exposed because the
    // window system may still place it before that.
    const QPoint content = dialog.mapToGlobal(QPoint(0, 0));

    calWindow calendar;
    DateControlUtils::UpdateCalWindowLocation(&calendar, field, nullptr, &dialog);
    // x is 5 + 15 = 20 and y is 6 + 24 + 22 = 52, the field's lower left corner within the dialog.
    // The next check gets the same point from Qt's own mapping.
    EXPECT_EQ(calendar.pos(), content + QPoint(20, 52));
    EXPECT_EQ(calendar.pos(), field->mapToGlobal(QPoint(0, field->height())));

    dialog.move(160, 90); // the dialog moved: placed again from it as the window
    DateControlUtils::UpdateCalWindowLocation(&calendar, field, &dialog, nullptr);
    EXPECT_EQ(calendar.pos(), field->mapToGlobal(QPoint(0, field->height())));
}

TEST(CalendarPlacementOnScreen, MissingWindowIsReported)
{
    ReportLog reports;
    calWindow calendar;
    const QPoint before = calendar.pos();
    QLineEdit field;
    DateControlUtils::UpdateCalWindowLocation(&calendar, &field, nullptr, nullptr);
    const QList<ReportLog::Report> taken = reports.take();
    // Stops the test on a wrong count, since first() needs a list that is not empty.
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.first().where,
              QStringLiteral("UpdateCalWindowLocation Method in DateControlUtils"));
    EXPECT_EQ(taken.first().severity, 1);
    EXPECT_EQ(calendar.pos(), before);
}

} // namespace
