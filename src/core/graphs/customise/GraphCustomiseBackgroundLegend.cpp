/*
 * Runs the background and legend controls of the graph dialog and keeps the report's colour lists
 * in step with them. A background's kind is not stored by itself: it is the number of colours in
 * its list, so loading derives the popup row from the list, and a change of row resizes the list.
 * create has to run before load, because load selects among the rows create adds. Handlers read
 * the new value from the dialog, write it to the report and then enable or disable the controls
 * that depend on it.
 */
#include "core/graphs/customise/GraphCustomiseBackgroundLegend.h"

#include "core/texts/GraphCustomise_Locales.h"
#include "core/texts/KXGraphClass_Locales.h"

#include <algorithm>

namespace {

using Check = GraphCustomise::Check;

// StaticText1 of the legend's border box, location popup and border colour.
constexpr int kBorderLabel = 13;
constexpr int kLocationLabel = 14;
constexpr int kBorderColourLabel = 15;

// Growing appends black explicitly, because QList::resize would add default QColor values, which
// are invalid. One colour resized to 2 keeps the first and gains black; two resized to 1 lose the
// second.
void resizeColours(QList<QColor> &colours, qsizetype size)
{
    if (colours.size() > size)
        colours.resize(size);
    while (colours.size() < size)
        colours.append(QColor(0, 0, 0));
}

} // namespace

void GraphCustomiseBackgroundLegend::create()
{
    GraphCustomise &d = m_dialog;
    for (Well w :
         {Well::Background1, Well::Background2, Well::LegendBackground1, Well::LegendBackground2})
        d.wellRef(w).enabled = false;
    // The order must match BackgroundKind, since the row number is used as the kind and as the
    // list's length.
    const QStringList kinds = {GraphCustomise_Locales::kBackgroundType1(),
                               GraphCustomise_Locales::kBackgroundType2(),
                               GraphCustomise_Locales::kBackgroundType3()};
    for (const QString &kind : kinds) {
        d.popupRef(Popup::BackgroundType).AddRow(kind);
        d.popupRef(Popup::LegendBackgroundType).AddRow(kind);
    }
    // The row number itself is saved as the report's LegendLocation, so reordering these places
    // would change what existing reports show.
    for (const QString &place : {KXGraphClass_Locales::kGraphLegendLocRHSCenter(),
                                 KXGraphClass_Locales::kGraphLegendLocRHSTop(),
                                 KXGraphClass_Locales::kGraphLegendLocRHSBott(),
                                 KXGraphClass_Locales::kGraphLegendLocBottomCent(),
                                 KXGraphClass_Locales::kGraphLegendLocBottomLeft(),
                                 KXGraphClass_Locales::kGraphLegendLocBottomRight(),
                                 KXGraphClass_Locales::kGraphLegendLocTopCenter(),
                                 KXGraphClass_Locales::kGraphLegendLocTopLeft(),
                                 KXGraphClass_Locales::kGraphLegendLocTopRight()})
        d.popupRef(Popup::LegendLocation).AddRow(place);
    // Both boxes start unticked, and setCheckValue runs no handler for a value that stays the
    // same. Without these calls, loading a report with no legend would leave the border box
    // enabled.
    legendShowBindings();
    legendBorderBindings();
}

void GraphCustomiseBackgroundLegend::load()
{
    GraphCustomise &d = m_dialog;
    const GraphReports &report = d.m_report;
    loadBackground(report.BackgroundColor, Well::Background1, Well::Background2,
                   Popup::BackgroundType);
    d.setCheckValue(Check::LegendShow, report.LegendShow);
    d.selectRow(Popup::LegendLocation, report.LegendLocation);
    d.setCheckValue(Check::LegendShowBorder, report.LegendBorderShow);
    // Set directly, with no handler, as the report already holds this colour.
    d.wellRef(Well::LegendBorder).colour = report.LegendBorderColor;
    loadBackground(report.LegendBackgroundColor, Well::LegendBackground1, Well::LegendBackground2,
                   Popup::LegendBackgroundType);
}

void GraphCustomiseBackgroundLegend::loadBackground(const QList<QColor> &colours, Well first,
                                                    Well second, Popup kind)
{
    // The wells first: the kind's handler then sizes the list and enables
    // the wells it uses, which already show the report's colours.
    if (!colours.isEmpty())
        m_dialog.wellRef(first).colour = colours.at(0);
    if (colours.size() >= 2)
        m_dialog.wellRef(second).colour = colours.at(1);
    // The length gives the row: an empty list is row 0, one colour row 1, and two or more row 2.
    // The list is the report's own, and the handler this starts may resize it, so it should not be
    // read after this call as if unchanged.
    m_dialog.selectRow(kind, int(std::min<qsizetype>(colours.size(), GraphCustomise::Gradient)));
}

