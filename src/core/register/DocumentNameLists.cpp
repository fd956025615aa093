#include "core/register/DocumentNameLists.h"

#include "core/document/DocumentProperties.h"
#include "core/document/SqliteStatement.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"

const QStringList &DocumentNameLists::groups()
{
    return readOnce(m_groups, "SELECT Grp FROM Group_List");
}

const QStringList &DocumentNameLists::categories()
{
    return readOnce(m_categories, "SELECT DISTINCT Cat FROM Category_List");
}

const QStringList &DocumentNameLists::payments()
{
    return readOnce(m_payments, "SELECT Payment FROM Payment_List");
}

const QStringList &DocumentNameLists::summaryLabels()
{
    return readOnce(m_summaryLabels,
                    "SELECT CASE WHEN Type = ? THEN Grp || ' - ' || Cat ELSE Cat END "
                    "FROM Category_List WHERE Grp <> ? UNION SELECT Payment FROM Payment_List",
                    {QStringLiteral("Totals"), TotalLabels::totalsGroup()});
}

const QStringList &DocumentNameLists::summaryBoldLabels()
{
    return readOnce(m_summaryBoldLabels, "SELECT DISTINCT Cat FROM Category_List WHERE Grp = ?",
                    {TotalLabels::totalsGroup()});
}

const QStringList &DocumentNameLists::readOnce(std::optional<QStringList> &texts,
                                               const char *select, const QStringList &values)
{
    if (!texts)
        texts = m_doc.db ? firstColumnTexts(m_doc.db->database(), select, values) : QStringList();
    return *texts;
}
