#pragma once

#include "core/document/SummaryCell.h"
#include "core/document/SummaryTotal.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QStringView>

#include <array>
#include <cstdlib>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

struct EntryRecord;
class SqliteStatement;
class EntryView;

// A whole yearly summary held in memory while it is rebuilt: every row an
// entry moves of those Category_List (category rows and total lines) and
// Payment_List (payments) have, with twelve months for every financial year,
// summed in fixed point (a row none moves is all zero, which needs no cell).
// Filled entry by entry, then written over the YrSum table at once.
class SummaryGrid
{
public:
    // Reads the rows from the working database; holds the years financial
    // years from year index firstYear.
    SummaryGrid(const QSqlDatabase &db, int years, int firstYear = 0);
    ~SummaryGrid();
    SummaryGrid(const SummaryGrid &) = delete;
    SummaryGrid &operator=(const SummaryGrid &) = delete;

    // Adds every move of one entry at that year index and month position
    // (1-12); moves to rows the database does not have, and years the grid
    // does not hold, are skipped.
    void add(const EntryRecord &entry, int list, int year, int month);
    // The same for an entry read in place; each list's entries come from one
    // text pool, unchanged while the grid is filled.
    void add(const EntryView &entry, int list, int year, int month);

    // Replaces every cell of YrSum by this grid, in one transaction. Throws
    // std::runtime_error when the database refuses.
    void write(const QSqlDatabase &db) const;
    // Adds the grid's cells to YrSum, which holds none of its years yet.
    // Throws std::runtime_error when the database refuses.
    void insertYears(const QSqlDatabase &db) const;

private:
    // One row an entry of a shape moves: the row, and how many times the
    // entry's amount and its tax go into it (the moves are linear in both).
    struct Move
    {
        int row = 0;
        qint8 perAmount = 0;
        qint8 perTax = 0;
    };
    struct Moves
    {
        std::array<Move, 8> moves {};
        int count = 0;
    };
    // What decides an entry's rows; entries of one shape share them, so the
    // rows are looked up once per shape, not once per entry.
    struct Shape
    {
        QStringView group;
        QStringView category;
        QStringView payment;
        int list = 0;
        bool bank = false;
        friend bool operator==(const Shape &, const Shape &) = default;
        friend size_t qHash(const Shape &shape, size_t seed = 0)
        {
            return qHashMulti(seed, shape.group, shape.category, shape.payment, shape.list,
                              shape.bank);
        }
    };
    // The texts of a shape by where they are: a loaded or generated
    // document's entries share their texts, so most entries find their shape
    // without a character of their names being read or hashed.
    struct SharedTexts
    {
        std::array<const QChar *, 4> data {}; // tag, group, category, payment
        std::array<qsizetype, 4> size {};
        int list = 0;
        friend bool operator==(const SharedTexts &, const SharedTexts &) = default;
        friend size_t qHash(const SharedTexts &key, size_t seed = 0)
        {
            for (int i = 0; i < 4; ++i)
                seed = qHashMulti(seed, quintptr(key.data[size_t(i)]), key.size[size_t(i)]);
            return qHashMulti(seed, key.list);
        }
    };

    // A shape by the pool's numbers of its texts (tag, group, category,
    // payment), for entries read in place.
    struct PooledShape
    {
        std::array<quint32, 4> numbers {};
        int list = 0;
        friend bool operator==(const PooledShape &, const PooledShape &) = default;
        friend size_t qHash(const PooledShape &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.numbers[0], key.numbers[1], key.numbers[2], key.numbers[3],
                              key.list);
        }
    };

    const Moves &movesOf(const EntryRecord &entry, int list);
    // The entry's moves into its cell at that year index and month position.
    void addMoves(const Moves &moves, qint64 amount, qint64 tax, int year, int month);
    Moves movesOfShape(const EntryRecord &entry, int list);
    // The row's place in m_rows, added when the database has the row; -1
    // when it has not.
    int rowOf(const SummaryCell &cell);

    int m_firstYear = 0;
    int m_years = 0;
    std::unique_ptr<SqliteStatement> m_categoryRow; // whether the database has a row
    QSet<QString> m_payments;
    QList<SummaryCell> m_rows; // the rows moved
    QHash<SummaryCell, int> m_index; // the rows looked up, -1 when not held
    std::vector<Moves> m_moves; // by shape
    QHash<Shape, int> m_shapes;
    QHash<SharedTexts, int> m_sharedTexts;
    QHash<PooledShape, int> m_pooledShapes;
    // Copies of the texts both keys point at (tag, group, category,
    // payment): they keep them alive and unchanged while the grid is.
    std::deque<std::array<QString, 4>> m_keyTexts;
    // Row r's cells: [year][month].
    qint64 *cellsOf(size_t row) const;

    // [row][year][month], in 64 bits: a cell whose sum would pass them moves
    // its total into m_wide and starts again from zero, so the grid's memory
    // stays that of 64-bit cells (it holds every year of each row moved). In
    // blocks of rows, each zeroed by calloc: a new row moves none before it,
    // and memory no entry adds to is never touched (10,000 groups over twenty
    // years hold 115 MB of cells, nearly all zero).
    struct FreeBlock
    {
        void operator()(qint64 *cells) const { std::free(cells); }
    };
    static constexpr size_t kRowsPerBlock = 256;
    std::vector<std::unique_ptr<qint64[], FreeBlock>> m_cells;
    std::unordered_map<size_t, SummaryTotal> m_wide; // by index into m_cells
};
