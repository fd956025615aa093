#pragma once

#include <QString>

// One change of a group, category or payment name as the store applies it and
// its undo items replay it. name is the name added or the name after a
// rename; oldName the name renamed or deleted. For a category, catType is its
// type ("Expenses", "Income" or "Accounts", letter case ignored) and catGroup
// its group; an Add with an empty catGroup goes to every group but "Totals".
struct NameChange
{
    enum class Kind { Group, Category, Payment };
    enum class Action { Add, Edit, Delete };

    Action action = Action::Add;
    Kind kind = Kind::Group;
    QString name;
    QString oldName;
    QString catType;
    QString catGroup;

    static NameChange add(Kind kind, const QString &name, const QString &catType = QString(),
                          const QString &catGroup = QString())
    {
        return {Action::Add, kind, name, QString(), catType, catGroup};
    }
    static NameChange edit(Kind kind, const QString &name, const QString &oldName,
                           const QString &catType = QString(), const QString &catGroup = QString())
    {
        return {Action::Edit, kind, name, oldName, catType, catGroup};
    }
    static NameChange remove(Kind kind, const QString &oldName, const QString &catType = QString(),
                             const QString &catGroup = QString())
    {
        return {Action::Delete, kind, QString(), oldName, catType, catGroup};
    }
};
