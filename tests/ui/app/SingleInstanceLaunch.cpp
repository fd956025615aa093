// A launch of the program cut down to its start, for tests that run launches
// as real processes; the socket lies in the runtime folder its environment
// names. The same start as the program's, then:
//   serving      prints "serving"; with --busy it first reads a line from its
//                standard input, so its event loop stays busy until then;
//                prints "received <paths joined by |>" for each hand-over and
//                ends after --expect N of them (default 1);
//   handed over  prints "handed over" and ends.
#include "ui/app/SingleInstance.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList files = QCoreApplication::arguments().mid(1);
    const bool busy = files.removeAll(QStringLiteral("--busy")) > 0;
    int expected = 1;
    if (const qsizetype at = files.indexOf(QStringLiteral("--expect")); at >= 0) {
        expected = files.value(at + 1).toInt();
        files.remove(at, 2);
    }

    SingleInstance instance;
    switch (instance.start(files)) {
    case SingleInstance::Launch::HandedOver:
        say(QStringLiteral("handed over"));
        return 0;
    case SingleInstance::Launch::Alone:
        say(QStringLiteral("alone"));
        return 1;
    case SingleInstance::Launch::Serving:
        break;
    }
    say(QStringLiteral("serving"));
    if (busy) {
        char line[16];
        if (std::fgets(line, sizeof line, stdin) == nullptr)
            return 1;
    }
    int received = 0;
    QObject::connect(&instance, &SingleInstance::filesHandedOver, [&](const QStringList &paths) {
        say(QStringLiteral("received ") + paths.join(QLatin1Char('|')));
        if (++received >= expected)
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
