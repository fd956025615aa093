// Renaming and merging names in generated documents of 1,000 to 100,000
// entries over twenty years, the yearly summary included: renaming the
// expense category Food of the group Home (one entry in thirty), merging the
// payment Cash into Card (one entry in four, every list and group), and
// undoing that merge. The step that gives the document back runs untimed.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/groups/GroupCommands.h"
#include "core/groups/GroupMerges.h"
#include "core/undo/UndoReplay.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kYears = 20;

const SummaryPosition kPosition {false,
                                 QStringLiteral("Home"),
                                 QStringLiteral("Expenses"),
                                 QStringLiteral("Food"),
                                 QStringLiteral("0,0,1,"),
                                 nullptr};

void BM_RenameCategory(benchmark::State &state)
{
    const auto doc = DocumentGenerator::generated(int(state.range(0)), kYears);
    const GroupMerges::Fold rename {NameChange::Kind::Category, QStringLiteral("Food"),
                                    QStringLiteral("Meals"),    true,
                                    QStringLiteral("Expenses"), QStringLiteral("Home")};
    for (auto _ : state) {
        GroupMerges::fold(*doc, kPosition, rename, QStringLiteral("Edit Category"));
        state.PauseTiming();
        UndoReplay::undo(*doc);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenameCategory)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MergePayment(benchmark::State &state)
{
    const auto doc = DocumentGenerator::generated(int(state.range(0)), kYears);
    for (auto _ : state) {
        GroupCommands::EntryEdit_PaymentMerge(*doc, kPosition, QStringLiteral("Cash"),
                                              QStringLiteral("Card"));
        state.PauseTiming();
        UndoReplay::undo(*doc);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergePayment)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_UndoPaymentMerge(benchmark::State &state)
{
    const auto doc = DocumentGenerator::generated(int(state.range(0)), kYears);
    for (auto _ : state) {
        // Each undo follows a real merge, not a redo of one.
        state.PauseTiming();
        GroupCommands::EntryEdit_PaymentMerge(*doc, kPosition, QStringLiteral("Cash"),
                                              QStringLiteral("Card"));
        state.ResumeTiming();
        UndoReplay::undo(*doc);
    }
}
BENCHMARK(BM_UndoPaymentMerge)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
