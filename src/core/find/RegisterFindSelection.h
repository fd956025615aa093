#pragma once

#include "core/search/FindSelection.h"

class RegisterView;

// The find commands' hits shown in a document window's grids: an entry's
// month in the register with the entry's own row selected, whatever column
// the grid is sorted by, or the scheduled item's row.
class RegisterFindSelection final : public FindSelection
{
public:
    explicit RegisterFindSelection(RegisterView &view) : m_view(view) { }

    void selectScheduledItem(qsizetype index) override;
    void selectEntry(ListKind list, qsizetype index, QDate date) override;

private:
    RegisterView &m_view;
};
