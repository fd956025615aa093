#pragma once

#include "core/document/DocumentTab.h"
#include "core/search/FindCall.h"

#include <QString>

#include <optional>

class Document;
class RegisterView;

// The five commands of the Edit menu's find submenu, over the item texts of
// the list a window shows (the register's list, or the scheduled items):
// Find... asks through the Find & Replace dialog and then finds, replaces
// and finds the next, or replaces all; Find Next, Replace, Replace & Find
// Next and Replace All carry on the search it set up. They keep their
// position in the document's find state (FindText … FindLoopOnce) and scan
// with FindEngine::Find, which selects each hit in the view's grids
// (RegisterFindSelection).
//
// A search is anchored at the grid's selection: the entry after the selected
// one (rows counted in list order within the month, whatever column the grid
// is sorted by), else the first entry of the month shown or the first
// scheduled item. A replacement acts on the match the user sees: with a
// matching line selected, Replace & Find and Replace All (the dialog's and
// the menu's) begin at that line; Replace and Replace & Find Next act on the
// hit the last search selected, or, once the user has selected another row,
// on the first match from that row on. Each replacing command is one undo group ("Replace",
// "Replace All"), opened at its first replacement: one that replaces nothing
// records nothing and leaves the unsaved mark alone.
// A replacement a scheduled item cannot hold is refused with an alert before
// anything changes. Alerts are window-modal on the view's window.
//
// Every command answers false; a failure is reported under its label
// ("EditFindMenu MenuHandler", ...) and what was done before it stays.
class FindCommands
{
public:
    FindCommands(Document &doc, RegisterView &view, DocumentTab tab);

    bool EditFind();
    bool FindNext();
    bool Replace();
    bool ReplaceFindNext();
    bool ReplaceAll();

private:
    // The list shown on the tab, with the first selected row (in list order
    // within the register month) and the index a search from it starts at;
    // nullopt on a tab without one. Sets CurrentArrayNum.
    struct Searched
    {
        ListKind list;
        int row;
        qsizetype anchor;
        qsizetype selected = -1; // the selected line's index in the list
    };
    std::optional<Searched> searchedList();
    void anchor(const Searched &searched);
    // The selected line matches the find text.
    bool selectionIsHit(const Searched &searched);
    // Anchored so that the scan begins at the selected line itself.
    void anchorOnSelection(const Searched &searched);
    bool selectionMoved(const Searched &searched) const;

    QString findCall(ListKind list);
    // The find call, the end alert when it came to its end or found nothing
    // (so each press selects a match or says so), and the next start.
    void findAndTellTheEnd(ListKind list);
    // Replace (and Replace & Find Next, thenFind) on the hit the last search
    // selected.
    void replaceLastHit(bool thenFind);
    QString replaceCall(ListKind list, bool all);
    bool refused(ListKind list);

    void noMatchAlert();
    void endAlert();
    void resultsAlert(const QString &count);
    void alert(const QString &message, const QString &explanation);

    Document &m_doc;
    RegisterView &m_view;
    DocumentTab m_tab;
};
