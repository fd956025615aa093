#pragma once

#include "OptionsAnswered.h"
#include "PeakMemory.h"

#include "core/document/Document.h"
#include "core/importexport/DocumentImport.h"
#include "core/undo/UndoReplay.h"

#include <benchmark/benchmark.h>

// File > Import of path into doc, answered as OptionsAnswered answers, once
// per iteration: the command timed with its peak memory in peakKb, each
// import undone untimed. Returns how many entries the last import inserted.
inline qsizetype timedImports(benchmark::State &state, Document &doc, const QString &path,
                              double &peakKb)
{
    OptionsAnswered answers;
    Prompter *previous = Prompter::install(&answers);
    qsizetype inserted = 0;
    for (auto _ : state) {
        const bool measured = PeakMemory::measure(state, peakKb, [&] {
            inserted = DocumentImport::ImportData(doc, path, nullptr, nullptr).inserted;
        });
        state.PauseTiming();
        if (inserted > 0)
            UndoReplay::undo(doc);
        state.ResumeTiming();
        if (!measured)
            break;
    }
    Prompter::install(previous);
    return inserted;
}
