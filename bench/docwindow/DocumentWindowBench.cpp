// The document window on generated documents of 1,000 to 1,000,000 entries
// over twenty years: opening a file until the window is shown and idle at its
// latest month, and switching the register's month and list.
//
// The *Drawn benchmarks measure what the user sees: the program as it runs
// (its menu bar, its application object), one window shown offscreen at
// 1920 × 1080, each act timed until the window's paint of it has finished
// (the dirty regions repainted at once rather than at the next turn of the
// event loop). BM_RepaintShown is the floor: the whole window repainted with
// nothing changed, the grid's cells included. The window of each size is opened once per program
// and shared by these benchmarks, each of which puts it back as it found it. With
// FUNDLARK_BENCH_PAINTS set, each window reports at the end how often each of its widgets was
// painted.
#include "DocumentGenerator.h"
#include "PeakMemory.h"

#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/platform/Prompter.h"
#include "core/prefs/PrefsSettings.h"
#include "core/register/RegisterModel.h"
#include "ui/app/DesktopApp.h"
#include "ui/app/ProgramMenus.h"
#include "ui/controls/FittingTexts.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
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

// A file of many groups (DocumentGenerator::manyGroupsFile) to its window:
// the time and the resident memory the open adds at its peak.
void BM_OpenManyGroupsWindow(benchmark::State &state)
{
    static QTemporaryDir folder;
    const QString path =
        folder.filePath(QStringLiteral("groups%1-%2.fdl").arg(state.range(0)).arg(state.range(1)));
    {
        QFile file(path);
        const QByteArray text =
            DocumentGenerator::manyGroupsFile(int(state.range(0)), int(state.range(1)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("the generated document could not be written");
    }
    double peakKb = 0;
    for (auto _ : state) {
        std::unique_ptr<DocumentWindow> window;
        if (!PeakMemory::measure(state, peakKb, [&] { window = openWindow(path); }))
            return;
        if (!window)
            state.SkipWithError("open failed");
        state.PauseTiming(); // closing is not part of opening
        window.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peakKb / 1024;
}
BENCHMARK(BM_OpenManyGroupsWindow)
    ->Args({100000, 10000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_SwitchMonth)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_SwitchList)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Answers the entry editor with an expense on the 15th of the month shown,
// and every alert with its action button.
class EditorAnswers final : public Prompter
{
public:
    int standardAlert(const AlertRequest &) override { return ActionButton; }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    void runEntryEditor(EntryEditorState &editor) override
    {
        editor.setDate(day);
        const EntryEditorControls &c = editor.controls();
        editor.chooseGroup(int(c.GroupPopupMenu.rows.indexOf(QStringLiteral("Home"))));
        editor.chooseCategory(int(c.CategoryPopupMenu.rows.indexOf(QStringLiteral("Food"))));
        editor.choosePayment(int(c.PaymentPopupMenu.rows.indexOf(QStringLiteral("Cash"))));
        editor.setName(QStringLiteral("Market"));
        editor.setAmount(QStringLiteral("12.34"));
        editor.amountEvaluated();
        if (!editor.pressOk())
            qFatal("the entry editor refused the entry");
    }
    QDate day;
};

// The program as it runs, with an answering prompter: one application
// object and menu bar for the documents the benchmarks open.
class Program
{
public:
    Program()
    {
        m_desktop.app().Prefs = m_desktop.makePreferences();
        m_desktop.app().Prefs->FillInAutoItems = false;
        m_desktop.app().AboutBoxCompleted = true;
        m_previous = Prompter::install(&prompter);
    }
    ~Program() { Prompter::install(m_previous); }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Opens the file in a new window, shown; nullptr when it did not open.
    DocumentWindow *open(const QString &file)
    {
        const QList<QObject *> before = m_desktop.app().openWindows();
        m_desktop.app().OpenDocument(file);
        for (QObject *window : m_desktop.app().openWindows()) {
            if (!before.contains(window))
                return qobject_cast<DocumentWindow *>(window);
        }
        return nullptr;
    }
    // Runs a menu item's command as the user chooses it.
    void choose(const char *name)
    {
        ProgramMenus &bar = menuBar();
        bar.EnableMenuItems();
        QAction *item = bar.item(QLatin1String(name));
        if (!item || !item->isEnabled())
            qFatal("%s is not enabled", name);
        item->trigger();
    }

    ProgramMenus &menuBar() { return m_desktop.menuBar(); }

    EditorAnswers prompter;

private:
    QTemporaryDir m_preferences;
    DesktopApp m_desktop {m_preferences.path()};
    Prompter *m_previous = nullptr;
};

// Counts the paints of the widgets it watches.
class PaintCounter final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched->objectName().isEmpty() ? watched->metaObject()->className()
                                                     : qPrintable(watched->objectName())];
        return false;
    }
    std::map<std::string, int> paints;
};

