#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// Shows an error report that cannot be mailed (no report mailbox is set in
// this build, or no mail program took it) so that the user can copy it and
// pass it on: the whole text, selectable, with a Copy button that puts it on
// the clipboard, and OK.
class ErrorReportDialog final : public QDialog
{
    Q_OBJECT

public:
    ErrorReportDialog(const QString &subject, const QString &body, QWidget *parent = nullptr);

    QString reportText() const;
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *okButton() const { return m_ok; }

private:
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_ok = nullptr;
};
