#pragma once

#include <QSqlDatabase>

// Groups the statements of one operation: a SQLite savepoint from construction
// to destruction, which nests inside another operation's and commits when it
// is the outermost. Nothing is rolled back: statements that ran stay.
class SqlSavepoint
{
public:
    explicit SqlSavepoint(const QSqlDatabase &db);
    ~SqlSavepoint();
    SqlSavepoint(const SqlSavepoint &) = delete;
    SqlSavepoint &operator=(const SqlSavepoint &) = delete;

private:
    QSqlDatabase m_db;
    bool m_open = false;
};
