/*
 * Carries out the delete, modify and move commands on what the view's grids have selected.
 * Selected rows are turned into list indexes through their tags, and the entry commands check
 * these against the list before an undo group is opened. Each change is then made through the
 * document with an undo item beside it. Grid drawing is locked while entries change, and the
 * status line is rewritten after the lock has ended. Commands run inside reportFailures, so
 * helpers such as shownList and selectedEntries may simply throw.
 */
#include "core/register/RegisterCommands.h"

#include "core/controls/GridDrawingLock.h"
#include "core/document/Document.h"
#include "core/groups/NameDialogAnswer.h"
#include "core/groups/NameDialogState.h"
#include "core/platform/ReportFailures.h"
#include "core/register/MoveUpDownMenu.h"
#include "core/register/RegisterModel.h"
#include "core/register/RegisterView.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/MoveUpDownMenuTexts.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_Entry.h"
#include "core/undo/Undo_ScheduledEntry.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// The row tags of a grid's selected rows, ascending.
QList<qsizetype> selectedTags(const GridModel &grid)
{
    // Tags are list indexes, and a sorted grid shows them in another order: rows tagged 7, 4 and 9
    // give 4, 7, 9. The deletes depend on this ascending order.
    QList<qsizetype> tags;
    for (const int row : grid.selectedRows())
        tags.append(grid.row(row).tag);
    std::sort(tags.begin(), tags.end());
    return tags;
}

} // namespace

RegisterCommands::RegisterCommands(Document &doc, RegisterView &view) : m_doc(doc), m_view(view) { }

// Throws for the scheduled items, which have no list number, so callers must run where a failure
// is reported.
int RegisterCommands::shownList() const
{
    switch (m_view.registerGrid().list()) {
    case ListKind::Expenses:
        return 0;
    case ListKind::Income:
        return 1;
    case ListKind::BankAccounts:
        return 2;
    case ListKind::ScheduledItems:
        break;
    }
    throw std::logic_error("the register shows no entry list");
}

QList<qsizetype> RegisterCommands::selectedEntries() const
{
    const QList<qsizetype> indexes = selectedTags(m_view.registerGrid());
    const qsizetype size = m_doc.entryList(shownList()).size();
    // One bad index stops the whole command here, before it has changed or recorded anything.
    for (const qsizetype index : indexes) {
        if (index < 0 || index >= size)
            throw std::out_of_range("a selected register row names no entry of its list");
    }
    return indexes;
}

// True says that the tab's delete belongs here, not that something was deleted: it is also
// returned for an empty selection and after a reported failure.
bool RegisterCommands::EntryDelete(DocumentTab tab)
{
    switch (tab) {
    case DocumentTab::Register:
        deleteEntries();
        return true;
    case DocumentTab::ScheduledEntries:
        deleteScheduledItems();
        return true;
    case DocumentTab::Graph:
    case DocumentTab::YearlySummary:
        break;
    }
    return false;
}

void RegisterCommands::deleteEntries()
{
    reportFailures(QStringLiteral("EntryDelete Method"), 1, [&] {
        RegisterModel &grid = m_view.registerGrid();
        // The rows are read before the deletion, because the last of them decides where the
        // selection goes afterwards.
        const QList<int> rows = grid.selectedRows();
        if (rows.isEmpty())
            return;
        const int lastRow = rows.last();
        const int list = shownList();
        const QList<qsizetype> indexes = selectedEntries();
        const QString title = UndoNames::entryTask(UndoNames::EntryChange::Delete, list);
        m_doc.openUndoGroup(title);
        {
            const GridDrawingLock lock(grid);
            // Removed highest first, so the indexes still to come stay valid,
            // each recorded with its place as it is removed: redo removes them
            // in that order and undo puts them back in the reverse one, and
            // every place is true when it is used.
            const EntryList &entries = m_doc.entryList(list);
            for (auto k = indexes.crbegin(); k != indexes.crend(); ++k) {
                // The undo item is made first, while the index still names the entry. After
                // removeEntry the same index would name the one that followed it.
                m_doc.recordUndo(std::make_unique<Undo_Entry>(Undo_Entry::Change::Delete,
                                                              entries.at(*k), EntryRecord(), title,
                                                              Undo_Entry::Places {*k}));
                m_doc.removeEntry(list, *k);
            }
        }
        // The row now standing where the last selected one stood, or the
        // last row of a shorter month.
        const int row = std::min(grid.Rows(), lastRow);
        // With rows 3 and 4 of 10 deleted, 8 remain and row 4 is selected; with rows 9 and 10
        // deleted it is row 8. This relies on the grid having its new row count by now. A month
        // left empty has no row to select, hence row 0. The -1 arguments keep the month shown.
        if (row > 0)
            grid.SelectEntry(-1, -1, row);
        else
            grid.selectRow(0);
        // Comes after the lock's block, as RegisterModel::SelectedItems gives no text while
        // drawing is locked.
        m_view.updateStatusLine();
    });
}

