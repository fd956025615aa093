// The document window on generated documents of 1,000 to 100,000 entries over
// twenty years: opening a file until the window is shown and idle at its
// latest month, and switching the register's month and list.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QComboBox>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kYears = 20;

const QString &savedDocument(int entries)
{
    return DocumentGenerator::savedDocument(entries, kYears);
}

std::unique_ptr<DocumentWindow> openWindow(const QString &path)
{
    auto window = std::make_unique<DocumentWindow>();
    const bool loaded = window->LoadFile(path, true);
    QCoreApplication::processEvents();
    return loaded ? std::move(window) : nullptr;
}

void BM_OpenDocumentWindow(benchmark::State &state)
{
    const QString path = savedDocument(int(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<DocumentWindow> window = openWindow(path);
        if (!window)
            state.SkipWithError("open failed");
        state.PauseTiming(); // closing is not part of opening
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenDocumentWindow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Choosing another month of the expenses: the register refilled with its
// view state, the status line and the menu enabling.
void BM_SwitchMonth(benchmark::State &state)
{
    const std::unique_ptr<DocumentWindow> window = openWindow(savedDocument(int(state.range(0))));
    if (!window) {
        state.SkipWithError("open failed");
        return;
    }
    QComboBox *months = window->controls().Fundbook_MonthPopupMenu;
    const int first = months->findText(QStringLiteral("March"));
    const int second = months->findText(QStringLiteral("June"));
    bool flip = false;
    for (auto _ : state) {
        months->setCurrentIndex((flip = !flip) ? first : second);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SwitchMonth)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Choosing the income list and back the expenses: the columns set up anew
// and the month refilled.
void BM_SwitchList(benchmark::State &state)
{
    const std::unique_ptr<DocumentWindow> window = openWindow(savedDocument(int(state.range(0))));
    if (!window) {
        state.SkipWithError("open failed");
        return;
    }
    QComboBox *lists = window->controls().Fundbook_TypePopupMenu;
    int list = 0;
    for (auto _ : state) {
        list = 1 - list;
        lists->setCurrentIndex(list);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SwitchList)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
