#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;
class QSqlDatabase;

// A yearly-summary total in ten-thousandths, 128 bits wide: a month holding
// every entry a document can hold, each the largest amount the editor takes
// (99,999,999,999,999.99), still sums without wrapping. A total beyond 64 bits
// needs more than 92,000 such entries in one month.
__extension__ typedef __int128 SummaryTotal;

// How the working database carries a total in YrSum.Tot: an integer of
// ten-thousandths when it fits 64 bits (every total in practice), else the
// decimal text of its ten-thousandths. The column has no type, so SQLite keeps
// either as given. SetupDB installs the SQL functions total_add(a, b) and
// total_sum(x) that sum such values without a double in between.
namespace SummaryTotals {

// The value's ten-thousandths as decimal digits, "-" before a negative one.
QByteArray digits(SummaryTotal value);
// Digits as digits() writes them; nullopt for anything else or beyond 128 bits.
std::optional<SummaryTotal> fromDigits(QByteArrayView text);

// The value as YrSum.Tot holds it.
QVariant toVariant(SummaryTotal value);
// A YrSum.Tot value as Qt reads it (0 for a value that is neither).
SummaryTotal fromVariant(const QVariant &value);
// Column i of a statement's current row.
SummaryTotal column(sqlite3_stmt *statement, int i);
// Binds the value to placeholder i (from 1, as SQLite counts).
int bind(sqlite3_stmt *statement, int i, SummaryTotal value);

// The nearest double in units of money, for what only draws (a chart's bar).
double toUnits(SummaryTotal value);

// Installs total_add and total_sum on the database's connection.
bool installFunctions(const QSqlDatabase &db);

} // namespace SummaryTotals
