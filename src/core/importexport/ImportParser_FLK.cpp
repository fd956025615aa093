/*
 * Turns the lines of a saved document into an ImportData whose entries are finished import lines,
 * so RawData stays empty here. ImportParser_FLK walks the lines once, in file order, and
 * DocumentReader sends each to the method for its kind by how it begins. The order matters: a
 * category finds its group by number among the GROUP lines already read. A bad line is refused and
 * reading goes on, while a line that breaks the document's structure makes read return false, and
 * the whole result is dropped.
 */
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"
#include "core/importexport/ReaderProgress.h"

#include "core/base/StringUtils.h"
#include "core/document/BudgetDates.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/EntryRecord.h"
#include "core/document/NumberText.h"
#include "core/document/ScheduledRecord.h"

#include <QSet>

#include <algorithm>

namespace ImportExportData {

namespace {

const QString kWhere = QStringLiteral("ImportParser_FLK Method");

bool isKey(const QString &field, QLatin1StringView key)
{
    return field.compare(key, Qt::CaseInsensitive) == 0;
}

// A name field of a scheduled item keeps the name rules as it stands.
bool keepsNameRules(const QString &name)
{
    return ImportText::cleanName(name) == name;
}

// A scheduled-item line the document could hold: a known frequency code,
// amounts that are numbers, names and item that keep the record rules.
bool isSound(const ScheduledRecord &item)
{
    const QString code = item.field(9).trimmed();
    // Exactly one character from 0 to 4 is left after trimming, so an empty code, "5" and "12" all
    // fail.
    if (code.size() != 1 || code.at(0) < u'0' || code.at(0) > u'4')
        return false;
    for (const int position : {5, 6}) {
        const QString amount = item.field(position).trimmed();
        // An amount may be left empty; only one that is filled in is tested.
        if (!amount.isEmpty() && !NumberText::leadingDouble(amount))
            return false;
    }
    for (const int position : {3, 7, 8}) {
        if (!keepsNameRules(item.field(position)))
            return false;
    }
    // Scheduled items are compared with their cleaned form, not replaced by it: a text that
    // cleaning would alter refuses the whole line, where an entry line would go on with the
    // cleaned text.
    return ImportText::cleanItem(item.field(4)) == item.field(4);
}

// Holds what must be remembered from line to line: the groups met so far and the scheduled items
// already taken. It writes into the caller's ImportData by reference, so that object has to
// outlive the reader, and one reader serves one document.
class DocumentReader
{
public:
    explicit DocumentReader(ImportData &result) : m_result(result) { }

    // False, with the reason in m_failure, when the line contradicts the
    // document as a whole.
    bool read(qsizetype lineNumber, const QString &line);
    // Has a meaning only after read has returned false.
    const QString &failure() const { return m_failure; }

private:
    // Cleans a name from a group, category or payment line and counts it once if that changed it.
    // The result can be empty, which the callers refuse.
    QString name(const QString &text)
    {
        bool changed = false;
        QString cleaned = ImportText::cleanName(text, &changed);
        m_result.cleanedTexts += changed;
        return cleaned;
    }

    void readEntry(qsizetype lineNumber, const QString &line);
    void readScheduledItem(qsizetype lineNumber, const QString &line);
    bool readGroup(qsizetype lineNumber, const QStringList &fields);
    bool readCategory(qsizetype lineNumber, const QStringList &fields);
    bool readPayment(qsizetype lineNumber, const QStringList &fields);

