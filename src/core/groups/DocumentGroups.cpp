// The yearly summary's years as the names' store counts them.
#include "core/base/FinancialYears.h"
#include "core/document/Document.h"

#include <algorithm>

int Document::summaryYears() const
{
    return std::max<int>(1, int(FinancialYears::labels(FinYearList).size()));
}
