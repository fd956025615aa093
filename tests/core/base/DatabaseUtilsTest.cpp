
/*
 * Checks that DatabaseUtils::StringArray turns one column of a query's remaining rows into a list
 * of strings. The fixture fills a fresh table before each test, and select() hands back an
 * executed query that still stands before its first row. The tests then read columns by name or by
 * number, from different starting rows, from queries without results, and with a byte encoding
 * given. StringArray moves the query it is given, so a test that needs the rows again runs a new
 * select.
 */
#include "core/base/DatabaseUtils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An in-memory database with a small table of names, on its own connection.
class DatabaseUtilsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Qt keeps connections in a registry by name, so a fresh name per test keeps one test's
        // database from replacing another's.
        m_connection = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery create(db);
        ASSERT_TRUE(
            create.exec(QStringLiteral("CREATE TABLE Names (Id INTEGER, Value TEXT, Raw BLOB)")));
        QSqlQuery insert(db);
        ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO Names VALUES (?, ?, ?)")));
        // Row 2 holds the same kind of letter in two forms: Value is UTF-8 (C3 A9 is é), while Raw
        // holds the single Latin-1 byte E9. Row 3 has an empty text to show that empty values keep
        // their place in the list.
        const struct
        {
            int id;
            const char *value;
            QByteArray raw;
        } rows[] = {{1, "Food", QByteArray("caf\xE9", 4)},
                    {2, "Caf\xC3\xA9", QByteArray("\xE9t\xE9", 3)},
                    {3, "", QByteArray("x")}};
        for (const auto &row : rows) {
            insert.bindValue(0, row.id);
            insert.bindValue(1, QString::fromUtf8(row.value));
            insert.bindValue(2, row.raw);
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
    }

    void TearDown() override
    {
        // The handle is a temporary that ends with this statement. removeDatabase needs every
        // handle and query on the connection to be gone, which also holds for the test's own local
        // queries by now.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }

    // Uses EXPECT_TRUE because ASSERT_TRUE can't be used in a function that returns a value; after
    // a failed statement the test goes on with the failed query.
    QSqlQuery select(const char *sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_connection));
        EXPECT_TRUE(query.exec(QString::fromUtf8(sql))) << query.lastError().text().toStdString();
        return query;
    }

    QString m_connection;
};

TEST_F(DatabaseUtilsTest, OneColumnOfEveryRowByNameOrNumber)
{
    const QStringList expected {QStringLiteral("Food"), QStringLiteral("Caf\u00E9"), QString()};
    QSqlQuery byName = select("SELECT Id, Value FROM Names ORDER BY Id");
    EXPECT_EQ(DatabaseUtils::StringArray(byName, QStringLiteral("Value")), expected);
    QSqlQuery byNumber = select("SELECT Id, Value FROM Names ORDER BY Id");
    // Column numbers count from 1, so 2 is Value here and 1 is Id.
    EXPECT_EQ(DatabaseUtils::StringArray(byNumber, 2), expected);
    QSqlQuery first = select("SELECT Id, Value FROM Names ORDER BY Id");
    EXPECT_EQ(DatabaseUtils::StringArray(first, 1),
              (QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_F(DatabaseUtilsTest, WalkStartsAtTheCurrentRowWithoutRewinding)
{
    QSqlQuery query = select("SELECT Value FROM Names ORDER BY Id");
    ASSERT_TRUE(query.next());
    // The query now stands on row 2, and the list must begin with that row: Café, then the empty
    // text of row 3.
    ASSERT_TRUE(query.next());
    EXPECT_EQ(DatabaseUtils::StringArray(query, 1),
              (QStringList {QStringLiteral("Caf\u00E9"), QString()}));
    EXPECT_TRUE(DatabaseUtils::StringArray(query, 1).isEmpty()); // already past the end
}

TEST_F(DatabaseUtilsTest, NoRowsOrNoResultGiveAnEmptyList)
{
    QSqlQuery none = select("SELECT Value FROM Names WHERE Id > 99");
    EXPECT_TRUE(DatabaseUtils::StringArray(none, QStringLiteral("Value")).isEmpty());
    QSqlQuery neverRun(QSqlDatabase::database(m_connection));
    EXPECT_TRUE(DatabaseUtils::StringArray(neverRun, 1).isEmpty());
    QSqlQuery detached;
    EXPECT_TRUE(DatabaseUtils::StringArray(detached, QStringLiteral("Value")).isEmpty());
}

TEST_F(DatabaseUtilsTest, UnknownColumnThrows)
{
    QSqlQuery byName = select("SELECT Value FROM Names");
    EXPECT_THROW(DatabaseUtils::StringArray(byName, QStringLiteral("Missing")),
                 std::invalid_argument);
    // The result has one column, so 1 is the sole valid number; 0 and 2 lie just outside on either
    // side.
    for (const int column : {0, 2, -1}) {
        QSqlQuery byNumber = select("SELECT Value FROM Names");
        EXPECT_THROW(DatabaseUtils::StringArray(byNumber, column), std::invalid_argument) << column;
    }
}

TEST_F(DatabaseUtilsTest, EncodingDecodesStoredBytesAndLeavesTextAlone)
{
    QSqlQuery raw = select("SELECT Raw FROM Names ORDER BY Id");
    EXPECT_EQ(DatabaseUtils::StringArray(raw, QStringLiteral("Raw"), QStringConverter::Latin1),
              (QStringList {QStringLiteral("caf\u00E9"), QStringLiteral("\u00E9t\u00E9"),
                            QStringLiteral("x")}));
    QSqlQuery text = select("SELECT Value FROM Names ORDER BY Id");
    // Value already arrives as text, so the encoding must not touch it; decoding its UTF-8 bytes
    // as Latin-1 would turn é into two characters.
    EXPECT_EQ(DatabaseUtils::StringArray(text, QStringLiteral("Value"), QStringConverter::Latin1),
              (QStringList {QStringLiteral("Food"), QStringLiteral("Caf\u00E9"), QString()}));
}

} // namespace
