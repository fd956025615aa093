// Reading generated statements of 1,000 to 200,000 transactions into import
// lines: QIF (with a category list and some split records), OFX in its SGML
// form, and CSV, each through the whole front end (decoding included); then
// the memory the same reads take at their peak, which should grow in step
// with the file.
#include "PeakMemory.h"

#include "core/importexport/ImportExportData.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// "Smith, John" holds a comma, so CSV output must quote the payee. The generators index this list
// with i % 6, so that number has to follow the length of the list.
const char *const kPayees[] = {"Corner Shop", "Smith, John",      "Petrol Station",
                               "Employer",    "Dodd & Daughters", "The Bakery"};

} // namespace

// Also the statement of the document import benchmark.
QByteArray qifStatement(int transactions)
{
    // The fixed seed makes every run read the same bytes. The OFX and CSV generators use the same
    // seed and also draw once per transaction, so transaction i has the same amount, date and
    // payee in all three formats.
    std::mt19937 random(7);
    // Declares the three categories that the L and S lines below refer to, before the second !Type
    // line switches to bank transactions.
    QByteArray text = "!Type:Cat\nNFood\nE\n^\nNSalary\nI\n^\nNFuel\nE\n^\n!Type:Bank\n";
    for (int i = 0; i < transactions; ++i) {
        // Days stop at 28 so that every month has them. Index 27 gives January 28, 28 gives
        // February 1, and 336 is back at January 1.
        const int day = i % 28 + 1;
        const int month = i / 28 % 12 + 1;
        // The remainder is cast to int before the subtraction, because the generator's result is
        // unsigned and could not go below zero. Amounts run from -1500.00 to 499.99, about three
        // in four of them negative.
        const int cents = int(random() % 200000) - 150000;
        text += "D" + QByteArray::number(month) + "/" + QByteArray::number(day) + "'08\n";
        text += QByteArray("P") + kPayees[i % 6] + "\nMNote " + QByteArray::number(i) + "\n";
        text += "T" + QByteArray::number(cents / 100.0, 'f', 2) + "\n";
        // One record in ten, at indexes 9, 19, 29 and so on, gets two split parts.
        if (i % 10 == 9)
            text += "SFood\nEPart one\n$-1.00\nSFuel\nEPart two\n$-2.00\n";
        text += i % 3 == 0 ? "LFood\n^\n" : "LSalary\n^\n";
    }
    return text;
}

