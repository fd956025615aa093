#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The program's shown windows front to back, as the desktop stacks them. Qt
// keeps no stacking order, so this one is learnt: a window comes to the front
// when it is shown or becomes active; collapsed (minimized) windows count as
// behind every other one. Menus, tooltips and other popups are no windows here.
class WindowOrder final : public QObject
{
    Q_OBJECT

public:
    explicit WindowOrder(QObject *parent = nullptr);

    QList<QWidget *> frontToBack() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isProgramWindow(const QWidget *widget);
    void toFront(QWidget *window);

    QList<QPointer<QWidget>> m_stack; // most recently shown or activated first
};
