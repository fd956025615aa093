/*
 * Turns a grid's position and selection into text and back, fitting what it reads to the grid's
 * present size.
 */
#include "core/controls/GridViewState.h"

#include "core/document/NumberText.h"

#include <algorithm>

QString GridViewState::toText(QStringView separator) const
{
    QString text;
    for (const int number : QList<int> {firstRow, firstColumn} + rows) {
        text += QString::number(number);
        text += separator;
    }
    return text;
}

GridViewState::Reading GridViewState::fromText(const QString &text, QStringView separator, int rows,
                                               int columns)
{
    Reading reading;
    if (text.isEmpty()) {
        reading.positions = 2;
        return reading;
    }
    QList<QStringView> pieces = QStringView(text).split(separator);
    // toText ends with a separator, so the last piece of its text is empty; "15" alone leaves no
    // pieces and positions 0.
    pieces.removeLast();
    GridViewState &state = reading.state;
    reading.positions = int(std::min<qsizetype>(pieces.size(), 2));
    // The inner max keeps the clamp's bounds in order when the grid has no rows.
    if (reading.positions > 0)
        state.firstRow = std::clamp(NumberText::toWhole(pieces.at(0)), 1, std::max(1, rows));
    if (reading.positions > 1)
        state.firstColumn = std::clamp(NumberText::toWhole(pieces.at(1)), 1, std::max(1, columns));
    for (qsizetype i = 2; i < pieces.size(); ++i) {
        const int row = NumberText::toWhole(pieces.at(i));
        if (row >= 1 && row <= rows)
            state.rows.append(row);
    }
    // unique drops only neighbouring duplicates, so sorting comes first: 20, 17, 17 becomes 17,
    // 20.
    std::sort(state.rows.begin(), state.rows.end());
    state.rows.erase(std::unique(state.rows.begin(), state.rows.end()), state.rows.end());
    return reading;
}
