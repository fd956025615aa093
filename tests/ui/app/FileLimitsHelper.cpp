// A small program for the tests of the machine's limits, run in a child
// process whose limits the test sets (a file size limit, another user). It
// starts as the fundlark program does, with the program's application object,
// then, as its arguments say:
//   save <path> <entries>   saves a document of that many expenses to path
//   open <path>             opens the document at path
//   memory <folder> <path> <big> <mb>
//                           starts the desktop program with its preferences in
//                           folder and the document at path (its scheduled
//                           entries filled in: changed), then may take at most
//                           mb more megabytes of memory and opens the document
//                           big; "went on: <n> document(s) open, <m> changed"
//                           at the end
//   prefs <folder> <path>   starts the desktop program with its preferences in
//                           folder and the document at path, sets the
//                           financial year's start to July in the Preferences
//                           dialog (OK) and quits: every write of the
//                           preferences a run makes
// Each alert shown goes to stdout as "alert: <message> | <explanation>" (and
// is answered Cancel), each failure reported as "refused: <text>" for the
// machine's refusals and "fault: <operation> | <text>" for the program's;
// the last line says "saved", "not saved", "opened" or "not opened"; for
// prefs, "preferences confirmed" (or "kept open") after the dialog and
// "went on: year starts in month <n>, <n> document(s) open" at the end.
#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/document/EntryRecord.h"
#include "core/platform/FailureHandler.h"
#include "core/platform/FileFailure.h"
#include "core/platform/Prompter.h"
#include "core/prefs/PrefsDialogState.h"
#include "core/prefs/PrefsSettings.h"
#include "ui/app/DesktopApp.h"
#include "ui/app/FundlarkApplication.h"

#include <QFile>
#include <QTextStream>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <sys/resource.h>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

class PrintingPrompter final : public Prompter
{
public:
    int standardAlert(const AlertRequest &request) override
    {
        out() << "alert: " << request.message << " | " << request.explanation << Qt::endl;
        return request.cancelCaption.isEmpty() ? ActionButton : CancelButton;
    }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    void runPrefsDialog(PrefsDialogState &dialog) override
    {
        PrefsDialogState::Values values = dialog.values();
        values.FinYearStarts = 7;
        dialog.edit(values);
        out() << "preferences " << (dialog.pressOK() ? "confirmed" : "kept open") << Qt::endl;
        if (!dialog.isClosed())
            dialog.pressCancel();
    }
};

// The desktop program's start-up, without the splash, with the document.
void startDesktop(DesktopApp &desktop, const QString &document)
{
    desktop.setSplash([] { return true; });
    desktop.setQuitAction([](int) {});
    desktop.setReportOffer([](const QString &subject, const QString &) {
        out() << "error report offered: " << subject << Qt::endl;
    });
    desktop.runStartup({document});
}

// The desktop program's run, from start-up to quit, with the preferences in folder.
void runDesktop(const QString &folder, const QString &document)
{
    DesktopApp desktop(folder);
    startDesktop(desktop, document);
    App &app = desktop.app();
    app.editPrefsCommand();
    app.Close();
    out() << "went on: year starts in month " << (app.Prefs ? app.Prefs->FinYearStarts : 0) << ", "
          << desktop.documentWindows().size() << " document(s) open" << Qt::endl;
}

// From here on the process may take only megabytes more of address space,
// as under "ulimit -v".
void limitMemory(long megabytes)
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        std::exit(3);
    const long pages = statm.readAll().split(' ').value(0).toLong();
    const rlim_t size = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(megabytes) << 20);
    const rlimit limit {size, size};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        std::exit(3);
}

// The desktop program with one document changed, then an open that needs
// more memory than the machine gives.
void runOutOfMemory(const QString &folder, const QString &document, const QString &big,
                    long megabytes)
{
    DesktopApp desktop(folder);
    startDesktop(desktop, document);
    App &app = desktop.app();
    limitMemory(megabytes);
    app.OpenDocument(big);
    int changed = 0;
    for (QObject *window : app.openWindows())
        changed += desktop.documentUnsaved(window) ? 1 : 0;
    out() << "went on: " << app.openWindows().size() << " document(s) open, " << changed
          << " changed" << Qt::endl;
    app.QuitDiscardsChanges = true;
}

class PrintingHandler final : public FailureHandler
{
public:
    void handleFailure(const QString &operation, const QString &errorText,
                       const std::exception *error, const QString &, int) override
    {
        if (dynamic_cast<const FileFailure *>(error) != nullptr)
            out() << "refused: " << errorText << Qt::endl;
        else
            out() << "fault: " << operation << " | " << errorText << Qt::endl;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FundlarkApplication application(argc, argv);
    const QStringList args = FundlarkApplication::arguments();
    if (args.size() < 3)
        return 2;
    PrintingPrompter prompter;
    Prompter::install(&prompter);
    PrintingHandler handler;
    FailureHandler::install(&handler);
    Document doc;
    bool done = false;
    if (args.at(1) == u"memory") {
        runOutOfMemory(args.at(2), args.value(3), args.value(4), args.value(5).toLong());
    } else if (args.at(1) == u"prefs") {
        runDesktop(args.at(2), args.value(3));
    } else if (args.at(1) == u"save") {
        doc.InitDocument({});
        const int entries = args.value(3).toInt();
        for (int i = 0; i < entries; ++i)
            doc.insertEntryByDate(
                0,
                *EntryRecord::fromFileLine(
                    QStringLiteral("EXP,1;1;2020,Food,Item %1,1.25,,Home,Cash").arg(i)));
        done = doc.SaveDocument(args.at(2));
        out() << (done ? "saved" : "not saved") << Qt::endl;
    } else {
        done = doc.LoadFile(args.at(2), {});
        out() << (done ? "opened" : "not opened") << Qt::endl;
    }
    FailureHandler::install(nullptr);
    Prompter::install(nullptr);
    return 0;
}

// The memory the machine refuses is told by new as it is everywhere:
// std::bad_alloc. The sanitizer's allocator would end the program instead, so
// the helper's every form of new and delete asks malloc and free itself.
namespace {

void *allocate(std::size_t size, std::size_t alignment = 0) noexcept
{
    size = size == 0 ? 1 : size;
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size);
    void *memory = nullptr;
    return posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
}

void *allocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    if (void *memory = allocate(size, alignment))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t size)
{
    return allocateOrThrow(size);
}
void *operator new[](std::size_t size)
{
    return allocateOrThrow(size);
}
void *operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, std::size_t(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, std::size_t(alignment));
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size);
}
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return allocate(size, std::size_t(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return allocate(size, std::size_t(alignment));
}
void operator delete(void *memory) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::align_val_t, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, std::align_val_t, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
