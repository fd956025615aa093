// Edit > Replace All of one word in the expense list of a generated document
// holding 100,000 expenses (about 167,000 entries over twenty years), every
// item text holding the word ("Item 17" and the like), with the register
// showing one month as in a window. Each timed iteration is the whole
// command: anchoring, the undo group with one item per replaced entry, the
// replacements, the grid following them, and the results alert's text (the
// alert answered at once). Iterations replace the word back and forth, so
// each one replaces every expense.
#include "DocumentGenerator.h"
#include "PeakMemory.h"

#include "core/document/Document.h"
#include "core/find/FindCommands.h"
#include "core/platform/Prompter.h"
#include "core/register/RegisterModel.h"
#include "core/register/RegisterView.h"
#include "core/register/ScheduledItemsModel.h"

#include <QLocale>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr int kYears = 20;

// Answers every alert at once, keeping the last explanation.
class AnsweringPrompter final : public Prompter
{
public:
    AnsweringPrompter() : m_previous(Prompter::install(this)) { }
    ~AnsweringPrompter() override { Prompter::install(m_previous); }
    int standardAlert(const AlertRequest &request) override
    {
        explanation = request.explanation;
        return ActionButton;
    }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    QString explanation;

private:
    Prompter *m_previous;
};

struct Shown final : RegisterView
{
    explicit Shown(int expenses)
    {
        doc.InitDocument({.DefaultTaxRate = 0.1});
        // Six in ten generated entries are expenses.
        DocumentGenerator::fill(doc, expenses * 10 / 6 + 1, kYears);
        doc.GenerateFinYear(1);
        doc.BuildFinYearMenu();
        grid.UpdateColsAndHeaders_FundbookGrid(ListKind::Expenses);
        grid.AddDataToTable(6, DocumentGenerator::kFirstYear + kYears / 2);
    }
    RegisterModel &registerGrid() override { return grid; }
    GridModel &scheduledGrid() override { return scheduled; }
    void updateStatusLine() override { }

    Document doc;
    CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    RegisterModel grid {doc, RegisterLook(), currency};
    ScheduledItemsModel scheduled {doc, currency};
};

void BM_ReplaceAllOneWord(benchmark::State &state)
{
    Shown shown(int(state.range(0)));
    AnsweringPrompter prompter;
    Document &doc = shown.doc;
    doc.FindText = QStringLiteral("Item");
    doc.ReplaceWithText = QStringLiteral("Thing");
    for (auto _ : state) {
        FindCommands(doc, shown, DocumentTab::Register).ReplaceAll();
        state.PauseTiming();
        std::swap(doc.FindText, doc.ReplaceWithText);
        doc.FindEntryMonth = 0; // a new search from the month's first entry
        state.ResumeTiming();
    }
    state.counters["expenses"] = double(doc.ArrExpenses.size());
    state.SetLabel(prompter.explanation.toStdString());
}
BENCHMARK(BM_ReplaceAllOneWord)->Arg(100000)->Iterations(6)->Unit(benchmark::kMillisecond);

// A long session: 100 Replace Alls over the same expenses, each giving every
// item a word never used before ("Item 17", "W1 17", "W2 17" ...), so each
// leaves 500 item texts no entry uses. The memory they add, kept by the
// undo history and the lists, per replaced entry; what the lists' texts keep
// of the words gone shows as growth beyond what the undo items hold.
void BM_ReplaceAllSessionMemory(benchmark::State &state)
{
    constexpr int kReplaceAlls = 100;
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<Shown>(int(state.range(0)));
        AnsweringPrompter prompter;
        Document &doc = shown->doc;
        state.ResumeTiming();
        double peakKb = 0;
        const bool measured = PeakMemory::measure(state, peakKb, [&] {
            doc.FindText = QStringLiteral("Item");
            for (int k = 1; k <= kReplaceAlls; ++k) {
                doc.ReplaceWithText = u'W' + QString::number(k);
                FindCommands(doc, *shown, DocumentTab::Register).ReplaceAll();
                doc.FindText = doc.ReplaceWithText;
                doc.FindEntryMonth = 0;
            }
        });
        if (!measured)
            return;
        const double replaced = double(doc.ArrExpenses.size()) * kReplaceAlls;
        state.counters["peak_MiB"] = peakKb / 1024;
        state.counters["bytes_per_replaced_entry"] = peakKb * 1024 / replaced;
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceAllSessionMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
