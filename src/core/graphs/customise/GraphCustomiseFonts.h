#pragma once

#include "core/graphs/customise/GraphCustomise.h"

struct StyleRun;

// The Font Styles page of the Customise Graph dialog: the style popup chooses
// one of the report's six text styles (StyleTemp) and shows it; the font,
// size, bold, italic, underline and colour controls edit the style shown. The
// font popup offers the system's fonts from the second on; the size is a
// combo box of fontSizeRows, or a field with arrows whose down arrow stops at
// 6.
class GraphCustomiseFonts
{
public:
    explicit GraphCustomiseFonts(GraphCustomise &dialog) : m_dialog(dialog) { }

    static QStringList sizeRows();
    static bool sizeFieldShown();

    // The page's controls as created: the style and size rows.
    void create();
    void load();
    // FontStyleType, Font or FontSize changed.
    void popupChanged(GraphCustomise::Popup which);
    void sizeChanged();
    // Bold, Italic or Underline changed.
    void checkChanged(GraphCustomise::Check which);
    void colourPicked(const QColor &colour);

    // The user chose a size row: it becomes the box's text.
    void sizeRowChosen(int row);
    // The user typed a size: the row of that text is the row chosen.
    void sizeTyped(const QString &text);
    // The size's down arrow; lower is the size less one, cut to a whole
    // number.
    void sizeArrowDown(int lower);
    void setInstalledFonts(const QStringList &fonts);

private:
    using Popup = GraphCustomise::Popup;

    // Row of FontStyle_TypePopupMenu to the report's style; outside the rows
    // the title style.
    StyleRun &StyleTemp(int index);
    StyleRun &shownStyle();
    void StyleRuntoDialog(const StyleRun &run);

    GraphCustomise &m_dialog;
};
