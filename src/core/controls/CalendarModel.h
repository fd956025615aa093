#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QLocale>

#include <array>

// One month as the pop-up calendar shows it: a row of abbreviated weekday
// names over six weeks of seven days, Sunday first. The first week holds the
// 1st of the month; days of the months before and after fill the first and
// last weeks and carry their own dates, so picking one of them picks a day in
// that month (across the year's end too).
//
// Row 0 holds the weekday names and is not selectable; rows 1 to 6 the weeks;
// column 0 is Sunday, column 6 Saturday. Looks, latest winning: days of
// other months grey text, Saturdays and Sundays the weekend background,
// today bold without either (TodayRole asks the view for its frame).
//
// SetDate and the stepping operations only change the stored date; the page
// is rebuilt by BuildCalendar (the stepping ones rebuild themselves), which
// resets the model. No date argument is checked: a month outside 1 to 12
// gives an empty page.
class CalendarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { DateRole = Qt::UserRole + 1, TodayRole };
    static constexpr int kWeeks = 6;
    static constexpr int kWeekdays = 7;

    explicit CalendarModel(const QLocale &locale = QLocale(), QObject *parent = nullptr);

    // The chosen day (selected when its page is shown) and the shown month.
    void SetDate(int day, int month, int year);
    void BuildCalendar(const QDate &today = QDate::currentDate());
    void IncreaseYear();
    void DecreaseYear();
    void IncreaseMonth();
    void DecreaseMonth();

    int day() const { return m_day; }
    int Month() const { return m_month; }
    int Year() const { return m_year; }
    // The locale's name of the shown month.
    QString monthName() const;

    // Background of Saturday and Sunday cells (white until set).
    QColor Calendar_WeekendColor = QColor(255, 255, 255);

    // The cell of the chosen day on the page; invalid when the shown month
    // has no such day (the 31st in a 30-day month).
    QModelIndex chosenIndex() const;

    // The page's column of a date: 0 for Sunday to 6 for Saturday.
    static int weekdayColumn(const QDate &date);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QDate dateAt(const QModelIndex &index) const;

    QLocale m_locale;
    int m_day = 1;
    int m_month = 1;
    int m_year = 2000;
    QDate m_today;
    std::array<QDate, kWeeks * kWeekdays> m_dates {}; // invalid until built
};
