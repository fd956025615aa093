#pragma once

class QComboBox;

// Controls that show texts a user or a document gave (names of groups,
// categories, payments, items): sized by their window, never by the longest
// text, so one long name is cut on screen as the style elides it and never
// widens a dialog past the screen.
namespace ScreenFit {

// A popup at least leastWidth pixels wide, as wide as its window lets it be.
void sizedByWindow(QComboBox *box, int leastWidth);

} // namespace ScreenFit
