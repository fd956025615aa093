#pragma once

#include "core/document/EntryRecord.h"

#include <QList>

#include <utility>

// One entry's item text changing in place: where the entry stood, its item
// before and after, and its date and a hash of its other fields, so that the
// entry is found again by its content when other changes have moved it.
struct EntryItemChange
{
    qsizetype index = 0;
    QString before;
    QString after;
    QDate date;
    size_t rest = 0;

    // The change of entry, standing at index, to the item after.
    static EntryItemChange of(qsizetype index, const EntryRecord &entry, QString after);
    // Whether entry is the changed one, holding item.
    bool isOf(const EntryRecord &entry, const QString &item) const;
};

// One of the document's entry lists (expenses, income, bank accounts), in date
// order. The entries of one calendar month are found by binary search on that
// order, so finding a month does not grow with the size of the list.
//
// A file may hold entries out of date order; the reader keeps them in file
// order. The list counts the places where a date is later than the one after
// it, keeping the count in step with every change by looking only at the
// neighbours of the changed place; while that count is not zero, finding a
// month falls back to one pass over the list, so the answer is always right.
class EntryList
{
public:
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const EntryRecord &at(qsizetype i) const { return m_entries.at(i); }
    const EntryRecord &first() const { return m_entries.first(); }
    const EntryRecord &last() const { return m_entries.last(); }
    const QList<EntryRecord> &entries() const { return m_entries; }
    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

    void append(EntryRecord entry);
    void insert(qsizetype i, EntryRecord entry);
    // Inserts after every entry of the same or an earlier date; returns its index.
    qsizetype insertByDate(EntryRecord entry);
    void replace(qsizetype i, EntryRecord entry);
    // The item text of entry i; its date, and so the list's order, stays.
    void setItem(qsizetype i, QString item) { m_entries[i].item = std::move(item); }
    // Entry i replaced by entry, which then stands where insertByDate would
    // put it once entry i had left; returns its index.
    qsizetype replaceByDate(qsizetype i, EntryRecord entry);
    void removeAt(qsizetype i);
    void move(qsizetype from, qsizetype to);
    void clear();
    // Many entries at once, each where insertByDate would put it had they
    // come one after another in the order given: the list's entries first
    // within a date, then the new ones in their order. One pass over the list
    // however many come. Returns the index each new entry got, in the order
    // given.
    QList<qsizetype> insertAllByDate(const QList<EntryRecord> &entries);
    // Removes the entries at the given indexes (ascending, each once) in one
    // pass.
    void removeAll(const QList<qsizetype> &indexes);
    void reserve(qsizetype n) { m_entries.reserve(n); }

    // True while every entry's date is no later than the next one's.
    bool isDateOrdered() const { return m_descents == 0; }

    // Indexes of the entries dated in that calendar month, in list order.
    QList<qsizetype> monthIndexes(int year, int month) const;
    // The first index whose date is later than date (the insertion point of
    // insertByDate); only meaningful while the list is in date order.
    qsizetype upperBound(const QDate &date) const;
    qsizetype lowerBound(const QDate &date) const;

    friend bool operator==(const EntryList &a, const EntryList &b)
    {
        return a.m_entries == b.m_entries;
    }

private:
    bool descentAt(qsizetype i) const; // entry i dated later than entry i + 1
    void unlink(qsizetype i); // forget the pairs around i before it changes
    void link(qsizetype i); // count the pairs around i after it changed

    QList<EntryRecord> m_entries;
    qsizetype m_descents = 0;
};
