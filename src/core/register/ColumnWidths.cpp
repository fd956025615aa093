/*
 * Resets the column widths stored in the document to their defaults and then sets the two grids
 * passed in from the stored texts. The reset runs first, so a grid takes the new defaults in the
 * same call. For lists 0, 1 and 2 only the stored texts change here, and without reset nothing
 * does.
 */
#include "core/register/ColumnWidths.h"

#include "core/controls/CStyleGridExtras.h"
#include "core/document/DocumentProperties.h"
#include "core/register/RegisterColumns.h"

namespace {

QStringList defaults(int columns, const QString &first, const QString &rest)
{
    // Index 0 holds an empty placeholder because grid columns count from 1: 13 columns with "110"
    // and "65" give 14 texts, "110" at 1 and "65" at 2 to 13.
    QStringList widths(1);
    for (int i = 1; i <= columns; ++i)
        widths.append(i == 1 ? first : rest);
    return widths;
}

void apply(CStyleGridExtras *grid, const QStringList &widths, int columns)
{
    if (!grid)
        return;
    // The earlier lock state is put back at the end, so a grid its caller had already locked stays
    // locked.
    const bool wasLocked = grid->LockDrawing();
    grid->setLockDrawing(true);
    for (int c = 1; c <= columns; ++c)
        grid->setColumnWidth(c, RegisterColumns::widthOf(widths.value(c), grid->column(c).width));
    grid->setLockDrawing(wasLocked);
}

} // namespace

namespace ColumnWidths {

void SetupColWidths(DocumentProperties &doc, int list, bool reset, CStyleGridExtras *yearlySummary,
                    CStyleGridExtras *scheduledItems)
{
    const bool all = list == -1;
    if (reset) {
        const QString standard = QStringLiteral("80");
        if (all || list == 0)
            doc.ExpensesColWidths = defaults(10, standard, standard);
        if (all || list == 1)
            doc.IncomeColWidths = defaults(9, standard, standard);
        if (all || list == 2)
            doc.BankAccountColWidths = defaults(5, standard, standard);
        if (all || list == 4)
            doc.YearlySummaryColWidths = defaults(13, QStringLiteral("110"), QStringLiteral("65"));
        if (all || list == 5)
            doc.AutoItemsColWidths = defaults(8, standard, standard);
    }
    if (all || list == 4)
        apply(yearlySummary, doc.YearlySummaryColWidths, 13);
    if (all || list == 5)
        apply(scheduledItems, doc.AutoItemsColWidths, 8);
}

} // namespace ColumnWidths
