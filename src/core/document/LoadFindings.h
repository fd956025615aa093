#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

// What a load found in a file that the user is told of, lines counted from 1.
struct LoadFindings
{
    // Entry lines whose date could not be read, and lines of no known kind:
    // both kept unread (UnreadLine).
    QList<qsizetype> undatedLines;
    QList<qsizetype> unknownLines;
    // Entry and scheduled-item lines kept unread because a group, category or
    // payment they name holds a ",", which no GROUP, CAT1 or PAYMENT line can
    // hold: the name would come back as another at the next open.
    QList<qsizetype> commaNameLines;
    // The line the file ends inside, kept unread; 0 when the file ends whole.
    qsizetype cutLine = 0;
    // Names the entries and scheduled items use that the file does not list,
    // which the load added: groups, categories ("Food" in "Home"), payments,
    // as shown.
    QStringList missingGroups;
    QStringList missingCategories;
    QStringList missingPayments;
    // Graph report lines no report could be read from, kept unread.
    QList<qsizetype> unreadReportLines;

    bool namesMissing() const
    {
        return !missingGroups.isEmpty() || !missingCategories.isEmpty()
            || !missingPayments.isEmpty();
    }
};