// Works like deleteEntries but on the scheduled grid, whose tags are positions in ArrAutoItems. It
// sets no new selection and leaves the register's status line alone.
void RegisterCommands::deleteScheduledItems()
{
    reportFailures(QStringLiteral("EntryDelete Method"), 1, [&] {
        const QList<qsizetype> indexes = selectedTags(m_view.scheduledGrid());
        if (indexes.isEmpty())
            return;
        const QString title = UndoNames::scheduledTask(UndoNames::ScheduledChange::Delete);
        m_doc.openUndoGroup(title);
        // Highest index first: each item keeps the position its record had
        // when it went, and undo puts them back lowest first.
        for (auto k = indexes.crbegin(); k != indexes.crend(); ++k) {
            m_doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(
                Undo_ScheduledEntry::Change::Delete, ScheduledRecord(), m_doc.ArrAutoItems.at(*k),
                qint32(*k)));
            m_doc.removeScheduledItem(*k);
        }
    });
}

void RegisterCommands::ModifyItems(int mode)
{
    // Both modes report under one label.
    reportFailures(QStringLiteral("RemoveIcon Method"), 1, [&] {
        RegisterModel &grid = m_view.registerGrid();
        // The name becomes the title of the undo group, so Remove Icon is singular for exactly one
        // selected row. The items in the group carry the edit task instead.
        const QString name = mode == 1
            ? (grid.selectedRows().size() == 1 ? App_Locales::kMenuToolsRemoveIconText()
                                               : App_Locales::kMenuToolsRemoveIconsText())
            : Locales::RemoveSpecialChars(App_Locales::kMenuToolsModifyStatusText());
        QString status;
        // The status is asked for before the undo group is opened and drawing is locked, so Cancel
        // has nothing to take back.
        if (mode == 2) {
            status = NameDialogAnswer::fromText(
                         NameDialogState::Setup(
                             NameDialogState::Design::Sheet, NameDialogState::ModifyStatus, -1,
                             QStringLiteral("temp"), m_doc.ArrStatus, m_doc, QString()))
                         .name();
        }
        // Mode 1 goes on, mode 2 only with a status; an empty one counts as Cancel. Any other mode
        // ends here.
        if (mode != 1 && (mode != 2 || status.isEmpty()))
            return;
        const int list = shownList();
        const QList<qsizetype> indexes = selectedEntries();
        if (indexes.isEmpty())
            return;
        const QString task = UndoNames::entryTask(UndoNames::EntryChange::Edit, list);
        m_doc.openUndoGroup(name);
        const GridDrawingLock lock(grid);
        for (const qsizetype index : indexes) {
            // A copy, because undo needs the entry as it was after the list holds the changed one.
            // Replacing an entry moves no other, so the indexes stay valid throughout the loop in
            // ascending order.
            const EntryRecord old = m_doc.entryList(list).at(index);
            // The field count below only grows: 9 becomes 12, while 15 stays 15 and keeps its
            // further fields.
            EntryRecord changed = old;
            // The record gains status and custom fields when it had none.
            changed.fieldCount = std::max(changed.fieldCount, 12);
            if (mode == 1)
                changed.sourceCode.clear();
            else
                changed.status = status;
            m_doc.replaceEntry(list, index, changed);
            m_doc.recordUndo(std::make_unique<Undo_Entry>(Undo_Entry::Change::Edit, changed, old,
                                                          task, Undo_Entry::Places {index, index}));
        }
    });
    // Stands outside the reported block, so the status line is rewritten after the lock has ended,
    // and also when the command stopped early or failed.
    m_view.updateStatusLine();
}

