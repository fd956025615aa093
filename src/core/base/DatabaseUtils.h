#pragma once

#include <QString>
#include <QStringConverter>
#include <QStringList>

class QSqlQuery;

// One column of every row of a query result as texts.
//
// The walk starts at the query's current row (a freshly executed query, which
// stands before its first row, starts at its first row) and leaves the query
// after its last row; it does not rewind. An inactive query gives an empty
// list. A column that the result does not have throws std::invalid_argument.
namespace DatabaseUtils {

QStringList StringArray(QSqlQuery &query, const QString &columnName);
// columnNumber counts from 1.
QStringList StringArray(QSqlQuery &query, int columnNumber);
// Values stored as bytes (BLOB) are decoded from `encoding`; values stored as
// text are already Unicode and come through unchanged.
QStringList StringArray(QSqlQuery &query, const QString &columnName,
                        QStringConverter::Encoding encoding);

} // namespace DatabaseUtils
