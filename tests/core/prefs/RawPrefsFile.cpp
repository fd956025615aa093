/*
 * Reads and changes a preferences file through its own SQLite connection. The object keeps only
 * the connection's name, and each method looks the connection up by it. names and row both go
 * through rows, which queries the table anew on each call, so results follow changes made by
 * others.
 */
#include "RawPrefsFile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

// The random part of the name lets several objects be open at once; adding a connection under a
// name in use would replace the earlier one.
RawPrefsFile::RawPrefsFile(const QString &path)
    : m_connection(QStringLiteral("raw-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
}

RawPrefsFile::~RawPrefsFile()
{
    {
        // The handle has to be gone before removeDatabase runs, as Qt otherwise warns that the
        // connection is still in use; hence the inner block.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QList<RawPrefsFile::Row> RawPrefsFile::rows() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // A failed query is recorded as a test failure and gives an empty list.
    EXPECT_TRUE(query.exec(QStringLiteral(
        "select Name, Type, Version, Value, LastModified from Prefs order by rowid")))
        << query.lastError().text().toStdString();
    QList<Row> rows;
    while (query.next()) {
        // A value stored as bytes is decoded as UTF-8, so callers can compare it like one stored
        // as text.
        const QVariant value = query.value(3);
        rows.append(
            {query.value(0).toString(), query.value(1).toString(), query.value(2).toDouble(),
             value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray())
                                                     : value.toString(),
             query.value(4).toString()});
    }
    return rows;
}

QStringList RawPrefsFile::names() const
{
    QStringList names;
    for (const Row &row : rows())
        names.append(row.name);
    return names;
}

std::optional<RawPrefsFile::Row> RawPrefsFile::row(const QString &name) const
{
    for (const Row &row : rows())
        if (row.name == name)
            return row;
    return std::nullopt;
}

// Empty when the file has no such table.
QString RawPrefsFile::tableStatement() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    EXPECT_TRUE(query.exec(
        QStringLiteral("select sql from sqlite_master where type = 'table' and name = 'Prefs'")));
    return query.next() ? query.value(0).toString() : QString();
}

// Values are bound in order to the statement's placeholders. A failed assertion leaves this method
// only; the calling test goes on. A transaction begun here stays open until a later call ends it.
void RawPrefsFile::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    ASSERT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
    for (const QVariant &value : values)
        query.addBindValue(value);
    ASSERT_TRUE(query.exec()) << sql.toStdString() << ": "
                              << query.lastError().text().toStdString();
}
