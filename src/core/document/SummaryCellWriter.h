#pragma once

#include "core/document/SqliteStatement.h"
#include "core/document/SummaryTotal.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QStringView>

#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

// Writes yearly-summary rows into the working database: of a row's months
// from January of its first year, every month not zero, in month order, and
// the years the rows reach as held (the summary's storage, see
// WorkingQueries::SetupDB). Statements of a
// few fixed sizes take the cells with the row's names bound once, so few are
// compiled. The summary's thousands of cells are written at every open and
// every full recalculation, and a run of a statement costs about as much as a
// cell.
//
// Rows are queued and written together in the order of the summary's index
// (group, category, year): each cell then goes in at the index's end, which
// costs SQLite far less than a search from its root, and less than building
// the index after the rows.
class SummaryCellWriter
{
public:
    explicit SummaryCellWriter(const QSqlDatabase &db);
    ~SummaryCellWriter();
    SummaryCellWriter(const SummaryCellWriter &) = delete;
    SummaryCellWriter &operator=(const SummaryCellWriter &) = delete;

    // totals in ten-thousandths; the last year may be cut short. The totals
    // must stay until write() has run.
    void queue(QStringView group, QStringView category, QStringView type, int firstYear,
               std::span<const SummaryTotal> totals);
    // The same for totals held in 64 bits, each plus its entry in wide (by
    // wideOffset + its month) when it has one. wide must stay until write().
    using WideTotals = std::unordered_map<size_t, SummaryTotal>;
    void queue(QStringView group, QStringView category, QStringView type, int firstYear,
               std::span<const qint64> totals, const WideTotals *wide, size_t wideOffset);
    // Writes the rows queued and forgets them. False on a database error, the
    // rows then partly written.
    bool write();

private:
    struct Row
    {
        QByteArray group; // UTF-8, as the database keeps it
        QByteArray category;
        QByteArray type;
        int firstYear = 0;
        std::span<const SummaryTotal> totals;
        std::span<const qint64> narrow; // when totals is empty
        const WideTotals *wide = nullptr;
        size_t wideOffset = 0;

        size_t size() const { return totals.empty() ? narrow.size() : totals.size(); }
        SummaryTotal at(size_t month) const;
    };

    bool writeRow(const Row &row);
    SqliteStatement &insertOf(int cells);

    QSqlDatabase m_db;
    std::vector<Row> m_rows;
    std::vector<int> m_stored; // the months of the row being written that are stored
    std::map<int, std::unique_ptr<SqliteStatement>> m_inserts; // by the cells each takes
};
