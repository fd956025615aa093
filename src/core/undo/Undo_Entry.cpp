#include "core/undo/Undo_Entry.h"

#include "core/app/ReportFailures.h"
#include "core/document/Document.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"
#include "core/yearsummary/YearSummary.h"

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

void removeEntry(Document &doc, const EntryRecord &entry)
{
    doc.removeEntry(listOf(entry), indexOf(doc, entry));
}

void insertEntry(Document &doc, const EntryRecord &entry)
{
    doc.insertEntryByDate(listOf(entry), entry);
}

bool containsText(const QString &task, const QString &menuText)
{
    return task.contains(Locales::RemoveSpecialChars(menuText), Qt::CaseInsensitive);
}

} // namespace

Undo_Entry::Undo_Entry(EntryRecord entry, EntryRecord oldEntry, QString task)
    : PlimbUndoType_Class(std::move(task)), NewEntryCSV(std::move(entry)),
      OldEntryCSV(std::move(oldEntry))
{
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

void Undo_Entry::exchange(Document &doc, const EntryRecord &from, const EntryRecord &into)
{
    const qsizetype i = indexOf(doc, from);
    const int list = listOf(from);
    if (list != listOf(into)) {
        doc.removeEntry(list, i);
        insertEntry(doc, into);
    } else if (from.date == into.date) {
        doc.replaceEntry(list, i, into);
    } else {
        doc.replaceEntryByDate(list, i, into);
    }
}

void Undo_Entry::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_Entry"), 1, false, [&] {
        switch (change()) {
        case Change::Add:
            removeEntry(doc, NewEntryCSV);
            break;
        case Change::Edit:
            exchange(doc, NewEntryCSV, OldEntryCSV);
            break;
        case Change::Delete:
            insertEntry(doc, NewEntryCSV);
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
            exchange(doc, OldEntryCSV, NewEntryCSV);
            break;
        case Change::Delete:
            removeEntry(doc, NewEntryCSV);
            break;
        case Change::None:
            break;
        }
        return true;
    });
}

QString Undo_Entry::GetNewItem() const
{
    return NewEntryCSV.toRecordText();
}
