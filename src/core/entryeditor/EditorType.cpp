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

int rowOf(const QString &text)
{
    const QStringList labels = rows();
    static const char *const tags[] = {"#EXP", "#INC", "#BANK"};
    for (int row = 0; row < 3; ++row) {
        for (const QString &name :
             {QString::fromLatin1(tags[row]), storedWord(row), labels.at(row)}) {
            if (text.compare(name, Qt::CaseInsensitive) == 0)
                return row;
        }
    }
    return -1;
}

} // namespace EditorType
