#pragma once

#include <QString>

class QObject;

// The find/replace dialog's answer, handed to Edit > Find... as it stands:
// the texts exactly as typed, so a ";" in them is just a character.
struct FindAnswer
{
    enum class Action { Nothing, Cancel, Find, ReplaceFind, ReplaceAll };
    Action action = Action::Nothing; // Nothing: the dialog failed (reported)
    QString find;
    QString replace; // the field's text, also for Find
    bool exact = false;
};

// What the Find & Replace dialog knows and decides, without a window: the
// find and replace texts, the exact-match choice, the Replace button's two
// captions ("&Replace && Find", and "Replace &All" while the switch key is
// held, read at each tick of the dialog's timer) and the answer of the button
// pressed. Setup shows it through the installed prompter; the ui dialog shows
// this state and passes the user's acts back; tests drive the same acts.
class FindReplaceWindow
{
public:
    // A fresh dialog filled with the stored texts and choice, shown modally
    // (window-modal on parent when given); its answer once a button closed it.
    // A failure on the way is reported ("Setup Method in FindReplaceWindow")
    // and answers Nothing.
    static FindAnswer Setup(const QString &find, const QString &replace, bool exact,
                            QObject *parent = nullptr);

    FindReplaceWindow(const QString &find, const QString &replace, bool exact);

    // Texts: the window title ("Find & Replace"), the field labels ("Find:",
    // "Replace:"), the buttons' captions and the check box's.
    static QString title();
    static QString findLabel();
    static QString replaceLabel();
    static QString findCaption();
    static QString cancelCaption();
    static QString exactCaption();
    // The Replace button's caption as it stands.
    QString replaceCaption() const;
    bool replaceAllShown() const { return m_replaceAll; }
    // The period of the timer that watches the switch key.
    static constexpr int kSwitchCheckMs = 200;

    QObject *parentWindow() const { return m_parent; }
    void setParentWindow(QObject *parent) { m_parent = parent; }
    QString findText() const { return m_find; }
    QString replaceText() const { return m_replace; }
    bool exact() const { return m_exact; }
    bool isClosed() const { return m_closed; }
    FindAnswer answer() const { return m_answer; }

    // The user's acts; acts on a closed dialog change nothing.
    void setFindText(const QString &text);
    void setReplaceText(const QString &text);
    void setExact(bool exact);
    // A tick of the timer: whether the switch key (Alt, or Shift, which no
    // window manager takes for itself) is down at that moment.
    void switchKeyTick(bool down);
    void pressFind();
    // Replace & Find or Replace All, by the caption shown at the press.
    void pressReplace();
    void pressCancel();
    void closeBox() { pressCancel(); }

private:
    void close(FindAnswer::Action action);

    QString m_find;
    QString m_replace;
    bool m_exact = false;
    bool m_replaceAll = false;
    bool m_closed = false;
    QObject *m_parent = nullptr;
    FindAnswer m_answer;
};
