// File > Import of a generated QIF statement (10,000 transactions, expenses
// and income) into generated documents of 1,000 to 100,000 entries over
// twenty years: the whole command with its options answered, its name
// passes, the entries stored and the yearly summary moved. Each import is
// undone outside the timing, so every iteration starts from the same document.
#include "DocumentGenerator.h"
#include "OpenPeak.h"
#include "PeakMemory.h"
#include "TimedImport.h"

#include "core/document/Document.h"
#include "core/importexport/DocumentImport.h"
#include "core/undo/UndoReplay.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// In ImportBench.cpp.
QByteArray qifStatement(int transactions);

namespace {

constexpr int kYears = 20;

void BM_ImportQifIntoDocument(benchmark::State &state)
{
    // The statement's dates are month first, as a US user's short dates.
    const QLocale before = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Document doc;
    doc.InitDocument({.DefaultTaxRate = 0.1});
    DocumentGenerator::fill(doc, int(state.range(0)), kYears);
    doc.GenerateFinYear(1);
    doc.BuildFinYearMenu();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statement.qif"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(qifStatement(10000)) < 0) {
        state.SkipWithError("the statement cannot be written");
        return;
    }
    file.close();

    OptionsAnswered answers;
    Prompter *previous = Prompter::install(&answers);
    qsizetype inserted = 0;
    for (auto _ : state) {
        inserted = DocumentImport::ImportData(doc, path, nullptr, nullptr).inserted;
        state.PauseTiming();
        UndoReplay::undo(doc);
        state.ResumeTiming();
    }
    Prompter::install(previous);
    QLocale::setDefault(before);
    if (inserted == 0)
        state.SkipWithError("the import stored nothing");
    state.counters["entries"] = double(inserted);
}
BENCHMARK(BM_ImportQifIntoDocument)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// A CSV statement of rows short rows (some 24 bytes each) at path; its size,
// or -1 when it cannot be written.
qint64 writeManyRows(const QString &path, int64_t rows)
{
    QByteArray text;
    for (int64_t i = 0; i < rows; ++i)
        text += QByteArray::number(1 + i % 28) + '/' + QByteArray::number(1 + i % 12) + "/2020,Tea"
            + QByteArray::number(i) + ",-" + QByteArray::number(1 + i % 100) + '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return -1;
    return text.size();
}

// File > Import of a CSV statement of 100,000 or 1,000,000 short rows (some
// 24 bytes each) into an empty document: the time and the resident memory the
// whole command adds at its peak, per byte of the file, which should stay a
// few bytes however many rows the file has.
void BM_ImportManyRowsCommand(benchmark::State &state)
{
    Document doc;
    doc.InitDocument({.DefaultTaxRate = 0.1});
    DocumentGenerator::fill(doc, 10, 1);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statement.csv"));
    const qint64 bytes = writeManyRows(path, state.range(0));
    if (bytes < 0) {
        state.SkipWithError("the statement cannot be written");
        return;
    }
    double peakKb = 0;
    const qsizetype inserted = timedImports(state, doc, path, peakKb);
    state.counters["MB"] = double(bytes) / (1 << 20);
    state.counters["inserted"] = double(inserted);
    state.counters["peak_MiB"] = peakKb / 1024;
    state.counters["peak_per_file_byte"] = peakKb * 1024 / double(bytes);
}
BENCHMARK(BM_ImportManyRowsCommand)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Opening the document that BM_ImportManyRowsCommand's import makes, saved:
// the peak that import's is held against.
void BM_OpenManyRowsImported(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString statement = folder.filePath(QStringLiteral("statement.csv"));
    const QString saved = folder.filePath(QStringLiteral("imported.fdl"));
    {
        Document doc;
        doc.InitDocument({.DefaultTaxRate = 0.1});
        DocumentGenerator::fill(doc, 10, 1);
        OptionsAnswered answers;
        Prompter *previous = Prompter::install(&answers);
        const bool made = writeManyRows(statement, state.range(0)) >= 0
            && DocumentImport::ImportData(doc, statement, nullptr, nullptr).inserted > 0
            && doc.SaveDocument(saved);
        Prompter::install(previous);
        if (!made) {
            state.SkipWithError("the imported document cannot be made");
            return;
        }
    }
    double peakKb = 0;
    if (!PeakMemory::ofOpens(state, saved, peakKb))
        return;
    state.counters["peak_MiB"] = peakKb / 1024;
}
BENCHMARK(BM_OpenManyRowsImported)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
