#pragma once

#include "core/document/NumberText.h"
#include "core/importexport/RawRow.h"

#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

// The rows a statement reader found, in the order it found them. A block of
// a fixed number of rows keeps their cells' characters in one text and each
// row as the bounds of its cells in it: a large statement then takes memory
// as a small one does, two allocations a block and none a cell, never in one
// block so large that the C library maps it afresh for every read, nor in
// one that is copied whenever it grows.
class RawRows
{
    struct Stored
    {
        qsizetype position = 0;
        std::optional<qint64> amount;
        // Where each cell starts in the block's text, then where the last ends.
        std::array<qsizetype, RawRow::kCells + 1> bounds {};
    };

    struct Block
    {
        QString text;
        std::vector<Stored> rows;
    };

public:
    static constexpr qsizetype kBlockRows = 256;

    // A kept row, read in place; it stays valid until a row is added or the
    // rows are let go.
    class Row
    {
    public:
        QStringView at(int column) const
        {
            const auto c = std::size_t(column);
            return QStringView(m_text + m_stored->bounds[c],
                               m_stored->bounds[c + 1] - m_stored->bounds[c]);
        }
        qsizetype position() const { return m_stored->position; }
        // As RawRow::amount; the amount cell then holds its plain text.
        std::optional<qint64> amount() const { return m_stored->amount; }

    private:
        friend class RawRows;
        Row(const Block &block, const Stored &stored)
            : m_text(block.text.constData()), m_stored(&stored)
        {
        }

        const QChar *m_text;
        const Stored *m_stored;
    };

    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Row;

        const_iterator() = default;
        const_iterator(const RawRows *rows, qsizetype index) : m_rows(rows), m_index(index) { }

        Row operator*() const { return m_rows->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b)
        {
            return a.m_index == b.m_index;
        }

    private:
        const RawRows *m_rows = nullptr;
        qsizetype m_index = 0;
    };

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    Row at(qsizetype index) const
    {
        const Block &block = m_blocks[std::size_t(index / kBlockRows)];
        return Row(block, block.rows[std::size_t(index % kBlockRows)]);
    }
    Row first() const { return at(0); }
    Row last() const { return at(m_size - 1); }

    void append(const RawRow &row)
    {
        if (m_size % kBlockRows == 0)
            startBlock();
        Block &block = m_blocks.back();
        char amount[NumberText::kTenThousandthsSize];
        const char *const amountEnd =
            row.amount ? NumberText::writeTenThousandths(*row.amount, amount) : amount;
        qsizetype size = amountEnd - amount;
        for (const QString &cell : row.cells)
            size += cell.size();
        // The text grows once a row, its characters written in place.
        const qsizetype start = block.text.size();
        block.text.resize(start + size);
        QChar *const begin = block.text.data();
        QChar *out = begin + start;
        Stored stored;
        stored.position = row.position;
        stored.amount = row.amount;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            stored.bounds[c] = out - begin;
            if (c == RawRow::kAmountCell && row.amount) {
                out = std::transform(static_cast<const char *>(amount), amountEnd, out,
                                     [](char digit) { return QChar(char16_t(digit)); });
            }
            out = std::copy(row.cells[c].cbegin(), row.cells[c].cend(), out);
        }
        stored.bounds[row.cells.size()] = out - begin;
        block.rows.push_back(stored);
        ++m_size;
    }

    // Calls take for each row in order, letting each block go as soon as its
    // rows are taken, so the memory they held serves what take makes of them;
    // leaves no rows.
    template<class Take> void drain(Take take)
    {
        for (Block &block : m_blocks) {
            for (const Stored &stored : block.rows)
                take(Row(block, stored));
            block = Block();
        }
        clear();
    }

    // Lets go of every row and block.
    void clear()
    {
        m_blocks.clear();
        m_blocks.shrink_to_fit();
        m_size = 0;
    }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    // A new block's text is made as large as the last one grew, so a read
    // copies its characters about once.
    void startBlock()
    {
        const qsizetype expected =
            m_blocks.empty() ? kBlockRows * kCharactersARow : m_blocks.back().text.size();
        m_blocks.emplace_back();
        m_blocks.back().text.reserve(expected);
        m_blocks.back().rows.reserve(std::size_t(kBlockRows));
    }

    // About what a statement's row holds: a date, an item, an amount.
    static constexpr qsizetype kCharactersARow = 40;

    std::vector<Block> m_blocks;
    qsizetype m_size = 0;
};
