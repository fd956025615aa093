#pragma once

#include "core/document/ListKind.h"

#include <QString>

// One call of the document's field search (FindEngine::Find): which list and
// field it scans, where it starts and ends, and what it does at a hit. The
// fields are those every search and replacement of the program passes; the
// find commands and the name-usage search fill them in.
struct FindCall
{
    QString find; // the value looked for, letter case ignored
    ListKind list = ListKind::Expenses;
    // 3 category, 4 item, 7 group, 8 payment (the same data of a scheduled
    // item); other numbers are read but never replaced.
    int field = 4;
    int start = 0; // index of the first line scanned; below 0 reads from the first
    int end = 0; // after a wrap the scan ends when it reaches end + 1
    QString replacement;
    bool replaceOne = false; // replace the first hit and return
    bool replaceAll = false; // replace every hit and count them; wins over replaceOne
    bool select = false; // select a hit in its grid; without a replace flag return at it
    bool exact = false; // the field must equal find, else contain it
    bool recordUndo = false; // each replaced line joins the open undo group
    // With recordUndo: the undo group opened before the first replaced line
    // is recorded, so a call that replaces nothing records nothing; empty:
    // the group the caller opened.
    QString undoGroup;
    // 0 expenses, 1 income, 2 bank accounts: a scheduled item's own category
    // is a hit only in items of that type; -1 any type.
    int scheduledType = -1;
    QString group; // "" every line; else only the lines of that group
    bool wrap = false; // past the last line go on once from the first
};
