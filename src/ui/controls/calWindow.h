#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class CalendarMonthGrid;

// The pop-up month calendar of the date fields: a month popup, the year with
// up and down arrows, the month grid and a Today button, in a frameless popup.
// The caller places it (DateControlUtils::UpdateCalWindowLocation) and runs
// SetupCalendar, which returns the day clicked, today for the Today button,
// or the date it was given when the window closed otherwise (a click
// elsewhere, Escape, close()). The arrows and the month popup only change
// the page shown; the month popup shows its month in the given date's year.
class calWindow : public QDialog
{
    Q_OBJECT

public:
    explicit calWindow(QWidget *parent = nullptr);

    static constexpr int controlspacing = 10;
    // Space below the Today button.
    static constexpr int kBottomMargin = 12;

    QDate SetupCalendar(int day, int month, int year, int fontSize);
    // Builds the page and lays the window out without showing it.
    void prepare(int day, int month, int year, int fontSize);

    CalendarMonthGrid *calGrid() const { return m_grid; }

private:
    void Pop_MonthMenu(int month);
    void SetupControlPositions();
    void MonthPopupMenu_Change(int row);
    void TodayButton_Action();
    void calGrid_DateSelected(const QDate &date);

    QComboBox *m_monthPopup;
    QLabel *m_yearText;
    QToolButton *m_yearUp;
    QToolButton *m_yearDown;
    CalendarMonthGrid *m_grid;
    QPushButton *m_todayButton;
    QDate m_returnDate; // invalid until set up
};
