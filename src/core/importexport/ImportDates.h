#pragma once

#include "core/base/DateTextReader.h"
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
// first); for at least kDenseDates dates within a few weeks read either way,
// the shorter span. Where none settles it the question is asked (once), or,
// without one, the user's locale decides. Only a date that some reading makes
// a date a budget holds (BudgetDates) is evidence: "45/01/2024", "31/02/2024"
// and "30/12/1899" count for neither and are refused. A date that the order
// makes no calendar date is refused, never read the other way round. A
// four-digit year first is year, month, day ("2017-04-25", also with a time
// after it: "2017-04-25T03:15:53"); anything else (month names, "20170425")
// reads as DateTextReader reads it. A time after a blank ("3/5/2024
// 14:23", "03/05/2024 2:23:00 PM") is passed over in every form. Two-digit
// years take the program's window (DateTextReader::twoDigitYear).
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
    // The assumed order is the user's answer to the question.
    bool answered() const { return m_answered; }
    // The order the user's locale writes short dates in.
    static DateOrder localeOrder();
    // The question of the order was answered with Cancel: the file's dates
    // are not to be read.
    bool cancelled() const { return m_cancelled; }

    // The most days apart a statement's dates lie, read either way, for the
    // shorter reading to be taken.
    static constexpr qint64 kDenseDays = 42;
    // The fewest dates (repeats counted) that show a dense course: two lines
    // a month apart are as likely a monthly statement as two days' spending;
    // a third line on one of those days is a statement of days.
    static constexpr qsizetype kDenseDates = 3;

    // The text without a time of day after a blank ("3/5/2024 14:23",
    // "03/05/2024 14:23:00", "5 Mar 2024 2:23 PM"); the text itself when it
    // ends in none.
    static QStringView withoutTime(QStringView text);

private:
    // What a date of three numbers with the year last tells of the order:
    // its readings day first and month first, each invalid where it names no
    // date a budget holds; dotted: written with a dot after its first number.
    struct Evidence
    {
        QDate dayFirst;
        QDate monthFirst;
        bool dotted = false;
    };
    // none: the text is no such date, or no date either way. The one place
    // that decides what counts as evidence.
    static std::optional<Evidence> evidenceOf(QStringView text);

    // How the file's dates run in file order, read each way.
    class Course
    {
    public:
        // A date that both orders read; text: as the file writes it.
        void add(const Evidence &date, QStringView text);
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
        qsizetype m_count = 0;
        bool m_allDotted = true;
        bool m_differs = false;
        Differing m_firstDiffering;
    };

    // Whether the text can be read only one way, which then settles the
    // order; a date that both orders read joins the course.
    bool settleOrder(QStringView text, Course &course);
    void assumeOrder(const Course &course, bool ownExport, const DateOrderQuestion &askOrder);
    // none: the text is not written in numbers alone.
    std::optional<QDate> readNumbers(QStringView text) const;

    DateOrder m_order = DateOrder::DayFirst;
    std::optional<DateOrder> m_assumed;
    bool m_answered = false;
    bool m_cancelled = false;
    // A file repeats few dates many times; each is read once.
    QHash<QString, QDate> m_known;
    DateTextReader::DateReader m_reader;
};
