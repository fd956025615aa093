/*
 * Supplies the type popup's labels and passes a row on to the function that gives its word for an
 * entry or a scheduled item.
 */
#include "core/entryeditor/EditorType.h"

#include "core/document/ListKind.h"
#include "core/document/ScheduledRecord.h"
#include "core/texts/App_Locales.h"

namespace EditorType {

QStringList rows()
{
    return {App_Locales::kLabelExpenses(), App_Locales::kLabelIncome(), App_Locales::kLabelBank()};
}

QString entryWord(int row)
{
    return ListKinds::categoryType(row);
}

QString storedWord(int row)
{
    return ScheduledRecord::storedType(row);
}

} // namespace EditorType
