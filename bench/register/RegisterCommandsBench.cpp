// The register's commands on one entry in generated documents of 1,000 and
// 100,000 entries over twenty years, with the register showing the month the
// entry is in: adding one expense from the editor's fields, editing one (a new
// amount, same date; the fields are prepared untimed), and deleting the first row of the month.
// Each timed iteration is the whole command: the list, the yearly summary, the undo item, the
// refill of the month shown, the selection and the status line. The Undo that puts the document
// back runs untimed.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/document/EntryRecord.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/register/RegisterView.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

constexpr int kYears = 20;
constexpr int kYear = DocumentGenerator::kFirstYear + kYears / 2;
constexpr int kMonth = 6;

struct Shown final : RegisterView
{
    explicit Shown(int entries)
    {
        doc.InitDocument({.DefaultTaxRate = 0.1});
        DocumentGenerator::fill(doc, entries, kYears);
        doc.GenerateFinYear(1);
        doc.BuildFinYearMenu();
        grid.UpdateColsAndHeaders_FundbookGrid(ListKind::Expenses);
        grid.AddDataToTable(kMonth, kYear);
    }
    RegisterModel &registerGrid() override { return grid; }
    GridModel &scheduledGrid() override { return scheduled; }
    void updateStatusLine() override { statusLine = grid.SelectedItems().value_or(statusLine); }

    Document doc;
    CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    RegisterModel grid {doc, RegisterLook(), currency};
    ScheduledItemsModel scheduled {doc, currency};
    QString statusLine;
    RegisterCommands commands {doc, *this};
};

void BM_DeleteEntry(benchmark::State &state)
{
    Shown shown(int(state.range(0)));
    for (auto _ : state) {
        shown.grid.selectRow(1);
        shown.commands.EntryDelete(DocumentTab::Register);
        state.PauseTiming();
        UndoReplay::undo(shown.doc);
        state.ResumeTiming();
    }
    state.counters["monthRows"] = shown.grid.Rows();
}
BENCHMARK(BM_DeleteEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The editor's fields of an expense on the 15th of the month shown.
QStringList editorFields(const QString &amount)
{
    return {QStringLiteral("Expenses"),
            EntryRecordText::fileDate(QDate(kYear, kMonth, 15)),
            QStringLiteral("Food"),
            QStringLiteral("Market"),
            amount,
            QString(),
            QStringLiteral("Home"),
            QStringLiteral("Cash"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
}

void BM_AddEntry(benchmark::State &state)
{
    Shown shown(int(state.range(0)));
    const QString title = UndoNames::entryTask(UndoNames::EntryChange::Add, 0);
    const QStringList fields = editorFields(QStringLiteral("12.34"));
    for (auto _ : state) {
        shown.doc.openUndoGroup(title);
        shown.commands.EntryAddEdit(title, fields, -1, 0, true, false);
        state.PauseTiming();
        UndoReplay::undo(shown.doc);
        state.ResumeTiming();
    }
    state.counters["monthRows"] = shown.grid.Rows();
}
BENCHMARK(BM_AddEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A new amount for the entry of the month's first row, the date kept.
void BM_EditEntry(benchmark::State &state)
{
    Shown shown(int(state.range(0)));
    const QString title = UndoNames::entryTask(UndoNames::EntryChange::Edit, 0);
    const QStringList fields = editorFields(QStringLiteral("56.78"));
    for (auto _ : state) {
        state.PauseTiming();
        shown.grid.selectRow(1);
        const qsizetype index = shown.grid.row(1).tag;
        QStringList edited = fields;
        edited[1] = EntryRecordText::fileDate(shown.doc.ArrExpenses.at(index).date);
        state.ResumeTiming();
        shown.doc.openUndoGroup(title);
        shown.commands.EntryAddEdit(title, edited, index, 0, false, false);
        state.PauseTiming();
        UndoReplay::undo(shown.doc);
        state.ResumeTiming();
    }
    state.counters["monthRows"] = shown.grid.Rows();
}
BENCHMARK(BM_EditEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
