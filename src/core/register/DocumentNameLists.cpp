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
    return readOnce(m_groups, QStringLiteral("SELECT Grp FROM Group_List"));
}

const QStringList &DocumentNameLists::categories()
{
    return readOnce(m_categories, QStringLiteral("SELECT DISTINCT Cat FROM Category_List"));
}

const QStringList &DocumentNameLists::payments()
{
    return readOnce(m_payments, QStringLiteral("SELECT Payment FROM Payment_List"));
}

const QStringList &DocumentNameLists::summaryLabels()
{
    return readOnce(
        m_summaryLabels,
        QStringLiteral(
            "SELECT CASE WHEN Type = ? AND Grp <> ? THEN Grp || ' - ' || Cat ELSE Cat END "
            "FROM Category_List UNION SELECT Payment FROM Payment_List"),
        {QStringLiteral("Totals"), TotalLabels::totalsGroup()});
}

const QStringList &DocumentNameLists::readOnce(std::optional<QStringList> &texts,
                                               const QString &select, const QVariantList &values)
{
    if (!texts)
        texts = textsOf(m_doc, select, values);
    return *texts;
}
