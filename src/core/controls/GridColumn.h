#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

// A grid column: its header, the look its cells take unless they have their
// own, its width, and how it sorts and fits.
//
// Sort kinds: 0 text (any unknown kind too), 1 number, 2 money (the cell text
// read as an amount of the grid's currency), 3 by the column sortByOther
// names, 4 date, 5 the row tag.
struct GridColumn
{
    QString header;
    int headerAlignment = 10;
    int headerLeftIndent = 0;
    int headerRightIndent = 0;
    std::optional<QFont> headerFont;

    int alignment = 10;
    std::optional<QFont> font;
    std::optional<QColor> textColor;

    int width = 80;
    int minWidth = 10;
    // Shown at least as wide as the room the other columns leave in the
    // view; width stays what was stored or dragged.
    bool fillsRoom = false;

    int sortType = 0;
    QString sortPrefixToRemove; // currency symbol of a money column
    int sortByOtherColumn = 0;
    bool rowResized = false; // rows are fitted to this column's text
};
