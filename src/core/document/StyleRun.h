#pragma once

#include <QColor>
#include <QString>

// A text together with its look, as every chart text and every report style
// carries it. An empty Font means the system font; a Size of 0 the font's own
// size.
struct StyleRun
{
    QString Text;
    QString Font;
    int Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor TextColor = QColor(0, 0, 0);

    bool operator==(const StyleRun &) const = default;
};
