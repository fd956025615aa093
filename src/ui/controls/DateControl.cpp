#include "ui/controls/DateControl.h"

#include "core/app/App.h"
#include "core/base/DateTextReader.h"
#include "core/base/ShortDate.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <array>

namespace {

enum class Section { Day, Month, Year };

// The order of day, month and year in a date format.
std::array<Section, 3> sectionOrder(const QString &format)
{
    std::array<std::pair<qsizetype, Section>, 3> at {{{format.indexOf(u'd'), Section::Day},
                                                      {format.indexOf(u'M'), Section::Month},
                                                      {format.indexOf(u'y'), Section::Year}}};
    std::sort(at.begin(), at.end());
    return {at[0].second, at[1].second, at[2].second};
}

// How many runs of digits or letters start before position: the cursor stands
// in the run it follows.
int runIndex(const QString &text, int position)
{
    int runs = 0;
    bool inRun = false;
    for (int i = 0; i < std::min<int>(position, int(text.size())); ++i) {
        const bool part = text.at(i).isLetterOrNumber();
        if (part && !inRun)
            ++runs;
        inRun = part;
    }
    return std::max(runs - 1, 0);
}

} // namespace

DateControl::DateControl(QWidget *parent)
    : QAbstractSpinBox(parent), m_format(QLocale().dateFormat(QLocale::ShortFormat))
{
    setKeyboardTracking(false);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { commitText(); });
    showDate();
}

void DateControl::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    const bool changed = date != m_date;
    m_date = date;
    showDate();
    if (changed)
        emit dateChanged(m_date);
}

void DateControl::setDisplayFormat(const QString &format)
{
    m_format = format;
    showDate();
    updateGeometry();
}

bool DateControl::commitText()
{
    const QString typed = text().trimmed();
    if (m_refusing || typed == shownText(m_date))
        return true;
    QDate read;
    if (DateTextReader::ParseDate_Fix(typed, read)) {
        setDate(read);
        showDate();
        return true;
    }
    // The last good date is back before the alert takes the focus, so the
    // focus loss that the alert brings reads nothing.
    m_refusing = true;
    showDate();
    App::StandardAlert(1, App_Locales::kAlertDateNotValid().arg(typed),
                       App_Locales::kAlertDateNotValidInfo().arg(shownText(QDate::currentDate()),
                                                                 shownText(m_date)),
                       Locales::kButtonOKCaption(), QString(), QString());
    m_refusing = false;
    return false;
}

void DateControl::stepBy(int steps)
{
    if (!commitText())
        return;
    const int cursor = lineEdit()->cursorPosition();
    const int run = std::min(runIndex(text(), cursor), 2);
    switch (sectionOrder(m_format).at(run)) {
    case Section::Day:
        setDate(m_date.addDays(steps));
        break;
    case Section::Month:
        setDate(m_date.addMonths(steps));
        break;
    case Section::Year:
        setDate(m_date.addYears(steps));
        break;
    }
    // The cursor stays in the part it stepped, so the next step steps it again.
    const QString shown = text();
    int start = 0;
    for (int found = -1; start < shown.size(); ++start) {
        if (shown.at(start).isLetterOrNumber()
            && (start == 0 || !shown.at(start - 1).isLetterOrNumber()) && ++found == run)
            break;
    }
    int end = start;
    while (end < shown.size() && shown.at(end).isLetterOrNumber())
        ++end;
    lineEdit()->setSelection(start, end - start);
}

QSize DateControl::sizeHint() const
{
    ensurePolished();
    // The widest date the format writes (its year in four digits), with room
    // for the cursor.
    const int width = fontMetrics().horizontalAdvance(shownText(QDate(2188, 12, 28)) + u' ') + 2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                     QSize(width, lineEdit()->sizeHint().height()), this);
}

QSize DateControl::minimumSizeHint() const
{
    return sizeHint();
}

QAbstractSpinBox::StepEnabled DateControl::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

void DateControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!commitText()) {
            event->accept();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DateControl::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    // A date is typed whole: coming in from anywhere but a click, the typing
    // replaces the shown date.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void DateControl::showDate()
{
    lineEdit()->setText(shownText(m_date));
}

QString DateControl::shownText(const QDate &date) const
{
    return ShortDate(QLocale(), m_format).text(date);
}
