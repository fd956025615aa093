// The program as it is started, with a watch for the moment its first document
// window shows a register month and has drawn it (the drawing's buffers count
// in the peak): used by cold-open.py to time a launch with a document in a
// fresh process. Prints "shown <monotonic seconds> <VmHWM kB>" and ends the
// program then.
//
//   fundlark_cold_open --generate <entries> <file>   writes a generated document
//                                                    whose register shows its
//                                                    latest month
//   fundlark_cold_open <file>                        the program, watched
//   fundlark_cold_open --file-open <file>            the program started without
//                                                    a file; once its untitled
//                                                    window is up, the file is
//                                                    opened as File > Open does
//                                                    and "opened <seconds to its
//                                                    month> <VmHWM kB>" printed
#include "DocumentGenerator.h"

#include "core/app/App.h"
#include "core/document/Document.h"
#include "ui/app/FundlarkApplication.h"
#include "ui/app/ProgramMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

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
bool showsDocument(const QWidget *window)
{
    if (window == nullptr || !window->isVisible())
        return false;
    const auto *month = window->findChild<QComboBox *>(QStringLiteral("Fundbook_MonthPopupMenu"));
    const auto *grid = window->findChild<QAbstractItemView *>(QStringLiteral("FundbookGrid"));
    return month != nullptr && !month->currentText().isEmpty() && grid != nullptr
        && grid->model() != nullptr && grid->model()->rowCount() > 0;
}

// Calls the report once, after the register of a window showing the document
// has been painted and the painting flushed to the screen.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(std::function<void()> report) : m_report(std::move(report)) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint) {
            const auto *grid = qobject_cast<const QAbstractItemView *>(watched->parent());
            if (grid != nullptr && grid->viewport() == watched
                && grid->objectName() == QLatin1String("FundbookGrid")
                && showsDocument(grid->window())) {
                m_seen = true;
                QTimer::singleShot(0, m_report); // after this paint and its flush
            }
        }
        return false;
    }

private:
    std::function<void()> m_report;
    bool m_seen = false;
};

double monotonicSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Once the untitled window of a launch without files is up: the file opened
// as File > Open opens the chosen one, timed to its drawn month.
void openWhenUntitledShown(QTimer &watch, FirstPaintWatch &painted, double &start,
                           const QString &file)
{
    App *app = App::instance();
    if (app == nullptr || !app->AboutBoxCompleted || app->openWindows().isEmpty())
        return;
    watch.stop();
    start = monotonicSeconds();
    QApplication::instance()->installEventFilter(&painted);
    app->OpenDocument(file);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--generate") == 0)
        return generate(argc, argv);
    QString later;
    if (argc == 3 && std::strcmp(argv[1], "--file-open") == 0) {
        later = QString::fromLocal8Bit(argv[2]);
        argc = 1; // the program starts without a file
    }
    FundlarkApplication application(argc, argv);
    double start = 0;
    FirstPaintWatch painted([&later, &start] {
        if (later.isEmpty())
            std::printf("shown %.6f %s\n", monotonicSeconds(), peakMemory().constData());
        else
            std::printf("opened %.6f %s\n", monotonicSeconds() - start, peakMemory().constData());
        std::fflush(stdout);
        std::_Exit(0); // the time to close is not part of opening
    });
    QTimer watch;
    if (later.isEmpty()) {
        application.installEventFilter(&painted);
    } else {
        watch.setInterval(2);
        QObject::connect(&watch, &QTimer::timeout, [&watch, &painted, &start, &later] {
            openWhenUntitledShown(watch, painted, start, later);
        });
        watch.start();
    }
    return ProgramMain::run();
}
