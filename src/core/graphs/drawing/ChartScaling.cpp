#include "core/graphs/drawing/ChartScaling.h"

#include "core/document/NumberText.h"
#include "core/graphs/drawing/ChartLegend.h"
#include "core/graphs/drawing/ChartPixels.h"
#include "core/graphs/drawing/PlotArea.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Labels with more places than a label set asks for read badly; past this
// many more the axis keeps fewer ticks instead.
constexpr int kMostExtraPlaces = 3;

struct ValueTicks
{
    int intervals;
    int places;
};

// How to divide a whole-number extent into at most `most` intervals so that
// every label, shown with `places` decimals or a few more, stands exactly one
// even step above the one before: the step is a whole number of units of the
// labels' last place. Decimals are added only while whole steps would leave
// the axis fewer than half the ticks its height has room for.
ValueTicks evenTicks(double extent, int most, int places)
{
    places = std::max(0, places);
    ValueTicks best {1, places};
    for (int extra = 0; extra <= kMostExtraPlaces; ++extra) {
        const double units = extent * std::pow(10.0, places + extra);
        if (!std::isfinite(units))
            break;
        int intervals = most;
        while (intervals > 1 && std::fmod(units, intervals) != 0)
            --intervals;
        if (intervals > best.intervals)
            best = {intervals, places + extra};
        if (2 * best.intervals >= most)
            break;
    }
    return best;
}

} // namespace

namespace ChartScaling {

void Calc_XYScaling(ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics)
{
    if (chart.DataSeriesList.empty())
        return;
    const ChartSeries &first = *chart.DataSeriesList.front();
    chart.Ymax = first.DataMax;
    chart.Ymin = chart.Ymin_MaxZero ? 0.0 : first.DataMin;
    chart.Xtotal = first.DataNumPoints;
    if (chart.YAutoScale) {
        for (const auto &series : chart.DataSeriesList) {
            chart.Ymax = std::max(chart.Ymax, series->DataMax);
            chart.Ymin = std::min(chart.Ymin, series->DataMin);
            chart.Xtotal = std::max(chart.Xtotal, double(series->DataNumPoints));
        }
        chart.Ymax = std::ceil(chart.Ymax);
        chart.Ymin = std::floor(chart.Ymin);
    } else {
        for (const QString &label : std::as_const(chart.Ylabels.Labels)) {
            const double value = NumberText::toDouble(label);
            chart.Ymax = std::max(chart.Ymax, value);
            chart.Ymin = std::min(chart.Ymin, value);
        }
        for (const auto &series : chart.DataSeriesList)
            chart.Xtotal = std::max(chart.Xtotal, double(series->DataNumPoints));
    }
    if (!chart.XstartsAtY)
        chart.Xtotal += 1;
    if (!chart.XendsAtXmax)
        chart.Xtotal += 1;
    // Both flags set and single values leave no slot; one keeps the scale finite.
    if (!(chart.Xtotal > 0))
        chart.Xtotal = 1;

    if (chart.Ymin < 0)
        chart.Ymax += std::abs(chart.Ymin);
    else if (chart.Ymin > 0)
        chart.Ymax -= chart.Ymin;
    // A flat range (all values one whole number) still needs a height to divide.
    if (!(chart.Ymax > 0) || !std::isfinite(chart.Ymax))
        chart.Ymax = 1;

    if (chart.YAutoScale) {
        const int plotHeight = surface.height() - chart.Height_Start - chart.Height_End;
        const int lineHeight =
            std::max(1, metrics.stringHeight(chart.Ylabels.Style, QStringLiteral("Test"), 200));
        const int most = std::max(1, ChartPixels::truncated(plotHeight / (lineHeight * 1.5) + 1.0));
        const ValueTicks ticks = evenTicks(chart.Ymax, most, chart.Ylabels.DecimalPlaces);
        chart.YscaleTicks = ticks.intervals;
        const double unit = std::pow(10.0, ticks.places);
        const double bottom = chart.Ymin * unit;
        const double step = chart.Ymax * unit / ticks.intervals;
        QStringList labels;
        labels.reserve(chart.YscaleTicks + 1);
        // Counted in whole units of the labels' last place, so every label
        // is exactly one step above the one before.
        for (int i = 0; i <= chart.YscaleTicks; ++i)
            labels.append(FormatDecPl((bottom + step * i) / unit, ticks.places));
        chart.Ylabels.Labels = labels;
    } else {
        chart.YscaleTicks = std::max(1, int(chart.Ylabels.Labels.size()) - 1);
    }
    chart.Ytotal = int(chart.Ylabels.Labels.size()) - 1;
    chart.Ylabels.Refresh(metrics);

    ChartLegend::Calc_LegendArea(chart, surface, metrics, -1);
    PlotArea::Calc_GraphArea(chart, surface, metrics);

    chart.Yscale = double(surface.height() - chart.Height_Start - chart.Height_End) / chart.Ymax;
    chart.Xscale = double(surface.width() - chart.Width_Start - chart.Width_End) / chart.Xtotal;
}

QString FormatDecPl(double value, int decimalPlaces)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', std::max(0, decimalPlaces));
    // A negative value that rounds to nothing reads as plain zero.
    if (text.startsWith(locale.negativeSign())) {
        const QString digits = text.mid(locale.negativeSign().size());
        if (locale.toDouble(digits) == 0.0)
            text = digits;
    }
    return text;
}

} // namespace ChartScaling
