// The main of every benchmark program: the core needs an application object
// (working databases, texts, and fonts for the grids) before any benchmark runs.
// A benchmark that reports an error (State::SkipWithError: a save that failed,
// a chart with nothing to draw) makes the program fail.
#ifdef FUNDLARK_BENCH_WIDGETS
#include <QApplication>
using BenchApplication = QApplication; // windows of the ui layer
#else
#include <QGuiApplication>
using BenchApplication = QGuiApplication;
#endif

#include "core/platform/HeapTuning.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// The reporter the format asks for, noting whether any run reported an error.
template<class Reporter> class ErrorNoting final : public Reporter
{
public:
    bool failed = false;

    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run> &runs) override
    {
        for (const benchmark::BenchmarkReporter::Run &run : runs)
            failed = failed || run.error_occurred;
        Reporter::ReportRuns(runs);
    }
};

template<class Reporter> int run()
{
    ErrorNoting<Reporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication application(argc, argv);
    tuneMemoryUse(); // as the program does
    const char *format = "console";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0)
            format = argv[i] + 19;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (std::strcmp(format, "json") == 0)
        return run<benchmark::JSONReporter>();
    if (std::strcmp(format, "csv") == 0) {
        // Deprecated by the library, still asked for by its flag.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        return run<benchmark::CSVReporter>();
#pragma GCC diagnostic pop
    }
    return run<benchmark::ConsoleReporter>();
}
