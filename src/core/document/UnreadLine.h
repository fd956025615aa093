#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <variant>

// A line of the document file that the load could not read: an entry line
// whose date names no calendar date, a line naming a group, category or
// payment that holds "," or ";", a graph report line no report reads from, a
// line that is not UTF-8 in a file that is, a line of no known kind, or the
// line a file cut short ends inside. It is kept as the bytes the file held
// (text that is not UTF-8, or a character cut in two, is never decoded and
// encoded again) and a save writes it back at its place, so saving never
// drops what a file held.
// A run of lines of no known kind kept at one place is one UnreadLine, its
// lines joined by "\n", the line end the save writes.
struct UnreadLine
{
    // Where a save writes the line back.
    enum class Place {
        // Among the entry lines of that list.
        Expenses,
        Income,
        BankAccounts,
        ScheduledItems,
        // Among the GROUP lines, the CAT1 lines of its group (group) or the
        // PAYMENT lines. The line is one of them (GROUP, CAT1 or PAYMENT), so
        // the next load gives it a number among them: the writer numbers the
        // yearly summary's rows with it.
        Groups,
        Categories,
        Payments,
        // Among the custom graph reports.
        GraphReports,
        // After every line the writer writes: a line of no known kind, or not
        // UTF-8, that stood after the entry lines, whose kind has no list.
        AfterAll,
        // The file's last bytes, without a line end, so the next load reads
        // it as cut short again.
        CutShort,
    };

    // A GROUP line kept unread, by its count among the kept GROUP lines.
    struct KeptGroup
    {
        qsizetype index = 0;
        friend bool operator==(const KeptGroup &, const KeptGroup &) = default;
    };

    Place place = Place::AfterAll;
    // After the first `position` items of its place (entries of the list,
    // scheduled items, groups, categories of its group, payments, custom
    // reports), as the writer writes them; unused after all and cut short.
    qsizetype position = 0;
    // A CAT1 line names its group by number, and a save numbers the groups
    // afresh: the group it was read under, by name (a group of the document,
    // or "Totals", group 0) or as a GROUP line kept unread. Only for
    // Place::Categories.
    std::variant<QString, KeptGroup> group;
    QByteArray bytes;

    // A line to keep at place, after its first `position` items.
    static UnreadLine at(Place place, qsizetype position = 0)
    {
        UnreadLine line;
        line.place = place;
        line.position = position;
        return line;
    }
    static Place entries(int list)
    {
        return list == 0 ? Place::Expenses : list == 1 ? Place::Income : Place::BankAccounts;
    }

    // Lines kept among the entries, and the cut line, may be entries a
    // file's yearly summary counts.
    bool mayBeEntry() const
    {
        return place == Place::Expenses || place == Place::Income || place == Place::BankAccounts
            || place == Place::CutShort;
    }

    // What a save writes of the line: its bytes, but for a CAT1 line the
    // digits of its group number, which become `number`.
    QByteArray written(int number) const;
    // The bytes every save writes as they were: all of them but, for a CAT1
    // line, its key and group number.
    QByteArrayView unchanged() const;

    friend bool operator==(const UnreadLine &, const UnreadLine &) = default;
};
