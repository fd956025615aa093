#pragma once

#include "core/controls/GridRow.h"
#include "core/controls/RegisterLook.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/ListKind.h"
#include "core/register/SourceMarks.h"

#include <QDate>
#include <QHash>
#include <QLocale>

#include <optional>

class EntryView;

// Writes register rows: one entry as the cells of its list's layout.
//
//   column  expenses      income      bank accounts
//   1       date          date        date
//   2       group         group       group
//   3       category      category    category
//   4       item, with its source mark
//   5       amount        amount      amount
//   6       tax           payment
//   7       payment       status
//   8       status        custom 1
//   9       custom 1      custom 2
//   10      custom 2
//
// Amounts and taxes show as money, or empty when they are zero; the date in
// the preferred form, or empty on a row of the same date as the row above
// unless every row shows its date. Every cell of the row is written, so a
// reused row keeps nothing of what it showed before.
class RegisterRowWriter
{
public:
    RegisterRowWriter(const RegisterLook &look, const CurrencyFormatter &currency);

    // What a column of a list's rows holds: the one table the writer writes
    // by and the sort reads the money columns from.
    enum class Cell { Date, Group, Category, Item, Amount, Tax, Payment, Status, Custom1, Custom2 };
    // column counts from 1; nullopt past the list's last column.
    static std::optional<Cell> cellOf(ListKind list, int column);

    // previousDate: the date of the row above (invalid for the first row);
    // tag: the entry's index in its list; columns: how many the grid shows.
    GridRow AddDataToTable_Populate(const EntryView &entry, const QDate &previousDate, qint64 tag,
                                    ListKind list, int columns);

    // A date in a preferred form: 0 abbreviated, 1 long, 2 short, 3 the long
    // form's day-of-week part then the short form; empty for any other.
    static QString dateText(const QDate &date, int dateType, const QLocale &locale);

private:
    // The texts of a date and of an amount, each written once for the
    // writer's look and locale: formatting through the locale costs more
    // than the rest of a row.
    const QString &date(const QDate &date);
    const QString &money(qint64 amount);

    RegisterLook m_look;
    const CurrencyFormatter &m_currency;
    SourceMarks m_marks;
    QHash<qint64, QString> m_dates; // by Julian day
    QHash<qint64, QString> m_amounts; // by value
};
