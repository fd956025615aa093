// Reading a statement whose one transaction holds a single field of 10 or
// 100 MB (a CSV of one line, a QIF payee line, an OFX name) through the whole
// front end: the time it takes and the resident memory it adds at its peak
// above the file's bytes, which reading should keep near twice the file (its
// text as UTF-16) however long the line. Then File > Import of the CSV into a
// generated document, the whole command from the file on disk.
#include "DocumentGenerator.h"
#include "PeakMemory.h"
#include "TimedImport.h"

#include "core/document/Document.h"
#include "core/importexport/DocumentImport.h"
#include "core/importexport/ImportExportData.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray csvLine(qsizetype field)
{
    return "1/5/2020," + QByteArray(field, 'x') + ",-5";
}

QByteArray qifPayee(qsizetype field)
{
    return "!Type:Bank\nD1/5/2020\nP" + QByteArray(field, 'x') + "\nT-5\n^\n";
}

QByteArray ofxName(qsizetype field)
{
    return "<OFX><STMTTRN><DTPOSTED>20200105<TRNAMT>-5<NAME>" + QByteArray(field, 'x')
        + "</STMTTRN></OFX>\n";
}

void BM_ImportLongLine(benchmark::State &state, const char *name, QByteArray (*file)(qsizetype))
{
    ImportSettings settings = ImportSettings::blank();
    settings.setText(ImportSettings::Destination, QStringLiteral("2"));
    settings.setText(ImportSettings::Group, QStringLiteral("Home"));
    settings.setText(ImportSettings::DateColumn, ImportSettings::columnEntry(1));
    settings.setText(ImportSettings::ItemColumn, ImportSettings::columnEntry(2));
    settings.setText(ImportSettings::AmountColumn, ImportSettings::columnEntry(3));
    const QByteArray bytes = file(state.range(0) << 20);
    double peakKb = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        const bool measured = PeakMemory::measure(state, peakKb, [&] {
            const auto result =
                ImportExportData::ImportParser(QString::fromLatin1(name), bytes, settings, 0.1);
            lines = result ? result->DataArray.size() : -1;
            benchmark::DoNotOptimize(lines);
        });
        if (!measured)
            return;
    }
    state.counters["MB"] = double(bytes.size()) / (1 << 20);
    state.counters["lines"] = double(lines);
    state.counters["peak_MiB"] = peakKb / 1024;
    state.counters["peak_per_file_byte"] = peakKb * 1024 / double(bytes.size());
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10)->Arg(100)->Iterations(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_ImportLongLine, csv, "s.csv", csvLine)->Apply(sizes);
BENCHMARK_CAPTURE(BM_ImportLongLine, qif, "s.qif", qifPayee)->Apply(sizes);
BENCHMARK_CAPTURE(BM_ImportLongLine, ofx, "s.ofx", ofxName)->Apply(sizes);

void BM_ImportLongLineCommand(benchmark::State &state)
{
    Document doc;
    doc.InitDocument({.DefaultTaxRate = 0.1});
    DocumentGenerator::fill(doc, 1000, 2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statement.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(csvLine(state.range(0) << 20)) < 0) {
            state.SkipWithError("the statement cannot be written");
            return;
        }
    }
    double peakKb = 0;
    const qsizetype inserted = timedImports(state, doc, path, peakKb);
    state.counters["MB"] = double(state.range(0));
    state.counters["inserted"] = double(inserted);
    state.counters["peak_MiB"] = peakKb / 1024;
    state.counters["peak_per_file_byte"] = peakKb / 1024 / double(state.range(0));
}
BENCHMARK(BM_ImportLongLineCommand)->Apply(sizes);

} // namespace
