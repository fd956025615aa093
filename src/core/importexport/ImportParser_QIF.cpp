#include "core/importexport/ImportAmount.h"
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"
#include "core/importexport/ReaderProgress.h"

#include "core/document/NumberText.h"

#include <QSet>

namespace ImportExportData {

namespace {

const QString kUncategorized = QStringLiteral("Uncategorized");

// The rest of the record's first line that begins with the field's letter.
QString field(QStringView record, QStringView tag)
{
    return GetSection(tag, record, u"\n");
}

bool startsWith(QStringView piece, QStringView prefix)
{
    return piece.startsWith(prefix, Qt::CaseInsensitive);
}

// The category names a file declares, and those it uses without declaring,
// which join the list of the kind their amounts give them.
class CategoryKinds
{
public:
    CategoryKinds(QStringList &expenses, QStringList &income)
        : m_expenses(expenses), m_income(income)
    {
    }

    void declare(const QString &name, bool isIncome)
    {
        (isIncome ? m_income : m_expenses).append(name);
        (isIncome ? m_declaredIncome : m_declaredExpenses).insert(name.toCaseFolded());
    }

    // "INC" or "EXP": the list that declares the name (income first), else the
    // sign of the amount.
    QString kindOf(const QString &category, qint64 amount)
    {
        const QString key = category.toCaseFolded();
        if (m_declaredIncome.contains(key))
            return QStringLiteral("INC");
        if (m_declaredExpenses.contains(key))
            return QStringLiteral("EXP");
        const bool isIncome = amount >= 0;
        QSet<QString> &added = isIncome ? m_addedIncome : m_addedExpenses;
        if (!added.contains(key)) {
            added.insert(key);
            (isIncome ? m_income : m_expenses).append(category);
        }
        return isIncome ? QStringLiteral("INC") : QStringLiteral("EXP");
    }

private:
    QStringList &m_expenses;
    QStringList &m_income;
    QSet<QString> m_declaredExpenses;
    QSet<QString> m_declaredIncome;
    QSet<QString> m_addedExpenses;
    QSet<QString> m_addedIncome;
};

void readCategoryList(QStringView list, CategoryKinds &kinds, ImportData &result)
{
    for (const QStringView record : ImportText::splitCaseInsensitive(list, u"^")) {
        bool changed = false;
        const QString name = ImportText::cleanName(field(record, u"\nN"), &changed);
        result.cleanedTexts += changed;
        if (name.isEmpty())
            continue;
        kinds.declare(name, record.contains(u"\nI", Qt::CaseInsensitive));
    }
}

// "1/ 2'98" is "1/02/98": the apostrophe before the year becomes a slash and
// the blanks that pad day or month become zeros.
QString rewriteDate(QString date)
{
    const qsizetype apostrophe = date.indexOf(u'\'');
    if (apostrophe < 0)
        return date;
    date[apostrophe] = u'/';
    date.replace(u' ', u'0');
    return date;
}

std::optional<qint64> amountOf(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return ImportAmount::parse(text, ImportAmount::Style::Grouped);
}

} // namespace

std::optional<ImportData> ImportParser_QIF(const QString &text, bool titleCase,
                                           ProgressReport *progress)
{
    ImportData result;
    result.ExpenseCategory.append(CategoryGroup());
    result.IncomeCategory.append(CategoryGroup());
    CategoryKinds kinds(result.ExpenseCategory.first().Categories,
                        result.IncomeCategory.first().Categories);

    // Sections: the first category list is read; bank, cash, credit-card,
    // asset, liability and investment sections hold the transactions; every
    // other section, and whatever precedes the first, is passed over.
    const QList<QStringView> pieces = ImportText::splitCaseInsensitive(text, u"!Type");
    std::optional<QStringView> categoryList;
    QString kept;
    for (const QStringView piece : pieces) {
        if (startsWith(piece, u":Cat")) {
            if (!categoryList)
                categoryList = piece;
        } else if (startsWith(piece, u":Bank") || startsWith(piece, u":Cash")
                   || startsWith(piece, u":Oth ") || startsWith(piece, u":CCar")
                   || startsWith(piece, u":Invs")) {
            if (!kept.isEmpty())
                kept += u'!';
            kept += piece;
        }
    }
    if (categoryList)
        readCategoryList(*categoryList, kinds, result);

    const QList<QStringView> records = ImportText::splitCaseInsensitive(kept, u"^");
    ReaderProgress steps(progress, records.size());
    qsizetype transaction = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        steps.tick(i);
        const QStringView record = records.at(i);
        // A date is a line of its own that begins with "D"; a "D" inside a
        // payee or a section name ("CCard") is none.
        const QString date = rewriteDate(field(record, u"\nD"));
        if (date.isEmpty())
            continue;
        ++transaction;

        bool changed = false;
        const QString payee = field(record, u"\nP");
        const QString memo = field(record, u"\nM");
        QString category = field(record, u"\nL");
        // A transfer names its account in brackets: "[Savings]" files under "Savings".
        for (const QChar bracket : {QChar(u'['), QChar(u']')}) {
            if (const qsizetype at = category.indexOf(bracket); at >= 0)
                category.remove(at, 1);
        }
        category = ImportText::cleanName(category, &changed);
        if (category.isEmpty())
            category = kUncategorized;

        RawRow row;
        row.position = transaction;
        row[0] = category;
        row[1] = date;
        if (!payee.isEmpty())
            row[4] = ImportText::itemField(memo, titleCase, &changed);

        const QList<QStringView> splits = ImportText::splitCaseInsensitive(record, u"\nS");
        if (splits.size() == 1) {
            const auto amount = amountOf(field(record, u"\nT"));
            if (!amount) {
                result.refuse(transaction, ImportRefusalReason::BadAmount);
                result.cleanedTexts += changed;
                continue;
            }
            row[2] = ImportText::itemField(payee.isEmpty() ? memo : payee, titleCase, &changed);
            row[3] = NumberText::formatTenThousandths(*amount);
            row[5] = kinds.kindOf(category, *amount);
            result.RawData.append(std::move(row));
        } else {
            // One row per split, carrying the split's amount; the record's
            // total is in none of them.
            for (qsizetype k = 1; k < splits.size(); ++k) {
                const QStringView split = splits.at(k);
                const auto amount = amountOf(field(split, u"\n$"));
                if (!amount) {
                    result.refuse(transaction, ImportRefusalReason::BadAmount);
                    continue;
                }
                RawRow splitRow = row;
                if (k > 1)
                    splitRow[4].clear();
                splitRow[2] = ImportText::itemField(payee.isEmpty() ? field(split, u"\nE") : payee,
                                                    titleCase, &changed);
                splitRow[3] = NumberText::formatTenThousandths(*amount);
                splitRow[5] = kinds.kindOf(category, *amount);
                result.RawData.append(std::move(splitRow));
            }
        }
        result.cleanedTexts += changed;
    }
    return result;
}

} // namespace ImportExportData