namespace {

QByteArray ofx(int transactions)
{
    std::mt19937 random(7);
    // In the SGML form single values such as CURDEF have no end tag; only the enclosing groups are
    // closed, at the end of the text.
    QByteArray text = "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX><BANKMSGSRSV1><STMTTRNRS>"
                      "<STMTRS><CURDEF>USD<BANKTRANLIST><DTSTART>20080101<DTEND>20081231\n";
    for (int i = 0; i < transactions; ++i) {
        const int cents = int(random() % 200000) - 150000;
        text += "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>2008";
        // Adding 101 and dropping the first digit pads to two places: January is 0 + 101, "101",
        // then "01"; December is 112, then "12".
        text += QByteArray::number(i / 28 % 12 + 101).sliced(1)
            + QByteArray::number(i % 28 + 101).sliced(1);
        text += "120000[-5:EST]\n<TRNAMT>" + QByteArray::number(cents / 100.0, 'f', 2);
        // The index serves as FITID, so no two transactions of a statement share one.
        text += "\n<FITID>" + QByteArray::number(i) + "\n<NAME>" + kPayees[i % 6];
        text += "\n<MEMO>Note " + QByteArray::number(i) + "\n</STMTTRN>\n";
    }
    text += "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>20081231</LEDGERBAL></STMTRS>"
            "</STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    return text;
}

QByteArray csv(int transactions)
{
    std::mt19937 random(7);
    QByteArray text = "Date,Payee,Amount\n";
    for (int i = 0; i < transactions; ++i) {
        const int cents = int(random() % 200000) - 150000;
        // Without the quotes the comma in "Smith, John" would push the amount into a fourth
        // column.
        text +=
            QByteArray::number(i / 28 % 12 + 1) + "/" + QByteArray::number(i % 28 + 1) + "/2008,\"";
        text +=
            QByteArray(kPayees[i % 6]) + "\"," + QByteArray::number(cents / 100.0, 'f', 2) + "\n";
    }
    return text;
}

// The three column choices follow the order of the header that csv() writes: date, payee, amount.
ImportSettings settings()
{
    ImportSettings s = ImportSettings::blank();
    s.setText(ImportSettings::Destination, QStringLiteral("2"));
    s.setText(ImportSettings::Group, QStringLiteral("Home"));
    s.setText(ImportSettings::CalculateTax, QStringLiteral("true"));
    s.setText(ImportSettings::DateColumn, ImportSettings::columnEntry(1));
    s.setText(ImportSettings::ItemColumn, ImportSettings::columnEntry(2));
    s.setText(ImportSettings::AmountColumn, ImportSettings::columnEntry(3));
    return s;
}

// The statement arrives already built, so generating it is not timed. Settings and tax rate are
// the same for all formats; only name and bytes differ.
void run(benchmark::State &state, const QString &name, const QByteArray &bytes)
{
    const ImportSettings chosen = settings();
    qsizetype lines = 0;
    for (auto _ : state) {
        const auto result = ImportExportData::ImportParser(name, bytes, chosen, 0.175);
        // A read without a result counts as 0 lines and the loop goes on, so the lines counter is
        // where a failed read shows.
        lines = result ? result->DataArray.size() : 0;
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
    state.counters["MB"] = double(bytes.size()) / (1 << 20);
    // The rate counts the transactions asked for, not the lines that came out.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ImportQif(benchmark::State &state)
{
    run(state, QStringLiteral("s.qif"), qifStatement(int(state.range(0))));
}
BENCHMARK(BM_ImportQif)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

void BM_ImportOfx(benchmark::State &state)
{
    run(state, QStringLiteral("s.ofx"), ofx(int(state.range(0))));
}
BENCHMARK(BM_ImportOfx)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ImportCsv(benchmark::State &state)
{
    run(state, QStringLiteral("s.csv"), csv(int(state.range(0))));
}
BENCHMARK(BM_ImportCsv)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The resident memory one read adds at its peak (VmHWM, reset before it
// through clear_refs, above the resident memory before it), per byte of the
// file: the same at every size when reading is linear in the file.
void runMemory(benchmark::State &state, const QString &name, const QByteArray &bytes)
{
    const ImportSettings chosen = settings();
    double peakKb = 0;
    for (auto _ : state) {
        const bool measured = PeakMemory::measure(state, peakKb, [&] {
            // The result lives only inside the lambda, so it is freed before the next read is
            // measured.
            const auto result = ImportExportData::ImportParser(name, bytes, chosen, 0.175);
            benchmark::DoNotOptimize(result ? result->DataArray.size() : 0);
        });
        if (!measured)
            return;
    }
    state.counters["MB"] = double(bytes.size()) / (1 << 20);
    state.counters["peak_MiB"] = peakKb / 1024;
    // For example, a peak of 2048 KB over a file of 1 MiB gives 2.
    state.counters["peak_per_file_byte"] = peakKb * 1024 / double(bytes.size());
}

// The same statements at three sizes, each read three times.
void memorySizes(benchmark::internal::Benchmark *sizes)
{
    sizes->Arg(10000)->Arg(100000)->Arg(200000)->Iterations(3)->Unit(benchmark::kMillisecond);
}

void BM_ImportMemory(benchmark::State &state, const char *name, QByteArray (*statement)(int))
{
    // The statement is complete before measuring starts, so its own bytes belong to the starting
    // level and not to the added peak.
    runMemory(state, QString::fromLatin1(name), statement(int(state.range(0))));
}
BENCHMARK_CAPTURE(BM_ImportMemory, qif, "s.qif", qifStatement)->Apply(memorySizes);
BENCHMARK_CAPTURE(BM_ImportMemory, ofx, "s.ofx", ofx)->Apply(memorySizes);
BENCHMARK_CAPTURE(BM_ImportMemory, csv, "s.csv", csv)->Apply(memorySizes);

} // namespace
