// File > Import of a generated QIF statement (10,000 transactions, expenses
// and income) into generated documents of 1,000 to 100,000 entries over
// twenty years: the whole command with its options answered, its name
// passes, the entries stored and the yearly summary moved. Each import is
// undone outside the timing, so every iteration starts from the same document.
#include "DocumentGenerator.h"
#include "PeakMemory.h"
#include "TimedImport.h"

#include "core/document/Document.h"
#include "core/importexport/DocumentImport.h"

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
        doc.Undo2();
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
    qint64 bytes = 0;
    {
        QByteArray text;
        for (int64_t i = 0; i < state.range(0); ++i)
            text += QByteArray::number(1 + i % 28) + '/' + QByteArray::number(1 + i % 12)
                + "/2020,Tea" + QByteArray::number(i) + ",-" + QByteArray::number(1 + i % 100)
                + '\n';
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            state.SkipWithError("the statement cannot be written");
            return;
        }
        bytes = text.size();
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

} // namespace
