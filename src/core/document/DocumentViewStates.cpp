// Document's view states: where its window was left, kept for the file.
#include "core/document/Document.h"
#include "core/document/GraphTabState.h"

void Document::setRegisterViewState(ListKind list, int slot, const QString &state)
{
    QStringList *states = nullptr;
    switch (list) {
    case ListKind::Expenses:
        states = &Selection_Expenses;
        break;
    case ListKind::Income:
        states = &Selection_Income;
        break;
    case ListKind::BankAccounts:
        states = &Selection_BankAccount;
        break;
    case ListKind::ScheduledItems:
        // The scheduled grid has one state for the whole document, not one per month;
        // setScheduledViewState() keeps it.
        return;
    }
    // Slot 0 is never written, and a slot beyond the months or the list is ignored rather than
    // added: with 12 months and 13 texts, 1 to 12 are stored.
    if (slot >= 1 && slot <= TotalMonths && slot < states->size())
        (*states)[slot] = state;
}

void Document::setSummaryViewState(int mode, const QString &state)
{
    if (mode >= 0 && mode < Selection_YrSum.size())
        Selection_YrSum[mode] = state;
}

// Like the other setters here, this does not mark the document unsaved.
void Document::setScheduledViewState(const QString &state)
{
    Selection_AutoItems = state;
}

void Document::setCurrentPosition(const CurrentPosition &position)
{
    CurrentRec = position;
}

void Document::setGraphTabState(const GraphTabState &state)
{
    Graph_Sett = state.toFields();
}
