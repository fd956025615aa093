#pragma once

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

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

    // The first column of what select gives (firstColumnTexts), read again
    // only once a row of the database has changed: a window's popups list
    // the same 100,000 groups. Nothing is kept while a transaction is open,
    // as a rollback changes rows without counting them.
    QStringList rememberedTexts(const char *select);

private:
    struct Remembered
    {
        qint64 changes = 0; // the connection's count of changed rows when read
        QStringList texts;
    };

    QString m_name;
    QSqlDatabase m_db;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_prepared;
    QHash<QByteArray, Remembered> m_remembered; // by select
};
