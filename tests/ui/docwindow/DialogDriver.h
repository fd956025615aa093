#pragma once

#include "ui/platform/DialogPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Answers the next modal dialog once it shows: act gets the dialog (accept,
// reject, or anything else first). Keep the object alive until the dialog
// has been answered.
class DialogDriver
{
public:
    explicit DialogDriver(std::function<void(QDialog &)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                m_timer.stop();
                ++m_answered;
                m_act(*dialog);
            }
        });
        m_timer.start();
    }
    int answered() const { return m_answered; }

private:
    std::function<void(QDialog &)> m_act;
    QTimer m_timer;
    int m_answered = 0;
};

// The real dialogs for the length of a test.
class RealDialogs
{
public:
    RealDialogs() : m_previous(Prompter::install(&m_prompter)) { }
    ~RealDialogs() { Prompter::install(m_previous); }
    RealDialogs(const RealDialogs &) = delete;
    RealDialogs &operator=(const RealDialogs &) = delete;

private:
    DialogPrompter m_prompter;
    Prompter *m_previous;
};
