/*
 * Builds a document ready for name lookups by inserting groups and categories straight into its
 * working database. InitDocument comes first, as both helpers then work through db.
 */
#include "NamesDocument.h"

#include "core/document/WorkingQueries.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

NamesDocument::NamesDocument()
{
    InitDocument({});
    addGroup(QStringLiteral("Home"));
    addGroup(QStringLiteral("Work"));
    addCategory(QStringLiteral("Home"), QStringLiteral("Expenses"), QStringLiteral("Food"));
    addCategory(QStringLiteral("Home"), QStringLiteral("Income"), QStringLiteral("Salary"));
    addCategory(QStringLiteral("Work"), QStringLiteral("Expenses"), QStringLiteral("Travel"));
}

// A failed ASSERT_TRUE returns from this helper only: the total labels are then not inserted, but
// the constructor goes on with its next call.
void NamesDocument::addGroup(const QString &group)
{
    QSqlQuery query(db->database());
    ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO Group_List VALUES (?, 1)")));
    query.bindValue(0, group);
    ASSERT_TRUE(query.exec());
    WorkingQueries::InsertGroupTotalLabels(db->database(), group);
}

// Values are bound by position, counted from 0: group, type, then name.
void NamesDocument::addCategory(const QString &group, const QString &type, const QString &category)
{
    QSqlQuery query(db->database());
    ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO Category_List VALUES (?, ?, ?, 10)")));
    query.bindValue(0, group);
    query.bindValue(1, type);
    query.bindValue(2, category);
    ASSERT_TRUE(query.exec());
}
