/*
 * Reaches through Qt's driver to the SQLite connection and compiles, binds, steps and reads
 * statements there. A statement that could not be compiled leaves m_statement null: binds then do
 * nothing, and run(), found() and next() return false with m_failed set from the start. Values are
 * bound first; run() and found() then step once and reset, while next() goes row by row and leaves
 * each row current for the column readers.
 */
#include "core/document/SqliteStatement.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

sqlite3 *sqliteConnection(const QSqlDatabase &db)
{
    if (!db.isOpen() || db.driver() == nullptr)
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The cast below is unchecked, so the type name must match first. The variant holds the
    // pointer itself, hence one more dereference.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

SqliteStatement::SqliteStatement(const QSqlDatabase &db, const char *sql)
{
    if (sqlite3 *connection = sqliteConnection(db)) {
        if (sqlite3_prepare_v2(connection, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
    m_failed = m_statement == nullptr;
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int i, QStringView text)
{
    // An empty text is '', never NULL.
    static const char16_t none = 0;
    // The length is in bytes, so 3 UTF-16 units are passed as 6. SQLITE_STATIC makes SQLite keep
    // the pointer without copying, and a null pointer would bind NULL, which is why an empty text
    // points at none.
    if (m_statement != nullptr)
        sqlite3_bind_text16(m_statement, i + 1, text.isEmpty() ? &none : text.utf16(),
                            int(text.size() * 2), SQLITE_STATIC);
}

void SqliteStatement::bindNull(int i)
{
    if (m_statement != nullptr)
        sqlite3_bind_null(m_statement, i + 1);
}

void SqliteStatement::bindUtf8(int i, QByteArrayView text)
{
    static const char none = 0;
    if (m_statement != nullptr)
        sqlite3_bind_text(m_statement, i + 1, text.isEmpty() ? &none : text.data(),
                          int(text.size()), SQLITE_STATIC);
}

void SqliteStatement::bind(int i, int value)
{
    if (m_statement != nullptr)
        sqlite3_bind_int(m_statement, i + 1, value);
}

void SqliteStatement::bind(int i, double value)
{
    if (m_statement != nullptr)
        sqlite3_bind_double(m_statement, i + 1, value);
}

void SqliteStatement::bindTotal(int i, SummaryTotal value)
{
    if (m_statement != nullptr)
        SummaryTotals::bind(m_statement, i + 1, value);
}

bool SqliteStatement::run()
{
    if (m_statement == nullptr)
        return false;
    const int result = sqlite3_step(m_statement);
    // The result is taken before the reset, which ends the run but keeps the bound values; the
    // next run need only bind what changes.
    sqlite3_reset(m_statement);
    // A row counts as a failure here too, as only SQLITE_DONE is accepted.
    m_failed = result != SQLITE_DONE;
    return !m_failed;
}

bool SqliteStatement::found()
{
    if (m_statement == nullptr)
        return false;
    const int result = sqlite3_step(m_statement);
    sqlite3_reset(m_statement);
    // No row is a valid answer and not a failure, so a caller that gets false must ask failed() to
    // tell the two apart.
    m_failed = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
}

bool SqliteStatement::next()
{
    if (m_statement == nullptr)
        return false;
    const int result = sqlite3_step(m_statement);
    // There is no reset here, because it would end the row that the column readers are about to
    // read.
    m_failed = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
}

QStringView SqliteStatement::text(int i) const
{
    const auto *chars = static_cast<const char16_t *>(sqlite3_column_text16(m_statement, i));
    if (chars == nullptr)
        return {};
    // The size is asked after the text, since fetching the text may convert it to UTF-16 and
    // change its length. Bytes are halved to units: 10 bytes are 5 units.
    return QStringView(chars, sqlite3_column_bytes16(m_statement, i) / 2);
}

QByteArrayView SqliteStatement::utf8(int i) const
{
    const auto *chars = sqlite3_column_text(m_statement, i);
    if (chars == nullptr)
        return {};
    return QByteArrayView(chars, sqlite3_column_bytes(m_statement, i));
}

int SqliteStatement::integer(int i) const
{
    return sqlite3_column_int(m_statement, i);
}

double SqliteStatement::real(int i) const
{
    return sqlite3_column_double(m_statement, i);
}

SummaryTotal SqliteStatement::total(int i) const
{
    return SummaryTotals::column(m_statement, i);
}

QStringList firstColumnTexts(const QSqlDatabase &db, const char *select, const QStringList &values)
{
    SqliteStatement query(db, select);
    for (int i = 0; i < values.size(); ++i)
        query.bind(i, values.at(i));
    QStringList texts;
    while (query.next())
        texts.append(QString::fromUtf8(query.utf8(0)));
    // An error after some rows drops those already read, so a caller never gets a partial list.
    if (query.failed())
        return {};
    return texts;
}
