#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>

// One prepared SQL statement run with bound values, as many times as needed.
// Values never become part of the SQL text.
class SqlStatement
{
public:
    SqlStatement(const QSqlDatabase &db, const QString &sql);

    bool isPrepared() const { return m_prepared; }
    // Binds the values to the placeholders in order and runs the statement;
    // false on any database error.
    bool exec(std::initializer_list<QVariant> values = {});
    bool exec(const QVariantList &values);
    QSqlQuery &query() { return m_query; }

private:
    QSqlQuery m_query;
    bool m_prepared = false;
};
