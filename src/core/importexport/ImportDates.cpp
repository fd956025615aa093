#include "core/importexport/ImportDates.h"

#include "core/document/BudgetDates.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace {

struct Number
{
    int value = 0;
    int digits = 0;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "2017-04-25", alone or followed by a time ("T03:15:53", " 03:15").
std::optional<std::array<Number, 3>> isoDate(QStringView text)
{
    std::array<Number, 3> numbers;
    qsizetype at = 0;
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            if (at == text.size() || text[at] != u'-')
                return std::nullopt;
            ++at;
        }
        while (at < text.size() && isDigit(text[at]) && numbers[n].digits < 4) {
            numbers[n].value = numbers[n].value * 10 + (text[at].unicode() - u'0');
            ++numbers[n].digits;
            ++at;
        }
        const int digits = numbers[n].digits;
        if (n == 0 ? digits != 4 : digits < 1 || digits > 2)
            return std::nullopt;
    }
    if (at < text.size() && text[at] != u'T' && text[at] != u't' && text[at] != u' ')
        return std::nullopt;
    return numbers;
}

// The three numbers of a date written in digits and punctuation only
// ("01/03/95", "22.12.2017", "1/02/98"); none for any other text.
std::optional<std::array<Number, 3>> threeNumbers(QStringView text)
{
    std::array<Number, 3> numbers;
    int count = 0;
    bool inNumber = false;
    for (const QChar c : text) {
        if (isDigit(c)) {
            if (!inNumber) {
                if (count == 3)
                    return std::nullopt;
                ++count;
                inNumber = true;
            }
            Number &n = numbers[count - 1];
            if (++n.digits > 4)
                return std::nullopt;
            n.value = n.value * 10 + (c.unicode() - u'0');
        } else if (c.isLetterOrNumber() || c.isMark()) {
            return std::nullopt;
        } else {
            inNumber = false;
        }
    }
    if (count != 3)
        return std::nullopt;
    return numbers;
}

int windowedYear(const Number &year)
{
    return year.digits > 2 ? year.value : DateTextReader::twoDigitYear(year.value);
}

QDate dateOf(int year, int month, int day)
{
    return QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

} // namespace

QStringView ImportDates::withoutTime(QStringView text)
{
    // From the end: an optional AM/PM, then hours and minutes with optional
    // seconds and their fraction, after a blank.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    if (end >= 2 && text[end - 1].toUpper() == u'M'
        && (text[end - 2].toUpper() == u'A' || text[end - 2].toUpper() == u'P')) {
        end -= 2;
        while (end > 0 && text[end - 1].isSpace())
            --end;
    }
    qsizetype at = end;
    // Digit groups separated by ":" (and one "." before a fraction), from the
    // last: minutes, then hours, or seconds, minutes, hours.
    const auto digitsBefore = [&text](qsizetype from) {
        qsizetype start = from;
        while (start > 0 && isDigit(text[start - 1]))
            --start;
        return from - start;
    };
    qsizetype digits = digitsBefore(at);
    if (digits > 0 && at - digits > 0 && text[at - digits - 1] == u'.') {
        at -= digits + 1; // a fraction of a second
        digits = digitsBefore(at);
    }
    int colons = 0;
    while (digits == 2 && at - digits > 0 && text[at - digits - 1] == u':' && colons < 2) {
        at -= digits + 1;
        ++colons;
        digits = digitsBefore(at);
    }
    if (colons == 0 || digits < 1 || digits > 2)
        return text;
    at -= digits;
    if (at == 0 || !text[at - 1].isSpace())
        return text;
    while (at > 0 && text[at - 1].isSpace())
        --at;
    return at == 0 ? text : text.first(at);
}

std::optional<ImportDates::Evidence> ImportDates::evidenceOf(QStringView text)
{
    const QStringView date = withoutTime(text);
    // A first number of more digits (a year, as in every ISO date) decides
    // without the rest being read.
    const auto first = std::find_if(date.begin(), date.end(), isDigit);
    if (date.end() - first >= 3 && std::all_of(first, first + 3, isDigit))
        return std::nullopt;
    const auto numbers = threeNumbers(date);
    if (!numbers || (*numbers)[0].digits > 2 || (*numbers)[1].digits > 2)
        return std::nullopt;
    const auto &[a, b, c] = *numbers;
    const int year = windowedYear(c);
    Evidence evidence;
    // Only a date a budget holds tells anything: a text that reads neither
    // way ("45/01/2024", "31/02/2024", "30/12/1899") is refused when read.
    evidence.dayFirst = dateOf(year, b.value, a.value);
    evidence.monthFirst = dateOf(year, a.value, b.value);
    if (!BudgetDates::holds(evidence.dayFirst))
        evidence.dayFirst = QDate();
    if (!BudgetDates::holds(evidence.monthFirst))
        evidence.monthFirst = QDate();
    if (!evidence.dayFirst.isValid() && !evidence.monthFirst.isValid())
        return std::nullopt;
    // What stands after the first number tells how the date is written.
    const auto afterFirst = std::find_if_not(first, date.end(), isDigit);
    evidence.dotted = afterFirst != date.end() && *afterFirst == u'.';
    return evidence;
}

