#include "DocumentTestSupport.h"

#include "core/document/Document.h"
#include "core/document/SummaryCellWriter.h"

#include <QSqlQuery>

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace {

struct WrittenRow
{
    const char *name;
    int firstYear;
    std::vector<SummaryTotal> totals; // ten-thousandths, month by month
};

// The cells the storage rule keeps of a row: every month not zero; as
// "year|month|total".
QStringList storedCells(const WrittenRow &row)
{
    QStringList cells;
    for (size_t k = 0; k < row.totals.size(); ++k) {
        if (row.totals[k] != 0)
            cells.append(u"%1|%2|%3"_qs.arg(row.firstYear + int(k / 12))
                             .arg(k % 12 + 1)
                             .arg(QString::fromLatin1(SummaryTotals::digits(row.totals[k]))));
    }
    return cells;
}

// The cells of one category as "year|month|total", in month order.
QStringList cellsOf(const QSqlDatabase &db, const QString &category)
{
    QSqlQuery query(db);
    query.prepare(u"SELECT Year, Month, CAST(Tot AS TEXT) FROM YrSum "
                  u"WHERE Cat = ? ORDER BY Year, Month"_qs);
    query.addBindValue(category);
    EXPECT_TRUE(query.exec());
    QStringList cells;
    while (query.next())
        cells.append(u"%1|%2|%3"_qs.arg(query.value(0).toInt())
                         .arg(query.value(1).toInt())
                         .arg(query.value(2).toString()));
    return cells;
}

std::vector<SummaryTotal> months(size_t count, qint64 (*total)(size_t))
{
    std::vector<SummaryTotal> totals(count);
    for (size_t k = 0; k < count; ++k)
        totals[k] = total(k);
    return totals;
}

// Rows whose stored cells cross the sizes of the writer's statements, and
// rows whose last year is cut short.
TEST(SummaryCellWriter, StoresTheMonthsNotZeroInTheIndexOrderAndHoldsTheYearsReached)
{
    Document doc;
    doc.InitDocument({});
    const QSqlDatabase db = doc.db->database();
    ASSERT_TRUE(QSqlQuery(db).exec(u"DELETE FROM YrSum"_qs));

    const WrittenRow written[] = {
        {"one zero January", 0, {0}},
        {"a zero year", 0, std::vector<SummaryTotal>(12, 0)},
        {"a year cut short after a total", 2, {5, 0, -7}},
        {"every month of twelve years", 0, months(144, [](size_t k) { return qint64(k) + 1; })},
        {"January of twenty years and every fifth month", 0,
         months(240, [](size_t k) { return k % 5 == 4 ? qint64(k) * 10001 : 0; })},
        {"sixty-four cells", 1, months(64, [](size_t k) { return -qint64(k) - 1; })},
        {"sixty-five cells, the last year cut short", 0,
         months(65, [](size_t k) { return qint64(k % 3 == 0 ? 0 : 99'999'999); })},
        {"an empty row", 0, {}},
        // Past 64 bits either way: kept as the digits of its ten-thousandths.
        {"totals beyond 64 bits",
         2,
         {SummaryTotal(std::numeric_limits<qint64>::max()) * 10 + 7, 0, 0,
          -SummaryTotal(std::numeric_limits<qint64>::max()) * 3, 5}},
    };
    SummaryCellWriter writer(db);
    // Queued out of order: the writer sorts them.
    for (auto row = std::rbegin(written); row != std::rend(written); ++row)
        writer.queue(u"Home"_qs, QString::fromLatin1(row->name), u"Expenses"_qs, row->firstYear,
                     row->totals);
    ASSERT_TRUE(writer.write());

    QStringList expected;
    QStringList names;
    for (const WrittenRow &row : written)
        names.append(QString::fromLatin1(row.name));
    names.sort(); // the names are ASCII: in the database's byte order
    for (const QString &name : std::as_const(names)) {
        const auto row =
            std::find_if(std::begin(written), std::end(written),
                         [&](const WrittenRow &r) { return QString::fromLatin1(r.name) == name; });
        SCOPED_TRACE(row->name);
        const QStringList cells = storedCells(*row);
        EXPECT_EQ(cellsOf(db, name), cells);
        for (const QString &cell : cells)
            expected.append(name + u'|' + cell);
    }
    // Written in the order of the summary's index, one cell after another.
    EXPECT_EQ(rows(db,
                   u"SELECT Cat, Year, Month, CAST(Tot AS TEXT) FROM YrSum WHERE Grp = 'Home' "
                   u"ORDER BY rowid"_qs),
              expected);
    // The years the rows reach (0 to 19) are held by the group Totals'
    // January cells, one of each of its five labels a year.
    EXPECT_EQ(rows(db,
                   u"SELECT count(*), count(DISTINCT Year), min(Year), max(Year), sum(Tot) "
                   u"FROM YrSum WHERE Grp = 'Totals' AND Month = 1"_qs),
              QStringList {u"100|20|0|19|0"_qs});
    EXPECT_EQ(rows(db, u"SELECT count(*) FROM YrSum WHERE Grp NOT IN ('Home', 'Totals')"_qs),
              QStringList {u"0"_qs});
}

} // namespace
