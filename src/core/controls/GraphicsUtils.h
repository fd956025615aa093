#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

// Small drawing operations shared by the register, the charts, grid printing
// and the self-drawn button. Positions and sizes are whole units of the
// painter's coordinates, y growing downwards; text is placed by its baseline.
// They draw in the painter's pen colour and font, keep no state and report
// nothing.
namespace GraphicsUtils {

// Dashes of dash units with gaps as long, pen-width thick, in the pen's
// colour, along a vertical (x1 == x2, tested first) or horizontal line, from
// the first point towards larger coordinates up to and including the second;
// the last dash is drawn whole, so it can reach past the end. A slanted line,
// a line given backwards, or a dash below 1 draws nothing.
void DrawDashedLine(QPainter &g, int x1, int y1, int x2, int y2, int dash);

// A vertical gradient over |w| × |h|: c2 on the top row, moving in equal
// steps towards c1 (the bottom row is one step short of c1), each channel's
// fraction dropped. A negative h fills the rows above y; a negative w still
// starts at x. Zero width or height draws nothing.
void FillRectGradient(QPainter &g, int x, int y, int w, int h, const QColor &c1, const QColor &c2);

// A label: text in textColour on a rounded rectangle (corners 7 across) of
// backColour, transparent outside it; 5 pixels wider than the text and as
// high as the text wrapped at wrapWidth (0: not wrapped). size is in pixels.
QImage DrawStringInRoundedRect(const QString &text, int wrapWidth, const QColor &backColour,
                               const QColor &textColour, const QString &font, int size, bool bold);

// The size to use for a grid font size on this platform: the size itself.
// Every place that applies a grid style's font size passes it through here.
int GetPlatformFontSize(int size);

// Text fitted into the box (x, first baseline y, width w, height h) in the
// painter's font and pen. Modes: 0 left-aligned, 1 centred, -1 right-aligned,
// each wrapped at spaces (a word wider than the box is cut) and shortened
// beforehand to about as many lines as the box holds; 10 one line, shortened
// with "..." when it is too wide; any other mode starts its lines at x = 0.
// Paragraphs are separated by CR, LF or CRLF; an empty paragraph takes no
// line. Lines are not clipped to the box.
void DrawString(QPainter &g, const QString &text, int x, int y, int w, int h, int mode);

} // namespace GraphicsUtils
