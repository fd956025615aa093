/*
 * Learns the windows' stacking order from the Show and WindowActivate events of the whole
 * application and works out the answer on request. The event filter puts each such window at the
 * head of m_stack without asking what kind it is; frontToBack sorts out popups and hidden windows
 * when it reads the stack. It merges the active window, the stack and Qt's top-level list, and a
 * window's first mention decides its place.
 */
#include "ui/app/WindowOrder.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

WindowOrder::WindowOrder(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool WindowOrder::isProgramWindow(const QWidget *widget)
{
    if (widget == nullptr || !widget->isWindow() || !widget->isVisible())
        return false;
    switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

void WindowOrder::toFront(QWidget *window)
{
    // Removing the window's old entry keeps it listed once; entries of destroyed windows have
    // become null and go in the same pass.
    m_stack.removeIf([window](const QPointer<QWidget> &entry) {
        return entry.isNull() || entry.data() == window;
    });
    m_stack.prepend(window);
}

bool WindowOrder::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::WindowActivate) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget != nullptr && widget->isWindow())
            toFront(widget);
    }
    return QObject::eventFilter(watched, event);
}

QList<QWidget *> WindowOrder::frontToBack() const
{
    QList<QWidget *> shown;
    QList<QWidget *> collapsed;
    const auto place = [&](QWidget *window) {
        if (!isProgramWindow(window) || shown.contains(window) || collapsed.contains(window))
            return;
        (window->isMinimized() ? collapsed : shown).append(window);
    };
    // The active window is in front even when its activation came first.
    place(QApplication::activeWindow());
    for (const QPointer<QWidget> &window : m_stack)
        place(window.data());
    // Windows shown before this order was made.
    const QList<QWidget *> others = QApplication::topLevelWidgets();
    for (QWidget *window : others)
        place(window);
    return shown + collapsed;
}
