#include "core/undo/Undo_Entry.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"
#include "core/yearsummary/YearSummary.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Every tag but those of expenses and income files into the bank accounts.
int listOf(const EntryRecord &entry)
{
    const int list = YearSummary::listOfTag(entry.tag);
    return list < 0 ? 2 : list;
}

qsizetype indexOf(const Document &doc, const EntryRecord &entry)
{
    const qsizetype i = doc.findEntry(listOf(entry), entry);
    if (i < 0)
        throw std::out_of_range("the entry is not in its list");
    return i;
}

// The entry equal to entry at its recorded place among the entries of its
// date, else the first equal one of its date that is not taken; -1 when
// none is. Equal entries of one day stay in their order so.
qsizetype placedIndex(const EntryList &entries, const EntryRecord &entry, qsizetype dayPlace,
                      const QSet<qsizetype> &taken = {})
{
    qsizetype i = 0;
    qsizetype end = entries.size();
    if (entries.isDateOrdered()) {
        i = entries.lowerBound(entry.date);
        end = entries.upperBound(entry.date);
        if (const qsizetype at = i + dayPlace;
            dayPlace >= 0 && at < end && !taken.contains(at) && entries.at(at) == entry)
            return at;
    }
    while (i < end && (taken.contains(i) || !(entries.at(i) == entry)))
        ++i;
    return i < end ? i : -1;
}

// An entry added or moved by date went after the entries of its day: the
// last equal one of its day is taken back, so equal entries keep their order.
qsizetype lastEqualIndex(const Document &doc, const EntryRecord &entry)
{
    const EntryList &entries = doc.entryList(listOf(entry));
    const qsizetype i = indexOf(doc, entry);
    if (entries.isDateOrdered()) {
        for (qsizetype k = entries.upperBound(entry.date) - 1; k > i; --k) {
            if (entries.at(k) == entry)
                return k;
        }
    }
    return i;
}

void removeAdded(Document &doc, const EntryRecord &entry)
{
    doc.removeEntry(listOf(entry), lastEqualIndex(doc, entry));
}

// The entry at its recorded place among equal ones of its day.
qsizetype placedIndex(const Document &doc, const EntryRecord &entry, qsizetype dayPlace)
{
    const qsizetype i = placedIndex(doc.entryList(listOf(entry)), entry, dayPlace);
    if (i < 0)
        throw std::out_of_range("the entry is not in its list");
    return i;
}

// By date; with a day place at that place among the entries of its date.
void insertEntry(Document &doc, const EntryRecord &entry, qsizetype dayPlace = -1)
{
    const int list = listOf(entry);
    const EntryList &entries = doc.entryList(list);
    if (dayPlace < 0 || !entries.isDateOrdered()) {
        doc.insertEntryByDate(list, entry);
        return;
    }
    doc.insertEntry(
        list, std::min(entries.lowerBound(entry.date) + dayPlace, entries.upperBound(entry.date)),
        entry);
}

bool containsText(const QString &task, const QString &menuText)
{
    return task.contains(Locales::RemoveSpecialChars(menuText), Qt::CaseInsensitive);
}

} // namespace

Undo_Entry::Undo_Entry(EntryRecord entry, EntryRecord oldEntry, QString task, qsizetype dayPlace)
    : PlimbUndoType_Class(std::move(task)), NewEntryCSV(std::move(entry)),
      OldEntryCSV(std::move(oldEntry)), DayPlace(dayPlace)
{
}

qsizetype Undo_Entry::dayPlaceOf(const EntryList &list, qsizetype index)
{
    if (index < 0 || index >= list.size() || !list.isDateOrdered())
        return -1;
    return index - list.lowerBound(list.date(index));
}

bool Undo_Entry::actsByPosition() const
{
    return DayPlace >= 0 && change() == Change::Delete;
}

Undo_Entry::Change Undo_Entry::change() const
{
    // The texts are taken in the user's language each time, as recorded.
    if (containsText(Task, App_Locales::kMenuEditAddEntryText())
        || Task.contains(UndoNames::fillInTask(), Qt::CaseInsensitive))
        return Change::Add;
    if (containsText(Task, App_Locales::kMenuEditEditEntryText()))
        return Change::Edit;
    if (containsText(Task, App_Locales::kMenuEditDeleteEntryText()))
        return Change::Delete;
    return Change::None;
}

