#pragma once

#include "core/graphs/customise/GraphCustomise.h"

// The Default Colors page of the Customise Graph dialog: the report's palette,
// one grid row per colour, "Data Series n" beside it; a colour confirmed for a
// row replaces that palette colour.
class GraphCustomisePalette
{
public:
    explicit GraphCustomisePalette(GraphCustomise &dialog) : m_dialog(dialog) { }

    // "Data Series index+1", also the series popup's rows.
    static QString rowLabel(int index);
    // Outside the palette, or an invalid colour: nothing.
    void setColour(int index, const QColor &colour);

private:
    GraphCustomise &m_dialog;
};
