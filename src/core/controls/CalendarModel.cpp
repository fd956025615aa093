/*
 * Turns a stored day, month and year into a flat array of 42 dates and answers the view's queries
 * from it. SetDate leaves that array alone, so BuildCalendar has to follow it; until then the
 * cells hold the old page while m_month already names the new month. The stepping methods do both
 * at once. Cell positions and array positions are converted in dateAt and, the other way round, in
 * chosenIndex.
 */
#include "core/controls/CalendarModel.h"

#include <QFont>

namespace {

const QColor kHeaderBackground(210, 210, 210);
const QColor kOtherMonthText(150, 150, 150);

// Qt numbers weekdays from Monday (1) to Sunday (7); the page starts on Sunday.
int qtDayOfWeek(int column)
{
    return column == 0 ? Qt::Sunday : column;
}

} // namespace

CalendarModel::CalendarModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent), m_locale(locale)
{
}

void CalendarModel::SetDate(int day, int month, int year)
{
    m_day = day;
    m_month = month;
    m_year = year;
}

void CalendarModel::BuildCalendar(const QDate &today)
{
    // The reset makes attached views drop their selection, so the chosen day must be selected
    // again after each rebuild.
    beginResetModel();
    m_today = today;
    const QDate first(m_year, m_month, 1);
    // Steps back to the Sunday on or before the 1st: 1 May 2024 is a Wednesday, column 3, so the
    // page starts on 28 April.
    const QDate pageStart = first.addDays(-weekdayColumn(first));
    for (int i = 0; i < kWeeks * kWeekdays; ++i)
        m_dates[i] = first.isValid() ? pageStart.addDays(i) : QDate();
    endResetModel();
}

void CalendarModel::IncreaseYear()
{
    ++m_year;
    // Called without an argument, this reads the current date again and replaces a today passed in
    // earlier.
    BuildCalendar();
}

void CalendarModel::DecreaseYear()
{
    --m_year;
    BuildCalendar();
}

void CalendarModel::IncreaseMonth()
{
    if (++m_month > 12) {
        m_month = 1;
        ++m_year;
    }
    BuildCalendar();
}

void CalendarModel::DecreaseMonth()
{
    if (--m_month < 1) {
        m_month = 12;
        --m_year;
    }
    BuildCalendar();
}

QString CalendarModel::monthName() const
{
    return m_locale.standaloneMonthName(m_month);
}

QModelIndex CalendarModel::chosenIndex() const
{
    const QDate chosen(m_year, m_month, m_day);
    // Stepping leaves m_day as it is, so a chosen 31 has no cell in April but is found again in
    // May.
    if (!chosen.isValid())
        return {};
    for (int i = 0; i < kWeeks * kWeekdays; ++i) {
        if (m_dates[i] == chosen)
            return index(1 + i / kWeekdays, i % kWeekdays);
    }
    return {};
}

int CalendarModel::weekdayColumn(const QDate &date)
{
    // Qt's Sunday, 7, becomes 0 while 1 to 6 stay; an invalid date has weekday 0 and also gives 0.
    return date.dayOfWeek() % 7;
}

int CalendarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1 + kWeeks;
}

int CalendarModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kWeekdays;
}

QDate CalendarModel::dateAt(const QModelIndex &index) const
{
    // Row 2, column 3 reads entry (2 - 1) * 7 + 3 = 10. Only the header row is caught here, so
    // callers check the index first.
    return index.row() < 1 ? QDate() : m_dates[(index.row() - 1) * kWeekdays + index.column()];
}

QVariant CalendarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index))
        return {};
    if (index.row() == 0) {
        switch (role) {
        case Qt::DisplayRole:
            return m_locale.dayName(qtDayOfWeek(index.column()), QLocale::ShortFormat);
        case Qt::BackgroundRole:
            return kHeaderBackground;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        default:
            return {};
        }
    }
    const QDate date = dateAt(index);
    if (!date.isValid())
        return {};
    const bool today = date == m_today;
    const bool weekend = index.column() == 0 || index.column() == kWeekdays - 1;
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(date.day());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        if (weekend && !today)
            return Calendar_WeekendColor;
        return {};
    case Qt::ForegroundRole:
        // Weekend cells of other months keep the default text colour and get only the weekend
        // background.
        if (date.month() != m_month && !weekend && !today)
            return kOtherMonthText;
        return {};
    case Qt::FontRole:
        if (today) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case DateRole:
        return date;
    case TodayRole:
        return today;
    default:
        return {};
    }
}

Qt::ItemFlags CalendarModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index))
        return Qt::NoItemFlags;
    if (index.row() == 0 || !dateAt(index).isValid())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
