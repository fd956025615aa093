/*
 * Takes the add rows' texts from the Edit menu's texts at each call, and isAddRow compares against
 * those same functions, so the rows offered and the rows recognised stay equal in any language.
 */
#include "core/groups/AddRows.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

namespace AddRows {

QString group()
{
    return Locales::RemoveAmpersand(App_Locales::kMenuEditAddGroupText());
}

QString category()
{
    return Locales::RemoveAmpersand(App_Locales::kMenuEditAddCategoryText());
}

QString payment()
{
    return Locales::RemoveAmpersand(App_Locales::kMenuEditAddPaymentText());
}

bool isAddRow(const QString &text)
{
    // Letter case ignored, as the popups' owners compare them.
    for (const QString &row : {group(), category(), payment()}) {
        if (text.compare(row, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace AddRows
