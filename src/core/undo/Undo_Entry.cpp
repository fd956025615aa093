/*
 * Undoes and redoes one recorded change of a register entry: an add, a delete or an edit. The item
 * holds the records and their places, and derives the list from the tag of a record. UndoItem()
 * and RedoItem() mirror each other, and exchange() serves edits both ways with its arguments
 * swapped. step() tells what a replay does to the list, so that a caller can gather like items for
 * replayAtOnce(). A place counts the list as it stands at the item's turn, so the order of replay
 * matters.
 */
#include "core/undo/Undo_Entry.h"

#include "core/document/Document.h"
#include "core/document/YearSummary.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoView.h"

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

bool holdsAt(const Document &doc, const EntryRecord &entry, qsizetype index)
{
    const EntryList &entries = doc.entryList(listOf(entry));
    // The bounds come first, so view() is not called with a place outside the list, such as -1.
    return index >= 0 && index < entries.size() && entries.view(index).holds(entry);
}

// The place of an entry about to be taken out, checked.
qsizetype checkedPlace(const Document &doc, const EntryRecord &entry, qsizetype index)
{
    // Throws rather than let a different entry be removed or overwritten when the list no longer
    // matches the record.
    if (!holdsAt(doc, entry, index))
        throw std::out_of_range("the entry is not where it was recorded");
    return index;
}

// A place an entry goes in at; none recorded (below 0) is no place, not the
// end of the list.
qsizetype placeToPutIn(qsizetype index)
{
    if (index < 0)
        throw std::out_of_range("no place was recorded for the entry");
    return index;
}

} // namespace

Undo_Entry::Undo_Entry(Change change, EntryRecord entry, EntryRecord oldEntry, QString task,
                       Places places)
    : UndoableChange(std::move(task)), Kind(change), NewEntryCSV(std::move(entry)),
      OldEntryCSV(std::move(oldEntry)), Where(places)
{
}

void Undo_Entry::tellReplayed(UndoView &view, bool undo) const
{
    switch (Kind) {
    case Change::Add: // an undo takes the entry out, a redo puts it back
        view.entryReplayed(listOf(NewEntryCSV), Where.index, NewEntryCSV.date, !undo);
        break;
    case Change::Delete:
        view.entryReplayed(listOf(NewEntryCSV), Where.index, NewEntryCSV.date, undo);
        break;
    // An edited entry is present either way; an undo points to its old list, place and date, a
    // redo to the new ones.
    case Change::Edit:
        if (undo)
            view.entryReplayed(listOf(OldEntryCSV), Where.oldIndex, OldEntryCSV.date, true);
        else
            view.entryReplayed(listOf(NewEntryCSV), Where.index, NewEntryCSV.date, true);
        break;
    }
}

int Undo_Entry::list() const
{
    // For an edit this is the list of the new record; the old one may be in another, which step()
    // and exchange() check for themselves.
    return listOf(NewEntryCSV);
}

Undo_Entry::Step Undo_Entry::step(bool undo) const
{
    switch (Kind) {
    case Change::Add:
        return undo ? Step::Remove : Step::Insert;
    case Change::Delete:
        return undo ? Step::Insert : Step::Remove;
    case Change::Edit:
        // An edit that changes the date is Other even if the index stayed the same, and is then
        // left to exchange().
        return Where.index == Where.oldIndex && listOf(NewEntryCSV) == listOf(OldEntryCSV)
                && NewEntryCSV.date == OldEntryCSV.date
            ? Step::Replace
            : Step::Other;
    }
    return Step::Other;
}

