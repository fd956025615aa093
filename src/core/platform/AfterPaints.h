#pragma once

#include <QBasicTimer>
#include <QObject>

#include <functional>

// Work a change brings about that nothing on screen waits for (a hidden grid
// following the document, texts laid out ahead): run from the event loop
// once it has drawn the windows, whose paints it posts at low priority, so
// the change is drawn first. Posts made while one waits run the work once.
class AfterPaints final : public QObject
{
public:
    enum class Then {
        AtOnce,
        // A moment later still, so what the window system sends back of the
        // frame (the part a closed dialog uncovered, the window given the
        // front) is drawn first too.
        OnceSettled,
    };
    explicit AfterPaints(std::function<void()> work, QObject *parent = nullptr,
                         Then then = Then::AtOnce);

    void post();

protected:
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void run();

    std::function<void()> m_work;
    Then m_then;
    QBasicTimer m_settling;
    bool m_posted = false;
};
