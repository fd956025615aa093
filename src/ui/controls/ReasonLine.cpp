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
    forgetRefusalsOf(field);
}

void ReasonLine::forgetRefusalsOf(QLineEdit *field)
{
    // A refused key leaves the text as it was; any change after it is the
    // field's present state, which the refusal no longer describes.
    connect(field, &QLineEdit::textChanged, this, &ReasonLine::forgetRefusal);
    connect(field, &QLineEdit::editingFinished, this, &ReasonLine::forgetRefusal);
}

void ReasonLine::forgetRefusal()
{
    if (m_keyRefusal.isEmpty())
        return;
    m_keyRefusal.clear();
    showCurrent();
}

void ReasonLine::showCurrent()
{
    // The refusal answers the key just pressed; the state's reason stays
    // beneath it.
    const QString reason = m_keyRefusal.isEmpty() ? m_stateReason : m_keyRefusal;
    setText(reason);
    setVisible(!reason.isEmpty());
}
