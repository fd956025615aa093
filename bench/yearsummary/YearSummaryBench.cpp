// The yearly summary of generated documents of 1,000 to 100,000 entries over
// twenty years: the full recalculation, one entry's cells added and taken
// away again, and storing one entry in the middle year.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/document/YearSummary.h"
#include "core/yearsummary/SummaryCommands.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kYears = 20;

EntryRecord middleExpense(const Document &doc)
{
    return doc.ArrExpenses.at(doc.ArrExpenses.size() / 2);
}

void BM_CalcSummary(benchmark::State &state)
{
    const auto doc = DocumentGenerator::generated(int(state.range(0)), kYears);
    for (auto _ : state)
        SummaryCommands::recalculate(*doc, false);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalcSummary)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One entry's moves made and undone: two single-entry steps per iteration.
void BM_EntryCellsAddRemove(benchmark::State &state)
{
    const auto doc = DocumentGenerator::generated(int(state.range(0)), kYears);
    const EntryRecord entry = middleExpense(*doc);
    for (auto _ : state) {
        YearSummary::CalcItemYrSummary(*doc, entry, 0, true);
        YearSummary::CalcItemYrSummary(*doc, entry, 0, false);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EntryCellsAddRemove)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// The summary's part of storing one entry: financial years rebuilt, cells added.
void BM_AddToYearSummary(benchmark::State &state)
{
    const auto doc = DocumentGenerator::generated(int(state.range(0)), kYears);
    const EntryRecord entry = middleExpense(*doc);
    for (auto _ : state) {
        doc->addToYearSummary(entry, 0);
        state.PauseTiming();
        doc->removeFromYearSummary(entry, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddToYearSummary)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
