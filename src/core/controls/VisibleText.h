#pragma once

#include <QString>

// The start of a text that a box can show, so that measuring, cutting or
// wrapping a text costs what the box shows, however long the text is. A
// character that is drawn is at least a pixel wide, so a line of w pixels
// shows at most w characters, and a line break or the space a line wraps at
// takes one more; a box shows at most its lines of them. A text of ordinary
// words is measured, cut and wrapped within the box as its start is.
namespace VisibleText {

// The most characters a box of width pixels and that many lines shows, with
// one to spare, so a text longer than that still reads as cut.
qsizetype limit(int width, int lines = 1);
// The text's first limit(width, lines) characters (a surrogate pair is kept
// whole), or the text itself when it is not longer.
QString start(const QString &text, int width, int lines = 1);

// A text as one line shows it: each line break (CR LF, CR, LF or a Unicode
// line or paragraph separator) read as a space.
QString oneLine(QString text);

// No screen is wider or taller than this: a cell fitted to a text grows no
// larger.
constexpr int kLargestCell = 16384;

} // namespace VisibleText
