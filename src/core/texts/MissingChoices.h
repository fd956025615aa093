#pragma once

#include <QString>
#include <QStringList>

// Why a dialog's OK is disabled for want of a choice or a text: the labels of
// what is still to be set, in the order the dialog shows them, as one line
// ("still to be set: Group, Category").
class MissingChoices
{
public:
    // Adds label unless set; a trailing ":" of a shown label is left out.
    MissingChoices &need(bool set, const QString &label);
    bool isEmpty() const { return m_labels.isEmpty(); }
    // The line naming them all; "" when nothing is missing.
    QString reason() const;

private:
    QStringList m_labels;
};
