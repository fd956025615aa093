#pragma once

#include "core/graphs/customise/GraphCustomise.h"

// The Graph Settings page of the Customise Graph dialog: the main and axis
// titles, the two label rotations with their arrows (down from 0 wraps to
// 359), the data caption box and the gridlines, whose colour well and label
// are enabled while either gridline box is ticked.
class GraphCustomiseSettings
{
public:
    explicit GraphCustomiseSettings(GraphCustomise &dialog) : m_dialog(dialog) { }

    // The page's controls as created: the gridline colour and its label off.
    void create();
    void load();
    // A field of this page changed: a title or a rotation.
    void fieldChanged(GraphCustomise::Field which);
    // A box of this page changed: DataCaptions, GridlineX or GridlineY.
    void checkChanged(GraphCustomise::Check which);
    void gridlineColourPicked(const QColor &colour);
    // The rotation's down arrow; lower is the field's number less one, cut
    // to a whole number.
    void rotationArrowDown(GraphCustomise::Field which, int lower);

private:
    void gridlinesChanged();

    GraphCustomise &m_dialog;
};
