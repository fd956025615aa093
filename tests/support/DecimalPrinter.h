#pragma once

#include "core/base/DecimalNumber.h"

#include <ostream>

// A failing comparison of exact numbers shows their digits.
inline void PrintTo(const DecimalNumber &number, std::ostream *out)
{
    *out << number.toString().toStdString();
}
