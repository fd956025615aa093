// Splitting and joining one entry record, the work done for every entry when a
// document is read, a month is shown or a file is exported.
#include "core/base/StringUtils.h"

#include <benchmark/benchmark.h>

namespace {

// A typical entry record: twelve fields, one quoted item text holding a comma.
QStringList entryFields()
{
    return {QStringLiteral("E"),
            QStringLiteral("3/15/24"),
            QStringLiteral("Groceries"),
            QStringLiteral("Milk, eggs and bread"),
            QStringLiteral("12.50"),
            QStringLiteral("1.23"),
            QStringLiteral("Household"),
            QStringLiteral("Visa"),
            QString(),
            QStringLiteral("0"),
            QString(),
            QString()};
}

void BM_SplitQuotedEntryRecord(benchmark::State &state)
{
    const QString record = StringUtils::JoinQuoted(entryFields(), QStringLiteral(","));
    const QString separator = QStringLiteral(",");
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtils::SplitQuoted(record, separator, true));
}
BENCHMARK(BM_SplitQuotedEntryRecord);

void BM_SplitQuotedPlainRecord(benchmark::State &state)
{
    QStringList fields = entryFields();
    fields[3] = QStringLiteral("Milk and bread");
    const QString record = StringUtils::JoinQuoted(fields, QStringLiteral(","));
    const QString separator = QStringLiteral(",");
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtils::SplitQuoted(record, separator, true));
}
BENCHMARK(BM_SplitQuotedPlainRecord);

void BM_JoinQuotedEntryRecord(benchmark::State &state)
{
    const QStringList fields = entryFields();
    const QString separator = QStringLiteral(",");
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtils::JoinQuoted(fields, separator));
}
BENCHMARK(BM_JoinQuotedEntryRecord);

} // namespace
