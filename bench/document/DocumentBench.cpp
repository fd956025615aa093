// Building, searching, saving and opening generated documents of 1,000 to
// 100,000 entries over twenty years.
#include "DocumentGenerator.h"

#include "core/document/Document.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kYears = 20;

void BM_CreateDocument(benchmark::State &state)
{
    for (auto _ : state) {
        Document doc;
        doc.InitDocument({.DefaultTaxRate = 0.1});
        DocumentGenerator::fill(doc, int(state.range(0)), kYears);
        benchmark::DoNotOptimize(doc.ArrExpenses.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateDocument)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One register month: the entries of June in the middle year, from each list.
void BM_FindMonth(benchmark::State &state)
{
    Document doc;
    doc.InitDocument({});
    DocumentGenerator::fill(doc, int(state.range(0)), kYears);
    const int year = DocumentGenerator::kFirstYear + kYears / 2;
    qsizetype found = 0;
    for (auto _ : state) {
        found = doc.ArrExpenses.monthIndexes(year, 6).size()
            + doc.ArrIncome.monthIndexes(year, 6).size() + doc.ArrBank.monthIndexes(year, 6).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["entries_in_month"] = double(found);
}
BENCHMARK(BM_FindMonth)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
