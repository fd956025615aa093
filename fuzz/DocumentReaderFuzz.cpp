// Feeds arbitrary bytes to the whole document load. Beyond finding crashes and
// sanitizer reports it checks the file format's promise (DocumentRoundTrip.h).
#include "DocumentRoundTrip.h"

#include "core/app/App.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The SQL driver needs an application object, a new document's graph look
    // the system font; it lives for the whole run.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    App::installExceptionHandler([](const QString &, const QString &, const QString &, int) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString failure = documentRoundTripFailure(input);
    if (!failure.isEmpty()) {
        std::fputs(failure.toUtf8().constData(), stderr);
        std::abort();
    }
    return 0;
}
