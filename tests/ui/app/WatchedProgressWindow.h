#pragma once

#include "ui/app/ProgressWindow.h"
#include "ui/platform/ProgressWindowDisplay.h"

#include <QLabel>
#include <QList>
#include <QProgressBar>
#include <QString>

#include <gtest/gtest.h>

// The progress window as the application shows it, and what it showed at
// every update: its texts, its bar, and whether the window system had put
// it on screen, so that the repaint reached the user.
class WatchedProgressWindow final : public ProgressDisplay
{
public:
    struct Seen
    {
        QString message;
        QString detail;
        int maximum = 0;
        int value = 0;
        bool onScreen = false;
    };

    WatchedProgressWindow() : m_previous(ProgressDisplay::install(this)) { }
    ~WatchedProgressWindow() override
    {
        ProgressDisplay::install(m_previous);
        if (ProgressWindow *left = ProgressWindow::current())
            left->Close();
    }

    void refresh(const ProgressState &state) override
    {
        m_window.refresh(state);
        look();
    }
    void updateNow(const ProgressState &state) override
    {
        m_window.updateNow(state);
        look();
    }
    void close() override
    {
        m_window.close();
        ++closes;
    }

    QList<Seen> seen;
    int closes = 0;

private:
    void look()
    {
        const ProgressWindow *window = ProgressWindow::current();
        ASSERT_NE(window, nullptr);
        seen.append({window->StaticText1(0)->text(), window->StaticText1(1)->text(),
                     window->ProgressBar1()->maximum(), window->ProgressBar1()->value(),
                     window->isVisible() && window->isOnScreen()});
    }

    ProgressWindowDisplay m_window;
    ProgressDisplay *m_previous;
};
