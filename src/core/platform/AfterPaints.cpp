/*
 * Runs work from the event loop behind the paints already due. post() queues one event, event()
 * runs the work or starts a short timer first, and m_posted stays set until run(), so posts made
 * during the settling time merge as well.
 */
#include "core/platform/AfterPaints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

#include <utility>

namespace {

QEvent::Type workEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

AfterPaints::AfterPaints(std::function<void()> work, QObject *parent, Then then)
    : QObject(parent), m_work(std::move(work)), m_then(then)
{
}

void AfterPaints::post()
{
    if (std::exchange(m_posted, true))
        return;
    QCoreApplication::postEvent(this, new QEvent(workEvent()), Qt::LowEventPriority - 1);
}

bool AfterPaints::event(QEvent *event)
{
    if (event->type() != workEvent())
        return QObject::event(event);
    if (m_then == Then::OnceSettled) {
        // Long enough for the window system's answer to the frame to come in.
        constexpr int kSettleMs = 50;
        m_settling.start(kSettleMs, this);
    } else {
        run();
    }
    return true;
}

void AfterPaints::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_settling.timerId())
        return QObject::timerEvent(event);
    m_settling.stop();
    run();
}

void AfterPaints::run()
{
    // Cleared before the work starts, so a post() made by the work itself queues another run.
    m_posted = false;
    m_work();
}
