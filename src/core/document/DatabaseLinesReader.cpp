/*
 * Turns a document's group, category, payment and yearly-summary lines into rows of the working
 * database. Summary lines name their rows by number, so each group, category and payment line
 * takes a slot in m_groups or m_payments even when it adds nothing, and must be read before the
 * summary lines that point at it. Names are inserted at once, while total labels and month totals
 * wait in memory for finish(). addMissingNames() shares the insert statements and the label queue
 * with the readers, so it has to run before finish().
 */
#include "core/document/DatabaseLinesReader.h"

#include "core/document/DocumentFileFormat.h"
#include "core/document/NumberText.h"
#include "core/document/SummaryCellWriter.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingQueries.h"
#include "core/platform/ReportFailures.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

namespace {

// Yearly-summary lines hold twelve month totals per financial year.
constexpr qsizetype kMaxMonthFields = 12 * DocumentFileFormat::kMaxSummaryYears;

// Each text led by its length, so that no two triples of names share a key,
// whatever characters the names hold.
QString key3(const QString &a, const QString &b, const QString &c)
{
    // ("ab", "c", "") gives "2:ab1:c0:" and ("a", "bc", "") gives "1:a2:bc0:", where plain joining
    // would give "abc" for both.
    QString key;
    for (const QString *text : {&a, &b, &c})
        key += QString::number(text->size()) + u':' + *text;
    return key;
}

// Takes the prefix out where it first occurs, in any letter case: "group3" becomes "3". A text
// without the prefix comes back unchanged.
QString withoutFirst(QString text, const QString &prefix)
{
    const qsizetype at = text.indexOf(prefix, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.remove(at, prefix.size());
    return text;
}

// Readers call this before they change a list or counter, so a line refused here takes no slot in
// the numbering.
[[noreturn]] void damaged(const char *reason)
{
    throw std::invalid_argument(reason);
}

// A text bound as QSqlQuery binds one: a null text as NULL.
void bindText(SqliteStatement &statement, int i, const QString &text)
{
    if (text.isNull())
        statement.bindNull(i);
    else
        statement.bind(i, text);
}

} // namespace

DatabaseLinesReader::DatabaseLinesReader(const QSqlDatabase &db)
    : m_db(db), m_insertGroup(db, "INSERT INTO Group_List (Grp, SortPriority) VALUES (?, 1)"),
      m_insertCategory(
          db, "INSERT INTO Category_List (Grp, Type, Cat, SortPriority) VALUES (?, ?, ?, ?)"),
      m_insertPayment(db, "INSERT INTO Payment_List (Payment) VALUES (?)"), m_newLabels(db)
{
    // Slot 0 belongs to "Totals", which makes the first GROUP line number 1. The slot is live
    // without an insert because the set-up has already stored that group. It also keeps m_groups
    // from ever being empty, which readCategory relies on.
    m_groups.append({TotalLabels::totalsGroup(), true, {}, true});
    m_groupNames.insert(TotalLabels::totalsGroup());
}

void DatabaseLinesReader::insertGroup(const QString &name)
{
    bindText(m_insertGroup, 0, name);
    m_insertGroup.run();
}

void DatabaseLinesReader::insertCategory(const QString &group, const QString &type,
                                         const QString &name, int priority)
{
    bindText(m_insertCategory, 0, group);
    bindText(m_insertCategory, 1, type);
    bindText(m_insertCategory, 2, name);
    m_insertCategory.bind(3, priority);
    m_insertCategory.run();
}

void DatabaseLinesReader::insertPayment(const QString &name)
{
    bindText(m_insertPayment, 0, name);
    m_insertPayment.run();
}

void DatabaseLinesReader::addLabels(const QString &group)
{
    // A group is stored once, by its first line, so it has no total lines yet.
    if (!m_newLabels.add(group))
        throw std::runtime_error("the total lines of a group could not be stored");
}

std::optional<UnreadLine> DatabaseLinesReader::readGroup(const QStringList &fields, bool readable)
{
    if (fields.size() < 2)
        damaged("the group line has no name");
    const QString &name = fields.at(1);
    // "Totals" holds only the total lines: a GROUP line of it is kept with
    // its categories, which no save of a group of that name could write.
    m_lastGroupReserved = readable && canHold(name)
        && name.compare(TotalLabels::totalsGroup(), Qt::CaseInsensitive) == 0;
    // A refused name still gets its slot below, or the numbers of the groups after it would shift.
    const bool held = readable && canHold(name) && !m_lastGroupReserved;
    // A repeated name is the group listed first: its categories join it.
    m_lastGroupJoined = held && m_groupNames.contains(name);
    // Three outcomes follow: live groups are stored, joined ones only hold their number, and
    // refused ones go back to the caller with their place.
    const bool live = held && !m_lastGroupJoined;
    m_groups.append({name, live, {}, held});
    m_groups.last().joined = m_lastGroupJoined;
    if (!held) {
        // Refused groups are counted from 0 on their own, so their categories can point to them by
        // count instead of by a name that may be unusable or repeated.
        m_groups.last().kept = m_keptGroups++;
        return UnreadLine::at(UnreadLine::Place::Groups, m_liveGroups);
    }
    if (!live)
        return std::nullopt;
    ++m_liveGroups;
    m_groupNames.insert(name);
    insertGroup(name);
    // The total labels are only queued here; storeLabels() adds them in sorted order.
    m_labelsDue.append(name);
    return std::nullopt;
}

std::optional<UnreadLine> DatabaseLinesReader::readCategory(const QStringList &fields,
                                                            bool readable)
{
    if (fields.size() < 4)
        damaged("the category line needs a group number, a type and a name");
    // With two GROUP lines read, m_groups has 3 slots, so number 7 is cut down to slot 2.
    const int number = NumberText::toWhole(fields.at(1));
    if (number < 0)
        damaged("the category line has a negative group number");
    // A number beyond the groups read so far files the category under the last one.
    Group &group = m_groups[qMin<qsizetype>(number, m_groups.size() - 1)];
    const QString &kind = fields.at(2);
    // Any kind not recognised below counts as an account. The priorities 10, 11 and 12 must match
    // kPriorities in addMissingNames(), which stores the same sort of rows.
    QString type = QStringLiteral("Accounts");
    int priority = 12;
    if (kind.compare(u"EXP", Qt::CaseInsensitive) == 0
        || kind.compare(u"Expenses", Qt::CaseInsensitive) == 0) {
        type = QStringLiteral("Expenses");
        priority = 10;
    } else if (kind.compare(u"Income", Qt::CaseInsensitive) == 0) {
        type = QStringLiteral("Income");
        priority = 11;
    }
    const QString &name = fields.at(3);
    const bool held = readable && group.held && canHold(name);
    // The key uses the group's name, not its slot, so a category listed under both a group and its
    // repeat is stored once. Letter case counts here, unlike in addMissingNames().
    const QString key = key3(group.name, type, name);
    const bool live = held && (group.live || group.joined) && !m_categoryKeys.contains(key);
    // Appended whether live or not, because resolve() finds a category by its position in this
    // list.
    group.categories.append({name, type, live});
    if (!held) {
        UnreadLine kept = UnreadLine::at(UnreadLine::Place::Categories);
        // A category of a refused group is placed by that group's count. Otherwise it is placed by
        // group name and by how many live categories that name already has, a count the first
        // group and its repeats share.
        if (group.kept >= 0) {
            kept.group = UnreadLine::KeptGroup {group.kept};
        } else {
            kept.group = group.name;
            kept.position = m_liveCategories.value(group.name);
        }
        return kept;
    }
    if (!live)
        return std::nullopt;
    ++m_liveCategories[group.name];
    m_categoryKeys.insert(key);
    insertCategory(group.name, type, name, priority);
    return std::nullopt;
}

std::optional<UnreadLine> DatabaseLinesReader::readPayment(const QStringList &fields, bool readable)
{
    if (fields.size() < 2)
        damaged("the payment line has no name");
    const QString &name = fields.at(1);
    const bool held = readable && canHold(name);
    const bool live = held && !m_paymentNames.contains(name);
    // Payments have no reserved slot, so the first PAYMENT line is number 0.
    m_payments.append({name, QStringLiteral("Payment"), live});
    if (!held)
        return UnreadLine::at(UnreadLine::Place::Payments, m_livePayments);
    if (!live)
        return std::nullopt;
    ++m_livePayments;
    m_paymentNames.insert(name);
    insertPayment(name);
    return std::nullopt;
}

std::optional<DatabaseLinesReader::Row> DatabaseLinesReader::resolve(const QString &first,
                                                                     const QString &second) const
{
    if (first.compare(u"PAY_1", Qt::CaseInsensitive) == 0) {
        const int p = NumberText::toWhole(withoutFirst(second, QStringLiteral("PAY")));
        if (p < 0)
            damaged("the yearly-summary line names a negative payment");
        // A repeated or refused payment keeps its number but has no row of its own, so its summary
        // line is skipped.
        if (p >= m_payments.size() || !m_payments.at(p).live)
            return std::nullopt;
        return Row {QStringLiteral("Payment"), m_payments.at(p).name, QStringLiteral("Payment")};
    }
    const int g = NumberText::toWhole(withoutFirst(first, QStringLiteral("GROUP")));
    const int c = NumberText::toWhole(withoutFirst(second, QStringLiteral("CAT")));
    if (g < 0 || c < 0)
        damaged("the yearly-summary line names a negative row");
    // Repeated groups are not live, so their summary rows end here.
    if (g >= m_groups.size() || !m_groups.at(g).live)
        return std::nullopt;
    const Group &group = m_groups.at(g);
    // With 5 labels, CAT4 is the last label and CAT5 the group's first category; with 4 labels
    // that category is CAT4. setTotalLabelCount() must therefore be called before the summary
    // lines are read.
    if (c < m_labelCount)
        return Row {group.name, TotalLabels::shownLabel(c), QStringLiteral("Totals")};
    const qsizetype i = c - m_labelCount;
    if (i >= group.categories.size() || !group.categories.at(i).live)
        return std::nullopt;
    return Row {group.name, group.categories.at(i).name, group.categories.at(i).type};
}

void DatabaseLinesReader::readSummary(QStringView line)
{
    // The month fields are read in place: a line holds hundreds of them.
    const qsizetype keyStart = line.indexOf(u',') + 1;
    // indexOf gives -1 when there is no comma, which the added 1 turns into 0.
    if (keyStart == 0)
        damaged("the yearly-summary line has no row key");
    const qsizetype keyEnd = line.indexOf(u',', keyStart);
    const QStringView key = line.sliced(keyStart, (keyEnd < 0 ? line.size() : keyEnd) - keyStart);
    const qsizetype semicolon = key.indexOf(u';');
    if (semicolon < 0)
        damaged("the yearly-summary row key has no second part");
    const QStringView second = key.sliced(semicolon + 1);
    // Anything after a second semicolon in the key is ignored.
    const qsizetype secondEnd = second.indexOf(u';');
    const auto row = resolve(key.first(semicolon).toString(),
                             (secondEnd < 0 ? second : second.first(secondEnd)).toString());
    if (!row)
        return;
    // One pass over the month fields: a 20-year line holds 240 of them, most
    // of them empty.
    QList<SummaryTotal> totals;
    if (keyEnd >= 0) {
        const QStringView months = line.sliced(keyEnd + 1);
        // The cap bounds the memory reserved, however many commas a damaged line holds.
        totals.reserve(qMin(months.count(u',') + 1, kMaxMonthFields));
        qsizetype start = 0;
        // The loop runs one step past the last character to close the last field. "1,,3" closes
        // fields at 1, 2 and 4, and the empty one counts as 0 so that later months keep their
        // place.
        for (qsizetype i = 0; i <= months.size() && totals.size() < kMaxMonthFields; ++i) {
            if (i < months.size() && months[i] != u',')
                continue;
            const QStringView field = months.sliced(start, i - start);
            totals.append(field.isEmpty() ? 0 : NumberText::leadingTotal(field).value_or(0));
            start = i + 1;
        }
    }
    storeMonths(*row, std::move(totals));
}

void DatabaseLinesReader::storeMonths(const Row &row, QList<SummaryTotal> totals)
{
    const qsizetype count = totals.size();
    const QString key = key3(row.group, row.category, row.type);
    const auto known = m_summaryRows.constFind(key);
    if (known == m_summaryRows.cend()) {
        // The size before the append is the index the new row is about to get.
        m_summaryRows.insert(key, m_summary.size());
        m_summary.append({row, std::move(totals)});
        return;
    }
    // The row was read before: the months this line carries replace its
    // months, the others stay; none is there twice.
    QList<SummaryTotal> &stored = m_summary[*known].totals;
    // A 24-month line over 12 stored months grows the row to 24; a 12-month line over 24 replaces
    // the first 12 and leaves the rest.
    if (stored.size() < count)
        stored.resize(count);
    std::copy(totals.cbegin(), totals.cend(), stored.begin());
}

int DatabaseLinesReader::summaryYears() const
{
    qsizetype months = 0;
    for (const SummaryRow &summary : m_summary) {
        const Row &row = summary.row;
        // Label rows count even under "Totals", because their type is "Totals" as well.
        const bool saved = row.type == u"Payment"
            ? !row.category.isEmpty()
            : row.type == u"Totals" || row.group != TotalLabels::totalsGroup();
        if (saved)
            months = qMax(months, summary.totals.size());
    }
    // Rounds up to whole years: 24 months give 2, 25 give 3 and none gives 0.
    return int((months + 11) / 12);
}

void DatabaseLinesReader::storeLabels()
{
    // The index's order but for names past U+E000 (UTF-16 against UTF-8),
    // which only take longer.
    std::sort(m_labelsDue.begin(), m_labelsDue.end());
    for (const QString &group : std::as_const(m_labelsDue))
        reportFailures(QStringLiteral("InsertGroupTotalLabels Method"), 1,
                       [&] { addLabels(group); });
    // Emptied so that another call cannot add the same labels twice, which addLabels() treats as
    // an error.
    m_labelsDue.clear();
}

void DatabaseLinesReader::finish()
{
    // Comes before the early return, as groups need their labels even when the file has no summary
    // rows.
    storeLabels();
    if (m_summary.isEmpty())
        return;
    SummaryCellWriter cells(m_db);
    for (const SummaryRow &summary : std::as_const(m_summary))
        cells.queue(summary.row.group, summary.row.category, summary.row.type, 0, summary.totals);
    if (!cells.write())
        throw std::runtime_error("the yearly summary could not be stored");
}

void DatabaseLinesReader::addMissingNames(const std::array<const EntryList *, 3> &lists,
                                          const QList<ScheduledRecord> &scheduled,
                                          LoadFindings &findings)
{
    // Folded name -> the name as stored.
    QHash<QString, QString> groups;
    QSet<QString> categories;
    QSet<QString> payments;
    for (const Group &group : std::as_const(m_groups)) {
        // Refused groups are passed over. Joined ones are kept because their live categories were
        // stored under the first group's name.
        if (!group.live && !group.joined)
            continue;
        const QString folded = group.name.toCaseFolded();
        if (group.live)
            groups.insert(folded, group.name);
        for (const Slot &category : group.categories) {
            if (category.live)
                categories.insert(key3(folded, category.type, category.name.toCaseFolded()));
        }
    }
    for (const Slot &payment : std::as_const(m_payments)) {
        if (payment.live)
            payments.insert(payment.name.toCaseFolded());
    }
    const QString quote = QStringLiteral("\"");
    // Both arrays are indexed by list number and must keep the order of lists: expenses, income,
    // accounts.
    static const char *const kTypes[] = {"Expenses", "Income", "Accounts"};
    static const int kPriorities[] = {10, 11, 12};
    // The names of one entry or scheduled item of list l (-1: of no list).
    const auto add = [&](int l, const QString &group, const QString &category,
                         const QString &payment) {
        // Payments come first because the group checks below can return early. Each added name
        // joins the set, so "cash" after a missing "Cash" adds nothing.
        if (!payment.isEmpty() && !payments.contains(payment.toCaseFolded())) {
            payments.insert(payment.toCaseFolded());
            m_paymentNames.insert(payment);
            insertPayment(payment);
            findings.missingPayments.append(quote + payment + quote);
        }
        if (group.isEmpty() || group.compare(TotalLabels::totalsGroup(), Qt::CaseInsensitive) == 0)
            return;
        const QString foldedGroup = group.toCaseFolded();
        auto stored = groups.constFind(foldedGroup);
        if (stored == groups.cend()) {
            stored = groups.insert(foldedGroup, group);
            m_groupNames.insert(group);
            insertGroup(group);
            m_labelsDue.append(group);
            findings.missingGroups.append(quote + group + quote);
        }
        // A scheduled item without a list has still had its group and payment added by now.
        if (l < 0 || category.isEmpty())
            return;
        const QString type = QString::fromLatin1(kTypes[l]);
        const QString key = key3(foldedGroup, type, category.toCaseFolded());
        if (categories.contains(key))
            return;
        categories.insert(key);
        // This set holds names as spelled, while categories holds them folded; both must learn of
        // the new row.
        m_categoryKeys.insert(key3(*stored, type, category));
        insertCategory(*stored, type, category, kPriorities[l]);
        findings.missingCategories.append(quote + category + quote + QStringLiteral(" in ") + quote
                                          + *stored + quote);
    };
    // Entries share their names' texts: each set of names is looked at once.
    std::set<std::tuple<const QString *, const QString *, const QString *, int>> seen;
    for (int l = 0; l < 3; ++l) {
        const EntryList &list = *lists[std::size_t(l)];
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString &group = list.text(i, 6);
            const QString &category = list.text(i, 2);
            const QString &payment = list.text(i, 7);
            // The key compares addresses, not contents. Equal texts at different addresses only
            // cost another call, since add() checks its own sets. The list number is included
            // because the same category in another list is of another type.
            if (seen.insert({&group, &category, &payment, l}).second)
                add(l, group, category, payment);
        }
    }
    // A scheduled item's fields sit one place later than an entry's: group 7 against 6, category 3
    // against 2, payment 8 against 7.
    for (const ScheduledRecord &item : scheduled) {
        add(item.list(), item.field(7), item.field(3), item.field(8));
    }
}