void Undo_Entry::exchange(Document &doc, const EntryRecord &from, qsizetype i,
                          const EntryRecord &into, qsizetype dayPlace)
{
    const int list = listOf(from);
    if (from.date == into.date && list == listOf(into)) {
        doc.replaceEntry(list, i, into);
    } else if (dayPlace >= 0) {
        doc.removeEntry(list, i);
        insertEntry(doc, into, dayPlace);
    } else if (list != listOf(into)) {
        doc.removeEntry(list, i);
        insertEntry(doc, into);
    } else {
        doc.replaceEntryByDate(list, i, into);
    }
}

void Undo_Entry::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_Entry"), 1, false, [&] {
        switch (change()) {
        case Change::Add:
            removeAdded(doc, NewEntryCSV);
            break;
        case Change::Edit:
            exchange(doc, NewEntryCSV,
                     changesInPlace() ? placedIndex(doc, NewEntryCSV, DayPlace)
                                      : lastEqualIndex(doc, NewEntryCSV),
                     OldEntryCSV, DayPlace);
            break;
        case Change::Delete:
            insertEntry(doc, NewEntryCSV, DayPlace);
            break;
        case Change::None:
            break;
        }
        return true;
    });
}

void Undo_Entry::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_Entry"), 1, false, [&] {
        switch (change()) {
        case Change::Add:
            insertEntry(doc, NewEntryCSV);
            break;
        case Change::Edit:
            // The entry before the edit stood at the recorded place.
            exchange(doc, OldEntryCSV, placedIndex(doc, OldEntryCSV, DayPlace), NewEntryCSV);
            break;
        case Change::Delete:
            doc.removeEntry(listOf(NewEntryCSV), placedIndex(doc, NewEntryCSV, DayPlace));
            break;
        case Change::None:
            break;
        }
        return true;
    });
}

bool Undo_Entry::changesInPlace() const
{
    return change() == Change::Edit && listOf(NewEntryCSV) == listOf(OldEntryCSV)
        && NewEntryCSV.date == OldEntryCSV.date;
}

bool Undo_Entry::changesInPlace(const Undo_Entry *before) const
{
    if (before == nullptr || before->Task != Task)
        return changesInPlace();
    return listOf(NewEntryCSV) == listOf(OldEntryCSV) && NewEntryCSV.date == OldEntryCSV.date;
}

bool Undo_Entry::replayInPlace(Document &doc, const std::vector<const Undo_Entry *> &items,
                               bool undo)
{
    if (items.empty())
        return true;
    const auto fromOf = [undo](const Undo_Entry *item) -> const EntryRecord & {
        return undo ? item->NewEntryCSV : item->OldEntryCSV;
    };
    const auto intoOf = [undo](const Undo_Entry *item) -> const EntryRecord & {
        return undo ? item->OldEntryCSV : item->NewEntryCSV;
    };
    const int list = listOf(fromOf(items.front()));
    // One item giving an entry that another takes would make their order
    // matter; the entries taken, by date, to see that none does.
    QHash<QDate, QList<const EntryRecord *>> taking;
    for (const Undo_Entry *item : items) {
        if (listOf(fromOf(item)) != list)
            return false;
        taking[fromOf(item).date].append(&fromOf(item));
    }
    const EntryList &entries = doc.entryList(list);
    QList<std::pair<qsizetype, EntryRecord>> changes;
    changes.reserve(qsizetype(items.size()));
    QSet<qsizetype> taken;
    for (const Undo_Entry *item : items) {
        const EntryRecord &from = fromOf(item);
        const EntryRecord &into = intoOf(item);
        for (const EntryRecord *other : std::as_const(taking[into.date])) {
            if (*other == into)
                return false;
        }
        // As one replay after another would find it.
        const qsizetype i = placedIndex(entries, from, item->DayPlace, taken);
        if (i < 0)
            return false;
        taken.insert(i);
        changes.append({i, into});
    }
    doc.replaceEntries(list, std::move(changes));
    return true;
}

QString Undo_Entry::GetNewItem() const
{
    return NewEntryCSV.toRecordText();
}
