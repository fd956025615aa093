#include "core/document/WorkingDatabase.h"

#include "core/document/SqliteStatement.h"

#include <QUuid>

#include <sqlite3.h>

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

QStringList WorkingDatabase::rememberedTexts(const char *select)
{
    sqlite3 *connection = sqliteConnection(m_db);
    if (connection == nullptr || sqlite3_get_autocommit(connection) == 0)
        return firstColumnTexts(m_db, select);
    const qint64 changes = sqlite3_total_changes64(connection);
    const QByteArray key(select);
    const auto found = m_remembered.constFind(key);
    if (found != m_remembered.cend() && found->changes == changes)
        return found->texts;
    QStringList texts = firstColumnTexts(m_db, select);
    // An empty list may be a failure, which is read again.
    if (texts.isEmpty())
        m_remembered.remove(key);
    else
        m_remembered.insert(key, {changes, texts});
    return texts;
}
