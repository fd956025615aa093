#include "core/document/WorkingDatabase.h"

#include <QUuid>

WorkingDatabase::WorkingDatabase()
    : m_name(QStringLiteral("fundlark-document-")
             + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(QStringLiteral(":memory:"));
    m_db.open();
}

WorkingDatabase::~WorkingDatabase()
{
    m_prepared.clear();
    m_db.close();
    // The connection can only be removed once no handle to it is left.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery *WorkingDatabase::prepared(const QString &sql)
{
    auto found = m_prepared.find(sql);
    if (found == m_prepared.end()) {
        auto query = std::make_shared<QSqlQuery>(m_db);
        if (!m_db.isOpen() || !query->prepare(sql))
            return nullptr;
        found = m_prepared.insert(sql, std::move(query));
    }
    return found->get();
}
