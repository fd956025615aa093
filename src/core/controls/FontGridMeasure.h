#pragma once

#include "core/controls/GridTextMeasure.h"

// Grid text measurement with the platform's fonts. Needs the application
// object (fonts).
class FontGridMeasure : public GridTextMeasure
{
public:
    int textWidth(const QFont &font, const QString &text) const override;
    int wrappedHeight(const QFont &font, const QString &text, int wrapWidth) const override;
};
