#pragma once

#include "core/document/DocumentChange.h"

#include <QDate>
#include <QList>
#include <QSet>

#include <utility>

// The calendar months of changed entries, each once, in the order first met.
class ChangedMonths
{
public:
    void add(const QDate &date)
    {
        // Entries of one date come together: their month is taken once.
        if (!m_months.isEmpty() && date == m_last)
            return;
        m_last = date;
        const int key = date.year() * 12 + date.month();
        if (!m_seen.contains(key)) {
            m_seen.insert(key);
            m_months.append({date.year(), date.month()});
        }
    }
    QList<DocumentChange::Month> take() { return std::move(m_months); }

private:
    QList<DocumentChange::Month> m_months;
    QSet<int> m_seen;
    QDate m_last;
};
