#include "ui/controls/ReasonLine.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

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
    // The refusal stays while the user goes on typing in the field, so it can
    // be read; leaving the field (or the box it edits) ends what it answered,
    // changed or not. A list opening over it does not leave it.
    connect(qApp, &QApplication::focusChanged, this,
            [this, guarded = QPointer<QLineEdit>(field)](QWidget *old, QWidget *now) {
                if (guarded.isNull() || old == nullptr
                    || (old != guarded && !old->isAncestorOf(guarded)))
                    return;
                const bool stays = now != nullptr
                    && (now == old || old->isAncestorOf(now)
                        || now->window()->windowType() == Qt::Popup);
                if (!stays)
                    forgetRefusal();
            });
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