// One generated document open in its window, at its latest month, at
// 1920 × 1080.
class Shown
{
public:
    Shown(Program &running, int entries) : program(running)
    {
        window = program.open(savedDocument(entries));
        if (window == nullptr)
            return;
        window->setGeometry(0, 0, 1920, 1080);
        window->show();
        QCoreApplication::processEvents();
        const DocumentControls &c = controls();
        march = c.Fundbook_MonthPopupMenu->findText(QStringLiteral("March"));
        june = c.Fundbook_MonthPopupMenu->findText(QStringLiteral("June"));
        if (qEnvironmentVariableIsSet("FUNDLARK_BENCH_PAINTS")) {
            for (QWidget *child : window->findChildren<QWidget *>())
                child->installEventFilter(&counter);
            window->installEventFilter(&counter);
        }
    }
    ~Shown()
    {
        for (const auto &[name, count] : counter.paints)
            qInfo("%s %d", name.c_str(), count);
    }
    PaintCounter counter;

    const DocumentControls &controls() const { return window->controls(); }
    void choose(const char *name) { program.choose(name); }
    // What the act left to do, then its paint, at once.
    void drawn()
    {
        QCoreApplication::processEvents();
        QEvent flush(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &flush);
    }
    // The work an act leaves for idle time done too (it waits 50 ms after
    // the paints, then runs in slices), so none of it falls in a later timing.
    void idle()
    {
        drawn();
        const QDeadlineTimer settled(150);
        while (!settled.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // In front, the register on show with the expenses of June, an entry
    // added there on its 15th.
    void atRegister()
    {
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QCoreApplication::processEvents();
            if (QApplication::activeWindow() != window)
                QApplication::setActiveWindow(window);
        }
        const DocumentControls &c = controls();
        c.TabPanel1->setCurrentIndex(0);
        c.Fundbook_TypePopupMenu->setCurrentIndex(0);
        c.Fundbook_MonthPopupMenu->setCurrentIndex(june);
        drawn();
        program.prompter.day = QDate(window->registerGrid().year(), 6, 15);
    }

    Program &program;
    DocumentWindow *window = nullptr;
    int march = -1;
    int june = -1;
};

struct Opened
{
    std::unique_ptr<Program> program;
    std::map<int, std::unique_ptr<Shown>> windows;
};

Opened &opened()
{
    static Opened kept;
    return kept;
}

// The windows and the program go before the application object does.
void closeShownWindows()
{
    opened().windows.clear();
    opened().program.reset();
}

Shown *shown(benchmark::State &state)
{
    const int entries = int(state.range(0));
    Opened &all = opened();
    if (!all.program) {
        all.program = std::make_unique<Program>();
        qAddPostRoutine(closeShownWindows);
    }
    auto at = all.windows.find(entries);
    if (at == all.windows.end())
        at = all.windows.emplace(entries, std::make_unique<Shown>(*all.program, entries)).first;
    if (at->second->window == nullptr) {
        state.SkipWithError("open failed");
        return nullptr;
    }
    at->second->atRegister();
    return at->second.get();
}

void drawnArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
}

