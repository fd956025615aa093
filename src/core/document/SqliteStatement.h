#pragma once

#include "core/document/SummaryTotal.h"

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QStringList>
#include <QStringView>

struct sqlite3;
struct sqlite3_stmt;

// The connection under Qt's SQLite driver; nullptr when the database is not
// open or not SQLite.
sqlite3 *sqliteConnection(const QSqlDatabase &db);

// One statement run straight on a working database's SQLite connection, its
// values bound and read without a QVariant each: for the yearly summary,
// whose thousands of cells are written at every open and read at every save.
// Runs inside whatever transaction the connection has open. A database that
// is not SQLite, or SQL that does not compile, gives a statement that is not
// prepared, whose every run fails and reads nothing.
class SqliteStatement
{
public:
    SqliteStatement(const QSqlDatabase &db, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isPrepared() const { return m_statement != nullptr; }

    // Placeholders counted from 0. A text must stay unchanged until the
    // statement has run.
    void bind(int i, QStringView text);
    // A text in UTF-8, the database's own encoding, so no run converts it.
    void bindUtf8(int i, QByteArrayView text);
    void bind(int i, int value);
    void bindNull(int i);
    void bind(int i, double value);
    // A yearly-summary total as YrSum.Tot holds it.
    void bindTotal(int i, SummaryTotal value);
    // Runs a statement that returns no rows and makes it ready for the next
    // values; false on any database error.
    bool run();

    // Whether a query has a row, then ready for the next values; false on an
    // error too.
    bool found();
    // Steps to the next row of a query; false after the last or on an error.
    bool next();
    // The last step failed (or the statement is not prepared).
    bool failed() const { return m_failed; }
    // Column i of the current row; valid until the next step.
    QStringView text(int i) const;
    // Column i as UTF-8, as SQLite keeps it (no conversion); valid until the
    // next step.
    QByteArrayView utf8(int i) const;
    int integer(int i) const;
    double real(int i) const;
    SummaryTotal total(int i) const;

private:
    sqlite3_stmt *m_statement = nullptr;
    bool m_failed = false;
};

// The first column of every row select gives, its placeholders bound to values
// in order: read straight from SQLite, as a list of 100,000 groups costs a
// QVariant a name through QSqlQuery. Empty when the statement fails.
QStringList firstColumnTexts(const QSqlDatabase &db, const char *select,
                             const QStringList &values = {});
