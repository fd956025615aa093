#include "core/register/DocumentNameLists.h"

#include "core/document/DocumentProperties.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"

#include <QSqlQuery>

namespace {

// The first column of what select gives, with its bound values.
QStringList textsOf(const DocumentProperties &doc, const QString &select,
                    const QVariantList &values = {})
{
    QStringList texts;
    if (!doc.db)
        return texts;
    QSqlQuery query(doc.db->database());
    query.setForwardOnly(true);
    query.prepare(select);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec()) {
        while (query.next())
            texts.append(query.value(0).toString());
    }
    return texts;
}

} // namespace

const QStringList &DocumentNameLists::groups()
{
    if (!m_groups)
        m_groups = textsOf(m_doc, QStringLiteral("SELECT Grp FROM Group_List"));
    return *m_groups;
}

const QStringList &DocumentNameLists::categories()
{
    if (!m_categories)
        m_categories = textsOf(m_doc, QStringLiteral("SELECT DISTINCT Cat FROM Category_List"));
    return *m_categories;
}

const QStringList &DocumentNameLists::payments()
{
    if (!m_payments)
        m_payments = textsOf(m_doc, QStringLiteral("SELECT Payment FROM Payment_List"));
    return *m_payments;
}

const QStringList &DocumentNameLists::summaryLabels()
{
    if (!m_summaryLabels)
        m_summaryLabels = textsOf(
            m_doc,
            QStringLiteral(
                "SELECT CASE WHEN Type = ? AND Grp <> ? THEN Grp || ' - ' || Cat ELSE Cat END "
                "FROM Category_List UNION SELECT Payment FROM Payment_List"),
            {QStringLiteral("Totals"), TotalLabels::totalsGroup()});
    return *m_summaryLabels;
}