void BM_RepaintShown(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    // Every widget marked to be drawn again (QWidget::repaint of the window
    // leaves the grid's cells out), then drawn as the acts are.
    const QList<QWidget *> widgets = s->window->findChildren<QWidget *>();
    for (auto _ : state) {
        s->window->update();
        for (QWidget *widget : widgets)
            widget->update();
        s->drawn();
    }
}
BENCHMARK(BM_RepaintShown)->Apply(drawnArgs);

// The register's cells drawn again with nothing changed, their texts laid
// out before: what every cell costs a paint beyond its text's first layout.
void BM_RegisterCellsRepainted(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    QWidget *cells = s->controls().FundbookGrid->viewport();
    for (auto _ : state) {
        cells->update();
        s->drawn();
    }
}
BENCHMARK(BM_RegisterCellsRepainted)->Apply(drawnArgs);

// One enabling pass with the window in front, as a menu opening or a
// shortcut runs it: the items, their keyboard marks, the toolbar. The Undo
// and Redo items' texts changed since the last pass, as after a command.
void BM_EnablingPass(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    ProgramMenus &bar = s->program.menuBar();
    QAction *undo = bar.item(QStringLiteral("EditUndoMenu"));
    QAction *redo = bar.item(QStringLiteral("EditRedoMenu"));
    for (auto _ : state) {
        state.PauseTiming();
        undo->setText(QStringLiteral("Undo"));
        redo->setText(QStringLiteral("Redo"));
        state.ResumeTiming();
        bar.EnableMenuItems();
    }
}
BENCHMARK(BM_EnablingPass)->Apply(drawnArgs);

// A screen of a grid's cells whose texts were never drawn (a tab, a list or
// a month shown for the first time): totals and names, each laid out and
// drawn once, a few too wide for their cells.
void BM_TextsFirstDrawn(benchmark::State &state)
{
    QImage screen(1920, 1080, QImage::Format_RGB32);
    constexpr int kColumns = 13;
    constexpr int kRows = 45;
    QStringList texts;
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (int i = 0; i < kColumns * kRows; ++i) {
        texts << (i % kColumns == 0 ? QStringLiteral("Category %1 of the group").arg(i)
                                    : locale.toCurrencyString(i * 137.29 - 4000.0));
    }
    for (auto _ : state) {
        FittingTexts fitting;
        QPainter painter(&screen);
        for (int i = 0; i < texts.size(); ++i) {
            const QRect cell((i % kColumns) * 140, (i / kColumns) * 22, i % kColumns ? 130 : 110,
                             22);
            fitting.draw(painter, cell,
                         i % kColumns ? Qt::AlignRight | Qt::AlignVCenter
                                      : Qt::AlignLeft | Qt::AlignVCenter,
                         texts.at(i));
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_TextsFirstDrawn)->Unit(benchmark::kMicrosecond);

// The idle work the act before left, done untimed.
void idleUntimed(benchmark::State &state, Shown &s)
{
    state.PauseTiming();
    s.idle();
    state.ResumeTiming();
}

void BM_SwitchMonthDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    QComboBox *months = s->controls().Fundbook_MonthPopupMenu;
    bool flip = false;
    for (auto _ : state) {
        idleUntimed(state, *s);
        months->setCurrentIndex((flip = !flip) ? s->march : s->june);
        s->drawn();
    }
}
BENCHMARK(BM_SwitchMonthDrawn)->Apply(drawnArgs);

void BM_SwitchListDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    QComboBox *lists = s->controls().Fundbook_TypePopupMenu;
    int list = 0;
    for (auto _ : state) {
        idleUntimed(state, *s);
        list = 1 - list;
        lists->setCurrentIndex(list);
        s->drawn();
    }
}
BENCHMARK(BM_SwitchListDrawn)->Apply(drawnArgs);

// Each iteration times one act until its paint; the act that puts the
// window back runs untimed, before it or after it.
void timedAct(benchmark::State &state, Shown &s, const std::function<void()> &act,
              const std::function<void()> &back, bool backFirst)
{
    const auto untimed = [&] {
        idleUntimed(state, s);
        back();
        idleUntimed(state, s);
    };
    for (auto _ : state) {
        if (backFirst)
            untimed();
        act();
        s.drawn();
        if (!backFirst)
            untimed();
    }
}

