// Building, searching, saving and opening generated documents of 1,000 to
// 100,000 entries over twenty years, and the peak memory of opening 100,000 and
// 1,000,000.
#include "DocumentGenerator.h"
#include "OpenPeak.h"
#include "PeakMemory.h"

#include "core/document/Document.h"
#include "core/document/EntryRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A document the benchmark generated, written where it is opened from.
void writeGenerated(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("the generated document could not be written");
}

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

// A generated document saved once per size, kept for the open benchmark.
const QString &savedDocument(int entries)
{
    return DocumentGenerator::savedDocument(entries, kYears);
}

void BM_SaveDocument(benchmark::State &state)
{
    Document doc;
    doc.InitDocument({.DefaultTaxRate = 0.1});
    DocumentGenerator::fill(doc, int(state.range(0)), kYears);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.fdl"));
    for (auto _ : state) {
        if (!doc.SaveDocument(path))
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveDocument)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The heap in use (glibc's count), for what an open document holds.
double heapInUse()
{
    return double(mallinfo2().uordblks);
}

void BM_OpenDocument(benchmark::State &state)
{
    const QString path = savedDocument(int(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapInUse();
        state.ResumeTiming();
        auto doc = std::make_unique<Document>();
        if (!doc->LoadFile(path, {}))
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc->ArrExpenses.size());
        state.PauseTiming(); // closing the document is not part of opening it
        held = heapInUse() - before;
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_entry"] = held / double(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenDocument)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first entry added to an opened document, in the middle of its years:
// the lists are filled at open, and their first insert must not copy them.
void BM_FirstEntryAfterOpen(benchmark::State &state)
{
    const QString path = savedDocument(int(state.range(0)));
    EntryRecord entry;
    entry.tag = u"EXP"_s;
    entry.date = QDate(DocumentGenerator::kFirstYear + kYears / 2, 6, 15);
    entry.item = u"Added"_s;
    entry.amount = Money::fromValue(1234);
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<Document>();
        if (!doc->LoadFile(path, {}))
            state.SkipWithError("open failed");
        state.ResumeTiming();
        benchmark::DoNotOptimize(doc->insertEntryByDate(0, entry));
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstEntryAfterOpen)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond);

// The resident memory an open adds at its peak (VmHWM, reset before it, above
// the resident memory before it), per entry: the file read beside the entries
// counts as much as the entries themselves.
void BM_OpenDocumentPeak(benchmark::State &state)
{
    const QString path = savedDocument(int(state.range(0)));
    double peakKb = 0;
    if (!PeakMemory::ofOpens(state, path, peakKb))
        return;
    state.counters["peak_MiB"] = peakKb / 1024;
    state.counters["peak_bytes_per_entry"] = peakKb * 1024 / double(state.range(0));
}
BENCHMARK(BM_OpenDocumentPeak)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A small file of many groups and nothing else: each group gets its total
// lines when it is read, so opening must stay linear in the groups.
void BM_OpenManyGroups(benchmark::State &state)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("groups%1.fdl").arg(state.range(0)));
    {
        QByteArray text = "TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT\nFB_VERSION,1.8.0\n";
        for (int64_t i = 0; i < state.range(0); ++i)
            text += "GROUP,Group " + QByteArray::number(i) + ",\n";
        writeGenerated(path, text);
        state.counters["bytes"] = double(text.size());
    }
    for (auto _ : state) {
        auto doc = std::make_unique<Document>();
        if (!doc->LoadFile(path, {}))
            state.SkipWithError("open failed");
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenManyGroups)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Opens the file once per iteration, timed without the close, and gives the
// resident memory the open added at its peak (kB; 0 when it was not measured).
double timedOpens(benchmark::State &state, const QString &path)
{
    double peakKb = 0;
    for (auto _ : state) {
        std::unique_ptr<Document> doc;
        const bool measured = PeakMemory::measure(state, peakKb, [&] {
            doc = std::make_unique<Document>();
            if (!doc->LoadFile(path, {}))
                state.SkipWithError("open failed");
            benchmark::DoNotOptimize(doc.get());
        });
        if (!measured)
            return 0;
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    return peakKb;
}

// A file of many groups without summary lines, and entries of some of them
// over twenty years (100,000 groups and 10,000 entries: 2.4 MB): the time to
// the open document and the resident memory the open adds at its peak.
void BM_OpenManyGroupsWithEntries(benchmark::State &state)
{
    static QTemporaryDir folder;
    const int groups = int(state.range(0));
    const int entries = int(state.range(1));
    const QString path = folder.filePath(u"groups%1-%2.fdl"_s.arg(groups).arg(entries));
    {
        const QByteArray text = DocumentGenerator::manyGroupsFile(groups, entries);
        writeGenerated(path, text);
        state.counters["bytes"] = double(text.size());
    }
    const double peakKb = timedOpens(state, path);
    state.counters["peak_MiB"] = peakKb / 1024;
}
BENCHMARK(BM_OpenManyGroupsWithEntries)
    ->Args({100000, 10000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A damaged file of short lines of no known kind (two bytes each), kept unread
// and told: the time and the resident memory the open adds at its peak, per
// byte of the file, which should stay a few bytes however many lines there are.
void BM_OpenUnknownLines(benchmark::State &state)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("unknown%1.fdl").arg(state.range(0)));
    qint64 bytes = 0;
    {
        QByteArray text = "FB_VERSION,1.8.0\n";
        text += QByteArray("x\n").repeated(qsizetype(state.range(0)));
        writeGenerated(path, text);
        bytes = text.size();
    }
    const double peakKb = timedOpens(state, path);
    state.counters["peak_MiB"] = peakKb / 1024;
    state.counters["peak_per_file_byte"] = peakKb * 1024 / double(bytes);
}
BENCHMARK(BM_OpenUnknownLines)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
