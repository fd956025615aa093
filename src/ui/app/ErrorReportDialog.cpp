/*
 * Shows the report in one read-only text field, which is also where its text is kept: the Copy
 * button and reportText() both read it back from there.
 */
#include "ui/app/ErrorReportDialog.h"

#include "core/texts/Locales.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ErrorReportDialog::ErrorReportDialog(const QString &subject, const QString &body, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Fundlark ") + Locales::kLabelError());
    setModal(true);

    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setPlainText(subject + QLatin1Char('\n') + QLatin1Char('\n') + body);
    m_text->setMinimumSize(480, 300);

    auto *buttons = new QDialogButtonBox(this);
    // The action role leaves the dialog open after a copy, so the user can still read the text;
    // OK's accept role raises accepted, which closes it.
    m_copy = buttons->addButton(Locales::kMenuEditCopyText(), QDialogButtonBox::ActionRole);
    m_ok = buttons->addButton(Locales::kButtonOKCaption(), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(reportText()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

QString ErrorReportDialog::reportText() const
{
    return m_text->toPlainText();
}
