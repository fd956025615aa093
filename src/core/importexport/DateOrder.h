#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Which of day and month comes first in a date of three numbers with the
// year last ("01/03/95").
enum class DateOrder { DayFirst, MonthFirst };

// Asks the user which order a file's dates are written in, showing one of
// its dates as written and read both ways; none: the user cancelled the
// import.
using DateOrderQuestion = std::function<std::optional<DateOrder>(
    const QString &written, const QDate &dayFirst, const QDate &monthFirst)>;