// Failures are swallowed instead of reported, as this only answers a question and false is a
// usable answer.
bool RegisterCommands::ImageInRowCheck() const
{
    try {
        const RegisterModel &grid = m_view.registerGrid();
        const int row = grid.FirstSelectedRow();
        if (row < 1)
            return false;
        const auto entry = grid.entryOfRow(row);
        return entry && !entry->sourceCode.isEmpty();
    } catch (...) {
        return false;
    }
}

// The ends of the grid need no test of their own: entryOfRow gives nothing for row 0 or a row past
// the last. The result is the neighbour's tag, which in a sorted grid need not be next to the
// selected entry's index: it may be 12 beside 4.
std::optional<qsizetype> RegisterCommands::sameDayNeighbour(int step) const
{
    const RegisterModel &grid = m_view.registerGrid();
    const QList<int> selected = grid.selectedRows();
    if (selected.size() != 1 || (step != -1 && step != 1))
        return std::nullopt;
    const int row = selected.constFirst();
    const auto entry = grid.entryOfRow(row);
    const auto next = grid.entryOfRow(row + step);
    if (!entry || !next || next->date != entry->date)
        return std::nullopt;
    return grid.row(row + step).tag;
}

// Uses the same test as moveEntry, so an item is offered only where the move would find its
// neighbour. The items keep a pointer to this object and must not outlive it. After a failure the
// menu gets none.
std::vector<MoveUpDownMenu> RegisterCommands::MoveUpDown()
{
    return reportFailures(QStringLiteral("MoveUpDown Method"), 1, std::vector<MoveUpDownMenu>(),
                          [&] {
                              std::vector<MoveUpDownMenu> items;
                              if (m_view.registerGrid().list() == ListKind::ScheduledItems)
                                  return items;
                              if (sameDayNeighbour(-1))
                                  items.emplace_back(*this, QStringLiteral("Up"));
                              if (sameDayNeighbour(1))
                                  items.emplace_back(*this, QStringLiteral("Down"));
                              return items;
                          });
}

// The two entries exchange their places in the list and no other index changes. Every check comes
// before the undo group is opened, so a refused move leaves no trace.
void RegisterCommands::moveEntry(int step)
{
    reportFailures(QStringLiteral("MoveUpDown Method"), 1, [&] {
        RegisterModel &grid = m_view.registerGrid();
        if (grid.selectedRows().size() != 1)
            throw std::logic_error("a move needs exactly one selected row");
        const int list = shownList();
        const EntryList &entries = m_doc.entryList(list);
        const qsizetype index = selectedEntries().constFirst();
        // Up and down as the grid shows them, in whatever order it is sorted.
        const std::optional<qsizetype> neighbour = sameDayNeighbour(step);
        if (!neighbour || *neighbour < 0 || *neighbour >= entries.size())
            throw std::out_of_range("the entry has no neighbour of its date to change places with");
        const qsizetype other = *neighbour;
        // Both are copies, since entries refers to the list being changed. Read from there, the
        // second replacement would find b already standing at index, and a would be lost.
        const EntryRecord a = entries.at(index);
        const EntryRecord b = entries.at(other);

        m_doc.openUndoGroup(step < 0 ? MoveUpDownMenuTexts::kMenuMoveUp()
                                     : MoveUpDownMenuTexts::kMenuMoveDown());
        const QString task = UndoNames::entryTask(UndoNames::EntryChange::Edit, list);
        // Each item keeps its entry's place, so undo and redo take the
        // exchanged entries and not equal ones beside them.
        const auto changeAt = [&](qsizetype i, const EntryRecord &from, const EntryRecord &into) {
            m_doc.recordUndo(std::make_unique<Undo_Entry>(Undo_Entry::Change::Edit, into, from,
                                                          task, Undo_Entry::Places {i, i}));
        };
        // With a at 4 and b at 5, the first item takes place 4 from a to b and the second takes
        // place 5 from b to a.
        changeAt(index, a, b);
        changeAt(other, b, a);
        {
            // One lock spans both replacements, because between them the list holds b twice.
            const GridDrawingLock lock(grid);
            m_doc.replaceEntry(list, index, b);
            m_doc.replaceEntry(list, other, a);
        }
        // The moved entry now stands at other. Its row is looked up anew, as list index and row
        // differ in a sorted grid.
        grid.SelectEntry(-1, -1, grid.ArrayIndexToRowOnScreen(other));
        m_view.updateStatusLine();
    });
}
