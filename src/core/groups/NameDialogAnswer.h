#pragma once

#include <QString>
#include <QStringList>

// The answer line of the group, category and payment dialog: a code, ";" and
// a comma-separated remainder that begins with a comma. Callers hand the line
// on as text, so this is the one place that writes it and the one that reads
// it. The forms:
//   "0;,,,,"                               cancelled
//   "1;,<type word>,<name>,<group>,"       a name accepted
//   "2;,<type word>,<existing name>"       merge into an existing name
//   "1;,<text>,<chosen row>"               a merge target or status chosen
//   ""                                     closed without an answer
// The type word is "Expenses", "Income" or "Accounts" whatever the language.
// The form relies on names holding no ";" and no ",".
class NameDialogAnswer
{
public:
    enum class Code { None, Cancelled, Accepted, Merge };

    static QString cancelled();
    static QString accepted(const QString &typeWord, const QString &name, const QString &group);
    static QString merge(const QString &typeWord, const QString &existingName);
    static QString choice(const QString &text, const QString &chosenRow);

    static NameDialogAnswer fromText(const QString &line);

    Code code() const { return m_code; }
    // Field n (from 1) of the remainder after ";"; empty beyond the last one.
    QString field(int n) const;

    QString typeWord() const { return field(2); }
    // The new name, the name to merge into, or the chosen row.
    QString name() const { return field(3); }
    // The group of an accepted category; empty for every group.
    QString group() const { return field(4); }

private:
    Code m_code = Code::None;
    QStringList m_fields;
};
