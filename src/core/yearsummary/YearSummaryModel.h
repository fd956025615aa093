#pragma once

#include "core/controls/GridModel.h"
#include "core/controls/RegisterLook.h"
#include "core/document/CurrencyFormatter.h"
#include "core/yearsummary/YearSummaryLook.h"

#include <QString>

class AfterPaints;
class Document;
struct DocumentChange;
struct PopupRows;

// The yearly-summary grid: for one financial year, one row per total line,
// category or payment method with its twelve monthly totals, read from the
// working database's summary by one query. In the group view the rows are the
// lines of the group Totals (when the look shows monthly totals), the chosen
// group's five total lines, then its expense, income and bank-account
// categories by name; in the payments view the Totals lines and the payment
// methods. A zero total is an empty cell; a negative Total Balance month is
// red, and so is that month of the same group's Total Expenses line. Each
// row's tag is its kind (RowKind), which the summary's Add, Edit and Delete
// read. Nothing in it is edited in place.
//
// The grid follows the document: a change of the summary, the names or the
// financial years refills it once the operation has returned to the event
// loop and the windows have drawn what it changed (a thousand-entry import
// refills it once), keeping its selection.
class YearSummaryModel : public GridModel
{
    Q_OBJECT

public:
    enum class RowKind { None = 0, Group, Expenses, Income, Accounts, Payment };
    // What the grid shows: the financial year's index (-1: none, no rows),
    // the view (Show popup: groups and categories, or payments) and the group.
    struct Choice
    {
        int year = -1;
        bool paymentView = false;
        QString group;
        friend bool operator==(const Choice &, const Choice &) = default;
    };

    YearSummaryModel(const Document &doc, const CurrencyFormatter &currency,
                     QObject *parent = nullptr);

    // The look of the next refill.
    void setLook(const RegisterLook &grid, const YearSummaryLook &look);

    // Refills the whole grid for the choice: headers, rows, kinds and styles
    // anew, rows refitted to the fitted columns, then the view state stored
    // for the choice's view (Selection_YrSum) applied. Drawing stays locked
    // meanwhile; a caller's lock is left in place. Failures are reported
    // ("UpdateYrSum Method"); a query the database refuses leaves no rows.
    // Rows made for the same choice and look with nothing changed since (the
    // document, the grid's rows, headers, widths or heights) are what a
    // refill would make: they are kept, and only the view state is given back.
    void UpdateYrSum(const Choice &choice);
    // Fills the grid for the choice ahead of its showing, as UpdateYrSum
    // does. Until the next UpdateYrSum the grid does not follow the
    // document: a change meanwhile is taken in by that UpdateYrSum.
    void prepare(const Choice &choice);
    const Choice &choice() const { return m_choice; }

    RowKind rowKind(int row) const;
    // "Group", "Expenses", "Income", "Accounts", "Payment", or "" for none.
    static QString kindText(RowKind kind);

    // The column widths and fitted-row flags the document stores for the grid.
    void applyLayout();

    // Refills a group popup with the document's groups (every group but
    // Totals, by sort priority, then name ignoring case), keeping the group it
    // showed (letter case ignored), else choosing the first. Failures are
    // reported ("UpdateGroupMenu Method").
    static void UpdateGroupMenu(const Document &doc, PopupRows &groups);

private:
    // The rows made anew and the view state given back, either or both.
    void refill(bool rows, bool viewState);
    void fillRows();
    void documentChanged(const DocumentChange &change);
    void refillPending();

    const Document &m_doc;
    const CurrencyFormatter &m_currency;
    RegisterLook m_gridLook;
    YearSummaryLook m_look;
    Choice m_choice;
    bool m_pending = false;
    bool m_current = false; // rows made for m_choice with nothing changed since
    bool m_refilling = false;
    bool m_ahead = false; // prepared, no UpdateYrSum since
    AfterPaints *m_refill = nullptr; // the pending refill's
};
