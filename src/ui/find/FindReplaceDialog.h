#pragma once

#include <QDialog>

class FindReplaceWindow;
class QPushButton;
class QTimer;

// The Find & Replace dialog on screen: the find and replace fields, the
// Exact Match check box and the Replace, Cancel and Find buttons. It only
// shows its FindReplaceWindow's state and passes the user's acts to it. A
// timer looks at the keyboard every 200 ms: while Alt (or Shift, as window
// managers often take Alt-click for themselves) is held, Replace reads
// Replace All. Return presses Find; Escape and the close box cancel.
class FindReplaceDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit FindReplaceDialog(FindReplaceWindow &state, QWidget *parent = nullptr);

    // One tick of the switch-key watch with the modifier keys held then.
    void checkSwitchKey(Qt::KeyboardModifiers held);

    void reject() override;

private:
    FindReplaceWindow &m_state;
    QPushButton *m_replace = nullptr;
    QTimer *m_switchCheck = nullptr;
};
