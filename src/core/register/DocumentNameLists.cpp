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
    readCategoryList();
    return *m_categories;
}

const QStringList &DocumentNameLists::payments()
{
    return readOnce(m_payments, "SELECT Payment FROM Payment_List");
}

const QStringList &DocumentNameLists::summaryLabels()
{
    readCategoryList();
    return *m_summaryLabels;
}

const JoinedTexts &DocumentNameLists::summaryTotalLines()
{
    readCategoryList();
    return m_summaryTotalLines;
}

void DocumentNameLists::readCategoryList()
{
    if (m_categories)
        return;
    m_categories.emplace();
    m_summaryLabels.emplace();
    if (!m_doc.db)
        return;
    // One pass over every line, as their list is the size of the groups
    // times their total lines. A group's total lines are each named once; the
    // categories and payments repeat (a category in many groups), so they are
    // taken once here: cheaper than SQL's DISTINCT and UNION over every line.
    // A total line is kept as its group and label, each group's lines side
    // by side, so no text is made for it.
    SqliteStatement query(m_doc.db->database(),
                          "SELECT Cat, Cat IS NULL, Grp <> ?2, Type = ?1, Grp FROM Category_List");
    const QString totals = QStringLiteral("Totals");
    const QString totalsGroup = TotalLabels::totalsGroup();
    query.bind(0, totals);
    query.bind(1, totalsGroup);
    QStringList &categories = *m_categories;
    QStringList &labels = *m_summaryLabels;
    JoinedTexts &lines = m_summaryTotalLines;
    lines.separator = QStringLiteral(" - ");
    // Each name once, as stored (NULL apart from the empty name).
    QSet<QByteArray> listed;
    bool nullListed = false;
    QSet<QString> named;
    QByteArray group; // the last total line's, as stored
    QHash<QByteArray, qsizetype> suffixes;
    while (query.next()) {
        const QByteArrayView name = query.utf8(0);
        const bool null = query.integer(1) != 0;
        if (null ? !nullListed
                 : !listed.contains(QByteArray::fromRawData(name.data(), name.size()))) {
            if (null)
                nullListed = true;
            else
                listed.insert(name.toByteArray());
            categories.append(QString::fromUtf8(name));
        }
        // The Totals group's lines are not the summary's plain labels.
        if (query.integer(2) == 0)
            continue;
        if (query.integer(3) == 0) {
            const QString label = QString::fromUtf8(name);
            if (!named.contains(label)) {
                named.insert(label);
                labels.append(label);
            }
        } else if (null) {
            labels.append(QString()); // a line without a label has no text
        } else {
            const QByteArrayView groupName = query.utf8(4);
            if (lines.prefixes.isEmpty() || groupName != group) {
                group = groupName.toByteArray();
                lines.prefixes.append(QString::fromUtf8(group));
            }
            auto suffix = suffixes.constFind(QByteArray::fromRawData(name.data(), name.size()));
            if (suffix == suffixes.cend()) {
                suffix = suffixes.insert(name.toByteArray(), lines.suffixes.size());
                lines.suffixes.append(QString::fromUtf8(name));
            }
            lines.parts.append({lines.prefixes.size() - 1, *suffix});
        }
    }
    bool failed = query.failed();
    SqliteStatement payments(m_doc.db->database(), "SELECT Payment FROM Payment_List");
    while (payments.next()) {
        QString label = QString::fromUtf8(payments.utf8(0));
        if (!named.contains(label)) {
            named.insert(label);
            labels.append(std::move(label));
        }
    }
    if (failed || payments.failed()) {
        categories.clear();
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
