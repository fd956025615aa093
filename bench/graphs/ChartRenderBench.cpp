// Rendering a chart the size of a large graph tab: twelve months of eight bar
// series with a new document's look and gridlines (gradient background,
// legend, titles, month labels), laid out and painted afresh each time as every
// paint request does.
#include "core/document/BuiltInReports.h"
#include "core/graphs/drawing/GraphChart.h"
#include "core/graphs/reports/ChartLook.h"
#include "core/texts/KXGraphClass_Locales.h"

#include <benchmark/benchmark.h>

namespace {

void setUpChart(GraphChart &chart, bool captions)
{
    ChartModel &m = chart.model();
    ChartLook::prepareChart(chart);
    GraphReports look = BuiltInReports::defaultLook();
    look.XaxisTitle.Text = QStringLiteral("Months");
    look.GridLines_X = true;
    look.Gridlines_Y = true;
    look.DataCaptions_Show = captions;
    ChartLook::applyLook(chart, look);
    m.Title_Main.Text = QStringLiteral("Category by Month");
    m.Xlabels.Labels = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                        QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                        QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                        QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    m.Xlabels.Refresh(chart.metrics());
    for (int s = 0; s < 8; ++s) {
        auto values = std::make_shared<QList<double>>();
        for (int month = 0; month < 12; ++month)
            values->append(100.0 + ((s * 37 + month * 53) % 400) + s * 10.25);
        chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values,
                            {QStringLiteral("Category %1").arg(s + 1)},
                            QColor::fromHsv(s * 45, 200, 220), 2, 6, 3);
    }
}

void BM_RenderBarChart(benchmark::State &state)
{
    GraphChart chart;
    setUpChart(chart, state.range(0) != 0);
    const QSize size(900, 600);
    chart.picture(size);
    for (auto _ : state) {
        QImage picture = chart.picture(size);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_RenderBarChart)->Arg(0)->Arg(1)->ArgName("captions")->Unit(benchmark::kMillisecond);

} // namespace
