// Building the yearly-summary grid's model for one financial year of
// generated documents of 1,000 to 100,000 entries over twenty years: the
// pivot query and every row, cell and style, in the group view (Totals lines,
// a group's total lines and categories) and in the payments view.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/document/TotalLabels.h"
#include "core/yearsummary/YearSummaryLines.h"
#include "core/yearsummary/YearSummaryModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kYears = 20;

void buildGrid(benchmark::State &state, bool paymentView)
{
    const auto doc = DocumentGenerator::generated(int(state.range(0)), kYears);
    const CurrencyFormatter currency;
    YearSummaryModel model(*doc, currency);
    const YearSummaryModel::Choice middleYear {kYears / 2, paymentView, QStringLiteral("Home")};
    for (auto _ : state)
        model.UpdateYrSum(middleYear);
    state.counters["rows"] = model.Rows();
}

void BM_SummaryGridGroupView(benchmark::State &state)
{
    buildGrid(state, false);
}
BENCHMARK(BM_SummaryGridGroupView)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_SummaryGridPaymentsView(benchmark::State &state)
{
    buildGrid(state, true);
}
BENCHMARK(BM_SummaryGridPaymentsView)->Arg(100000)->Unit(benchmark::kMillisecond);

// The pivot query alone, for the part of the build the database takes.
void BM_SummaryQuery(benchmark::State &state)
{
    const auto doc = DocumentGenerator::generated(int(state.range(0)), kYears);
    for (auto _ : state) {
        benchmark::DoNotOptimize(YearSummaryLines::lines(
            *doc->db, kYears / 2, QStringLiteral("Home"), TotalLabels::totalsGroup()));
    }
}
BENCHMARK(BM_SummaryQuery)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