    ImportData &m_result;
    QString m_failure;
    QSet<QString> m_scheduledItems;
    // Per GROUP line, in file order: its place in the category lists, or -1
    // for a group that was refused (its categories are refused with it).
    QList<qsizetype> m_groupSlots;
};

bool DocumentReader::read(qsizetype lineNumber, const QString &line)
{
    // Tested before the split because this key ends in a semicolon, not a comma. The qMin keeps
    // first() within a line shorter than five characters, where a longer count is not allowed.
    if (line.first(qMin<qsizetype>(5, line.size())).compare(u"AUTO;", Qt::CaseInsensitive) == 0) {
        readScheduledItem(lineNumber, line);
        return true;
    }
    const QStringList fields = StringUtils::SplitQuoted(line, QStringLiteral(","), true);
    const QString &key = fields.first();
    if (isKey(key, QLatin1StringView("EXP")) || isKey(key, QLatin1StringView("INC"))
        || isKey(key, QLatin1StringView("BANK"))) {
        // The split served only to find the key; the entry is parsed from the whole line.
        readEntry(lineNumber, line);
        return true;
    }
    if (isKey(key, QLatin1StringView("GROUP")))
        return readGroup(lineNumber, fields);
    if (isKey(key, QLatin1StringView("CAT")))
        return true; // the distinct list; CAT1 lines say the same under their groups
    if (isKey(key, QLatin1StringView("CAT1")))
        return readCategory(lineNumber, fields);
    if (isKey(key, QLatin1StringView("PAYMENT")))
        return readPayment(lineNumber, fields);
    // A line with any other key is kept whole and is not counted as refused.
    m_result.UnallocatedData.append(line);
    return true;
}

void DocumentReader::readEntry(qsizetype lineNumber, const QString &line)
{
    auto entry = EntryRecord::fromFileLine(DocumentFileFormat::unescapeLineBreaks(line));
    if (!entry) {
        m_result.refuse(lineNumber, ImportRefusalReason::BadDate);
        return;
    }
    if (!BudgetDates::holds(entry->date)) {
        m_result.refuse(lineNumber, ImportRefusalReason::DateOutOfRange);
        return;
    }
    bool changed = false;
    for (QString *text : {&entry->category, &entry->group, &entry->payment}) {
        if (!text->isEmpty())
            *text = ImportText::cleanName(*text, &changed);
    }
    entry->item = ImportText::cleanItem(entry->item, &changed);
    // One flag serves all four texts, so an entry adds at most one to the count however many of
    // them were changed.
    m_result.cleanedTexts += changed;
    // The import line is the entry record without its "#", marked as coming
    // from a document in its source-code field, unless it carries a mark.
    if (entry->sourceCode.isEmpty())
        entry->sourceCode = QStringLiteral("1");
    // The source code is the ninth field of an import line, so the count is raised to take it in:
    // a record of 7 fields goes on with 9, one of 11 keeps its 11.
    entry->fieldCount = std::max(entry->fieldCount, 9);
    // The date goes on as yyyy-MM-dd, as the statement readers' do, which
    // no locale reads as another date.
    m_result.DataArray.append(entry->toRecordText(entry->date.toString(Qt::ISODate)).mid(1));
}

void DocumentReader::readScheduledItem(qsizetype lineNumber, const QString &line)
{
    const ScheduledRecord item = ScheduledRecord::fromFileLine(line);
    if (!isSound(item)) {
        m_result.refuse(lineNumber, ImportRefusalReason::BadScheduledItem);
        return;
    }
    // Duplicates are judged by the text as written back, not as read, so lines that differ only in
    // what the rewriting evens out count as one. The first is kept and later ones are refused.
    const QString text = item.toFileLine();
    if (m_scheduledItems.contains(text)) {
        m_result.refuse(lineNumber, ImportRefusalReason::DuplicateScheduledItem);
        return;
    }
    m_scheduledItems.insert(text);
    m_result.ScheduledItem.append(text);
}

bool DocumentReader::readGroup(qsizetype lineNumber, const QStringList &fields)
{
    if (fields.size() < 2) {
        m_failure = QStringLiteral("Line %1: a group line without a name.").arg(lineNumber);
        return false;
    }
    const QString group = name(fields.at(1));
    // Compared after cleaning, so a name that only becomes "Totals" through it is caught too.
    const bool reserved = group.compare(u"Totals", Qt::CaseInsensitive) == 0;
    if (group.isEmpty() || reserved) {
        m_result.refuse(lineNumber,
                        reserved ? ImportRefusalReason::ReservedName
                                 : ImportRefusalReason::BadName);
        // The refused group still takes a place, as categories count every named GROUP line.
        // Without it, later categories would land one group too far on.
        m_groupSlots.append(-1);
        return true;
    }
    // The size before the append is the new group's index. It serves the three category lists as
    // well, so all four lists must grow together.
    m_groupSlots.append(m_result.Group.size());
    m_result.Group.append(group);
    m_result.ExpenseCategory.append(CategoryGroup(group));
    m_result.IncomeCategory.append(CategoryGroup(group));
    m_result.BankCategory.append(CategoryGroup(group));
    return true;
}

bool DocumentReader::readCategory(qsizetype lineNumber, const QStringList &fields)
{
    if (fields.size() < 4) {
        m_failure = QStringLiteral("Line %1: a category line without a name.").arg(lineNumber);
        return false;
    }
    const int number = NumberText::toWhole(fields.at(1));
    // Groups are numbered from 1 in file order, and only those above this line count. A number
    // outside them ends the import, since the category's place cannot be known.
    if (number < 1 || number > m_groupSlots.size()) {
        m_failure = QStringLiteral("Line %1: the category names group %2, which the document "
                                   "does not have.")
                        .arg(lineNumber)
                        .arg(number);
        return false;
    }
    // With GROUP lines Home, Totals and Car the slots are 0, -1 and 1: a category of group 3 reads
    // index 2 and goes to slot 1, Car, and one of group 2 is refused.
    const qsizetype slot = m_groupSlots.at(number - 1);
    const QString category = name(fields.at(3));
    if (slot < 0 || category.isEmpty()) {
        m_result.refuse(lineNumber, ImportRefusalReason::BadName);
        return true;
    }
    const QString &kind = fields.at(2);
    // The income kind is spelled "Income" here, unlike the "INC" of entry lines. Whatever is
    // neither of the first two goes to the bank accounts.
    QList<CategoryGroup> &list = isKey(kind, QLatin1StringView("EXP")) ? m_result.ExpenseCategory
        : isKey(kind, QLatin1StringView("Income"))                     ? m_result.IncomeCategory
                                                                       : m_result.BankCategory;
    list[slot].Categories.append(category);
    return true;
}

bool DocumentReader::readPayment(qsizetype lineNumber, const QStringList &fields)
{
    if (fields.size() < 2) {
        m_failure = QStringLiteral("Line %1: a payment line without a name.").arg(lineNumber);
        return false;
    }
    // An empty name costs only this line, whereas a missing name field above ends the import.
    const QString payment = name(fields.at(1));
    if (payment.isEmpty())
        m_result.refuse(lineNumber, ImportRefusalReason::BadName);
    else
        m_result.Payment.append(payment);
    return true;
}

} // namespace

std::optional<ImportData> ImportParser_FLK(const QStringList &lines, ProgressReport *progress)
{
    ImportData result;
    DocumentReader reader(result);
    ReaderProgress steps(progress, lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        steps.tick(i);
        // Lines are numbered from 1 in refusals and failure texts. On a failure nothing read so
        // far is handed on, so a caller never gets part of a document.
        if (!reader.read(i + 1, lines.at(i))) {
            steps.fail(kWhere, reader.failure());
            return std::nullopt;
        }
    }
    return result;
}

} // namespace ImportExportData
