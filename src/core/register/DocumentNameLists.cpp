#include "core/register/DocumentNameLists.h"

#include "core/document/DocumentProperties.h"
#include "core/document/SqliteStatement.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"

#include <QByteArray>
#include <QHash>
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
    readSummaryLabels();
    return *m_summaryLabels;
}

const JoinedTexts &DocumentNameLists::summaryTotalLines()
{
    readSummaryLabels();
    return m_summaryTotalLines;
}

void DocumentNameLists::readSummaryLabels()
{
    if (m_summaryLabels)
        return;
    m_summaryLabels.emplace();
    if (!m_doc.db)
        return;
    // A group's total lines are each named once; the categories and payments
    // repeat (a category in many groups), so they are taken once here: cheaper
    // than SQL's UNION over every line. A total line is kept as its group and
    // label, each group's lines side by side, so no text is made for it.
    SqliteStatement query(m_doc.db->database(),
                          "SELECT Type = ?1, Grp, Cat, Cat IS NULL FROM Category_List "
                          "WHERE Grp <> ?2 UNION ALL SELECT 0, NULL, Payment, 0 FROM Payment_List");
    const QString totals = QStringLiteral("Totals");
    const QString totalsGroup = TotalLabels::totalsGroup();
    query.bind(0, totals);
    query.bind(1, totalsGroup);
    QSet<QString> named;
    QStringList &labels = *m_summaryLabels;
    JoinedTexts &lines = m_summaryTotalLines;
    lines.separator = QStringLiteral(" - ");
    QByteArray group; // the last line's, as stored
    QHash<QByteArray, qsizetype> suffixes;
    while (query.next()) {
        if (query.integer(0) == 0) {
            QString label = QString::fromUtf8(query.utf8(2));
            if (!named.contains(label)) {
                named.insert(label);
                labels.append(std::move(label));
            }
        } else if (query.integer(3) != 0) {
            labels.append(QString()); // a line without a label has no text
        } else {
            const QByteArrayView groupName = query.utf8(1);
            if (lines.prefixes.isEmpty() || groupName != group) {
                group = groupName.toByteArray();
                lines.prefixes.append(QString::fromUtf8(group));
            }
            const QByteArrayView label = query.utf8(2);
            auto suffix = suffixes.constFind(QByteArray::fromRawData(label.data(), label.size()));
            if (suffix == suffixes.cend()) {
                suffix = suffixes.insert(label.toByteArray(), lines.suffixes.size());
                lines.suffixes.append(QString::fromUtf8(label));
            }
            lines.parts.append({lines.prefixes.size() - 1, *suffix});
        }
    }
    if (query.failed()) {
        labels.clear();
        lines = JoinedTexts();
    }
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
