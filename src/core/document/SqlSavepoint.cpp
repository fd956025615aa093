/*
 * Sends SAVEPOINT, RELEASE and ROLLBACK TO over one connection, with m_open telling whether there
 * is still a savepoint to end.
 */
#include "core/document/SqlSavepoint.h"

#include <QSqlQuery>

SqlSavepoint::SqlSavepoint(const QSqlDatabase &db) : m_db(db)
{
    if (m_db.isOpen())
        m_open = QSqlQuery(m_db).exec(QStringLiteral("SAVEPOINT fundlark"));
}

SqlSavepoint::~SqlSavepoint()
{
    if (m_open)
        QSqlQuery(m_db).exec(QStringLiteral("RELEASE fundlark"));
}

void SqlSavepoint::rollback()
{
    if (!m_open)
        return;
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK TO fundlark"));
    // ROLLBACK TO undoes the statements but keeps the savepoint, so it still has to be released.
    QSqlQuery(m_db).exec(QStringLiteral("RELEASE fundlark"));
    // Left set, the destructor would send a second RELEASE, which could end an enclosing savepoint
    // of the same name.
    m_open = false;
}
