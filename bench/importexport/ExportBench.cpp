// Writing generated documents of 1,000 to 200,000 entries over twenty years
// as each export kind, the whole range, to a file (gathering, writing the
// lines, encoding and the file's commit).
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/importexport/DocumentExport.h"
#include "core/importexport/ExportOptions.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kYears = 20;

void BM_Export(benchmark::State &state, const char *fileName)
{
    Document doc;
    doc.InitDocument({.DefaultTaxRate = 0.1});
    DocumentGenerator::fill(doc, int(state.range(0)), kYears);
    ExportOptions options;
    options.includeCategories = true;
    options.qifKind = QStringLiteral("0");
    options.accountId = QStringLiteral("1234");
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(fileName));
    const ExportKind kind = ExportKinds::ofFile(path);
    qsizetype written = 0;
    for (auto _ : state) {
        written = DocumentExport::writeFile(doc, path, kind, options, QDate(2024, 2, 10)).written;
        benchmark::DoNotOptimize(written);
    }
    state.SetItemsProcessed(state.iterations() * written);
}
BENCHMARK_CAPTURE(BM_Export, qif, "a.qif")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, csv, "a.csv")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, ofx, "a.ofx")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
