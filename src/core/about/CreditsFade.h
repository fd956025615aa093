#pragma once

#include <QImage>
#include <QList>

// The fade at the top and bottom edges of the scrolling credits. A row's value
// is how much of the credits it hides: 1 hides them, 0 shows them fully. Rows 0
// and height − 1 hide fully; the value falls by 1 / fadeHeight per row inwards,
// so each fade spans fadeHeight + 1 rows. When the two fades meet on a short
// canvas, the inner value of the later row wins. A fadeHeight below 1 means no
// fade at all.
class CreditsFade
{
public:
    static QList<double> rowValues(int height, int fadeHeight);

    // How much of the credits each row lets through, as 8-bit alpha
    // (255 − value × 255), one alpha per row across the width.
    static QImage Mask(int width, int height, int fadeHeight);
};
