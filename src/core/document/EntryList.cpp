#include "core/document/EntryList.h"

#include <QHashFunctions>

#include <algorithm>
#include <numeric>

namespace {

// Every field of an entry but its item and date.
size_t restHash(const EntryRecord &entry)
{
    size_t hash = qHashMulti(0, entry.tag, entry.fieldCount, entry.extraText, entry.bareQuotes);
    for (int i = 2; i < EntryRecord::namedFields; ++i) {
        if (i != 3)
            hash = qHashMulti(hash, entry.namedField(i));
    }
    return hash;
}

} // namespace

EntryItemChange EntryItemChange::of(qsizetype index, const EntryRecord &entry, QString after)
{
    return {index, entry.item, std::move(after), entry.date, restHash(entry)};
}

bool EntryItemChange::isOf(const EntryRecord &entry, const QString &item) const
{
    return entry.item == item && entry.date == date && restHash(entry) == rest;
}

bool EntryList::descentAt(qsizetype i) const
{
    return i >= 0 && i + 1 < m_entries.size() && m_entries.at(i + 1).date < m_entries.at(i).date;
}

void EntryList::unlink(qsizetype i)
{
    // Entry i is about to leave: the pairs (i-1, i) and (i, i+1) go, and the
    // pair (i-1, i+1) comes.
    m_descents -= descentAt(i - 1) + descentAt(i);
    if (i > 0 && i + 1 < m_entries.size())
        m_descents += m_entries.at(i + 1).date < m_entries.at(i - 1).date;
}

void EntryList::link(qsizetype i)
{
    // Entry i has just arrived between i-1 and i+1.
    if (i > 0 && i + 1 < m_entries.size())
        m_descents -= m_entries.at(i + 1).date < m_entries.at(i - 1).date;
    m_descents += descentAt(i - 1) + descentAt(i);
}

void EntryList::append(EntryRecord entry)
{
    m_entries.append(std::move(entry));
    link(m_entries.size() - 1);
}

void EntryList::insert(qsizetype i, EntryRecord entry)
{
    i = std::clamp<qsizetype>(i, 0, m_entries.size());
    m_entries.insert(i, std::move(entry));
    link(i);
}

qsizetype EntryList::insertByDate(EntryRecord entry)
{
    const qsizetype i = isDateOrdered() ? upperBound(entry.date) : m_entries.size();
    insert(i, std::move(entry));
    return i;
}

void EntryList::replace(qsizetype i, EntryRecord entry)
{
    unlink(i);
    m_entries[i] = std::move(entry);
    link(i);
}

qsizetype EntryList::replaceByDate(qsizetype i, EntryRecord entry)
{
    if (!isDateOrdered()) {
        removeAt(i);
        return insertByDate(std::move(entry));
    }
    // Where it belongs once entry i has left; only the entries in between
    // shift, not the rest of the list.
    qsizetype to = upperBound(entry.date);
    if (to > i)
        --to;
    unlink(i);
    m_entries[i] = std::move(entry);
    m_entries.move(i, to);
    link(to);
    return to;
}

void EntryList::removeAt(qsizetype i)
{
    unlink(i);
    m_entries.removeAt(i);
}

void EntryList::move(qsizetype from, qsizetype to)
{
    if (from == to)
        return;
    unlink(from);
    m_entries.move(from, to);
    link(to);
}

QList<qsizetype> EntryList::insertAllByDate(const QList<EntryRecord> &entries)
{
    QList<qsizetype> positions(entries.size(), -1);
    if (!isDateOrdered()) {
        // insertByDate appends to a list out of date order.
        for (qsizetype i = 0; i < entries.size(); ++i) {
            positions[i] = m_entries.size();
            append(entries.at(i));
        }
        return positions;
    }
    QList<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&entries](qsizetype a, qsizetype b) {
        return entries.at(a).date < entries.at(b).date;
    });
    // Merged from the back, so every entry moves once.
    qsizetype old = m_entries.size();
    m_entries.resize(old + entries.size());
    qsizetype to = m_entries.size();
    for (qsizetype k = order.size() - 1; k >= 0; --k) {
        const EntryRecord &entry = entries.at(order.at(k));
        while (old > 0 && entry.date < m_entries.at(old - 1).date)
            m_entries[--to] = std::move(m_entries[--old]);
        m_entries[--to] = entry;
        positions[order.at(k)] = to;
    }
    return positions;
}

void EntryList::removeAll(const QList<qsizetype> &indexes)
{
    qsizetype to = indexes.isEmpty() ? m_entries.size() : indexes.first();
    qsizetype next = 0;
    for (qsizetype from = to; from < m_entries.size(); ++from) {
        if (next < indexes.size() && indexes.at(next) == from) {
            ++next;
            continue;
        }
        m_entries[to++] = std::move(m_entries[from]);
    }
    m_entries.resize(to);
    m_descents = 0;
    for (qsizetype i = 0; i + 1 < m_entries.size(); ++i)
        m_descents += descentAt(i);
}

void EntryList::clear()
{
    m_entries.clear();
    m_descents = 0;
}

qsizetype EntryList::lowerBound(const QDate &date) const
{
    return std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                [&date](const EntryRecord &e) { return e.date < date; })
        - m_entries.cbegin();
}

qsizetype EntryList::upperBound(const QDate &date) const
{
    return std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                [&date](const EntryRecord &e) { return !(date < e.date); })
        - m_entries.cbegin();
}

QList<qsizetype> EntryList::monthIndexes(int year, int month) const
{
    QList<qsizetype> indexes;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return indexes;
    const QDate last(year, month, first.daysInMonth());
    if (isDateOrdered()) {
        const qsizetype from = lowerBound(first);
        const qsizetype to = upperBound(last);
        indexes.reserve(to - from);
        for (qsizetype i = from; i < to; ++i)
            indexes.append(i);
        return indexes;
    }
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const QDate &d = m_entries.at(i).date;
        if (d.year() == year && d.month() == month)
            indexes.append(i);
    }
    return indexes;
}
