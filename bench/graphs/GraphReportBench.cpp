// Building and painting each built-in report of a generated document of
// 100,000 entries over twenty years, as choosing it in the graph tab does:
// the chart rebuilt from the yearly summary, then laid out and painted at the
// size of a large graph tab. The last case compares the twenty years. A report
// whose every series is zero draws nothing worth timing and fails the run.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/graphs/drawing/GraphChart.h"
#include "core/graphs/reports/GraphTabController.h"
#include "core/texts/App_Locales.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

struct GraphTabOnDocument
{
    GraphTabOnDocument()
    {
        App_Locales::Init_Locales();
        doc.InitDocument({});
        DocumentGenerator::fill(doc, 100000, 20);
        doc.GenerateFinYear(1);
        doc.BuildFinYearMenu();
        tab.documentShown();
    }

    Document doc;
    GraphChart chart;
    GraphTabController tab {doc, chart};
};

GraphTabOnDocument &graphTab()
{
    static const auto shared = std::make_unique<GraphTabOnDocument>();
    return *shared;
}

void BM_BuildAndPaintBuiltInReport(benchmark::State &state)
{
    GraphTabOnDocument &g = graphTab();
    const int report = int(state.range(0));
    const bool compare = report >= 12;
    g.tab.Graph_ReportList.setListIndex(compare ? 1 : report + 1);
    PopupRows &years = g.tab.Graph_YearPopupMenu();
    years.chosen = compare ? years.count() - 1 : 0;
    // A month and a group with figures for the one-month reports.
    g.tab.Graph_MonthPopupMenu.rows.chosen = 5;
    if (g.tab.Graph_GroupPopupMenu.enabled && g.tab.Graph_GroupPopupMenu.count() > 1) {
        g.tab.Graph_GroupPopupMenu.rows.chosen = g.tab.Graph_GroupPopupMenu.count() - 1;
        g.tab.Graph_GroupPopupMenu_Change();
    }
    state.SetLabel(g.doc.ArrGraphReports.at(compare ? 0 : report).Name.toStdString()
                   + (compare ? " (20 years compared)" : ""));
    const QSize size(900, 600);
    for (auto _ : state) {
        g.tab.Graph_Create();
        QImage picture = g.chart.picture(size);
        benchmark::DoNotOptimize(picture.constBits());
    }
    const auto &series = g.chart.model().DataSeriesList;
    const bool allZero = std::all_of(series.cbegin(), series.cend(), [](const auto &s) {
        return std::all_of(s->Data->cbegin(), s->Data->cend(), [](double v) { return v == 0; });
    });
    if (allZero)
        state.SkipWithError("every series of the report is zero");
    state.counters["series"] = double(series.size());
}
BENCHMARK(BM_BuildAndPaintBuiltInReport)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

} // namespace
