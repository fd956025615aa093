// A fill-in of about 10,000 and 40,000 entries (20 scheduled items due every
// day, after the last entry of a generated document of 10,000 entries over
// twenty years) and its undo, side by side: BM_FillIn times the command
// (its undo runs untimed after it), BM_FillInUndo the undo (the fill-in runs
// untimed before it). Both work on one document per benchmark, which each
// iteration leaves as it found it.
#include "DocumentGenerator.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/DateLookups.h"
#include "core/document/Document.h"
#include "core/undo/UndoReplay.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kYears = 20;
constexpr int kBaseEntries = 10000;
constexpr int kItems = 20;

ScheduledRecord everyDay(int i)
{
    QStringList f(ScheduledRecord::kFieldCount);
    f[0] = i % 2 ? QStringLiteral("Expenses") : QStringLiteral("Income");
    f[2] = i % 2 ? QStringLiteral("Food") : QStringLiteral("Salary");
    f[3] = QStringLiteral("Item %1").arg(i);
    f[4] = QString::number(10 + i) + QStringLiteral(".50");
    f[6] = QStringLiteral("Home");
    f[7] = QStringLiteral("Card");
    f[8] = QStringLiteral("0");
    for (int position = 10; position <= 16; ++position)
        f[position - 1] = QStringLiteral("true");
    return ScheduledRecord::fromFields(f);
}

struct FillIn
{
    std::unique_ptr<Document> doc;
    QDate from;
    QDate to;

    explicit FillIn(int entries)
        : doc(DocumentGenerator::generated(kBaseEntries, kYears)),
          from(DateLookups::GetLastDate(*doc, QDate::currentDate()).addDays(1)),
          to(from.addDays(entries / kItems - 1))
    {
        for (int i = 0; i < kItems; ++i)
            doc->ArrAutoItems.append(everyDay(i));
    }
    int run() { return ScheduledFillIn::fillIn(*doc, from, to); }
};

void BM_FillIn(benchmark::State &state)
{
    FillIn fill(int(state.range(0)));
    int filled = 0;
    for (auto _ : state) {
        filled = fill.run();
        state.PauseTiming();
        UndoReplay::undo(*fill.doc);
        state.ResumeTiming();
    }
    state.counters["entries"] = filled;
}
BENCHMARK(BM_FillIn)->Arg(10000)->Arg(40000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FillInUndo(benchmark::State &state)
{
    FillIn fill(int(state.range(0)));
    int filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        filled = fill.run();
        state.ResumeTiming();
        UndoReplay::undo(*fill.doc);
    }
    state.counters["entries"] = filled;
}
BENCHMARK(BM_FillInUndo)->Arg(10000)->Arg(40000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
