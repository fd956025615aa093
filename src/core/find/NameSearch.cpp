/*
 * Counts, and on request replaces, the uses of a category, group or payment name across the entry
 * lists and the scheduled items. FindInAllArrays picks the lists from the kind, has each scanned
 * and packs the counts into a semicolon-separated text. FindReturnMessage and isUsed read that
 * text back, so its field order binds all three. Names are compared ignoring case.
 */
#include "core/find/NameSearch.h"

#include "core/app/ReportFailures.h"
#include "core/document/Document.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_Entry.h"
#include "core/undo/Undo_ScheduledEntry.h"

#include <array>
#include <memory>

namespace NameSearch {

namespace {

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The list numbers a kind scans; 3 is the scheduled items.
QList<int> listsOf(int kind)
{
    // Kinds 1 to 4 mean one list each, 10 means all four, and 11 to 13 an entry list plus the
    // scheduled items: 12 gives lists 1 and 3. An unknown kind scans nothing, which ends as "not
    // found".
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
        return {kind - 1};
    case 10:
        return {0, 1, 2, 3};
    case 11:
    case 12:
    case 13:
        return {kind - 11, 3};
    default:
        return {};
    }
}

// The pointer leads into the record passed in, so writing through it changes that record and must
// not outlive it. An unknown field number gives null, and scanEntries then counts nothing.
QString *entryField(EntryRecord &entry, int field)
{
    switch (field) {
    case 3:
        return &entry.category;
    case 7:
        return &entry.group;
    case 8:
        return &entry.payment;
    default:
        return nullptr;
    }
}

int scanEntries(Document &doc, int list, const QString &value, int field,
                const QString &replacement, bool replaceAll, bool recordUndo, const QString &group)
{
    int count = 0;
    const EntryList &entries = doc.entryList(list);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A working copy: the entry in the list keeps its old text until
        // replaceEntryKeepingSummary, so it can still serve as the earlier state for undo.
        EntryRecord entry = entries.at(i);
        QString *tested = entryField(entry, field);
        if (!tested || (!group.isEmpty() && !same(entry.group, group)) || !same(*tested, value))
            continue;
        // Counts matches, not changes. Replacing "food" with "Food" counts an entry already spelt
        // "Food" but leaves it untouched and records no undo for it.
        ++count;
        // A use already spelt as the replacement stays as it is.
        if (!replaceAll || *tested == replacement)
            continue;
        *tested = replacement;
        // Must come before the replacement below, since entries refers to the document's own list
        // and entries.at(i) would otherwise already be the new record.
        if (recordUndo)
            doc.recordUndo(
                std::make_unique<Undo_Entry>(entry, entries.at(i), UndoNames::replaceTask(list)));
        doc.replaceEntryKeepingSummary(list, i, entry);
    }
    return count;
}

// Codes "2" and "3" in field 9 mark items that also name a group in field 10 and a category in
// field 11; isUse and replaced look there only for these.
bool carriesForward(const ScheduledRecord &item)
{
    const QString code = item.field(9);
    return code == u"2" || code == u"3";
}

bool isUse(const ScheduledRecord &item, const QString &value, int field)
{
    if (same(item.field(field), value))
        return true;
    return carriesForward(item)
        && ((field == 7 && same(item.field(10), value))
            || (field == 3 && same(item.field(11), value)));
}

void setField(ScheduledRecord &item, int position, const QString &text)
{
    // Positions count from 1. Writing position 11 into an item of 9 fields first appends two empty
    // ones, then sets index 10.
    while (item.fields.size() < position)
        item.fields.append(QString());
    item.fields[position - 1] = text;
}

ScheduledRecord replaced(ScheduledRecord item, const QString &value, int field,
                         const QString &replacement, const QString &group)
{
    if (group.isEmpty()) {
        setField(item, field, replacement);
        return item;
    }
    // Within one group: the item's own name where it lies in the group, and
    // the carried-forward name where that lies in the group.
    if (field == 7 && same(item.field(7), value))
        setField(item, 7, replacement);
    else if (field == 3 && same(item.field(3), value) && same(item.field(7), group))
        setField(item, 3, replacement);
    // Tested apart from the item's own name, so one call can change both, as when fields 7 and 10
    // hold the same old group name.
    if (carriesForward(item)) {
        if (field == 7 && same(item.field(10), value))
            setField(item, 10, replacement);
        else if (field == 3 && same(item.field(11), value) && same(item.field(10), group))
            setField(item, 11, replacement);
    }
    return item;
}

