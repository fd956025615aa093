#pragma once

#include <optional>

struct DocumentProperties;
struct YearPopups;

// What the register's year and month popups choose between them: the month
// shown, the slot of its view state, and the step into a neighbouring
// financial year that the month popup's first and last rows offer (the last
// month of the year before, the first month of the year after).
namespace RegisterMonthPopup {

// The calendar month (1-12) of the month row chosen; nullopt when none is
// chosen or the chosen row is a neighbour year's.
std::optional<int> chosenMonth(const DocumentProperties &doc, const YearPopups &popups);

// The register month slot: 12 × the chosen financial year (from 0) + the
// calendar month shown; nullopt when no year or no plain month is chosen.
std::optional<int> monthSlot(const DocumentProperties &doc, const YearPopups &popups);

// When the month popup's chosen row is the previous year's last month (its
// first row) or the next year's first month (its last row), chooses that
// year in the year popup and rebuilds the month popup for it with that month
// chosen; true then. Any other choice, none included, changes nothing.
bool stepIntoNeighbourYear(const DocumentProperties &doc, YearPopups &popups);

} // namespace RegisterMonthPopup
