#pragma once

#include <QSqlDatabase>

// Groups the statements of one operation: a SQLite savepoint from construction
// to destruction, which nests inside another operation's and commits when it
// is the outermost. Statements that ran stay, unless the operation calls
// rollback(), which takes back everything since the savepoint was made.
class SqlSavepoint
{
public:
    explicit SqlSavepoint(const QSqlDatabase &db);
    ~SqlSavepoint();
    SqlSavepoint(const SqlSavepoint &) = delete;
    SqlSavepoint &operator=(const SqlSavepoint &) = delete;

    // Takes the savepoint's statements back and ends it (an operation that
    // failed half-way); nothing happens when it was not open.
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_open = false;
};
