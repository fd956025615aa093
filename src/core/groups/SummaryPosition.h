#pragma once

#include <QString>

class QObject;

// What the Yearly Summary tab shows when a group, category or payment command
// starts, as the window reads it from its controls: the view (the Show popup),
// the group shown, the first selected row of the summary grid (its kind and
// first-column text; only the first selected row counts) and the grid's view
// state, which the commands keep for undo.
struct SummaryPosition
{
    bool paymentView = false;
    QString shownGroup;
    // "Expenses", "Income", "Accounts", "Group" (a total line of the shown
    // group), "Payment", or empty (a line of the group "Totals", or none).
    QString rowKind;
    QString rowName;
    // The grid's scroll positions and selected rows, each followed by ",".
    QString viewState;
    QObject *window = nullptr; // the parent of the alerts
};
