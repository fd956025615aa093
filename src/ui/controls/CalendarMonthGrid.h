#pragma once

#include <QColor>
#include <QDate>
#include <QTableView>

class CalendarModel;

// The month grid of the pop-up calendar: shows a CalendarModel page as seven
// equal columns under the weekday row, the chosen day selected, today framed
// in the selection colour. A mouse press on a day and its release report the
// selected day's date through DateSelected (a grey day of a neighbouring
// month reports that month's date); a press on the weekday row leaves the
// selection as it was and reports nothing.
class CalendarMonthGrid : public QTableView
{
    Q_OBJECT

public:
    explicit CalendarMonthGrid(QWidget *parent = nullptr);

    // Point size of every cell and of the measurements; 0 keeps the grid's font.
    int Calendar_FontSize = 0;
    QColor Calendar_WeekendColor = QColor(255, 255, 255);

    void SetDate(int day, int month, int year);
    // Measures the cells for the font size, then fills the page of the set
    // month, selects the chosen day and reports the year and month shown.
    void BuildCalendar();
    void IncreaseYear();
    void DecreaseYear();
    void IncreaseMonth();
    void DecreaseMonth();

    const CalendarModel &page() const { return *m_page; }
    // Width of each of the seven columns and height of each row.
    int cellWidth() const;
    int cellHeight() const;

signals:
    void DateSelected(const QDate &date);
    void MonthChanged(const QString &monthName);
    void YearChanged(int year);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void GridRowHeightWidth();
    // Reports the page the model has just built and selects its chosen day.
    void showPage();

    CalendarModel *m_page;
    bool m_selectionChange = false;
};
