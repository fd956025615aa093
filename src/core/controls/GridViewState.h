#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Where a grid was left: the first row and first column on screen (from 1)
// and the selected rows in ascending order. Its text form, the view state
// string, is each number followed by the separator: "15;1;17;18;20;", or
// "1;1;" with nothing selected; the empty text means nothing is remembered.
// Stored texts come from document files, so reading one never trusts it:
// rows outside the grid are passed over and the position is held within it.
struct GridViewState
{
    int firstRow = 1;
    int firstColumn = 1;
    QList<int> rows;

    QString toText(QStringView separator) const;

    // What a text tells for a grid of rows × columns. The piece after the
    // last separator is dropped, whatever it holds; a piece that does not
    // begin with a number reads as 0. Rows below 1 or beyond the grid are
    // passed over; the position is held within 1 and the grid's extent.
    // complete is false when the text is not empty and holds fewer than the
    // two position numbers (the missing ones keep their 1).
    struct Reading;
    static Reading fromText(const QString &text, QStringView separator, int rows, int columns);

    friend bool operator==(const GridViewState &, const GridViewState &) = default;
};

struct GridViewState::Reading
{
    GridViewState state;
    // How many position numbers the text held (0, 1 or 2).
    int positions = 0;
    bool complete() const { return positions == 2; }
};
