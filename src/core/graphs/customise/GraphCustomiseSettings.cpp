/*
 * Copies the page's values from the report into the controls in load, and from a changed control
 * back into the report in the handlers. The titles belong to the same styles whose fonts the Font
 * Styles page edits, so just their Text is written here. Both gridline boxes share one colour, and
 * gridlinesChanged derives the state of its well and label from the two boxes together.
 */
#include "core/graphs/customise/GraphCustomiseSettings.h"

#include "core/document/NumberText.h"

namespace {

using Field = GraphCustomise::Field;
using Check = GraphCustomise::Check;
using Well = GraphCustomise::Well;

// StaticText1 of the gridline colour well.
constexpr int kGridlineColourLabel = 22;

} // namespace

void GraphCustomiseSettings::create()
{
    m_dialog.m_labelsEnabled[kGridlineColourLabel] = false;
    m_dialog.wellRef(Well::Gridline).enabled = false;
}

void GraphCustomiseSettings::load()
{
    GraphCustomise &d = m_dialog;
    const GraphReports &report = d.m_report;
    d.setFieldText(Field::MainTitle, report.GraphTitleStyle.Text);
    d.setFieldText(Field::XaxisTitle, report.XaxisTitle.Text);
    d.setFieldText(Field::YaxisTitle, report.YaxisTitle.Text);
    d.setFieldText(Field::XRotation, QString::number(report.X_Rotation));
    d.setFieldText(Field::YRotation, QString::number(report.Y_Rotation));
    d.setCheckValue(Check::DataCaptions, report.DataCaptions_Show);
    d.setCheckValue(Check::GridlineX, report.GridLines_X);
    d.setCheckValue(Check::GridlineY, report.Gridlines_Y);
    // The colour is set even while the well is disabled, so it is there as soon as a gridline box
    // is ticked.
    d.wellRef(Well::Gridline).colour = report.Gridlines_Color;
}

void GraphCustomiseSettings::fieldChanged(Field which)
{
    GraphReports &report = m_dialog.m_report;
    const QString value = m_dialog.text(which);
    switch (which) {
    case Field::MainTitle:
        report.GraphTitleStyle.Text = value;
        break;
    case Field::XaxisTitle:
        report.XaxisTitle.Text = value;
        break;
    case Field::YaxisTitle:
        report.YaxisTitle.Text = value;
        break;
    case Field::XRotation:
        // The field holds text; the report keeps the whole number made from it.
        report.X_Rotation = NumberText::toWhole(value);
        break;
    case Field::YRotation:
        report.Y_Rotation = NumberText::toWhole(value);
        break;
    default:
        break;
    }
}

void GraphCustomiseSettings::checkChanged(Check which)
{
    GraphReports &report = m_dialog.m_report;
    const bool ticked = m_dialog.check(which).ticked;
    switch (which) {
    case Check::DataCaptions:
        report.DataCaptions_Show = ticked;
        break;
    case Check::GridlineX:
        report.GridLines_X = ticked;
        gridlinesChanged();
        break;
    case Check::GridlineY:
        report.Gridlines_Y = ticked;
        gridlinesChanged();
        break;
    default:
        break;
    }
}

void GraphCustomiseSettings::gridlineColourPicked(const QColor &colour)
{
    m_dialog.m_report.Gridlines_Color = colour;
}

void GraphCustomiseSettings::rotationArrowDown(Field which, int lower)
{
    // From 1, lower is 0 and "0" is shown; from 0, lower is -1 and the field wraps to "359".
    m_dialog.setText(which, lower >= 0 ? QString::number(lower) : QStringLiteral("359"));
}

void GraphCustomiseSettings::gridlinesChanged()
{
    GraphCustomise &d = m_dialog;
    // Both boxes are read each time, so clearing one keeps the colour enabled while the other is
    // still ticked.
    const bool any = d.check(Check::GridlineX).ticked || d.check(Check::GridlineY).ticked;
    d.wellRef(Well::Gridline).enabled = any;
    d.m_labelsEnabled[kGridlineColourLabel] = any;
}
