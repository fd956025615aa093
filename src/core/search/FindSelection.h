#pragma once

#include "core/document/ListKind.h"

#include <QDate>
#include <QtGlobal>

// Where a search shows the hit it selects: the grids of a document's window
// (core/find's RegisterFindSelection). The engine keeps the find position in
// the document itself; a search without a selection shows nothing.
class FindSelection
{
public:
    virtual ~FindSelection() = default;

    // The scheduled item at index of the document's list.
    virtual void selectScheduledItem(qsizetype index) = 0;
    // The entry at index of list's entries, dated date.
    virtual void selectEntry(ListKind list, qsizetype index, QDate date) = 0;
};
