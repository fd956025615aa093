// The file a launch opens is read while the splash is up, and nothing the
// user sees changes order: no window, alert or progress window comes before
// the splash has closed.
#include "RecordingDisplay.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/texts/App_Locales.h"
#include "ui/app/DesktopApp.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// What the user had seen when the splash closed.
struct SeenDuringSplash
{
    qsizetype windows = -1;
    qsizetype alerts = -1;
    qsizetype progressCalls = -1;
};

// A program launched with one file, its splash standing in: up with its event
// loop running until the read-ahead has run, then doing what the test asks as
// it closes.
struct Launch
{
    TempFolder preferences;
    TempFolder files;
    DesktopApp desktop {preferences.path()};
    QSignalSpy staged {&desktop, &DesktopApp::startUpFileStaged};
    QList<int> quits;
    ScriptedPrompter prompter;
    RecordingDisplay progress;
    SeenDuringSplash seen;

    explicit Launch(const std::function<void()> &asTheSplashCloses = {})
    {
        desktop.setQuitAction([this](int code) { quits << code; });
        desktop.setSplash([this, asTheSplashCloses] {
            // Generous: a loaded machine may dispatch the read-ahead late.
            EXPECT_TRUE(!staged.isEmpty() || staged.wait(5000))
                << "the file was not read ahead while the splash was up";
            // What the read-ahead may have posted reaches the user first.
            QCoreApplication::processEvents();
            seen = {desktop.documentWindows().size(), prompter.alerts().size(),
                    progress.calls.size()};
            if (asTheSplashCloses)
                asTheSplashCloses();
            return true;
        });
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.filePath(name);
        TestFiles::write(path, bytes);
        return path;
    }

    DocumentWindow *front()
    {
        return qobject_cast<DocumentWindow *>(desktop.app().openWindows().value(0));
    }
};

// Counts the opens of one file by anyone, this process included, from its
// making until count() is asked.
class OpenCounter
{
public:
    explicit OpenCounter(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(m_fd < 0 ? -1
                           : inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN))
    {
    }
    ~OpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenCounter(const OpenCounter &) = delete;
    OpenCounter &operator=(const OpenCounter &) = delete;

    bool watching() const { return m_watch >= 0; }
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                m_opens += (event->mask & IN_OPEN) != 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_opens;
    }

private:
    int m_fd;
    int m_watch;
    int m_opens = 0;
};

// The lines of a document without those that start so.
QByteArray without(const QByteArray &bytes, const QByteArray &start)
{
    QList<QByteArray> kept;
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.startsWith(start))
            kept.append(line);
    }
    return kept.join('\n');
}

} // namespace

// Whatever its load has to complete (nothing, the summary a hand-written or
// generated file lacks, the summary of an entry line kept unread), the file a
// launch names is read once, while the splash is up, and the window shows that
// read, marked changed where the completion changed it.
TEST(StartUpReadAhead, TheLaunchedFileIsReadOnce)
{
    // No scheduled items, whose fill-in would change any of them.
    const QByteArray current = without(TestFiles::currentDocument(), "AUTO;");
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool changed;
        bool told; // the unread line
    } cases[] = {
        {"a current document", current, false, false},
        {"a document without summary lines", without(current, "YRSUM,"), true, false},
        {"a document with an entry line kept unread",
         QByteArray(current).replace("EXP,5;11;2009,", "EXP,5;13;2009,"), true, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        Launch launch;
        if (test.told)
            launch.prompter.answerAlert(1);
        const QString path = launch.file(u"budget.fdl"_s, test.bytes);
        OpenCounter opens(path);
        ASSERT_TRUE(opens.watching()) << errno;

        launch.desktop.runStartup({path});

        EXPECT_EQ(opens.count(), 1);
        EXPECT_EQ(launch.seen.windows, 0);
        DocumentWindow *window = launch.front();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->unsaved(), test.changed);
        const Document &doc = *window->findChild<Document *>();
        EXPECT_EQ(doc.entryList(1).size(), 1);
    }
}

// The file is read while the splash is up: a change it cannot tell (same size,
// same modification time) made as the splash closes is not seen, the document
// read before it is.
TEST(StartUpReadAhead, TheFileIsReadWhileTheSplashIsUpAndShownAfterIt)
{
    QString path;
    Launch launch([&] {
        TestFiles::write(path, TestFiles::currentDocument("Novembre"),
                         QFileInfo(path).lastModified());
    });
    path = launch.file(u"budget.fdl"_s, TestFiles::currentDocument());
    // A modification time the rewrite can keep to the nanosecond.
    TestFiles::write(path, TestFiles::currentDocument(), QFileInfo(path).lastModified());

    launch.desktop.runStartup({path});

    EXPECT_EQ(launch.seen.windows, 0);
    DocumentWindow *window = launch.front();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->file(), path);
    const Document &doc = *window->findChild<Document *>();
    const QString salary = doc.entryList(1).first().toRecordText();
    EXPECT_TRUE(salary.contains(u",November,"_s))
        << "read before the splash closed: " << salary.toStdString();
    EXPECT_TRUE(launch.prompter.alerts().isEmpty());
    EXPECT_TRUE(launch.quits.isEmpty());
}

TEST(StartUpReadAhead, AFileThatFailsToLoadIsReportedAfterTheSplash)
{
    Launch launch;
    launch.prompter.answerAlert(Prompter::ActionButton); // go on
    // A damaged line is kept and told; a file that holds no document fails.
    const QString path = launch.file(u"damaged.fdl"_s, TestFiles::noise(7, 4000));

    launch.desktop.runStartup({path});

    EXPECT_EQ(launch.seen.alerts, 0);
    ASSERT_EQ(launch.prompter.alerts().size(), 1);
    EXPECT_EQ(launch.prompter.alerts().front().message, App_Locales::kAlertFileNotOpenedTitle());
    EXPECT_TRUE(launch.desktop.app().openWindows().isEmpty());
    EXPECT_EQ(launch.quits, QList<int> {0});
}

// A file before 1.2 gets its summary recalculated, with the progress window,
// and says so: all of it after the splash, then the window.
TEST(StartUpReadAhead, AFileBefore12IsRecalculatedAndToldAfterTheSplash)
{
    Launch launch;
    launch.prompter.answerAlert(1);
    const QString path = launch.file(
        u"old.fdl"_s, TestFiles::readAll(TestFiles::dataPath(u"document/v1_1/input.fdl"_s)));

    launch.desktop.runStartup({path});

    EXPECT_EQ(launch.seen.alerts, 0);
    EXPECT_EQ(launch.seen.progressCalls, 0);
    EXPECT_EQ(launch.seen.windows, 0);
    ASSERT_EQ(launch.prompter.alerts().size(), 1);
    EXPECT_EQ(launch.prompter.alerts().front().message, u"Yearly Summary refreshed"_s);
    EXPECT_FALSE(launch.progress.calls.isEmpty());
    DocumentWindow *window = launch.front();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->unsaved());
}
