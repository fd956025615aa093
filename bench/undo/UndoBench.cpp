// Undoing one entry edit in generated documents of 1,000 to 100,000 entries
// over twenty years, the yearly summary included: an edit that kept the date
// (replaced in place) and one that moved the entry ten days on (put back at
// its place; only the entries in between shift). Each iteration times the Undo;
// the Redo that puts the edit back runs untimed.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/Undo_Entry.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kYears = 20;

std::unique_ptr<Document> editedDocument(int entries, bool newDate)
{
    auto doc = DocumentGenerator::generated(entries, kYears);

    const qsizetype index = doc->ArrExpenses.size() / 2;
    const EntryRecord before = doc->ArrExpenses.at(index);
    EntryRecord after = before;
    after.amount = Money::fromText(QStringLiteral("123.45"));
    if (newDate)
        after.date = before.date.addDays(10);
    const QString task = UndoNames::entryTask(UndoNames::EntryChange::Edit, 0);
    doc->openUndoGroup(task);
    qsizetype at = index;
    if (newDate) {
        doc->removeEntry(0, index);
        at = doc->insertEntryByDate(0, after);
    } else {
        doc->replaceEntry(0, index, after);
    }
    doc->recordUndo(std::make_unique<Undo_Entry>(Undo_Entry::Change::Edit, after, before, task,
                                                 Undo_Entry::Places {at, index}));
    return doc;
}

void undoEdit(benchmark::State &state, bool newDate)
{
    const auto doc = editedDocument(int(state.range(0)), newDate);
    for (auto _ : state) {
        UndoReplay::undo(*doc);
        state.PauseTiming();
        UndoReplay::redo(*doc);
        state.ResumeTiming();
    }
}

void BM_UndoEntryEdit(benchmark::State &state)
{
    undoEdit(state, false);
}
BENCHMARK(BM_UndoEntryEdit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_UndoEntryEditNewDate(benchmark::State &state)
{
    undoEdit(state, true);
}
BENCHMARK(BM_UndoEntryEditNewDate)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
