// The program as it is started, with a watch for the moment its first document
// window shows a register month: used by cold-open.py to time a launch with a
// document in a fresh process. Prints "shown <monotonic seconds> <VmHWM kB>"
// and ends the program then.
//
//   fundlark_cold_open --generate <entries> <file>   writes a generated document
//                                                    whose register shows its
//                                                    latest month
//   fundlark_cold_open <file>                        the program, watched
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "ui/app/FundlarkApplication.h"
#include "ui/app/ProgramMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

int generate(int argc, char *argv[])
{
    QGuiApplication application(argc, argv); // the graph look needs fonts
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: fundlark_cold_open --generate <entries> <file>\n", stderr);
        return 2;
    }
    Document doc;
    doc.InitDocument({.DefaultTaxRate = 0.1});
    DocumentGenerator::fill(doc, arguments.at(2).toInt(), 20);
    const QDate last = doc.ArrExpenses.last().date;
    doc.CurrentRec.month = last.month();
    doc.CurrentRec.year = last.year();
    return doc.SaveDocument(arguments.at(3)) ? 0 : 1;
}

QByteArray peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "?";
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return "?";
}

// A shown window whose register shows a month with its entries.
bool documentShown()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const auto *month =
            window->findChild<QComboBox *>(QStringLiteral("Fundbook_MonthPopupMenu"));
        const auto *grid = window->findChild<QAbstractItemView *>(QStringLiteral("FundbookGrid"));
        if (month != nullptr && !month->currentText().isEmpty() && grid != nullptr
            && grid->model() != nullptr && grid->model()->rowCount() > 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--generate") == 0)
        return generate(argc, argv);
    FundlarkApplication application(argc, argv);
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&watch] {
        if (!documentShown())
            return;
        watch.stop();
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown %.6f %s\n", double(now.tv_sec) + double(now.tv_nsec) / 1e9,
                    peakMemory().constData());
        std::fflush(stdout);
        std::_Exit(0); // the time to close is not part of opening
    });
    watch.start();
    return ProgramMain::run();
}