bool ImportDates::settleOrder(QStringView text, Course &course)
{
    const auto evidence = evidenceOf(text);
    if (!evidence)
        return false;
    // A date that reads only one way settles the order.
    if (!evidence->monthFirst.isValid()) {
        m_order = DateOrder::DayFirst;
        return true;
    }
    if (!evidence->dayFirst.isValid()) {
        m_order = DateOrder::MonthFirst;
        return true;
    }
    course.add(*evidence, text);
    return false;
}

void ImportDates::Course::Run::add(qint64 day, bool isFirst)
{
    if (isFirst) {
        earliest = latest = day;
    } else {
        rises = rises && day >= last;
        falls = falls && day <= last;
        earliest = qMin(earliest, day);
        latest = qMax(latest, day);
    }
    last = day;
}

void ImportDates::Course::add(const Evidence &date, QStringView text)
{
    m_dayFirst.add(date.dayFirst.toJulianDay(), m_count == 0);
    m_monthFirst.add(date.monthFirst.toJulianDay(), m_count == 0);
    ++m_count;
    m_allDotted = m_allDotted && date.dotted;
    if (date.dayFirst != date.monthFirst && !m_differs) {
        m_differs = true;
        m_firstDiffering = {text.toString(), date.dayFirst, date.monthFirst};
    }
}

std::optional<DateOrder> ImportDates::Course::likelier(bool ownExport) const
{
    // Dots are written day first ("01.02.2024").
    if (m_allDotted)
        return DateOrder::DayFirst;
    // The program's own export lists each list in turn, so the course of its
    // dates tells nothing; the desktop that wrote it wrote its order.
    if (ownExport)
        return localeOrder();
    // A statement is a run of dates, oldest or newest first.
    if (m_dayFirst.steady() != m_monthFirst.steady())
        return m_dayFirst.steady() ? DateOrder::DayFirst : DateOrder::MonthFirst;
    // A statement of a few weeks read either way is likelier the shorter:
    // its days differ by days, not months. Dates on one day of each month
    // span months read one way, so they are left to the user; and so are a
    // few dates, which show no course (two interest lines a month apart read
    // as days apart).
    const qint64 dayFirstSpan = m_dayFirst.span();
    const qint64 monthFirstSpan = m_monthFirst.span();
    if (m_count >= kDenseDates && qMax(dayFirstSpan, monthFirstSpan) <= kDenseDays
        && dayFirstSpan != monthFirstSpan)
        return dayFirstSpan < monthFirstSpan ? DateOrder::DayFirst : DateOrder::MonthFirst;
    return std::nullopt;
}

void ImportDates::assumeOrder(const Course &course, bool ownExport,
                              const DateOrderQuestion &askOrder)
{
    if (!course.differs()) {
        m_order = localeOrder();
        return;
    }
    if (const auto likelier = course.likelier(ownExport)) {
        m_order = *likelier;
    } else if (askOrder) {
        const Course::Differing &date = course.firstDiffering();
        const auto answer = askOrder(date.text, date.dayFirst, date.monthFirst);
        if (!answer) {
            m_cancelled = true;
            return;
        }
        m_order = *answer;
        m_answered = true;
    } else {
        m_order = localeOrder();
    }
    m_assumed = m_order;
}

DateOrder ImportDates::localeOrder()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    return format.indexOf(u'M') < format.indexOf(u'd') ? DateOrder::MonthFirst
                                                       : DateOrder::DayFirst;
}

std::optional<QDate> ImportDates::readNumbers(QStringView written) const
{
    const QStringView text = withoutTime(written);
    if (const auto iso = isoDate(text))
        return dateOf((*iso)[0].value, (*iso)[1].value, (*iso)[2].value);
    const auto numbers = threeNumbers(text);
    if (!numbers)
        return std::nullopt;
    const auto &[a, b, c] = *numbers;
    if (a.digits > 2) {
        if (b.digits > 2 || c.digits > 2)
            return QDate();
        return dateOf(a.value, b.value, c.value);
    }
    if (b.digits > 2)
        return QDate();
    const bool dayFirst = m_order == DateOrder::DayFirst;
    return dateOf(windowedYear(c), dayFirst ? b.value : a.value, dayFirst ? a.value : b.value);
}

QDate ImportDates::read(QStringView text)
{
    // Looked up without a copy of the text; only a new text is kept.
    auto known = m_known.constFind(QString::fromRawData(text.data(), text.size()));
    if (known == m_known.cend()) {
        const QString kept = text.toString();
        QDate date;
        if (const auto numeric = readNumbers(kept))
            date = *numeric;
        else if (!m_reader.read(withoutTime(kept).toString(), date))
            date = QDate();
        known = m_known.insert(kept, date);
    }
    return *known;
}

QString ImportDates::isoText(const QDate date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 0 || year > 9999)
        return {};
    QString text(10, Qt::Uninitialized);
    QChar *const out = text.data();
    const auto put = [out](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            out[at + i] = QChar(char16_t(u'0' + value % 10));
    };
    put(0, year, 4);
    out[4] = u'-';
    put(5, month, 2);
    out[7] = u'-';
    put(8, day, 2);
    return text;
}

QString ImportDates::IsoTexts::of(const QDate date)
{
    auto known = m_texts.constFind(date.toJulianDay());
    if (known == m_texts.cend())
        known = m_texts.insert(date.toJulianDay(), isoText(date));
    return *known;
}
