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

} // namespace AddRows
