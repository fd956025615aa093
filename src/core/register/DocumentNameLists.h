#pragma once

#include "core/register/ColumnTexts.h"

#include <QStringList>

#include <optional>

struct DocumentProperties;

// The document's names that default widths are measured for, each list read
// from the working database once, when first asked for, however many grids
// and columns show it: a reset of every list reads the groups once, not once
// per list.
class DocumentNameLists
{
public:
    explicit DocumentNameLists(const DocumentProperties &doc) : m_doc(doc) { }

    const QStringList &groups();
    const QStringList &categories(); // each name once
    const QStringList &payments();
    // The names the yearly summary's first column shows plain: categories and
    // payments, each once.
    const QStringList &summaryLabels();
    // The rest of them: each group's total lines ("Home - Total Expenses").
    const JoinedTexts &summaryTotalLines();
    // The names it shows bold: the lines of the group Totals.
    const QStringList &summaryBoldLabels();

private:
    // The first column of what select gives, read when texts holds nothing yet.
    const QStringList &readOnce(std::optional<QStringList> &texts, const char *select,
                                const QStringList &values = {});

    const DocumentProperties &m_doc;
    std::optional<QStringList> m_groups;
    std::optional<QStringList> m_categories;
    std::optional<QStringList> m_payments;
    // The categories, the summary's labels and its total lines, read at once.
    void readCategoryList();

    std::optional<QStringList> m_summaryLabels;
    JoinedTexts m_summaryTotalLines;
    std::optional<QStringList> m_summaryBoldLabels;
};
