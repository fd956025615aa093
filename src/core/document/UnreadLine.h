#pragma once

#include <QString>
#include <QtGlobal>

// A line of the document file that the load could not read: an entry line
// whose date names no calendar date. It is kept as the file held it and
// written back on save in its place: in its list's lines (0 expenses, 1
// income, 2 bank accounts), after the first `position` entries, so saving
// never drops what a file held.
struct UnreadLine
{
    int list = 0;
    qsizetype position = 0;
    QString text;

    friend bool operator==(const UnreadLine &, const UnreadLine &) = default;
};
