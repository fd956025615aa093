#include "ui/controls/RefusingValidator.h"

#include <QLineEdit>

RefusingValidator::RefusingValidator(Rule rule, QObject *parent)
    : QValidator(parent), m_rule(std::move(rule))
{
}

void RefusingValidator::install(QLineEdit *field, Rule rule, Refused refused)
{
    auto *validator = new RefusingValidator(std::move(rule), field);
    validator->m_present = field->text();
    // The field's own text is the new one while an edit is checked: the
    // text before it is kept here.
    QObject::connect(field, &QLineEdit::textChanged, validator,
                     [validator](const QString &text) { validator->m_present = text; });
    field->setValidator(validator);
    QObject::connect(field, &QLineEdit::inputRejected, field,
                     [validator, refused = std::move(refused)] { refused(validator->m_reason); });
}

QValidator::State RefusingValidator::validate(QString &input, int &) const
{
    const QString reason = m_rule(input);
    if (reason.isEmpty() || !m_rule(m_present).isEmpty())
        return Acceptable;
    m_reason = reason;
    return Invalid;
}
