#pragma once

// Which of day and month comes first in a date of three numbers with the
// year last ("01/03/95").
enum class DateOrder { DayFirst, MonthFirst };
