#include "ui/controls/RefusingValidator.h"

#include <QLineEdit>

RefusingValidator::RefusingValidator(Rule rule, QObject *parent)
    : QValidator(parent), m_rule(std::move(rule))
{
}

void RefusingValidator::install(QLineEdit *field, Rule rule, Refused refused)
{
    auto *validator = new RefusingValidator(std::move(rule), field);
    field->setValidator(validator);
    QObject::connect(field, &QLineEdit::inputRejected, field,
                     [validator, refused = std::move(refused)] { refused(validator->m_reason); });
}

QValidator::State RefusingValidator::validate(QString &input, int &) const
{
    const QString reason = m_rule(input);
    if (reason.isEmpty())
        return Acceptable;
    m_reason = reason;
    return Invalid;
}
