#pragma once

#include "core/document/Document.h"

#include <QString>

// A new document with two groups besides "Totals": Home, holding the expense
// category Food and the income category Salary, and Work, holding the expense
// category Travel. For tests of what looks names up.
class NamesDocument : public Document
{
public:
    NamesDocument();

    // Each group gets its five total lines too.
    void addGroup(const QString &group);
    void addCategory(const QString &group, const QString &type, const QString &category);
};
