// Filling in 50 scheduled items over the twenty years after the last entry of
// a generated document of 1,000 to 100,000 entries (twenty years from 2005),
// as opening a document does: 20 on a day of every month, 5 every 3 months
// and 5 every year, 5 at the end of every month, 10 every 2 weeks and 5 every
// week, about 16,900 entries in all, each with its yearly-summary cells and
// its undo item. Each iteration fills a freshly generated document.
#include "DocumentGenerator.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/Document.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kYears = 20;

ScheduledRecord scheduledItem(int i)
{
    static const QString categories[] = {QStringLiteral("Food"), QStringLiteral("Rent"),
                                         QStringLiteral("Power"), QStringLiteral("Fuel")};
    QStringList f(ScheduledRecord::kFieldCount);
    f[0] = QStringLiteral("Expenses");
    f[2] = categories[i % 4];
    f[3] = QStringLiteral("Item %1").arg(i);
    f[4] = QString::number(10 + i) + QStringLiteral(".50");
    f[5] = QStringLiteral("1.05");
    f[6] = QStringLiteral("Home");
    f[7] = QStringLiteral("Card");
    const auto set = [&f](int position, const QString &text) {
        f[position - 1] = text;
    };
    if (i < 20) {
        set(9, QStringLiteral("2"));
        set(17, QString::number(1 + i));
    } else if (i < 30) {
        set(9, QStringLiteral("1"));
        set(15, QString::number(i % 12));
        set(16, i < 25 ? QStringLiteral("2") : QStringLiteral("5"));
        set(17, QString::number(i - 15));
    } else if (i < 35) {
        set(9, QStringLiteral("3"));
        set(12, QStringLiteral("true"));
    } else if (i < 45) {
        set(9, QStringLiteral("4"));
        set(15, QStringLiteral("%1,1,%2").arg(1 + i - 35).arg(DocumentGenerator::kFirstYear));
        set(16, QStringLiteral("2"));
    } else {
        set(9, QStringLiteral("0"));
        for (int day = 10; day <= 16; ++day)
            set(day, day - 10 == i - 45 ? QStringLiteral("true") : QStringLiteral("false"));
    }
    return ScheduledRecord::fromFields(f);
}

std::unique_ptr<Document> generated(int entries)
{
    auto doc = DocumentGenerator::generated(entries, kYears);
    for (int i = 0; i < 50; ++i)
        doc->ArrAutoItems.append(scheduledItem(i));
    return doc;
}

// Fills the items in from `from` to `to` into a fresh generated document per iteration.
void fillIn(benchmark::State &state, const QDate from, const QDate to)
{
    int filled = 0;
    std::unique_ptr<Document> doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc = generated(int(state.range(0)));
        state.ResumeTiming();
        filled = ScheduledFillIn::fillIn(*doc, from, to);
    }
    state.counters["entries"] = filled;
}

void BM_FillInTwentyYears(benchmark::State &state)
{
    const QDate from(DocumentGenerator::kFirstYear + kYears, 1, 1);
    fillIn(state, from, from.addYears(kYears).addDays(-1));
}
BENCHMARK(BM_FillInTwentyYears)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The same items over the document's last two years, which already have
// their summary cells: every cell an entry moves is updated in place.
void BM_FillInLastTwoYears(benchmark::State &state)
{
    const QDate from(DocumentGenerator::kFirstYear + kYears - 2, 1, 1);
    fillIn(state, from, from.addYears(2).addDays(-1));
}
BENCHMARK(BM_FillInLastTwoYears)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
