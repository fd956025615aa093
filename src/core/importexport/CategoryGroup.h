#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// The categories an imported file names under one group (the group may be
// empty: a file that names categories but no groups).
struct CategoryGroup
{
    explicit CategoryGroup(QString group = {}) : Group(std::move(group)) { }

    QString Group;
    QStringList Categories;

    friend bool operator==(const CategoryGroup &, const CategoryGroup &) = default;
};
