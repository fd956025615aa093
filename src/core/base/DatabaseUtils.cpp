/*
 * Both name-based overloads and the number-based one end in walk, which reads one column from the
 * current row to the end. Since the query is moved, a second call on it finds no rows unless the
 * caller repositions or executes it again.
 */
#include "core/base/DatabaseUtils.h"

#include <QByteArray>
#include <QMetaType>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace DatabaseUtils {

namespace {

QStringList walk(QSqlQuery &query, int index, std::optional<QStringConverter::Encoding> encoding)
{
    QStringList values;
    if (!query.isActive() || !query.isSelect())
        return values;
    if (index < 0 || index >= query.record().count())
        throw std::invalid_argument("StringArray: the query result has no such column");
    // A query already on a row keeps its place, so that row is included. With an empty result
    // next() fails and the loop below is not entered.
    if (query.at() == QSql::BeforeFirstRow)
        query.next();
    for (; query.isValid(); query.next()) {
        const QVariant value = query.value(index);
        if (encoding && value.metaType().id() == QMetaType::QByteArray) {
            // A fresh decoder for each value keeps an incomplete byte sequence from spilling into
            // the next row.
            QStringDecoder decoder(*encoding);
            values.append(decoder(value.toByteArray()));
        } else {
            values.append(value.toString());
        }
    }
    return values;
}

int indexOfColumn(const QSqlQuery &query, const QString &columnName)
{
    // walk makes the same test before it looks at the index, so this -1 yields an empty list and
    // not an exception.
    if (!query.isActive() || !query.isSelect())
        return -1;
    const int index = query.record().indexOf(columnName);
    if (index < 0)
        throw std::invalid_argument("StringArray: the query result has no column of that name");
    return index;
}

} // namespace

QStringList StringArray(QSqlQuery &query, const QString &columnName)
{
    return walk(query, indexOfColumn(query, columnName), std::nullopt);
}

QStringList StringArray(QSqlQuery &query, int columnNumber)
{
    // Column 1 becomes index 0; column 0 becomes -1, which walk refuses by throwing.
    return walk(query, columnNumber - 1, std::nullopt);
}

QStringList StringArray(QSqlQuery &query, const QString &columnName,
                        QStringConverter::Encoding encoding)
{
    return walk(query, indexOfColumn(query, columnName), encoding);
}

} // namespace DatabaseUtils
