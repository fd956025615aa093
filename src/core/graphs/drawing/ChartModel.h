#pragma once

#include "core/document/StyleRun.h"
#include "core/graphs/drawing/AxisLabelSet.h"
#include "core/graphs/drawing/ChartSeries.h"

#include <memory>
#include <vector>

// What a chart holds between paintings: the series, the look its owner sets,
// and the working values each layout recomputes (margins, range, scales,
// legend size). The margins are measured inward from the surface's edges; the
// plot area is Width_Start <= x <= width - Width_End, Height_Start <= y <=
// height - Height_End, its bottom edge the X axis. A layout reads some working
// values the previous layout left (all 0 before the first), so a chart
// settles from its second layout on.
struct ChartModel
{
    // The nine legend places; any other value counts as RightCentre.
    enum LegendPlace {
        RightCentre,
        RightTop,
        RightBottom,
        BottomCentre,
        BottomLeft,
        BottomRight,
        TopCentre,
        TopLeft,
        TopRight
    };

    int Height_Start = 0;
    int Height_End = 0;
    int Width_Start = 0;
    int Width_End = 0;
    std::vector<std::unique_ptr<ChartSeries>> DataSeriesList;
    double Yscale = 0.0;
    double Xscale = 0.0;
    double Xtotal = 0.0;
    int Ytotal = 0;
    StyleRun Title_Xaxis;
    StyleRun Title_Yaxis;
    // After scaling: the extent of the value axis (top minus Ymin).
    double Ymax = 0.0;
    double Ymin = 0.0;
    AxisLabelSet Xlabels;
    AxisLabelSet Ylabels;
    StyleRun Title_Main;
    double Ylabel_AxisSpace = 0.0;
    int YscaleTicks = 0;
    bool Gridlines_Y = false;
    bool YAutoScale = false;
    bool XstartsAtY = false;
    bool XendsAtXmax = false;
    bool GridLines_X = false;
    int BarBorderWidth = 0;
    bool Ymin_MaxZero = false;
    int Legend_Width = 0;
    int Legend_Height = 0;
    StyleRun Legend_Style;
    bool Legend_Show = false;
    int Legend_Location = RightCentre;
    QColor Gridlines_Color = QColor(0, 0, 0);
    // Background_Type 1: plain Background_Color1; 2: gradient with
    // Background_Color2 on top; else no background.
    QColor Background_Color1 = QColor(0, 0, 0);
    QColor Background_Color2 = QColor(0, 0, 0);
    int Background_Type = 0;
    QColor Legend_BackColor1 = QColor(0, 0, 0);
    QColor Legend_BackColor2 = QColor(0, 0, 0);
    // 1 plain Legend_BackColor1, 2 gradient with Legend_BackColor2 on top,
    // else no background.
    int Legend_BackgroundType = 0;
    QColor Legend_BorderColor = QColor(0, 0, 0);
    bool Legend_BorderShow = false;
    int Legend_ItemsInTotalWidth = 0;
    int Legend_ItemWidth = 0;
    bool DataCaptions_Show = false;
    StyleRun DataCaptions_Style;
    int Legend_ColorWidth = 14;
    int BarSpacing = 0;

    // Legend_Location held to the nine places.
    LegendPlace legendPlace() const;
};
