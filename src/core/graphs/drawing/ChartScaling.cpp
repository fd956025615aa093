#include "core/graphs/drawing/ChartScaling.h"

#include "core/document/NumberText.h"
#include "core/graphs/drawing/ChartLegend.h"
#include "core/graphs/drawing/ChartPixels.h"
#include "core/graphs/drawing/PlotArea.h"

#include <QLocale>

#include <cmath>

namespace ChartScaling {

void Calc_XYScaling(ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics)
{
    if (chart.DataSeriesList.empty())
        return;
    const DataSeriesClass &first = *chart.DataSeriesList.front();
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
        chart.YscaleTicks =
            std::max(1, ChartPixels::truncated(plotHeight / (lineHeight * 1.5) + 1.0));
        QStringList labels;
        labels.reserve(chart.YscaleTicks + 1);
        for (int i = 0; i <= chart.YscaleTicks; ++i)
            labels.append(FormatDecPl(chart.Ymin + (chart.Ymax / chart.YscaleTicks) * i,
                                      chart.Ylabels.DecimalPlaces));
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
