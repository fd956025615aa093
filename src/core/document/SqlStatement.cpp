/*
 * Prepares SQL once and, for each run, binds values by position from 0; if the database was closed
 * or the SQL did not prepare, exec() returns false before it binds anything.
 */
#include "core/document/SqlStatement.h"

SqlStatement::SqlStatement(const QSqlDatabase &db, const QString &sql) : m_query(db)
{
    m_prepared = db.isOpen() && m_query.prepare(sql);
}

bool SqlStatement::exec(std::initializer_list<QVariant> values)
{
    if (!m_prepared)
        return false;
    int i = 0;
    for (const QVariant &value : values)
        m_query.bindValue(i++, value);
    return m_query.exec();
}

bool SqlStatement::exec(const QVariantList &values)
{
    if (!m_prepared)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i)
        m_query.bindValue(int(i), values.at(i));
    return m_query.exec();
}
