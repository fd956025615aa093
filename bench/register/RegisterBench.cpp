// The register month of generated documents of 1,000 to 100,000 entries over
// twenty years: filling the grid model with a month of expenses (June and July
// in turn, so each fill reads its entries afresh instead of finding the rows it
// kept from the same month), and sorting the shown month by text and by
// amount. The rows counter is the model's row count after the last fill: the
// month's entries, never more.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/register/RegisterModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kYears = 20;
constexpr int kYear = DocumentGenerator::kFirstYear + kYears / 2;
constexpr int kMonth = 6;

struct Shown
{
    explicit Shown(int entries)
    {
        doc.InitDocument({.DefaultTaxRate = 0.1});
        DocumentGenerator::fill(doc, entries, kYears);
        model.UpdateColsAndHeaders_FundbookGrid(ListKind::Expenses);
    }
    Document doc;
    CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    RegisterModel model {doc, RegisterLook(), currency};
};

void BM_FillMonth(benchmark::State &state)
{
    Shown shown(int(state.range(0)));
    int month = kMonth;
    for (auto _ : state) {
        month = month == kMonth ? kMonth + 1 : kMonth;
        shown.model.AddDataToTable(month, kYear);
    }
    state.counters["rows"] = shown.model.Rows();
    state.counters["monthEntries"] =
        double(shown.doc.ArrExpenses.monthIndexes(kYear, month).size());
}
BENCHMARK(BM_FillMonth)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Sorts the shown month one way and back, by the column given: 3 the
// category (text), 5 the amount (money).
void BM_SortMonth(benchmark::State &state)
{
    Shown shown(100000);
    shown.model.AddDataToTable(kMonth, kYear);
    const int column = int(state.range(0));
    for (auto _ : state) {
        shown.model.SortedBackwardsFlag = !shown.model.SortedBackwardsFlag;
        shown.model.Sort(column);
    }
    state.counters["rows"] = shown.model.Rows();
}
BENCHMARK(BM_SortMonth)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