void Undo_Entry::exchange(Document &doc, const EntryRecord &from, qsizetype fromIndex,
                          const EntryRecord &into, qsizetype intoIndex)
{
    const int list = listOf(from);
    checkedPlace(doc, from, fromIndex);
    // The same test by which step() calls an edit Replace, and symmetrical, so undo and redo take
    // the same branch.
    if (list == listOf(into) && fromIndex == intoIndex && from.date == into.date) {
        doc.replaceEntry(list, fromIndex, into);
        return;
    }
    if (list == listOf(into)) {
        // Only the entries between the two places move, not the list's tail twice.
        doc.moveEntryTo(list, fromIndex, placeToPutIn(intoIndex), into);
        return;
    }
    // Two different lists, so taking the entry out of one does not shift intoIndex in the other.
    doc.removeEntry(list, fromIndex);
    doc.insertEntry(listOf(into), placeToPutIn(intoIndex), into);
}

void Undo_Entry::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_Entry"), 1, false, [&] {
        switch (Kind) {
        case Change::Add:
            // checkedPlace() runs before removeEntry() is entered, so a mismatch throws with the
            // list unchanged, and the failure is reported under this method's name.
            doc.removeEntry(list(), checkedPlace(doc, NewEntryCSV, Where.index));
            break;
        case Change::Edit:
            exchange(doc, NewEntryCSV, Where.index, OldEntryCSV, Where.oldIndex);
            break;
        case Change::Delete:
            // The index is the place the entry had when it was taken out. After deletes at 7 and
            // then 3, the undo has to put 3 back before 7.
            doc.insertEntry(list(), placeToPutIn(Where.index), NewEntryCSV);
            break;
        }
        return true;
    });
}

void Undo_Entry::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_Entry"), 1, false, [&] {
        switch (Kind) {
        case Change::Add:
            doc.insertEntry(list(), placeToPutIn(Where.index), NewEntryCSV);
            break;
        case Change::Edit:
            // The arguments of the undo swapped: the old record must be in place now, and the new
            // one takes over.
            exchange(doc, OldEntryCSV, Where.oldIndex, NewEntryCSV, Where.index);
            break;
        case Change::Delete:
            doc.removeEntry(list(), checkedPlace(doc, NewEntryCSV, Where.index));
            break;
        }
        return true;
    });
}

bool Undo_Entry::replayAtOnce(Document &doc, const std::vector<const Undo_Entry *> &items,
                              bool undo)
{
    // Items must share one step and one list, since both are read from the first item only.
    if (items.empty())
        return true;
    const Step kind = items.front()->step(undo);
    const int list = items.front()->list();
    // Holds copies of the records, so the items keep theirs for the opposite replay.
    QList<std::pair<qsizetype, EntryRecord>> placed;
    placed.reserve(qsizetype(items.size()));
    for (const Undo_Entry *item : items) {
        // An add or a delete moves NewEntryCSV; an edit exchanges the two.
        const bool replaces = kind == Step::Replace;
        // The record that must stand in the list now: the new one for an undone edit, the old one
        // for a redone edit.
        const EntryRecord &out = replaces && !undo ? item->OldEntryCSV : item->NewEntryCSV;
        // Every place is checked before anything is changed, so false leaves the document as it
        // was and the caller can replay the items singly. An insert has no entry to check yet.
        if (kind != Step::Insert && !holdsAt(doc, out, item->Where.index))
            return false;
        placed.append(
            {item->Where.index, replaces && undo ? item->OldEntryCSV : item->NewEntryCSV});
    }
    switch (kind) {
    // Places such as 9, 6, 2 all hold in the untouched list, because taking out a higher entry
    // shifts none below it; reversed, they are passed on as 2, 6, 9.
    case Step::Remove:
        // Recorded from the highest place down; taken out lowest first at once.
        std::reverse(placed.begin(), placed.end());
        doc.removeEntriesAt(list, placed);
        return true;
    // Places must ascend: with 2 and 6, the 6 already counts the entry put in at 2, so each is
    // also the final place.
    case Step::Insert:
        doc.insertEntriesAt(list, placed);
        return true;
    case Step::Replace:
        doc.replaceEntries(list, std::move(placed));
        return true;
    case Step::Other:
        break;
    }
    return false;
}

QString Undo_Entry::GetNewItem() const
{
    // For a delete this is the text of the entry that was taken out.
    return NewEntryCSV.toRecordText();
}
