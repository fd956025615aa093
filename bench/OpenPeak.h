// The peak memory of opening a saved document, as File > Open opens it.
#pragma once

#include "PeakMemory.h"

#include "core/document/Document.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

namespace PeakMemory {

// Opens path once per iteration, raising peakKb to the resident memory an open
// added at its peak; closing the document is not timed. False when the
// benchmark failed.
inline bool ofOpens(benchmark::State &state, const QString &path, double &peakKb)
{
    for (auto _ : state) {
        std::unique_ptr<Document> doc;
        const bool measured = measure(state, peakKb, [&] {
            doc = std::make_unique<Document>();
            if (!doc->LoadFile(path, {}))
                state.SkipWithError("open failed");
            benchmark::DoNotOptimize(doc->ArrExpenses.size());
        });
        if (!measured)
            return false;
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    return true;
}

} // namespace PeakMemory
