#pragma once

#include "core/controls/GridModel.h"
#include "core/document/CurrencyFormatter.h"

class Document;

// The scheduled-items grid: every scheduled item of a document, one row each
// in the document's order (the tag is the item's index), then sorted by the
// stored sort. Amount and tax show as money; a carried-forward total shows
// neither, and a zero tax shows none. A change of the document's scheduled
// items rebuilds the rows.
class ScheduledItemsModel : public GridModel
{
    Q_OBJECT

public:
    ScheduledItemsModel(const Document &doc, const CurrencyFormatter &currency,
                        QObject *parent = nullptr);

    // Rebuilds every row, sorts, refits the rows and applies the view state.
    void AddDataToTable();
    void UpdateGridSort();

private:
    const Document &m_doc;
    const CurrencyFormatter &m_currency;
};
