#pragma once

#include <QString>
#include <QtGlobal>

// A line of the document file that the load could not read: an entry line
// whose date names no calendar date, a line of no known kind, or the line a
// file cut short ends inside. It is kept as the file held it and written back
// on save in its place, so saving never drops what a file held: in its list's
// lines (0 expenses, 1 income, 2 bank accounts), after the first `position`
// entries; after every line the writer writes (kAfterAll); or, for the cut
// line, as the file's last bytes without a line end (kCutShort), so that it
// is never read as a whole line.
struct UnreadLine
{
    static constexpr int kAfterAll = 3;
    static constexpr int kCutShort = 4;

    int list = 0;
    qsizetype position = 0;
    QString text;

    friend bool operator==(const UnreadLine &, const UnreadLine &) = default;
};
