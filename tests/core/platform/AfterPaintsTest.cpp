// Work after the paints: it runs once the events posted at the paints' low
// priority have been handled, once however often it was posted meanwhile,
// and, when it waits for the window system to settle, only at a later turn
// of the event loop.
#include "core/platform/AfterPaints.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Records the events it gets, as a window records its paints.
class Recorder final : public QObject
{
public:
    explicit Recorder(QStringList &log) : m_log(log) { }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_log << QStringLiteral("paint");
        return true;
    }

private:
    QStringList &m_log;
};

void postPaint(Recorder &window)
{
    QCoreApplication::postEvent(&window, new QEvent(QEvent::User), Qt::LowEventPriority);
}

TEST(AfterPaints, WorkPostedRunsOnceAfterThePaintsPostedAfterIt)
{
    QStringList log;
    Recorder window(log);
    AfterPaints after([&] { log << QStringLiteral("work"); });
    after.post();
    postPaint(window);
    after.post();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log, (QStringList {QStringLiteral("paint"), QStringLiteral("work")}));
    after.post();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log.count(QStringLiteral("work")), 2) << "a post after the work ran runs it again";
}

TEST(AfterPaints, WorkOnceSettledWaitsPastTheTurnOfThePaints)
{
    QStringList log;
    Recorder window(log);
    AfterPaints after([&] { log << QStringLiteral("work"); }, nullptr,
                      AfterPaints::Then::OnceSettled);
    after.post();
    postPaint(window);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    after.post();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log, QStringList {QStringLiteral("paint")}) << "ran in the paints' turn";
    const QDeadlineTimer limit(5000);
    while (log.size() < 2 && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (QStringList {QStringLiteral("paint"), QStringLiteral("work")}));
}

} // namespace
