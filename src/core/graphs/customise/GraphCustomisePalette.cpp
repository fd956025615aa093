/*
 * Labels the palette's rows, counting from one, and replaces single colours in the report's
 * palette by zero-based index, never changing its length.
 */
#include "core/graphs/customise/GraphCustomisePalette.h"

#include "core/texts/App_Locales.h"

QString GraphCustomisePalette::rowLabel(int index)
{
    return App_Locales::kLabelDataSeries() + u' ' + QString::number(index + 1);
}

void GraphCustomisePalette::setColour(int index, const QColor &colour)
{
    QList<QColor> &palette = m_dialog.m_report.DefaultGraphColors;
    if (index < 0 || index >= palette.size() || !colour.isValid())
        return;
    palette[index] = colour;
}
