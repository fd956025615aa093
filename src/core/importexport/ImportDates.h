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
// take the file's order of day and month, decided from the evidence in this
// order: the first date that can be read only one way (a first number above
// 12: day first; a second above 12: month first); dates written with dots
// (day first); the program's own export (the desktop's order: it lists each
// list in turn, so the course of its dates tells nothing); the reading under
// which the dates, in file order, rise or fall steadily against one under
// which they do not (a statement is a run of nearby dates, oldest or newest
// first); for dates within a few weeks read either way, the shorter span.
// Where none settles it the question is asked (once), or, without one, the
// user's locale decides. Dates no budget holds (BudgetDates) count for
// neither. A date that the order makes no calendar date is refused, never
// read the other way round. A four-digit year first is year, month, day
// ("2017-04-25", also with a time after it: "2017-04-25T03:15:53"); anything
// else (month names, "20170425") reads as ParseDate_FixFixer reads it.
// Two-digit years take the program's window (ParseDate_FixFixer::twoDigitYear).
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
    // ownExport: the file is the program's own export. askOrder: asked when
    // nothing the file shows settles the order; none: the locale's order.
    template<class Items, class TextOf>
    ImportDates(const Items &items, TextOf textOf, bool ownExport = false,
                const DateOrderQuestion &askOrder = {})
    {
        // One walk: the course of the dates before the first that settles
        // the order is not needed.
        Course course;
        for (const auto &item : items) {
            if (settleOrder(textOf(item), course))
                return;
        }
        assumeOrder(course, ownExport, askOrder);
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
    // The order the user's locale writes short dates in.
    static DateOrder localeOrder();
    // The question of the order was answered with Cancel: the file's dates
    // are not to be read.
    bool cancelled() const { return m_cancelled; }

    // The most days apart a statement's dates lie, read either way, for the
    // shorter reading to be taken.
    static constexpr qint64 kDenseDays = 42;

private:
    // How the file's dates run in file order, read each way.
    class Course
    {
    public:
        // A date whose first two numbers (first, second) may be either day
        // or month, in the windowed year; dotted: written with a dot after
        // its first number; text: as the file writes it.
        void add(int first, int second, int year, bool dotted, QStringView text);
        // Whether the two orders read some date differently.
        bool differs() const { return m_differs; }
        // The first such date as written, read day first and month first.
        struct Differing
        {
            QString text;
            QDate dayFirst;
            QDate monthFirst;
        };
        const Differing &firstDiffering() const { return m_firstDiffering; }
        // The order the course shows, none when it shows none.
        std::optional<DateOrder> likelier(bool ownExport) const;

    private:
        struct Run
        {
            qint64 last = 0; // Julian days
            qint64 earliest = 0;
            qint64 latest = 0;
            bool rises = true, falls = true;

            void add(qint64 day, bool isFirst);
            bool steady() const { return rises || falls; }
            qint64 span() const { return latest - earliest; }
        };
        Run m_dayFirst;
        Run m_monthFirst;
        bool m_any = false;
        bool m_allDotted = true;
        bool m_differs = false;
        Differing m_firstDiffering;
    };

    // Whether the text can be read only one way, which then settles the
    // order; a date that leaves it in doubt joins the course, read once.
    bool settleOrder(QStringView text, Course &course);
    void assumeOrder(const Course &course, bool ownExport, const DateOrderQuestion &askOrder);
    // none: the text is not written in numbers alone.
    std::optional<QDate> readNumbers(QStringView text) const;

    DateOrder m_order = DateOrder::DayFirst;
    std::optional<DateOrder> m_assumed;
    bool m_cancelled = false;
    // A file repeats few dates many times; each is read once.
    QHash<QString, QDate> m_known;
    ParseDate_FixFixer::DateReader m_reader;
};
