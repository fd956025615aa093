// The fundlark program as it is launched (ProgramMain), watched, for the
// tests that launch it in real processes; its socket and preferences lie in
// the folders its environment names. It prints
//   splash up                   once the splash shows
//   held <path>                 for each file handed over while the splash is up
//   alert: <message> | <text>   for each alert, then presses its default button
//   documents: <paths>          whenever the open documents change, oldest
//                               first, joined by |
//   changed: <paths>            whenever the documents with unsaved changes
//                               change, the same way
// A line on its standard input ends it at once, after printing its documents
// once more; with FUNDLARK_PROBE_ANSWER_WHEN_TOLD=1 an alert waits for the
// line "answer" instead, which presses its default button. A launch that
// hands its files over ends by itself. With
// FUNDLARK_PROBE_HOLD_SPLASH=<n> the splash stays up until n files are held
// (or a minute has passed), so a launch started meanwhile surely hands its
// files over while the splash is up.
#include "core/app/App.h"
#include "ui/app/FundlarkApplication.h"
#include "ui/app/ProgramMain.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

// The open documents, oldest first; only those with unsaved changes when changedOnly.
QString documents(const App &app, bool changedOnly = false)
{
    QStringList files;
    for (QObject *window : app.openWindows()) {
        const auto *document = qobject_cast<DocumentWindow *>(window);
        if (document != nullptr && (!changedOnly || document->unsaved()))
            files.prepend(document->file());
    }
    return (changedOnly ? QStringLiteral("changed: ") : QStringLiteral("documents: "))
        + files.join(QLatin1Char('|'));
}

class Watch
{
public:
    Watch() : m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        m_timer.setInterval(5);
        m_timer.callOnTimeout([this] { look(); });
        m_timer.start();
        QObject::connect(&m_input, &QSocketNotifier::activated, [this] { readInput(); });
    }

private:
    void look()
    {
        const App *app = App::instance();
        if (app == nullptr)
            return;
        sayHeld(*app);
        if (!m_splashSaid && app->Prefs && !app->AboutBoxCompleted) {
            m_splashSaid = true;
            say(QStringLiteral("splash up"));
            holdSplash(*app);
        }
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            box != nullptr && box != m_answered && box->isVisible()) {
            m_answered = box;
            say(QStringLiteral("alert: ") + box->text() + QStringLiteral(" | ")
                + box->informativeText());
            if (!m_answerWhenTold)
                answer(box);
        }
        const QString now = documents(*app);
        if (now != m_documents && app->AboutBoxCompleted) {
            m_documents = now;
            say(now);
        }
        const QString changed = documents(*app, true);
        if (changed != m_changed && app->AboutBoxCompleted) {
            m_changed = changed;
            say(changed);
        }
    }

    // From its own turn: the press ends the alert's loop.
    static void answer(QMessageBox *box)
    {
        QTimer::singleShot(0, box, [box] {
            if (QPushButton *button = box->defaultButton())
                button->click();
        });
    }

    void readInput()
    {
        char bytes[256];
        const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0)
            end();
        m_typed += QByteArray(bytes, int(got));
        while (m_typed.contains('\n')) {
            const qsizetype eol = m_typed.indexOf('\n');
            const QByteArray line = m_typed.left(eol);
            m_typed.remove(0, eol + 1);
            if (line != "answer" || !m_answerWhenTold)
                end();
            if (m_answered)
                answer(m_answered);
        }
    }

    void sayHeld(const App &app)
    {
        for (qsizetype i = m_held; i < app.OpenThisDoc.size(); ++i)
            say(QStringLiteral("held ") + app.OpenThisDoc.at(i));
        m_held = app.OpenThisDoc.size();
    }

    // The splash closes once its own loop runs again, after this one.
    void holdSplash(const App &app)
    {
        const qsizetype wanted = qEnvironmentVariableIntValue("FUNDLARK_PROBE_HOLD_SPLASH");
        QElapsedTimer waited;
        waited.start();
        while (app.OpenThisDoc.size() < wanted && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        sayHeld(app);
    }

    void end()
    {
        if (const App *app = App::instance())
            say(documents(*app));
        std::_Exit(0); // how it closes is no part of what opened
    }

    QTimer m_timer;
    QSocketNotifier m_input;
    QPointer<QMessageBox> m_answered;
    const bool m_answerWhenTold =
        qEnvironmentVariableIntValue("FUNDLARK_PROBE_ANSWER_WHEN_TOLD") != 0;
    QByteArray m_typed;
    QString m_documents;
    QString m_changed;
    qsizetype m_held = 0;
    bool m_splashSaid = false;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FundlarkApplication application(argc, argv);
    Watch watch;
    return ProgramMain::run();
}
