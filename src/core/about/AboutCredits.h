#pragma once

#include <QString>

// The texts of this build that the About box shows besides the localised
// ones: the credits in their mark-up, the copyright line and the contact line.
namespace AboutCredits {

// Fifteen lines joined by carriage returns, one centred block: the product
// name in bold, a tagline, who made the program, an empty line, the bold
// heading "Thanks to:" and ten lines of thanks.
QString credits();
QString copyrightLine();
// The support mailbox of the build (FUNDLARK_REPORT_ADDRESS); empty when the
// build names none.
QString contactLine();

} // namespace AboutCredits