int scanScheduled(Document &doc, const QString &value, int field, const QString &replacement,
                  bool replaceAll, bool recordUndo, const QString &group)
{
    // Other field numbers have no name to look for here and count as no use.
    if (field != 3 && field != 7 && field != 8)
        return 0;
    int count = 0;
    for (qsizetype i = 0; i < doc.ArrAutoItems.size(); ++i) {
        const ScheduledRecord item = doc.ArrAutoItems.at(i);
        if ((!group.isEmpty() && !same(item.field(7), group)) || !isUse(item, value, field))
            continue;
        // An item counts once, even when both its own and its carried-forward name match.
        ++count;
        if (!replaceAll)
            continue;
        const ScheduledRecord changed = replaced(item, value, field, replacement, group);
        // An item that comes out the same gets no undo record and no write.
        if (changed == item)
            continue;
        if (recordUndo)
            doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(
                UndoNames::scheduledTask(UndoNames::ScheduledChange::Edit), changed, item,
                qint32(i)));
        doc.replaceScheduledItem(i, changed);
    }
    return count;
}

// A missing or non-numeric field counts as 0, so the "-1;;;;" answer turns into an empty message.
int countAt(const QStringList &fields, int i)
{
    bool ok = false;
    const int n = fields.value(i).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

QString FindInAllArrays(Document &doc, int kind, const QString &value, int field,
                        const QString &replacement, bool replaceAll, bool recordUndo,
                        const QString &group)
{
    // A failure gives an empty text, which isUsed treats as not used; a search without matches
    // gives "-1;;;;".
    return reportFailures(QStringLiteral("FindInAllArrays Method"), 1, QString(), [&] {
        // Indexed by list number; lists the kind leaves out stay at 0 but still get their field,
        // which keeps the positions fixed.
        std::array<int, 4> counts {};
        for (const int list : listsOf(kind)) {
            counts[size_t(list)] = list == 3
                ? scanScheduled(doc, value, field, replacement, replaceAll, recordUndo, group)
                : scanEntries(doc, list, value, field, replacement, replaceAll, recordUndo, group);
        }
        const int total = counts[0] + counts[1] + counts[2] + counts[3];
        if (total < 1)
            return QStringLiteral("-1;;;;");
        QString result = QStringLiteral("1;") + QString::number(total) + u';';
        for (const int count : counts)
            result += QString::number(count) + u';';
        return result;
    });
}

// For example "1;4;2;1;0;1;" reads as "2 Expense, 1 Income entries and 1 Auto Item". Fields 0 and
// 1, the found mark and the total, are not used.
QString FindReturnMessage(const QString &result)
{
    const QStringList fields = result.split(u';');
    const int e = countAt(fields, 2);
    const int i = countAt(fields, 3);
    const int b = countAt(fields, 4);
    const int a = countAt(fields, 5);
    QStringList parts;
    if (e != 0)
        parts.append(QString::number(e) + QStringLiteral(" Expense"));
    if (i != 0)
        parts.append(QString::number(i) + QStringLiteral(" Income"));
    if (b != 0)
        parts.append(QString::number(b) + QStringLiteral(" Bank Account"));
    const int entries = e + i + b;
    QString phrase = parts.join(QStringLiteral(", "));
    // The noun follows the sum over the three entry lists, so one expense and one income make
    // "entries".
    if (entries > 0)
        phrase += entries == 1 ? QStringLiteral(" entry") : QStringLiteral(" entries");
    if (a != 0) {
        if (entries > 0)
            phrase += QStringLiteral(" and ");
        phrase += QString::number(a) + QStringLiteral(" Auto Item");
        if (a > 1)
            phrase += u's';
    }
    return phrase;
}

bool isUsed(const QString &result)
{
    // An empty text would read as 0 and pass the first test, hence the separate check for it.
    return result.section(u';', 0, 0).toInt() > -1 && !result.isEmpty();
}

} // namespace NameSearch
