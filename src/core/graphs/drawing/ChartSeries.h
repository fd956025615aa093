#pragma once

#include "core/graphs/drawing/ChartShapes.h"
#include "core/graphs/drawing/GraphValues.h"

#include <QList>
#include <QPointF>
#include <QStringList>

// The base of the chart's five series kinds: one series' values and names,
// their extremes, and a copy of the chart's geometry that the chart hands in
// through SetupAxis before the series is laid out. A series never reads the
// chart. Value v lies at y = (surface height - Height_End) - (v + ZeroOffset)
// * Yscale; category slots advance by Xscale from x = Width_Start.
class ChartSeries
{
public:
    virtual ~ChartSeries();

    SeriesValues Data = std::make_shared<QList<double>>();
    int Width_Start = 0;
    int Width_End = 0;
    int Height_Start = 0;
    int Height_End = 0;
    double Yscale = 0.0;
    double Xscale = 0.0;
    double DataMax = 0.0;
    double DataMin = 0.0;
    // The index of the last value: the number of values minus 1.
    int DataNumPoints = 0;
    int ZeroOffset = 0;
    bool XstartsY = false;
    double BarWidth = 0.0;
    int BarCount = 0;
    QStringList Name;
    SeriesValues StackedBarHeightOffset = std::make_shared<QList<double>>();
    double BarSpacing = 0.0;

    void SetupAxis(int widthStart, int widthEnd, int heightStart, int heightEnd, double yScale,
                   double xScale, int zeroOffset, bool xStartsY, double barWidth, int barCount,
                   int barSpacing);
    void CalcMaxMinTotal();
    // Extremes over values; with no values at all, no point (-1) and 0 for both.
    void CalcMaxMinTotal(const QList<double> &values);
    // False for an index outside Data.
    bool IsDataZero(int index) const;
    // The running totals themselves, not a copy.
    SeriesValues GetStackedData() const;

    // The legend swatch of this series, width x height pixels; index counts a
    // pie's shown slices and is ignored by the other kinds.
    virtual LegendSwatch DrawLegendColor(double width, double height, int index = 0) const = 0;

protected:
    ChartSeries() = default;
    // A series of one name: keeps values and appends the name.
    ChartSeries(SeriesValues values, const QString &name);

    // Whether a point may start the step to the next one: a line or area
    // series leaves out a step whose start lies exactly on the surface's top
    // or left edge.
    static bool startsStep(const QPointF &point);

    // The y of the zero line (the row of value 0) on a surface this high.
    double zeroLine(int surfaceHeight) const;
    // Where a line or area series puts its values: x from the first slot on,
    // added up step by step, y by value.
    QList<QPointF> valuePoints(int surfaceHeight) const;
};
