// File > Import of a generated QIF statement (10,000 transactions, expenses
// and income) into generated documents of 1,000 to 100,000 entries over
// twenty years: the whole command with its options answered, its name
// passes, the entries stored and the yearly summary moved. Each import is
// undone outside the timing, so every iteration starts from the same document.
#include "DocumentGenerator.h"
#include "OptionsAnswered.h"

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

} // namespace
