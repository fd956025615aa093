#pragma once

#include "core/register/ColumnTexts.h"
#include "ui/controls/WidestTexts.h"

#include <QFont>
#include <QList>

class QHeaderView;

// How wide a grid column must be to show its texts whole in the window's
// fonts and style: every header as the header view sizes a section (with room
// for a sort mark when it shows one), and the widest cell text with the
// room the grid's cells leave around a text.
namespace ColumnFit {

// header gives the style and whether sort marks show; each header text is
// measured in every one of headerFonts, the cells in cellFont (texts.boldCells
// in its bold), each set of cells once however many columns ask for it through
// cells.
int need(const ColumnTexts &texts, const QHeaderView &header, const QList<QFont> &headerFonts,
         const QFont &cellFont, WidestTexts &cells);

// The room the grid's cells leave around a text, both sides together.
constexpr int kCellPadding = 8;

} // namespace ColumnFit
