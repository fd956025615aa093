/*
 * Keeps undo and redo as two stacks of groups and replays whole groups between them. open() starts
 * a group, record() fills the newest one, and undo() and redo() both run replay(), told apart by
 * the direction and by which list is source and which is target. replay() takes the group out,
 * works through its items with runs of in-place entry edits batched, files the group in the other
 * list and then has the view refresh. The menu items read the last group of each list.
 */
#include "core/undo/UndoHistory.h"

#include "core/platform/ProgressReport.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoView.h"
#include "core/undo/Undo_Entry.h"

#include <stdexcept>
#include <utility>

namespace {

// Larger groups (imports, fill-ins, merges) show the progress window, moved
// on every tenth item.
constexpr std::size_t kItemsWithoutProgress = 101;
constexpr int kProgressStep = 10;

enum class Direction { Undo, Redo };

// The entry items from order[first] on that each change an entry of the
// first one's list in place.
std::vector<const Undo_Entry *> inPlaceRun(const std::vector<PlimbUndoType_Class *> &order,
                                           std::size_t first)
{
    // Stays empty when order[first] is not an in-place entry edit; replay() batches only runs of
    // two or more.
    std::vector<const Undo_Entry *> run;
    for (std::size_t i = first; i < order.size(); ++i) {
        const auto *entry = dynamic_cast<const Undo_Entry *>(order[i]);
        // The first item is asked with nullptr, later ones with the item before them. Tags are
        // compared with the front of the run, ignoring case, so the run stays within one list.
        if (entry == nullptr || !entry->changesInPlace(run.empty() ? nullptr : run.back())
            || (!run.empty()
                && entry->NewEntryCSV.tag.compare(run.front()->NewEntryCSV.tag, Qt::CaseInsensitive)
                    != 0))
            break;
        run.push_back(entry);
    }
    return run;
}

bool replay(Document &doc, UndoView *view, Direction direction,
            std::vector<UndoHistory::Group> &from, std::vector<UndoHistory::Group> &to)
{
    if (from.empty())
        return false;
    const bool undo = direction == Direction::Undo;
    const QString where = undo ? QStringLiteral("Undo2 Method") : QStringLiteral("Redo2 Method");
    // Taken out first: whatever happens below, the group ends in the other
    // list and is never replayed a second time.
    UndoHistory::Group group = std::move(from.back());
    from.pop_back();

    // A group of 101 items shows no progress window, one of 102 does.
    const std::size_t count = group->UndoItem_Array.size();
    ProgressReport progress(count > kItemsWithoutProgress);
    reportFailures(where, 1, false, [&] {
        const QString label = undo ? App_Locales::kLabelUndoing() : App_Locales::kLabelRedoing();
        progress.Start(label + u' ' + group->Name + QStringLiteral("..."),
                       App_Locales::kLabelUndoRestoreEntries(), int(count));
        // Borrowed pointers: the local group owns the items until it is filed in the other list
        // below.
        std::vector<PlimbUndoType_Class *> order;
        if (undo) {
            order = group->undoOrder();
        } else {
            for (const auto &item : group->UndoItem_Array)
                order.push_back(item.get());
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            // A run of in-place entry edits (a rename's or merge's) is
            // replayed at once, so an undo costs about what its command did.
            const std::vector<const Undo_Entry *> run = inPlaceRun(order, i);
            if (run.size() > 1) {
                // When the batch is refused, the same items are replayed one by one in the same
                // order.
                if (!Undo_Entry::replayInPlace(doc, run, undo)) {
                    for (std::size_t k = i; k < i + run.size(); ++k) {
                        if (undo)
                            order[k]->Undo(doc, view);
                        else
                            order[k]->Redo(doc, view);
                    }
                }
                // Stops on the last item of the run, as the loop itself adds one: a run of 3 from
                // i = 4 leaves 6 here, and the loop goes on at 7.
                i += run.size() - 1;
                progress.Tick(int(i), kProgressStep);
                continue;
            }
            if (undo)
                order[i]->Undo(doc, view);
            else
                order[i]->Redo(doc, view);
            progress.Tick(int(i), kProgressStep);
        }
        if (undo) {
            // Asked in recording order, not in undo order; the first item that returns true ends
            // the search.
            for (const auto &item : group->UndoItem_Array) {
                if (item->UpdateSelection(doc, view))
                    break;
            }
        }
        return true;
    });
    // Stands outside the guarded block, so it is also reached after a reported error.
    to.push_back(std::move(group));
    // Both lists are up to date by now, so a refresh that asks for the menu items gets the new
    // names. It has its own guard, so that a failing refresh still lets progress.finish() run.
    if (view) {
        reportFailures(where, 1, false, [&] {
            if (undo)
                view->refreshAfterUndo();
            else
                view->refreshAfterRedo();
            return true;
        });
    }
    progress.finish();
    return true;
}

UndoHistory::MenuItem menuItem(const QString &text, const std::vector<UndoHistory::Group> &list)
{
    if (list.empty())
        return {text, false};
    return {text + QStringLiteral(" \"") + list.back()->Name + u'"', true};
}

} // namespace

UndoHistory::UndoHistory() = default;
UndoHistory::~UndoHistory() = default;
UndoHistory::UndoHistory(UndoHistory &&) noexcept = default;
UndoHistory &UndoHistory::operator=(UndoHistory &&) noexcept = default;

PlimbUndo_Items &UndoHistory::open(const QString &name)
{
    m_redoItems.clear();
    m_undoItems.push_back(std::make_unique<PlimbUndo_Items>(name));
    // The group lives on the heap, so the reference survives growth of the list, but not the
    // destruction of the group, as by clear().
    return *m_undoItems.back();
}

void UndoHistory::record(std::unique_ptr<PlimbUndoType_Class> item)
{
    // Tested first because back() on an empty vector is undefined; the refused item is destroyed
    // along with the parameter.
    if (m_undoItems.empty())
        throw std::out_of_range("no undo group is open");
    m_undoItems.back()->UndoItem_Array.push_back(std::move(item));
}

bool UndoHistory::undo(Document &doc, UndoView *view)
{
    return replay(doc, view, Direction::Undo, m_undoItems, m_redoItems);
}

bool UndoHistory::redo(Document &doc, UndoView *view)
{
    return replay(doc, view, Direction::Redo, m_redoItems, m_undoItems);
}

UndoHistory::MenuItem UndoHistory::undoMenuItem() const
{
    return menuItem(Locales::kMenuEditUndoText(), m_undoItems);
}

UndoHistory::MenuItem UndoHistory::redoMenuItem() const
{
    return menuItem(Locales::kMenuEditRedoText(), m_redoItems);
}

void UndoHistory::clear()
{
    m_undoItems.clear();
    m_redoItems.clear();
}
