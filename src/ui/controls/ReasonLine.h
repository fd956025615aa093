#pragma once

#include "ui/controls/RefusingValidator.h"

#include <QLabel>

class QLineEdit;

// The line of text under a dialog's fields that says why: why the last key
// was refused, until the field it was refused in is left (the keys typed
// after it do not hide it before it can be read), else why OK is disabled,
// as the dialog's state gives it. Hidden while it has nothing to say.
class ReasonLine final : public QLabel
{
public:
    explicit ReasonLine(QWidget *parent);

    // Why OK is disabled; "" when it is not.
    void setStateReason(const QString &reason);
    // A key or a paste was refused: the field beeps and the line says why.
    void keyRefused(const QString &reason);
    // Gives field the rule (RefusingValidator); its refusals show here.
    void guard(QLineEdit *field, RefusingValidator::Rule rule);
    // Key refusals of field show here until it is left.
    void forgetRefusalsOf(QLineEdit *field);

private:
    void forgetRefusal();
    void showCurrent();

    QString m_stateReason;
    QString m_keyRefusal;
};