// To the yearly summary tab; the way back to the register is not timed.
void BM_SummaryTabDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    QTabWidget *tabs = s->controls().TabPanel1;
    timedAct(
        state, *s, [&] { tabs->setCurrentIndex(2); }, [&] { tabs->setCurrentIndex(0); }, false);
}
BENCHMARK(BM_SummaryTabDrawn)->Apply(drawnArgs);

// To the yearly summary tab for the first time, in a window opened afresh
// and left idle a moment first, as a user finds it (the open and the close
// are not timed).
void BM_SummaryTabFirstDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    // A copy: the file itself is open in the shared window.
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("copy.fdl"));
    if (!QFile::copy(savedDocument(int(state.range(0))), file)) {
        state.SkipWithError("the copy failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QPointer<DocumentWindow> window = s->program.open(file);
        if (window == nullptr) {
            state.SkipWithError("open failed");
            return;
        }
        window->setGeometry(0, 0, 1920, 1080);
        window->show();
        window->activateWindow();
        const QDeadlineTimer idle(500);
        while (!idle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTabWidget *tabs = window->controls().TabPanel1;
        state.ResumeTiming();
        tabs->setCurrentIndex(2);
        QCoreApplication::processEvents();
        QEvent flush(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &flush);
        state.PauseTiming();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SummaryTabFirstDrawn)->Apply(drawnArgs)->Iterations(5);

// Edit > Add Entry answered with OK; the undo that takes it back is not timed.
void BM_AddEntryDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    timedAct(
        state, *s, [&] { s->choose("EditAddEntryMenu"); }, [&] { s->choose("EditUndoMenu"); },
        false);
}
BENCHMARK(BM_AddEntryDrawn)->Apply(drawnArgs);

// Edit > Undo of an entry added untimed.
void BM_UndoDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    timedAct(
        state, *s, [&] { s->choose("EditUndoMenu"); }, [&] { s->choose("EditAddEntryMenu"); },
        true);
}
BENCHMARK(BM_UndoDrawn)->Apply(drawnArgs);

// A click on the header of the amount column, then of the date column: each
// sorts the month shown by that column and is recorded for undo.
void BM_SortDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    QHeaderView *header = s->controls().FundbookGrid->horizontalHeader();
    bool amount = false;
    for (auto _ : state) {
        idleUntimed(state, *s);
        amount = !amount;
        emit header->sectionClicked(amount ? 4 : 0);
        s->drawn();
    }
    if (amount) {
        emit header->sectionClicked(0);
        s->drawn();
    }
}
BENCHMARK(BM_SortDrawn)->Apply(drawnArgs);

// Edit > Find > Find Next of an item text that one entry in 500 holds: the
// next hit selected and brought into view, in the month shown or a later one.
void BM_FindNextDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    Document &doc = *s->window->MyDocRef();
    doc.FindText = QStringLiteral("Item 401");
    doc.CurrentArrayNum = ListKind::Expenses;
    doc.Find_ExactMatch = false;
    for (auto _ : state) {
        idleUntimed(state, *s);
        s->choose("EditFindNextMenu");
        s->drawn();
    }
}
BENCHMARK(BM_FindNextDrawn)->Apply(drawnArgs);

// The Down key, then the Up key, in the register with the keyboard: the
// current row moves one row and its frame with it.
void BM_RowMoveDrawn(benchmark::State &state)
{
    Shown *s = shown(state);
    if (!s)
        return;
    StyleGridView *grid = s->controls().FundbookGrid;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, 0));
    s->drawn();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        QKeyEvent press(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &press);
        s->drawn();
    }
    if (!grid->hasFocus())
        state.SkipWithError("the register grid lost the keyboard");
}
BENCHMARK(BM_RowMoveDrawn)->Apply(drawnArgs);

} // namespace
