/*
 * Runs a modal month calendar and hands back one date. SetupCalendar has prepare fill the month
 * popup, the grid and the fonts, then waits in exec until a handler accepts or the popup closes.
 * The grid reports day clicks and year changes by signal, while the year arrows act on the grid
 * directly. The handlers for the month popup, Today and day clicks share m_returnDate, which is
 * the caller's answer and also tells the month handler whether setup is over.
 */
#include "ui/controls/calWindow.h"

#include "ui/controls/CalendarMonthGrid.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kLeastPopupWidth = 80;
constexpr int kLeastPopupHeight = 22;
constexpr int kPopupTextRoom = 40;
constexpr int kArrowsWidth = 13;
const QSize kTodaySize(60, 22);

QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(kArrowsWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

} // namespace

calWindow::calWindow(QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), m_monthPopup(new QComboBox(this)),
      m_yearText(new QLabel(this)),
      m_yearUp(arrowButton(Qt::UpArrow, QStringLiteral("YearUp"), this)),
      m_yearDown(arrowButton(Qt::DownArrow, QStringLiteral("YearDown"), this)),
      m_grid(new CalendarMonthGrid(this)),
      m_todayButton(new QPushButton(QStringLiteral("Today"), this))
{
    m_monthPopup->setObjectName(QStringLiteral("MonthPopupMenu"));
    m_yearText->setObjectName(QStringLiteral("YearText"));
    m_grid->setObjectName(QStringLiteral("calGrid"));
    m_todayButton->setObjectName(QStringLiteral("TodayButton"));
    m_todayButton->setFocusPolicy(Qt::NoFocus);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // Today.
    m_todayButton->setAutoDefault(false);
    m_todayButton->setMinimumSize(kTodaySize);

    auto *arrows = new QWidget(this);
    arrows->setObjectName(QStringLiteral("YearUpDownArrows"));
    auto *arrowsLayout = new QVBoxLayout(arrows);
    arrowsLayout->setContentsMargins(0, 0, 0, 0);
    arrowsLayout->setSpacing(0);
    arrowsLayout->addWidget(m_yearUp);
    arrowsLayout->addWidget(m_yearDown);

    auto *topRow = new QHBoxLayout;
    topRow->setSpacing(controlspacing);
    topRow->addStretch();
    topRow->addWidget(m_monthPopup);
    topRow->addWidget(m_yearText);
    topRow->addWidget(arrows);
    topRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    // Holds the window at the layout's size hint, so it follows the sizes set in
    // SetupControlPositions and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(controlspacing, controlspacing, controlspacing, kBottomMargin);
    layout->setSpacing(controlspacing);
    layout->addLayout(topRow);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    layout->addWidget(m_todayButton, 0, Qt::AlignHCenter);

    connect(m_grid, &CalendarMonthGrid::YearChanged, m_yearText,
            [this](int year) { m_yearText->setText(QString::number(year)); });
    connect(m_grid, &CalendarMonthGrid::DateSelected, this, &calWindow::calGrid_DateSelected);
    connect(m_todayButton, &QPushButton::clicked, this, &calWindow::TodayButton_Action);
    connect(m_yearUp, &QToolButton::clicked, m_grid, &CalendarMonthGrid::IncreaseYear);
    connect(m_yearDown, &QToolButton::clicked, m_grid, &CalendarMonthGrid::DecreaseYear);
    connect(m_monthPopup, &QComboBox::currentIndexChanged, this, &calWindow::MonthPopupMenu_Change);
}

// The result of exec is not looked at: prepare has already stored the given date, and a day click
// or Today overwrites it before accepting.
QDate calWindow::SetupCalendar(int day, int month, int year, int fontSize)
{
    prepare(day, month, year, fontSize);
    exec();
    return m_returnDate;
}

void calWindow::prepare(int day, int month, int year, int fontSize)
{
    // Filling the month popup changes its current row and so runs MonthPopupMenu_Change. The
    // invalid date makes that handler return at once, so the real date is stored only after the
    // filling.
    m_returnDate = QDate();
    Pop_MonthMenu(month);
    m_grid->SetDate(day, month, year);
    m_grid->Calendar_FontSize = fontSize;
    m_grid->Calendar_WeekendColor = QColor(235, 235, 235);
    m_returnDate = QDate(year, month, day);
    // A font's point size must be above zero, so 0 or less keeps the two controls' own fonts.
    if (fontSize > 0) {
        for (QWidget *control :
             {static_cast<QWidget *>(m_monthPopup), static_cast<QWidget *>(m_yearText)}) {
            QFont sized = control->font();
            sized.setPointSize(fontSize);
            control->setFont(sized);
        }
    }
    m_grid->BuildCalendar();
    SetupControlPositions();
}

void calWindow::Pop_MonthMenu(int month)
{
    const QLocale locale;
    m_monthPopup->clear();
    for (int i = 1; i <= 12; ++i)
        m_monthPopup->addItem(locale.standaloneMonthName(i));
    // Rows count from 0: month 3 is row 2, and MonthPopupMenu_Change adds the 1 back.
    m_monthPopup->setCurrentIndex(month - 1);
}

// Needs the fonts and the built grid from prepare, since it measures both. The popup is as wide as
// its longest month name plus kPopupTextRoom: a name of 70 pixels gives 110, while names of 40 or
// less stay at 80.
void calWindow::SetupControlPositions()
{
    const QFontMetrics metrics(m_monthPopup->font());
    int width = kLeastPopupWidth;
    for (int i = 0; i < m_monthPopup->count(); ++i)
        width =
            std::max(width, metrics.horizontalAdvance(m_monthPopup->itemText(i)) + kPopupTextRoom);
    const int height = std::max(kLeastPopupHeight, m_monthPopup->sizeHint().height());
    m_monthPopup->setFixedSize(width, height);
    m_yearText->setFixedHeight(height);
    m_grid->setFixedSize(7 * m_grid->cellWidth(), 7 * m_grid->cellHeight() + 3);
    adjustSize();
}

void calWindow::MonthPopupMenu_Change(int row)
{
    if (!m_returnDate.isValid() || row < 0)
        return;
    m_grid->SetDate(m_returnDate.day(), row + 1, m_returnDate.year());
    m_grid->BuildCalendar();
}

void calWindow::TodayButton_Action()
{
    m_returnDate = QDate::currentDate();
    m_grid->SetDate(m_returnDate.day(), m_returnDate.month(), m_returnDate.year());
    m_grid->BuildCalendar();
    accept();
}

void calWindow::calGrid_DateSelected(const QDate &date)
{
    // Stored before accept, which ends the exec that SetupCalendar is waiting in.
    m_returnDate = date;
    accept();
}
