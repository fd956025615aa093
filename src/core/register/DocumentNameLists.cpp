#include "core/register/DocumentNameLists.h"

#include "core/document/DocumentProperties.h"
#include "core/document/SqliteStatement.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"

#include <QSet>

#include <utility>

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
    if (m_summaryLabels)
        return *m_summaryLabels;
    m_summaryLabels.emplace();
    if (!m_doc.db)
        return *m_summaryLabels;
    // A group's total lines are each named once; the categories and payments
    // repeat (a category in many groups), so they are taken once here: cheaper
    // than SQL's UNION over every line.
    SqliteStatement query(m_doc.db->database(),
                          "SELECT CASE WHEN Type = ?1 THEN Grp || ' - ' || Cat ELSE Cat END, "
                          "Type = ?1 FROM Category_List WHERE Grp <> ?2 "
                          "UNION ALL SELECT Payment, 0 FROM Payment_List");
    const QString totals = QStringLiteral("Totals");
    const QString totalsGroup = TotalLabels::totalsGroup();
    query.bind(0, totals);
    query.bind(1, totalsGroup);
    QSet<QString> named;
    QStringList &labels = *m_summaryLabels;
    while (query.next()) {
        QString label = QString::fromUtf8(query.utf8(0));
        if (query.integer(1) != 0 || !named.contains(label)) {
            if (query.integer(1) == 0)
                named.insert(label);
            labels.append(std::move(label));
        }
    }
    if (query.failed())
        labels.clear();
    return labels;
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
