/*
 * Keeps a series' values and turns them into surface positions. SetupAxis copies the chart's
 * geometry in, and zeroLine and valuePoints compute from that copy, so it must run again after
 * each new layout and before either of them. The extremes are stored too, and follow a change in
 * Data only when CalcMaxMinTotal is called.
 */
#include "core/graphs/drawing/ChartSeries.h"

ChartSeries::ChartSeries(SeriesValues values, const QString &name) : Data(std::move(values))
{
    Name.append(name);
}

ChartSeries::~ChartSeries() = default;

bool ChartSeries::startsStep(const QPointF &point)
{
    return point.x() != 0.0 && point.y() != 0.0;
}

void ChartSeries::SetupAxis(int widthStart, int widthEnd, int heightStart, int heightEnd,
                            double yScale, double xScale, int zeroOffset, bool xStartsY,
                            double barWidth, int barCount, int barSpacing)
{
    Width_Start = widthStart;
    Width_End = widthEnd;
    Height_Start = heightStart;
    Height_End = heightEnd;
    Yscale = yScale;
    Xscale = xScale;
    ZeroOffset = zeroOffset;
    XstartsY = xStartsY;
    BarWidth = barWidth;
    BarCount = barCount;
    BarSpacing = barSpacing;
}

void ChartSeries::CalcMaxMinTotal()
{
    CalcMaxMinTotal(*Data);
}

void ChartSeries::CalcMaxMinTotal(const QList<double> &values)
{
    DataNumPoints = static_cast<int>(values.size()) - 1;
    if (values.isEmpty()) {
        DataMax = DataMin = 0.0;
        return;
    }
    // Seeded from a real value, not 0, so an all-negative series keeps a negative maximum.
    DataMax = DataMin = values.last();
    for (const double value : values) {
        if (value > DataMax)
            DataMax = value;
        if (value < DataMin)
            DataMin = value;
    }
}

bool ChartSeries::IsDataZero(int index) const
{
    return index >= 0 && index < Data->size() && Data->at(index) == 0.0;
}

SeriesValues ChartSeries::GetStackedData() const
{
    return StackedBarHeightOffset;
}

double ChartSeries::zeroLine(int surfaceHeight) const
{
    return (surfaceHeight - Height_End) - ZeroOffset * Yscale;
}

QList<QPointF> ChartSeries::valuePoints(int surfaceHeight) const
{
    QList<QPointF> points;
    points.reserve(Data->size());
    // The first value sits on the left edge of the plot area or one slot in: Width_Start 40 and
    // Xscale 50 give x 40 or 90.
    double x = XstartsY ? Width_Start : Width_Start + Xscale;
    for (const double value : *Data) {
        // Height 200, Height_End 20, ZeroOffset 0 and Yscale 2 put value 30 at 180 - 60 = 120.
        points.append({x, (surfaceHeight - Height_End) - (value + ZeroOffset) * Yscale});
        x += Xscale;
    }
    return points;
}
