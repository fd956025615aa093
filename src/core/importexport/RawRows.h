#pragma once

#include "core/importexport/RawRow.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// The rows a statement reader found, in the order it found them, kept in
// blocks of a fixed number of rows rather than in one block for them all: a
// large statement then takes memory as a small one does, in blocks the heap
// hands out again read after read, never in one block so large that the C
// library maps it afresh (and the kernel zeroes it page by page) for every
// read, nor in one that is copied whenever it grows.
class RawRows
{
public:
    // A block (about 45 KB) stays below the size whose release makes the C
    // library sweep all its small free pieces together.
    static constexpr qsizetype kBlockRows = 256;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = RawRow;
        using difference_type = std::ptrdiff_t;
        using pointer = const RawRow *;
        using reference = const RawRow &;

        const_iterator() = default;
        const_iterator(const RawRows *rows, qsizetype index) : m_rows(rows), m_index(index) { }

        reference operator*() const { return m_rows->at(m_index); }
        pointer operator->() const { return &m_rows->at(m_index); }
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

    const RawRow &at(qsizetype index) const
    {
        return m_blocks[std::size_t(index / kBlockRows)][std::size_t(index % kBlockRows)];
    }
    const RawRow &first() const { return at(0); }
    const RawRow &last() const { return at(m_size - 1); }

    void append(RawRow row)
    {
        if (m_size % kBlockRows == 0) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(std::size_t(kBlockRows));
        }
        m_blocks.back().push_back(std::move(row));
        ++m_size;
    }

    // Calls take for each row in order, letting each block go as soon as its
    // rows are taken, so the memory they held serves what take makes of them;
    // leaves no rows.
    template<class Take> void drain(Take take)
    {
        for (std::vector<RawRow> &block : m_blocks) {
            for (const RawRow &row : std::as_const(block))
                take(row);
            std::vector<RawRow>().swap(block);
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
    std::vector<std::vector<RawRow>> m_blocks;
    qsizetype m_size = 0;
};
