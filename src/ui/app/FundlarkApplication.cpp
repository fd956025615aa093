#include "ui/app/FundlarkApplication.h"

#include "core/BuildConfig.h"
#include "core/app/App.h"
#include "core/platform/HeapTuning.h"
#include "core/platform/OperationGate.h"

#include <QFileOpenEvent>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>

namespace {

[[noreturn]] void reportAndAbort()
{
    // A second terminate while the first is being reported ends at once.
    static std::atomic_flag entered = ATOMIC_FLAG_INIT;
    if (!entered.test_and_set()) {
        // Only the main thread may show the alert; elsewhere the report
        // would touch widgets from the wrong thread.
        const QCoreApplication *application = QCoreApplication::instance();
        if (application && QThread::currentThread() == application->thread())
            App::UnhandledException(std::current_exception());
    }
    std::abort();
}

} // namespace

FundlarkApplication::FundlarkApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Fundlark"));
    setOrganizationName(QStringLiteral("Fundlark"));
    setApplicationVersion(QStringLiteral(FUNDLARK_VERSION));
    tuneMemoryUse();
    // A write past the file size limit (ulimit -f) would kill the program
    // with the unsaved work; ignored, the write fails and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
    m_previousTerminate = installTerminateHandler();
}

FundlarkApplication::~FundlarkApplication()
{
    std::set_terminate(m_previousTerminate);
}

std::terminate_handler FundlarkApplication::installTerminateHandler()
{
    return std::set_terminate(&reportAndAbort);
}

bool FundlarkApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        return App::UnhandledException(std::current_exception());
    }
}

bool FundlarkApplication::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        // The open may alert: it runs out of the event's handling, once
        // nothing else is under way.
        const QString file = static_cast<QFileOpenEvent *>(event)->file();
        OperationGate::whenFree(this, [file] {
            if (App *app = App::instance())
                app->OpenDocument(file);
        });
        return true;
    }
    return QApplication::event(event);
}
