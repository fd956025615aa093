#pragma once

#include <QObject>

#include <functional>

// Work a change brings about that nothing on screen waits for (a hidden grid
// following the document, texts laid out ahead): run from the event loop
// once it has drawn the windows, whose paints it posts at low priority, so
// the change is drawn first. Posts made while one waits run the work once.
class AfterPaints final : public QObject
{
public:
    explicit AfterPaints(std::function<void()> work, QObject *parent = nullptr);

    void post();

protected:
    bool event(QEvent *event) override;

private:
    std::function<void()> m_work;
    bool m_posted = false;
};
