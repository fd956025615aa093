/*
 * Does the arithmetic on 128-bit totals and carries them in and out of SQLite and QVariant.
 * Writers store an integer when the value fits 64 bits and decimal text otherwise, and readers
 * accept both forms, so digits() and fromDigits() must stay exact inverses. The SQL functions
 * share that pair and report a sum that overflows as an SQL error. They exist on a connection only
 * after installFunctions() has run on it.
 */
#include "core/document/SummaryTotal.h"

#include "core/document/SqliteStatement.h"

#include <QSqlDatabase>

#include <sqlite3.h>

#include <cstring>
#include <limits>

namespace SummaryTotals {

namespace {

bool fits64(SummaryTotal value)
{
    return value >= std::numeric_limits<qint64>::min()
        && value <= std::numeric_limits<qint64>::max();
}

// An operand of the SQL functions; false when it is no total (nothing stored
// is ever such).
bool operand(sqlite3_value *value, SummaryTotal &out)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        out = sqlite3_value_int64(value);
        return true;
    // NULL counts as nothing, so total_add(NULL, 5) is 5, where SQL's own + would give NULL.
    case SQLITE_NULL:
        out = 0;
        return true;
    case SQLITE_TEXT: {
        // The text is fetched before its byte count, because the count describes the UTF-8 form
        // this call produces.
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        const auto read = fromDigits(QByteArrayView(text, sqlite3_value_bytes(value)));
        if (!read)
            return false;
        out = *read;
        return true;
    }
    // Doubles and blobs are refused: a double may already have lost digits of a large total.
    default:
        return false;
    }
}

