#pragma once

#include "core/base/ParseDate_FixFixer.h"
#include "core/importexport/DateOrder.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The dates of one statement file, read in one order decided for the whole
// file. Dates of three numbers with the year last ("01/03/95", "22.12.2017")
// take the file's order of day and month: the first date that can be read only
// one way (a first number above 12: day first; a second above 12: month first)
// settles it. When none does, the order under which the file's dates, in file
// order, rise or fall steadily is taken (a statement is a run of nearby dates,
// oldest or newest first); when both orders do so, or neither, or the file is
// the program's own export (written list after list in the locale's order),
// the user's locale decides. Dates no budget
// holds (BudgetDates) count for neither. A
// date that the order makes no calendar date is refused, never read the other
// way round. A four-digit year first is year, month, day ("2017-04-25", also
// with a time after it: "2017-04-25T03:15:53"); anything else (month names,
// "20170425") reads as ParseDate_FixFixer reads it. Two-digit years take the
// program's window (00-80 are 2000-2080).
class ImportDates
{
public:
    // texts: the file's date texts in file order, any range of QString or
    // QStringView, walked once.
    template<class Texts>
    explicit ImportDates(const Texts &texts)
        : ImportDates(texts, [](const auto &text) { return QStringView(text); })
    {
    }
    // The same for a range of items whose date text textOf gives.
    // desktopOrder: the dates are known to be written in the locale's order
    // (the program's own export), which a date that settles it still overrules.
    template<class Items, class TextOf>
    ImportDates(const Items &items, TextOf textOf, bool desktopOrder = false)
    {
        // One walk: the course of the dates before the first that settles
        // the order is not needed.
        Course course;
        for (const auto &item : items) {
            if (settleOrder(textOf(item), course))
                return;
        }
        assumeOrder(course, desktopOrder);
    }

    // The date of the text; an invalid date when it names none.
    QDate read(QStringView text);

    // The date as yyyy-MM-dd, as Qt::ISODate writes it (empty for a year
    // beyond four digits), without the general formatter a statement's every
    // distinct date would otherwise go through.
    static QString isoText(QDate date);

    // Dates' isoText, each written once: a statement repeats few dates many
    // times.
    class IsoTexts
    {
    public:
        QString of(QDate date);

    private:
        QHash<qint64, QString> m_texts; // by Julian day
    };

    // The order taken when no date of the file settled it and the two orders
    // read some date differently; none when a date settled it or it did not
    // matter.
    std::optional<DateOrder> assumedOrder() const { return m_assumed; }

private:
    // How the file's dates run in file order, read each way.
    class Course
    {
    public:
        // A date whose first two numbers (first, second) may be either day
        // or month, in the windowed year.
        void add(int first, int second, int year);
        // Whether the two orders read some date differently.
        bool differs() const { return m_differs; }
        // Negative: the day-first reading is the likelier, positive: the
        // month-first one, zero: neither (the locale decides).
        int comparison() const;

    private:
        struct Run
        {
            qint64 last = 0;
            bool rises = true, falls = true;

            void add(qint64 day, bool isFirst);
            bool steady() const { return rises || falls; }
        };
        Run m_dayFirst;
        Run m_monthFirst;
        bool m_any = false;
        bool m_differs = false;
    };

    // Whether the text can be read only one way, which then settles the
    // order; a date that leaves it in doubt joins the course, read once.
    bool settleOrder(QStringView text, Course &course);
    void assumeOrder(const Course &course, bool desktopOrder);
    static DateOrder localeOrder();
    // none: the text is not written in numbers alone.
    std::optional<QDate> readNumbers(QStringView text) const;

    DateOrder m_order = DateOrder::DayFirst;
    std::optional<DateOrder> m_assumed;
    // A file repeats few dates many times; each is read once.
    QHash<QString, QDate> m_known;
    ParseDate_FixFixer::DateReader m_reader;
};
