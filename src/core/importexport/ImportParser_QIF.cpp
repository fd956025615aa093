#include "core/importexport/ExportWriters.h"
#include "core/importexport/ImportAmount.h"
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"
#include "core/importexport/ReaderProgress.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>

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
    CategoryKinds(QStringList &expenses, QStringList &income, QStringList &accounts)
        : m_expenses(expenses), m_income(income), m_accounts(accounts)
    {
    }

    // An account of a kind the bank-account list holds, named in an account
    // list: a category that names it is a bank-account category.
    void declareAccount(const QString &name)
    {
        const QString key = name.toCaseFolded();
        if (m_declaredAccounts.contains(key))
            return;
        m_accounts.append(name);
        m_declaredAccounts.insert(key);
    }

    // A name that several category lists declare is listed once.
    void declare(const QString &name, bool isIncome)
    {
        QSet<QString> &declared = isIncome ? m_declaredIncome : m_declaredExpenses;
        const QString key = name.toCaseFolded();
        if (declared.contains(key))
            return;
        (isIncome ? m_income : m_expenses).append(name);
        declared.insert(key);
    }

    // "INC", "EXP" or "BANK": the list that declares the name (income first,
    // accounts last), else the sign of the amount.
    QString kindOf(const QString &category, qint64 amount)
    {
        // A file names few categories many times; each is folded once.
        auto folded = m_keys.constFind(category);
        if (folded == m_keys.cend())
            folded = m_keys.insert(category, category.toCaseFolded());
        const QString &key = *folded;
        if (m_declaredIncome.contains(key))
            return QStringLiteral("INC");
        if (m_declaredExpenses.contains(key))
            return QStringLiteral("EXP");
        if (m_declaredAccounts.contains(key))
            return QStringLiteral("BANK");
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
    QStringList &m_accounts;
    QSet<QString> m_declaredAccounts;
    QSet<QString> m_declaredExpenses;
    QSet<QString> m_declaredIncome;
    QSet<QString> m_addedExpenses;
    QSet<QString> m_addedIncome;
    QHash<QString, QString> m_keys;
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

// The accounts of the kinds a bank-account list holds that the account lists
// ("!Account", records of an "N" name and a "T" type, up to the next "!" line)
// name.
void readAccountLists(QStringView text, CategoryKinds &kinds, ImportData &result)
{
    static const QStringView kAccountKinds[] = {u"Bank", u"Cash", u"CCard", u"Oth A", u"Oth L"};
    for (qsizetype at = ImportText::indexOf(text, u"!Account"); at >= 0;
         at = ImportText::indexOf(text, u"!Account", at + 1)) {
        if (at > 0 && text.at(at - 1) != u'\n')
            continue;
        const qsizetype end = text.indexOf(u"\n!", at + 1);
        const QStringView list = text.sliced(at, (end < 0 ? text.size() : end) - at);
        for (const QStringView record : ImportText::splitCaseInsensitive(list, u"^")) {
            const QString type = field(record, u"\nT");
            if (std::none_of(std::begin(kAccountKinds), std::end(kAccountKinds),
                             [&type](QStringView kind) {
                                 return type.compare(kind, Qt::CaseInsensitive) == 0;
                             }))
                continue;
            bool changed = false;
            const QString name = ImportText::cleanName(field(record, u"\nN"), &changed);
            result.cleanedTexts += changed;
            if (!name.isEmpty())
                kinds.declareAccount(name);
        }
    }
}

// "1/ 2'98" is "1/02/98": the apostrophe before the year becomes a slash and
// the blanks that pad day or month become zeros.
QString rewriteDate(QStringView text)
{
    QString date = text.toString();
    const qsizetype apostrophe = date.indexOf(u'\'');
    if (apostrophe < 0)
        return date;
    date[apostrophe] = u'/';
    date.replace(u' ', u'0');
    return date;
}

// A category as a record names it, ready for its row: a transfer's brackets
// ("[Savings]" files under "Savings") and what the name rules forbid removed.
struct CategoryName
{
    QString name;
    bool changed = false;

    explicit CategoryName(QStringView text)
    {
        QString category = text.toString();
        for (const QChar bracket : {QChar(u'['), QChar(u']')}) {
            if (const qsizetype at = category.indexOf(bracket); at >= 0)
                category.remove(at, 1);
        }
        name = ImportText::cleanName(category, &changed);
        if (name.isEmpty())
            name = kUncategorized;
    }
};

// The fields of one record, read in one pass over its lines: the value of a
// field is the rest of the first line that begins with its letter (in any
// letter case). A line "S" opens a split, whose own lines ("E", "$", "%" and a
// "D" of its own, as some programs date each split) stand together after it;
// the record's own lines (memo, cleared mark, cheque number, category,
// address) may stand before, between or after the splits. The record's first
// line (the rest of the "^" line, or a section's name) is no field.
struct QifRecord
{
    struct Split
    {
        std::optional<QStringView> memo;
        std::optional<QStringView> amount;
    };
    std::optional<QStringView> date, payee, memo, amount, category;
    QList<Split> splits;
    // A sign that a second record began, for want of a "^" between them: a
    // second amount or payee, or a date of the record's own once it has its
    // date and its amount or splits.
    bool runsOn = false;
    // A field read is longer than ImportText::kLongestField.
    bool longField = false;
    // The lines the program's own export writes empty (OwnExport).
    bool bareMemo = false;
    int bareAddresses = 0;

    bool exportForm() const { return OwnExport::isQifRecord(bareMemo, bareAddresses); }

    static bool isSplitLine(char16_t code)
    {
        return code == u'S' || code == u'E' || code == u'$' || code == u'%' || code == u'D';
    }

    explicit QifRecord(QStringView record)
    {
        // The lines since the last "S" are that split's own.
        bool inSplit = false;
        for (qsizetype end = record.indexOf(u'\n'); end >= 0;) {
            const qsizetype start = end + 1;
            end = record.indexOf(u'\n', start);
            const QStringView line = record.sliced(start, (end < 0 ? record.size() : end) - start);
            if (line.isEmpty())
                continue;
            const QStringView value = line.sliced(1).trimmed();
            const auto first = [this, &value](std::optional<QStringView> &field) {
                if (!field) {
                    field = value;
                    longField = longField || value.size() > ImportText::kLongestField;
                }
            };
            const char16_t code = line.at(0).toUpper().unicode();
            inSplit = inSplit && isSplitLine(code);
            switch (code) {
            case u'D':
                // A split's own date is no second date of the record.
                runsOn = runsOn
                    || (!inSplit && date.has_value() && (amount.has_value() || !splits.isEmpty()));
                first(date);
                break;
            case u'P':
                runsOn = runsOn || payee.has_value();
                first(payee);
                break;
            case u'M':
                bareMemo = bareMemo || value.isEmpty();
                first(memo);
                break;
            case u'A':
                bareAddresses += value.isEmpty();
                break;
            case u'T':
                runsOn = runsOn || amount.has_value();
                first(amount);
                break;
            case u'L':
                first(category);
                break;
            case u'S':
                splits.append(Split());
                inSplit = true;
                break;
            case u'E':
                if (!splits.isEmpty())
                    first(splits.last().memo);
                break;
            case u'$':
                if (!splits.isEmpty())
                    first(splits.last().amount);
                break;
            default:
                break;
            }
        }
    }
};

QString valueOf(const std::optional<QStringView> &field)
{
    return field ? field->toString() : QString();
}

std::optional<qint64> amountOf(QStringView text, ImportAmount::Style style,
                               ImportRefusalReason &why)
{
    if (text.isEmpty())
        return 0;
    return ImportAmount::parse(text, style, &why);
}

// A section that holds transactions.
struct TransactionSection
{
    QStringView text;
    bool investment = false;
};

// The decimal point the record's amounts show, its own before its splits'.
std::optional<ImportAmount::Style> shownStyle(const QifRecord &record)
{
    if (record.amount) {
        if (const auto shown = ImportAmount::shownStyle(*record.amount))
            return shown;
    }
    for (const QifRecord::Split &split : record.splits) {
        if (split.amount) {
            if (const auto shown = ImportAmount::shownStyle(*split.amount))
                return shown;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ImportData> ImportParser_QIF(const QString &text, bool titleCase,
                                           ProgressReport *progress)
{
    ImportData result;
    result.ExpenseCategory.append(CategoryGroup());
    result.IncomeCategory.append(CategoryGroup());
    // The accounts the file lists, kept only when it lists some.
    CategoryGroup accounts;
    CategoryKinds kinds(result.ExpenseCategory.first().Categories,
                        result.IncomeCategory.first().Categories, accounts.Categories);
    readAccountLists(text, kinds, result);
    if (!accounts.Categories.isEmpty())
        result.BankCategory.append(accounts);

    // Sections: category lists are read; bank, cash, credit-card, asset and
    // liability sections hold the transactions; the transactions of
    // investment sections are left out and counted, as trades are no entries;
    // every other section, and whatever precedes the first, is passed over.
    QList<TransactionSection> sections;
    for (const QStringView piece : ImportText::splitCaseInsensitive(text, u"!Type")) {
        if (startsWith(piece, u":Cat")) {
            readCategoryList(piece, kinds, result);
            continue;
        }
        const bool investment = startsWith(piece, u":Invst");
        if (investment || startsWith(piece, u":Bank") || startsWith(piece, u":Cash")
            || startsWith(piece, u":Oth ") || startsWith(piece, u":CCar"))
            sections.append({piece, investment});
    }
    // The records are walked twice and kept in no list, so a large file costs
    // per record what a small one does: first to count them and find the
    // file's decimal point (the first amount that shows it), then to read
    // them.
    qsizetype recordCount = 0;
    std::optional<ImportAmount::Style> shown;
    // The first transaction shows whether the file is the program's own export.
    std::optional<bool> ownExport;
    for (const TransactionSection &section : std::as_const(sections)) {
        ImportText::Pieces records(section.text, u"^");
        for (QStringView recordText; records.next(recordText); ++recordCount) {
            if ((shown && ownExport) || section.investment)
                continue;
            const QifRecord record(recordText);
            if (!shown)
                shown = shownStyle(record);
            if (!ownExport && record.date)
                ownExport = record.exportForm();
        }
    }
    result.ownExport = ownExport.value_or(false);
    const ImportAmount::Style style = shown.value_or(ImportAmount::Style::Point);

    ReaderProgress steps(progress, recordCount);
    // Statements repeat few dates and categories many times; each distinct
    // text is rewritten or cleaned once.
    QHash<QStringView, QString> dates;
    QHash<QStringView, CategoryName> categories;
    ImportText::ItemFields payees(titleCase);
    qsizetype transaction = 0;
    qsizetype i = 0;
    for (const TransactionSection &section : std::as_const(sections)) {
        ImportText::Pieces records(section.text, u"^");
        for (QStringView recordText; records.next(recordText); ++i) {
            steps.tick(i);
            if (section.investment) {
                if (QifRecord(recordText).date)
                    result.refuse(++transaction, ImportRefusalReason::Investment);
                continue;
            }
            const QifRecord record(recordText);
            // A date is a line of its own that begins with "D"; a "D" inside a
            // payee or a section name ("CCard") is none.
            const QStringView dateText = record.date.value_or(QStringView());
            if (dateText.isEmpty())
                continue;
            ++transaction;
            if (record.runsOn) {
                result.refuse(transaction, ImportRefusalReason::UnendedRecord);
                continue;
            }
            if (record.longField) {
                result.refuse(transaction, ImportRefusalReason::LongField);
                continue;
            }
            auto knownDate = dates.constFind(dateText);
            if (knownDate == dates.cend())
                knownDate = dates.insert(dateText, rewriteDate(dateText));
            const QString &date = *knownDate;

            const QStringView payee = record.payee.value_or(QStringView());
            const QString memo = valueOf(record.memo);
            const QStringView categoryText = record.category.value_or(QStringView());
            auto knownCategory = categories.constFind(categoryText);
            if (knownCategory == categories.cend())
                knownCategory = categories.insert(categoryText, CategoryName(categoryText));
            const QString &category = knownCategory->name;
            bool changed = knownCategory->changed;

            RawRow row;
            row.position = transaction;
            row[0] = category;
            row[1] = date;
            if (!payee.isEmpty())
                row[4] = ImportText::itemField(memo, titleCase, &changed);

            if (record.splits.isEmpty()) {
                ImportRefusalReason why = ImportRefusalReason::BadAmount;
                const auto amount = amountOf(record.amount.value_or(QStringView()), style, why);
                if (!amount) {
                    result.refuse(transaction, why);
                    result.cleanedTexts += changed;
                    continue;
                }
                row[2] = payee.isEmpty() ? ImportText::itemField(memo, titleCase, &changed)
                                         : payees.field(payee, &changed);
                row.amount = *amount;
                row[5] = kinds.kindOf(category, *amount);
                result.RawData.append(row);
            } else {
                // One row per split, carrying the split's amount; the record's
                // total is in none of them.
                for (qsizetype k = 0; k < record.splits.size(); ++k) {
                    const QifRecord::Split &split = record.splits.at(k);
                    ImportRefusalReason why = ImportRefusalReason::BadAmount;
                    const auto amount = amountOf(split.amount.value_or(QStringView()), style, why);
                    if (!amount) {
                        result.refuse(transaction, why);
                        continue;
                    }
                    RawRow splitRow = row;
                    if (k > 0)
                        splitRow[4].clear();
                    splitRow[2] = payee.isEmpty()
                        ? ImportText::itemField(valueOf(split.memo), titleCase, &changed)
                        : payees.field(payee, &changed);
                    splitRow.amount = *amount;
                    splitRow[5] = kinds.kindOf(category, *amount);
                    result.RawData.append(splitRow);
                }
            }
            result.cleanedTexts += changed;
        }
    }
    return result;
}

} // namespace ImportExportData
