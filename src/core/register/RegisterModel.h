#pragma once

#include "core/controls/GridModel.h"
#include "core/controls/GridRow.h"
#include "core/controls/RegisterLook.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/EntryRecord.h"
#include "core/document/EntryView.h"
#include "core/document/ListKind.h"
#include "core/register/MonthRows.h"

#include <memory>
#include <optional>

class Document;
struct DocumentChange;
class EntryList;
class RegisterRowWriter;

// The register grid: one month of one entry list of a document (expenses,
// income or bank accounts), one row per entry in the list's date order, then
// sorted by the list's stored sort. Each row's tag is its entry's index in
// the list. The month's entries are found through the list's month index, so
// a fill grows with the month, never with the document, and a row's texts are
// written only once it is read (on screen, sorted by a text, printed). The
// grid follows the document: a change of the entries of the list shown
// refills it in place (the rows' entries may have moved in the list; the
// selection stays on the rows kept), a change of layout sets up the columns
// again.
class RegisterModel : public GridModel
{
    Q_OBJECT

public:
    RegisterModel(const Document &doc, const RegisterLook &look, const CurrencyFormatter &currency,
                  QObject *parent = nullptr);
    ~RegisterModel() override;

    ListKind list() const { return m_list; }
    int month() const { return m_month; }
    int year() const { return m_year; }

    // The grid's columns for a list (widths and fitted rows from the
    // document); the rows are not refilled.
    void UpdateColsAndHeaders_FundbookGrid(ListKind list);
    void setLook(const RegisterLook &look);

    // Fills the rows of that calendar month of the list shown, applies the
    // month's view state text when given (else the selection stays on the
    // rows kept), sorts by the stored sort and refits the rows. Drawing stays
    // locked meanwhile; a caller's lock is left in place.
    void AddDataToTable(int month, int year,
                        const std::optional<QString> &viewState = std::nullopt);
    // Sorts by the stored sort of the list shown.
    void UpdateGridSort();

    // The entry a row shows; nullopt when its tag names no entry.
    std::optional<EntryRecord> entryOfRow(int row) const;
    // The first row showing the entry at that index of the list; 0 when none.
    int ArrayIndexToRowOnScreen(qint64 index) const { return rowOfTag(index); }
    // The row (from 1) an entry of that date takes once added, where the rows
    // stand in the list's order; nullopt in another order.
    std::optional<int> rowOfEntryDated(const QDate &date) const;
    // Shows the month first (unless month or year is -1 or it is shown),
    // selects the row (0 selects none) and asks the view to bring it in.
    void SelectEntry(int month, int year, int row);

    // The status line: "25 Items", "1 Item", or "3 of 25 selected items,
    // Total = $17.25" (the selected entries' amounts added in fixed point).
    // nullopt while drawing is locked: the line keeps its text.
    std::optional<QString> SelectedItems() const;

    const EntryList *entries() const;

signals:
    void revealRow(int row);

private:
    void documentChanged(const DocumentChange &change);

    // A month's rows are pending until read: each is written from its entry
    // when the view or an operation first asks for its cells.
    void writeRow(GridRow &row) const override;
    // The amount and tax columns sort by their entries' amounts, so a sort
    // writes no pending row and reads no text back.
    std::optional<QList<qint64>> sortValues(int column) const override;
    // The list the rows were filled from, which may differ from the one
    // shown while the columns are being set up for another.
    const EntryList *filledList() const;

    const Document &m_doc;
    RegisterLook m_look;
    // Kept between fills, so the source-mark pictures are drawn once per look.
    std::unique_ptr<RegisterRowWriter> m_writer;
    const CurrencyFormatter &m_currency;
    ListKind m_list = ListKind::Expenses;
    ListKind m_filledList = ListKind::Expenses;
    // The month's entries and the rows' tags that name them.
    MonthRows m_pending;
    int m_month = 0;
    int m_year = 0;
};
