#include "core/entryeditor/EditorType.h"

#include "core/texts/App_Locales.h"
#include "core/yearsummary/SummaryMoves.h"

namespace EditorType {

QStringList rows()
{
    return {App_Locales::kLabelExpenses(), App_Locales::kLabelIncome(), App_Locales::kLabelBank()};
}

QString entryWord(int row)
{
    return SummaryMoves::listType(row);
}

QString storedWord(int row)
{
    switch (row) {
    case 0:
        return QStringLiteral("Expenses");
    case 1:
        return QStringLiteral("Income");
    case 2:
        return QStringLiteral("Bank Account");
    default:
        return QString();
    }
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
