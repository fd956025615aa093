#pragma once

#include "core/base/ParseDate_FixFixer.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The dates of one statement file, read in one order decided for the whole
// file. Dates of three numbers with the year last ("01/03/95", "22.12.2017")
// take the file's order of day and month: the first date that can be read only
// one way (a first number above 12: day first; a second above 12: month first)
// settles it, else the user's locale does. A date that the order makes no
// calendar date is refused, never read the other way round. A four-digit year
// first is year, month, day ("2017-04-25", also with a time after it:
// "2017-04-25T03:15:53"); anything else (month names, "20170425") reads as
// ParseDate_FixFixer reads it. Two-digit years take the program's window
// (00-80 are 2000-2080).
class ImportDates
{
public:
    // texts: the file's date texts in file order, any range of QString or
    // QStringView; only as many are looked at as it takes to settle the order.
    template<class Texts>
    explicit ImportDates(const Texts &texts)
        : ImportDates(texts, [](const auto &text) { return QStringView(text); })
    {
    }
    // The same for a range of items whose date text textOf gives.
    template<class Items, class TextOf> ImportDates(const Items &items, TextOf textOf)
    {
        for (const auto &item : items) {
            if (settleOrder(textOf(item)))
                return;
        }
        takeLocaleOrder();
    }

    // The date of the text; an invalid date when it names none.
    QDate read(const QString &text);

private:
    enum class Order { Unknown, DayFirst, MonthFirst };
    // Whether the text can be read only one way, which then settles the order.
    bool settleOrder(QStringView text);
    void takeLocaleOrder();
    // none: the text is not written in numbers alone.
    std::optional<QDate> readNumbers(QStringView text) const;

    Order m_order = Order::Unknown;
    // A file repeats few dates many times; each is read once.
    QHash<QString, QDate> m_known;
    ParseDate_FixFixer::DateReader m_reader;
};
