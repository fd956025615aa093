#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

// What a load found in a file, lines counted from 1: what the user is told
// of, and the saved view the file no longer holds.
struct LoadFindings
{
    // Entry lines whose date could not be read, and lines of no known kind:
    // both kept unread (UnreadLine).
    QList<qsizetype> undatedLines;
    QList<qsizetype> unknownLines;
    // Lines kept unread because a group, category or payment they name or
    // list holds "," or ";": a line naming it would read back another name.
    QList<qsizetype> refusedNameLines;
    // Lines that are not UTF-8 in a file that is, kept unread.
    QList<qsizetype> brokenLines;
    // The line the file ends inside, kept unread; 0 when the file ends whole.
    qsizetype cutLine = 0;
    // Names the entries and scheduled items use that the file does not list,
    // which the load added: groups, categories ("Food" in "Home"), payments,
    // as shown.
    QStringList missingGroups;
    QStringList missingCategories;
    QStringList missingPayments;
    // Lines of a known kind that lack what their kind holds (a field, a
    // number that is not negative), kept unread, with the reason of each.
    QList<qsizetype> damagedLines;
    QStringList damageReasons;
    // GROUP lines naming a group listed before, whose categories joined it.
    QList<qsizetype> repeatedGroupLines;
    // Graph report lines no report could be read from, kept unread.
    QList<qsizetype> unreadReportLines;

    // No CURRENTREC line was read: the load chose the month to open on.
    bool positionMissing = false;
    // The lists (ColumnWidths codes) whose width line the file lacks: their
    // widths are the defaults, to be fitted to the window's fonts.
    QList<int> widthsMissing;

    bool namesMissing() const
    {
        return !missingGroups.isEmpty() || !missingCategories.isEmpty()
            || !missingPayments.isEmpty();
    }
};
