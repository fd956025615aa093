#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>

// A document's working database: its own SQLite database in memory, on a
// connection whose name no other document shares. It opens when made and is
// closed and forgotten when destroyed, contents and all. Only the thread that
// made it may use it.
class WorkingDatabase
{
public:
    WorkingDatabase();
    ~WorkingDatabase();
    WorkingDatabase(const WorkingDatabase &) = delete;
    WorkingDatabase &operator=(const WorkingDatabase &) = delete;

    const QSqlDatabase &database() const { return m_db; }
    const QString &connectionName() const { return m_name; }
    bool isOpen() const { return m_db.isOpen(); }

    // A statement prepared once for this database and kept for reuse, for the
    // statements run once per entry (nullptr when it cannot be prepared).
    QSqlQuery *prepared(const QString &sql);

private:
    QString m_name;
    QSqlDatabase m_db;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_prepared;
};
