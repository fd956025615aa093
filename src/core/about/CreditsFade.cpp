#include "core/about/CreditsFade.h"

#include <QtMath>

QList<double> CreditsFade::rowValues(int height, int fadeHeight)
{
    QList<double> values(qMax(height, 0), 0.0);
    if (fadeHeight < 1)
        return values;
    // Drawn top row then bottom row for each step inwards, so where the fades
    // overlap the later (inner) step is the one that stays.
    for (int i = 0; i <= fadeHeight; ++i) {
        const double value = 1.0 - double(i) / double(fadeHeight);
        if (i < height)
            values[i] = value;
        const int bottom = height - 1 - i;
        if (bottom >= 0 && bottom < height)
            values[bottom] = value;
    }
    return values;
}

QImage CreditsFade::Mask(int width, int height, int fadeHeight)
{
    QImage mask(qMax(width, 0), qMax(height, 0), QImage::Format_Alpha8);
    const QList<double> values = rowValues(height, fadeHeight);
    for (int row = 0; row < mask.height(); ++row) {
        const int alpha = 255 - qRound(values[row] * 255.0);
        std::fill_n(mask.scanLine(row), mask.bytesPerLine(), uchar(alpha));
    }
    return mask;
}
