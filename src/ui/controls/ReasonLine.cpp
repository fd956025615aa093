#include "ui/controls/ReasonLine.h"

#include <QApplication>
#include <QLineEdit>

ReasonLine::ReasonLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("ReasonLine"));
    setWordWrap(true);
    hide();
}

void ReasonLine::setStateReason(const QString &reason)
{
    m_stateReason = reason;
    showCurrent();
}

void ReasonLine::keyRefused(const QString &reason)
{
    QApplication::beep();
    m_keyRefusal = reason;
    showCurrent();
}

void ReasonLine::guard(QLineEdit *field, RefusingValidator::Rule rule)
{
    RefusingValidator::install(field, std::move(rule),
                               [this](const QString &reason) { keyRefused(reason); });
    forgetOnLeaving(field);
}

void ReasonLine::forgetOnLeaving(QLineEdit *field)
{
    connect(field, &QLineEdit::editingFinished, this, [this] {
        m_keyRefusal.clear();
        showCurrent();
    });
}

void ReasonLine::showCurrent()
{
    const QString reason = m_stateReason.isEmpty() ? m_keyRefusal : m_stateReason;
    setText(reason);
    setVisible(!reason.isEmpty());
}