void result(sqlite3_context *context, SummaryTotal value)
{
    if (fits64(value)) {
        sqlite3_result_int64(context, sqlite3_int64(value));
        return;
    }
    const QByteArray text = digits(value);
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because text is destroyed on return.
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// a + b, or an error rather than a total that wrapped.
bool added(SummaryTotal a, SummaryTotal b, SummaryTotal &sum)
{
    return !__builtin_add_overflow(a, b, &sum);
}

void totalAdd(sqlite3_context *context, int, sqlite3_value **values)
{
    SummaryTotal a = 0;
    SummaryTotal b = 0;
    SummaryTotal sum = 0;
    if (!operand(values[0], a) || !operand(values[1], b) || !added(a, b, sum)) {
        sqlite3_result_error(context, "total_add: not a summary total", -1);
        return;
    }
    result(context, sum);
}

// A sum in 64 bits while it fits, the rest carried wide. SQLite's aggregate
// memory is aligned for 8 bytes only: the wide part is copied in and out.
struct Sum
{
    qint64 narrow;
    unsigned char wide[sizeof(SummaryTotal)];
    bool failed;
    SummaryTotal wideValue() const
    {
        SummaryTotal v;
        std::memcpy(&v, wide, sizeof v);
        return v;
    }
    SummaryTotal get() const { return wideValue() + narrow; }
    void addWide(SummaryTotal v)
    {
        SummaryTotal total = 0;
        if (!added(wideValue(), v, total)) {
            failed = true;
            return;
        }
        std::memcpy(wide, &total, sizeof total);
    }
};

void totalSumStep(sqlite3_context *context, int, sqlite3_value **values)
{
    // The grid's query feeds every month's sum a zero for each cell of the
    // other months: those cost no more than the test.
    sqlite3_value *const operandValue = values[0];
    const int type = sqlite3_value_type(operandValue);
    const sqlite3_int64 small = type == SQLITE_INTEGER ? sqlite3_value_int64(operandValue) : 0;
    // small is also 0 for text, so the type has to be tested too; otherwise a wide total would be
    // skipped instead of parsed.
    if (small == 0 && (type == SQLITE_INTEGER || type == SQLITE_NULL))
        return;
    // The first call for a group returns zeroed memory, which must be a valid empty Sum because no
    // constructor runs: both parts 0 and failed false. A new field has to start correctly from
    // zero bytes as well.
    auto *sum = static_cast<Sum *>(sqlite3_aggregate_context(context, sizeof(Sum)));
    if (sum == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (type == SQLITE_INTEGER) {
        qint64 total = 0;
        if (__builtin_add_overflow(sum->narrow, qint64(small), &total)) {
            // On overflow the wrapped total is dropped, and the old narrow part and the new value
            // move into the wide part together. With narrow at 9,223,372,036,854,775,807 and a
            // value of 1, wide grows by 9,223,372,036,854,775,808 and narrow restarts at 0.
            sum->addWide(SummaryTotal(sum->narrow) + small);
            sum->narrow = 0;
        } else {
            sum->narrow = total;
        }
        return;
    }
    SummaryTotal value = 0;
    if (!operand(operandValue, value))
        sum->failed = true;
    else
        sum->addWide(value);
}

void totalSumFinal(sqlite3_context *context)
{
    // Size 0 allocates nothing, so the pointer is null when no step got past the zero test. Such a
    // group totals 0, not NULL as with SQL's SUM.
    auto *sum = static_cast<Sum *>(sqlite3_aggregate_context(context, 0));
    if (sum != nullptr && sum->failed) {
        sqlite3_result_error(context, "total_sum: not a summary total", -1);
        return;
    }
    result(context, sum == nullptr ? 0 : sum->get());
}

} // namespace

QByteArray digits(SummaryTotal value)
{
    // Filled from the end backwards. The longest value has 39 digits and a sign, 40 characters in
    // all.
    char buffer[48];
    char *const end = buffer + sizeof(buffer);
    char *at = end;
    // Negated as unsigned, so even the lowest value has a magnitude.
    __extension__ typedef unsigned __int128 Magnitude;
    Magnitude magnitude = value < 0 ? Magnitude(0) - Magnitude(value) : Magnitude(value);
    // The body runs once even for 0, which therefore gives "0" and not an empty text.
    do {
        *--at = char('0' + int(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--at = '-';
    return QByteArray(at, end - at);
}

std::optional<SummaryTotal> fromDigits(QByteArrayView text)
{
    const bool negative = text.startsWith('-');
    if (negative)
        text = text.sliced(1);
    // Tested after the sign is cut, so a lone "-" is refused like an empty text.
    if (text.isEmpty())
        return std::nullopt;
    // A negative number is built downwards, since the lowest value has no positive counterpart in
    // 128 bits. For "-12" the value goes 0, -1, then -10 - 2 = -12.
    SummaryTotal value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || __builtin_mul_overflow(value, 10, &value)
            || __builtin_add_overflow(value, negative ? -(c - '0') : c - '0', &value))
            return std::nullopt;
    }
    return value;
}

QVariant toVariant(SummaryTotal value)
{
    if (fits64(value))
        return QVariant(qlonglong(value));
    return QVariant(QString::fromLatin1(digits(value)));
}

SummaryTotal fromVariant(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return fromDigits(value.toByteArray()).value_or(0);
    return value.toLongLong();
}

// Text that is no total reads as 0 here, whereas total_add and total_sum raise an error on it.
SummaryTotal column(sqlite3_stmt *statement, int i)
{
    if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
        return fromDigits(QByteArrayView(text, sqlite3_column_bytes(statement, i))).value_or(0);
    }
    return sqlite3_column_int64(statement, i);
}

int bind(sqlite3_stmt *statement, int i, SummaryTotal value)
{
    if (fits64(value))
        return sqlite3_bind_int64(statement, i, sqlite3_int64(value));
    const QByteArray text = digits(value);
    return sqlite3_bind_text(statement, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

double toUnits(SummaryTotal value)
{
    // Whole units and the rest apart, so the division rounds once.
    const SummaryTotal whole = value / 10000;
    // Integer division truncates toward zero, so the rest keeps the sign: -15,000 splits into -1
    // and -5,000 and gives -1.5.
    return double(whole) + double(qint64(value - whole * 10000)) / 10000.0;
}

bool installFunctions(const QSqlDatabase &db)
{
    sqlite3 *connection = sqliteConnection(db);
    if (connection == nullptr)
        return false;
    // Both functions depend on their arguments alone, which SQLITE_DETERMINISTIC requires.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return sqlite3_create_function_v2(connection, "total_add", 2, flags, nullptr, totalAdd, nullptr,
                                      nullptr, nullptr)
        == SQLITE_OK
        && sqlite3_create_function_v2(connection, "total_sum", 1, flags, nullptr, nullptr,
                                      totalSumStep, totalSumFinal, nullptr)
        == SQLITE_OK;
}

} // namespace SummaryTotals
