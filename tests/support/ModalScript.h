#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// Acts on the modal dialogs a command shows, one act for each dialog as it
// comes up, in order, as a user answers them one after the other. A dialog
// that comes back up after the one over it closed (a file dialog after its
// overwrite question) is met again and takes the next act. Acts left over
// when the script goes are counted by acted().
class ModalScript
{
public:
    using Act = std::function<void(QWidget &dialog)>;

    explicit ModalScript(std::vector<Act> acts) : m_acts(std::move(acts))
    {
        m_timer.setInterval(10);
        m_timer.callOnTimeout([this] { poll(); });
        m_timer.start();
    }

    int acted() const { return m_next; }
    bool allActed() const { return m_next == int(m_acts.size()); }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_last || !modal->isVisible() || allActed())
            return;
        m_last = modal;
        // Acted on from its own turn of the event loop: an act that brings up
        // a dialog of its own runs that dialog's loop, in which polling must
        // go on.
        QTimer::singleShot(0, modal,
                           [this, modal, index = std::size_t(m_next++)] { m_acts[index](*modal); });
    }

    std::vector<Act> m_acts;
    int m_next = 0;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};
