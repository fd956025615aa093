#pragma once

#include "core/graphs/customise/GraphCustomise.h"

// The Background & Legend page of the Customise Graph dialog: the graph's and
// the legend's background kind (no colour, one, a gradient of two), which
// sizes the report's colour list and enables the wells it uses; and the
// legend's show box, which enables the legend's controls, its place, and its
// border box, which enables the border colour.
class GraphCustomiseBackgroundLegend
{
public:
    explicit GraphCustomiseBackgroundLegend(GraphCustomise &dialog) : m_dialog(dialog) { }

    // The page's controls as created: the popups' rows, the background wells
    // off, the legend's bindings made while both boxes are clear.
    void create();
    void load();
    // BackgroundType, LegendLocation or LegendBackgroundType changed.
    void popupChanged(GraphCustomise::Popup which);
    // LegendShow or LegendShowBorder changed.
    void checkChanged(GraphCustomise::Check which);
    // A well of this page closed its picker on colour.
    void colourPicked(GraphCustomise::Well which, const QColor &colour);

private:
    using Popup = GraphCustomise::Popup;
    using Well = GraphCustomise::Well;

    void loadBackground(const QList<QColor> &colours, Well first, Well second, Popup kind);
    void backgroundKindChanged(Popup which);
    void legendShowBindings();
    void legendBorderBindings();

    GraphCustomise &m_dialog;
};
