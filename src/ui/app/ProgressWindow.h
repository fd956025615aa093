#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The small window long operations show while they run: a message line
// (StaticText1 index 0, bold), a detail line (StaticText1 index 1, small
// font) and ProgressBar1 (value 0, maximum 1000 by design), on a content of
// 350 x 100 pixels titled "Progress". At most one exists at a time, reached
// through Instance(); Close() destroys it and the next Instance() makes a
// fresh one from the design. It is application-modal while shown, so the
// user cannot start another command until the operation closes it.
class ProgressWindow : public QDialog
{
    Q_OBJECT

public:
    // The progress window open now, or a new one over the active window.
    static ProgressWindow *Instance();
    // The open one without making one; nullptr when none is open.
    static ProgressWindow *current();

    QLabel *StaticText1(int index) const;
    QProgressBar *ProgressBar1() const { return m_progressBar1; }

    // Repaints the whole window at once; for a window that has just been
    // shown, lets the window system put it on screen first (waiting up to
    // kWaitForScreenMs for it), but takes no user input.
    void Refresh();
    // Repaints at once whatever has changed; when the window is not on
    // screen yet, lets the window system's events in first (no user input).
    void UpdateNow();
    // Whether the window system shows the window, so a repaint reaches it.
    bool isOnScreen() const;

    static constexpr int kWaitForScreenMs = 500;
    // Closes and destroys the window.
    void Close();

    // The design's adjustment for the platform, done when the window opens:
    // before Mac OS X the window is 90 high, the bar 12 high and the message
    // line plain; on Mac OS X (and so on Linux) the design stays.
    void adjustForPlatform(bool macOSX);

private:
    explicit ProgressWindow(QWidget *parent);

    QProgressBar *m_progressBar1;
    QLabel *m_staticText1[2];
};
