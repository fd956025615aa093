#pragma once

#include <QByteArray>
#include <QtGlobal>

// A line of the document file that the load could not read: an entry line
// whose date names no calendar date, an entry or scheduled item naming a
// group, category or payment no list line can hold, a graph report line no
// report reads from, a line of no known kind, or the line a file cut short
// ends inside. It is kept as the bytes the file held (text that is not UTF-8,
// or a character cut in two, is never decoded and encoded again) and written
// back on save in its place, so saving never drops what a file held: in its
// list's lines (0 expenses, 1 income, 2 bank accounts), after the first
// `position` entries; among the scheduled items (kScheduled) or the custom
// graph reports (kGraphReports), after the first `position` of them; after
// every line the writer writes (kAfterAll); or, for the cut line, as the
// file's last bytes without a line end (kCutShort), so that it is never read
// as a whole line. A run of lines of no known kind kept at one place is one
// UnreadLine, its lines joined by "\n", the line end the save writes.
struct UnreadLine
{
    static constexpr int kAfterAll = 3;
    static constexpr int kCutShort = 4;
    static constexpr int kScheduled = 5;
    static constexpr int kGraphReports = 6;

    int list = 0;
    qsizetype position = 0;
    QByteArray bytes;

    // Lines kept among the entries, and the cut line, may be entries a
    // file's yearly summary counts.
    bool mayBeEntry() const { return list < kAfterAll || list == kCutShort; }

    friend bool operator==(const UnreadLine &, const UnreadLine &) = default;
};
