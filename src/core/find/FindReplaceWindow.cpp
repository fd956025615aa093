/*
 * Holds the dialog's state and turns the button pressed into a FindAnswer. Setup builds the state,
 * lets the installed prompter show it and returns the answer once it is closed. The setters and
 * buttons work only while m_closed is false, so the first button settles the answer.
 */
#include "core/find/FindReplaceWindow.h"

#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

FindAnswer FindReplaceWindow::Setup(const QString &find, const QString &replace, bool exact,
                                    QObject *parent)
{
    // The default FindAnswer is what the caller gets after a failure; its action, Nothing, is
    // distinct from Cancel.
    return reportFailures(QStringLiteral("Setup Method in FindReplaceWindow"), 1, FindAnswer(),
                          [&] {
                              FindReplaceWindow dialog(find, replace, exact);
                              dialog.setParentWindow(parent);
                              Prompter::current().runFindReplace(dialog);
                              // A prompter may return without any button pressed; closing here
                              // turns that into Cancel instead of leaving Nothing, which means
                              // failure.
                              if (!dialog.isClosed())
                                  dialog.closeBox();
                              return dialog.answer();
                          });
}

FindReplaceWindow::FindReplaceWindow(const QString &find, const QString &replace, bool exact)
    : m_find(find), m_replace(replace), m_exact(exact)
{
}

QString FindReplaceWindow::title()
{
    return Locales::RemoveSpecialChars(Locales::kMenuEditFindText()) + QStringLiteral(" & ")
        + Locales::RemoveAmpersand(Locales::kMenuEditReplaceText());
}

QString FindReplaceWindow::findLabel()
{
    return Locales::RemoveSpecialChars(Locales::kMenuEditFindText()) + u':';
}

QString FindReplaceWindow::replaceLabel()
{
    return Locales::RemoveAmpersand(Locales::kMenuEditReplaceText()) + u':';
}

QString FindReplaceWindow::findCaption()
{
    return Locales::RemoveSpecialChars(Locales::kMenuEditFindText());
}

QString FindReplaceWindow::cancelCaption()
{
    return Locales::kButtonCancelCaption();
}

QString FindReplaceWindow::exactCaption()
{
    return App_Locales::kLabelExactMatch();
}

QString FindReplaceWindow::replaceCaption() const
{
    // Depends on the last timer tick, as pressReplace does, so the caption shown and the action
    // taken agree.
    return m_replaceAll ? Locales::kMenuEditReplaceAllText() : Locales::kButtonReplaceFindCaption();
}

void FindReplaceWindow::setFindText(const QString &text)
{
    if (!m_closed)
        m_find = text;
}

void FindReplaceWindow::setReplaceText(const QString &text)
{
    if (!m_closed)
        m_replace = text;
}

void FindReplaceWindow::setExact(bool exact)
{
    if (!m_closed)
        m_exact = exact;
}

void FindReplaceWindow::switchKeyTick(bool down)
{
    if (!m_closed)
        m_replaceAll = down;
}

void FindReplaceWindow::pressFind()
{
    close(FindAnswer::Action::Find);
}

void FindReplaceWindow::pressReplace()
{
    close(m_replaceAll ? FindAnswer::Action::ReplaceAll : FindAnswer::Action::ReplaceFind);
}

void FindReplaceWindow::pressCancel()
{
    if (m_closed)
        return;
    m_closed = true;
    // Unlike close, this hands back no texts: a cancelled dialog discards what was typed, and
    // EditFind leaves the stored texts alone.
    m_answer = {FindAnswer::Action::Cancel, {}, {}, false};
}

void FindReplaceWindow::close(FindAnswer::Action action)
{
    if (m_closed)
        return;
    m_closed = true;
    // Copies the texts as they stand at the press.
    m_answer = {action, m_find, m_replace, m_exact};
}