void GraphCustomiseBackgroundLegend::popupChanged(Popup which)
{
    switch (which) {
    case Popup::BackgroundType:
    case Popup::LegendBackgroundType:
        backgroundKindChanged(which);
        break;
    case Popup::LegendLocation:
        // Holds -1 when selectRow was given a row outside the popup.
        m_dialog.m_report.LegendLocation = m_dialog.popup(which).rows.chosen;
        break;
    default:
        break;
    }
}

void GraphCustomiseBackgroundLegend::checkChanged(Check which)
{
    GraphReports &report = m_dialog.m_report;
    // setCheckValue has already stored the new tick, so the bindings called below can read it from
    // the dialog too.
    const bool ticked = m_dialog.check(which).ticked;
    switch (which) {
    case Check::LegendShow:
        report.LegendShow = ticked;
        legendShowBindings();
        break;
    case Check::LegendShowBorder:
        report.LegendBorderShow = ticked;
        legendBorderBindings();
        break;
    default:
        break;
    }
}

void GraphCustomiseBackgroundLegend::colourPicked(Well which, const QColor &colour)
{
    GraphReports &report = m_dialog.m_report;
    // The lists' wells write only elements the kind gave the list.
    const auto setElement = [&colour](QList<QColor> &colours, qsizetype element) {
        // A colour picked for an element the list lacks is not written: with one background
        // colour, the second well leaves the report as it is.
        if (element < colours.size())
            colours[element] = colour;
    };
    switch (which) {
    case Well::Background1:
        setElement(report.BackgroundColor, 0);
        break;
    case Well::Background2:
        setElement(report.BackgroundColor, 1);
        break;
    case Well::LegendBackground1:
        setElement(report.LegendBackgroundColor, 0);
        break;
    case Well::LegendBackground2:
        setElement(report.LegendBackgroundColor, 1);
        break;
    case Well::LegendBorder:
        report.LegendBorderColor = colour;
        break;
    default:
        break;
    }
}

void GraphCustomiseBackgroundLegend::backgroundKindChanged(Popup which)
{
    GraphCustomise &d = m_dialog;
    const bool legend = which == Popup::LegendBackgroundType;
    QList<QColor> &colours = legend ? d.m_report.LegendBackgroundColor : d.m_report.BackgroundColor;
    GraphCustomise::WellState &first =
        d.wellRef(legend ? Well::LegendBackground1 : Well::Background1);
    GraphCustomise::WellState &second =
        d.wellRef(legend ? Well::LegendBackground2 : Well::Background2);
    // A popup with no row chosen gives -1, which is treated as NoColor and empties the list. Row 1
    // on a list of two colours enables the first well, disables the second and cuts the list to
    // one.
    const int kind = std::clamp(d.popup(which).rows.chosen, int(GraphCustomise::NoColor),
                                int(GraphCustomise::Gradient));
    first.enabled = kind >= GraphCustomise::SingleColor;
    second.enabled = kind == GraphCustomise::Gradient;
    resizeColours(colours, kind);
}

// Reads the tick and the legend's colour list, so the list must have its final length before this
// runs. With the legend shown and one colour in the list, the first background well is enabled and
// the second is not.
void GraphCustomiseBackgroundLegend::legendShowBindings()
{
    GraphCustomise &d = m_dialog;
    const bool on = d.check(Check::LegendShow).ticked;
    d.popupRef(Popup::LegendLocation).enabled = on;
    d.m_labelsEnabled[kLocationLabel] = on;
    d.checkRef(Check::LegendShowBorder).enabled = on;
    d.m_labelsEnabled[kBorderLabel] = on;
    d.wellRef(Well::LegendBorder).enabled = on;
    d.m_labelsEnabled[kBorderColourLabel] = on;
    d.popupRef(Popup::LegendBackgroundType).enabled = on;
    // The legend background wells only where their element exists.
    d.wellRef(Well::LegendBackground1).enabled = on && !d.m_report.LegendBackgroundColor.isEmpty();
    d.wellRef(Well::LegendBackground2).enabled = on && d.m_report.LegendBackgroundColor.size() >= 2;
}

// Sets the border label and border well, which legendShowBindings sets as well, so whichever of
// the two ran last decides their state.
void GraphCustomiseBackgroundLegend::legendBorderBindings()
{
    GraphCustomise &d = m_dialog;
    const bool on = d.check(Check::LegendShowBorder).ticked;
    d.m_labelsEnabled[kBorderLabel] = on;
    d.wellRef(Well::LegendBorder).enabled = on;
}
