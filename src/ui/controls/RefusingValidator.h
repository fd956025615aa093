#pragma once

#include <QString>
#include <QValidator>

#include <functional>

class QLineEdit;

// Keeps out of a text field every text its rule refuses, typed or pasted,
// and hands the rule's reason on at once (a ReasonLine shows it). Texts set
// by code are not checked: a name the document already holds is shown as it
// is, and while the field holds a text the rule refuses, edits are let
// through, so that the user can mend it where they like.
class RefusingValidator final : public QValidator
{
public:
    // The reason a text cannot be held, empty when it can.
    using Rule = std::function<QString(const QString &text)>;
    using Refused = std::function<void(const QString &reason)>;

    // Gives field the rule; refused runs with the reason of each edit kept
    // out.
    static void install(QLineEdit *field, Rule rule, Refused refused);

    State validate(QString &input, int &position) const override;

private:
    RefusingValidator(Rule rule, QObject *parent);

    Rule m_rule;
    QString m_present; // the field's text before the edit being checked
    mutable QString m_reason; // of the last text refused
};
