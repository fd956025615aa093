#include "core/platform/AfterPaints.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace {

QEvent::Type workEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

AfterPaints::AfterPaints(std::function<void()> work, QObject *parent)
    : QObject(parent), m_work(std::move(work))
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
    m_posted = false;
    m_work();
    return true;
}
