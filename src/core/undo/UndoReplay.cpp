#include "core/undo/UndoReplay.h"

#include "core/document/Document.h"
#include "core/document/UndoHistory.h"
#include "core/platform/ProgressReport.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/undo/UndoView.h"
#include "core/undo/Undo_Entry.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

namespace {

// Larger groups (imports, fill-ins, merges) show the progress window, moved
// on every tenth item.
constexpr qsizetype kItemsWithoutProgress = 101;
constexpr qsizetype kProgressStep = 10;
// Entry items replayed at once, at most; the progress window moves between
// such runs.
constexpr std::size_t kRunLength = 2048;

enum class Direction { Undo, Redo };

// Whether place may follow before in a run of that step: each item's place
// as the one before it left the list.
bool followsInRun(Undo_Entry::Step step, qsizetype before, qsizetype place, int &direction)
{
    switch (step) {
    case Undo_Entry::Step::Remove:
        return place < before;
    case Undo_Entry::Step::Insert:
        return place > before;
    case Undo_Entry::Step::Replace: {
        // Ascending or descending, so no entry is replaced twice.
        const int way = place > before ? 1 : place < before ? -1 : 0;
        if (way == 0 || (direction != 0 && way != direction))
            return false;
        direction = way;
        return true;
    }
    case Undo_Entry::Step::Other:
        break;
    }
    return false;
}

// The entry items of one change from order[first] on that take out, put in or
// replace one entry of the first one's list each, as replayAtOnce takes them.
std::vector<const Undo_Entry *> entryRun(const std::vector<UndoableChange *> &order,
                                         std::size_t first, bool undo)
{
    std::vector<const Undo_Entry *> run;
    const auto *head = dynamic_cast<const Undo_Entry *>(order[first]);
    if (head == nullptr)
        return run;
    const Undo_Entry::Step step = head->step(undo);
    if (step == Undo_Entry::Step::Other)
        return run;
    run.push_back(head);
    int direction = 0;
    for (std::size_t i = first + 1; i < order.size() && run.size() < kRunLength; ++i) {
        const auto *entry = dynamic_cast<const Undo_Entry *>(order[i]);
        if (entry == nullptr || entry->Kind != head->Kind || entry->list() != head->list()
            || entry->step(undo) != step
            || !followsInRun(step, run.back()->Where.index, entry->Where.index, direction))
            break;
        run.push_back(entry);
    }
    return run;
}

// The group's items replayed: an undo in its undo order, a redo in recording
// order; after an undo, the first item that can puts the selection back.
void replayItems(Document &doc, UndoView *view, UndoGroup &group, bool undo,
                 ProgressReport &progress)
{
    std::vector<UndoableChange *> order;
    if (undo) {
        order = group.undoOrder();
    } else {
        for (const auto &item : group.UndoItem_Array)
            order.push_back(item.get());
    }
    // Ten on every tenth item passed (the first included), as a loop that
    // moves the bar after items 0, 10, 20, ... does.
    const auto bar = [](qsizetype items) {
        return std::min<qsizetype>((items + kProgressStep - 1) / kProgressStep * kProgressStep,
                                   INT_MAX);
    };
    qsizetype done = 0;
    const auto moveOn = [&](qsizetype weight) {
        const qsizetype before = std::exchange(done, done + weight);
        if (bar(done) != bar(before))
            progress.setValue(int(bar(done)));
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A run of entries taken out, put back or replaced at their places
        // (a fill-in's, a delete's, a rename's) is replayed at once, so an
        // undo costs about what its command did.
        const std::vector<const Undo_Entry *> run = entryRun(order, i, undo);
        if (run.size() > 1) {
            if (!Undo_Entry::replayAtOnce(doc, run, undo)) {
                for (std::size_t k = i; k < i + run.size(); ++k) {
                    if (undo)
                        order[k]->Undo(doc, view);
                    else
                        order[k]->Redo(doc, view);
                }
            }
            i += run.size() - 1;
            moveOn(qsizetype(run.size()));
            continue;
        }
        if (undo)
            order[i]->Undo(doc, view);
        else
            order[i]->Redo(doc, view);
        moveOn(order[i]->weight());
    }
    if (undo) {
        for (const auto &item : group.UndoItem_Array) {
            if (item->UpdateSelection(doc, view))
                break;
        }
    }
}

bool replay(Document &doc, UndoView *view, Direction direction)
{
    const bool undo = direction == Direction::Undo;
    const QString where = undo ? QStringLiteral("Undo2 Method") : QStringLiteral("Redo2 Method");
    std::optional<ProgressReport> progress;
    // The document puts the group in the other list whatever happens here,
    // so it is never replayed a second time.
    const bool moved = doc.moveLastUndoGroup(
        undo ? UndoHistory::List::Undo : UndoHistory::List::Redo, [&](UndoGroup &group) {
            qsizetype work = 0;
            for (const auto &item : group.UndoItem_Array)
                work += item->weight();
            progress.emplace(work > kItemsWithoutProgress);
            reportFailures(where, 1, false, [&] {
                const QString label =
                    undo ? App_Locales::kLabelUndoing() : App_Locales::kLabelRedoing();
                progress->Start(label + u' ' + group.Name + QStringLiteral("..."),
                                App_Locales::kLabelUndoRestoreEntries(),
                                int(std::min<qsizetype>(work, INT_MAX)));
                replayItems(doc, view, group, undo, *progress);
                return true;
            });
            if (view) {
                for (const auto &item : group.UndoItem_Array)
                    item->tellReplayed(*view, undo);
            }
        });
    if (!moved)
        return false;
    if (view) {
        reportFailures(where, 1, false, [&] {
            if (undo)
                view->refreshAfterUndo();
            else
                view->refreshAfterRedo();
            return true;
        });
    }
    progress->finish();
    return true;
}

} // namespace

bool UndoReplay::undo(Document &doc, UndoView *view)
{
    return replay(doc, view, Direction::Undo);
}

bool UndoReplay::redo(Document &doc, UndoView *view)
{
    return replay(doc, view, Direction::Redo);
}
