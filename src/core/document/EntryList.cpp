/*
 * Keeps entries as compact Stored items whose texts are numbers into a TextPool. Records come in
 * through store() and file lines through appendFileLine(). Lists sharing a pool register as its
 * users, because a sweep has to see the entries of the other lists before it lets a text go.
 * m_descents counts neighbouring pairs out of date order: single changes call unlink() before and
 * link() after, while bulk changes recount it or leave a sorted list sorted. Binary search by date
 * is used where that count is zero.
 */
#include "core/document/EntryList.h"

#include "core/base/StringUtils.h"
#include "core/document/BudgetDates.h"
#include "core/document/EntryFileLine.h"

#include <algorithm>
#include <limits>
#include <numeric>

using EntryStorage::Extras;
using EntryStorage::Stored;

namespace {

// How an amount's text stands to its value.
Stored::MoneyForm formOf(QStringView text, qint64 value)
{
    if (text.isEmpty())
        return Stored::Empty;
    // A text that differs from the shortest form has to be kept beside the value: 125000 is
    // written "12.5", so "12.50" is Own while "12.5" needs no text of its own.
    std::array<char, NumberText::kTenThousandthsSize> shortest {};
    const char *end = NumberText::writeTenThousandths(value, shortest.data());
    return QLatin1StringView(shortest.data(), end) == text ? Stored::Shortest : Stored::Own;
}

} // namespace

EntryItemChange EntryItemChange::of(const EntryList &list, qsizetype at, QString after)
{
    const EntryView entry = list.view(at);
    return {at, entry.text(3), std::move(after), entry.date(), entry.restHash()};
}

bool EntryItemChange::isOf(const EntryList &list, qsizetype at, const QString &item) const
{
    // The index is not compared, so an entry that has moved still matches, and so does an
    // identical duplicate.
    const EntryView entry = list.view(at);
    return entry.text(3) == item && entry.date() == date && entry.restHash() == rest;
}

EntryList::EntryList()
{
    // The pool knows its lists by address, so each constructor, assignment and the destructor must
    // keep this registration in step. A list left out would have its texts swept while its entries
    // still use them.
    m_texts->addUser(this);
}

// The copied entries keep their text numbers, which is right only because the copy takes the same
// pool.
EntryList::EntryList(const EntryList &other)
    : m_entries(other.m_entries), m_texts(other.m_texts), m_descents(other.m_descents)
{
    if (m_texts)
        m_texts->addUser(this);
}

EntryList::EntryList(EntryList &&other)
    : m_entries(std::exchange(other.m_entries, {})), m_texts(std::move(other.m_texts)),
      m_descents(std::exchange(other.m_descents, 0))
{
    // The moved-from list ends up empty, without a pool and no longer registered; pool() makes it
    // a new one when it is next needed.
    if (m_texts)
        m_texts->replaceUser(&other, this);
}

EntryList &EntryList::operator=(const EntryList &other)
{
    if (this != &other)
        *this = EntryList(other);
    // The temporary copy registers itself with the pool, and the move assignment then puts this
    // list in its place.
    return *this;
}

EntryList &EntryList::operator=(EntryList &&other)
{
    if (this == &other)
        return *this;
    // This has to come before m_texts is overwritten. When both lists share one pool, this list
    // leaves it here and takes over the other's registration below, so it is registered once.
    if (m_texts)
        m_texts->removeUser(this);
    m_entries = std::exchange(other.m_entries, {});
    m_texts = std::move(other.m_texts);
    m_descents = std::exchange(other.m_descents, 0);
    if (m_texts)
        m_texts->replaceUser(&other, this);
    return *this;
}

EntryList::~EntryList()
{
    if (m_texts)
        m_texts->removeUser(this);
}

void EntryList::shareTextsWith(const EntryList &other)
{
    if (m_texts)
        m_texts->removeUser(this);
    m_texts = other.m_texts;
    // A list moved from has no pool to share: this one makes its own.
    if (m_texts)
        m_texts->addUser(this);
    else
        pool();
}

TextPool &EntryList::pool()
{
    if (!m_texts) {
        m_texts = std::make_shared<TextPool>();
        m_texts->addUser(this);
    }
    return *m_texts;
}

void EntryList::sweepTexts()
{
    TextPool &texts = pool();
    if (!texts.due())
        return;
    // One flag for each text number the pool has given out.
    std::vector<bool> used(size_t(texts.numbers()));
    // The entries of the other lists count too, since their numbers point into the same pool.
    // Entries are not renumbered afterwards, so a text that stays must keep its number.
    for (const EntryList *list : texts.users()) {
        for (const Stored &stored : list->m_entries) {
            for (const quint32 number : stored.texts)
                used[number] = true;
        }
    }
    texts.letGo(used);
}

qint32 EntryList::dayOf(const QDate &date)
{
    // Every date of the years a file holds fits; one beyond is not an entry's.
    const qint64 day = date.toJulianDay();
    // Stored days are Julian day numbers, 2460311 for 1 January 2024. A null date becomes kNoDate,
    // which is below the days accepted here, so undated entries sort first.
    return date.isValid() && day > Stored::kNoDate && day <= std::numeric_limits<qint32>::max()
        ? qint32(day)
        : Stored::kNoDate;
}

Stored EntryList::store(const EntryRecord &entry)
{
    // The sweep sees only entries already in a list. Run after the index() calls below, it could
    // let go of the texts this entry has just taken.
    sweepTexts();
    Stored stored;
    stored.day = dayOf(entry.date);
    TextPool &texts = pool();
    stored.texts = {texts.index(entry.tag),     texts.index(entry.category),
                    texts.index(entry.item),    texts.index(entry.group),
                    texts.index(entry.payment), texts.index(entry.sourceCode),
                    texts.index(entry.status)};
    stored.amount = entry.amount.value();
    stored.tax = entry.tax.value();
    stored.amountForm = formOf(entry.amount.text(), stored.amount);
    stored.taxForm = formOf(entry.tax.text(), stored.tax);
    stored.bareQuotes = entry.bareQuotes;
    // The small field holds counts from 0 to namedFields; for others 0xff marks that the true
    // count is in the extras.
    const bool countApart = entry.fieldCount < 0 || entry.fieldCount > EntryRecord::namedFields;
    stored.fieldCount = countApart ? 0xff : quint8(entry.fieldCount);
    // Extras are allocated only for an entry that needs them, which keeps the ordinary entry
    // small.
    if (countApart || !entry.custom1.isEmpty() || !entry.custom2.isEmpty()
        || !entry.extraText.isEmpty() || stored.amountForm == Stored::Own
        || stored.taxForm == Stored::Own) {
        auto *extras = new Extras;
        extras->custom1 = entry.custom1;
        extras->custom2 = entry.custom2;
        extras->extraText = entry.extraText;
        if (stored.amountForm == Stored::Own)
            extras->amountText = entry.amount.text();
        if (stored.taxForm == Stored::Own)
            extras->taxText = entry.tax.text();
        extras->fieldCount = entry.fieldCount;
        stored.extras.reset(extras);
    }
    return stored;
}

bool EntryList::appendFileLine(QStringView line, QString *error, bool *separatorInName)
{
    Stored stored;
    Extras extras;
    TextPool &texts = pool();
    const auto intern = [&texts](QStringView raw) {
        // Only a quoted field needs a string of its own; the others are looked up straight from
        // the line.
        return raw.startsWith(u'"') ? texts.index(StringUtils::StripQuotes(raw)) : texts.index(raw);
    };
    // The amount's form, its value in value and its own text in own when it keeps one.
    const auto money = [](QStringView raw, qint64 &value, QString &own) {
        // quoted is declared outside the condition because text may view into it until the lambda
        // returns.
        const QString quoted = raw.startsWith(u'"') ? StringUtils::StripQuotes(raw) : QString();
        const QStringView text = raw.startsWith(u'"') ? QStringView(quoted) : raw;
        // A text without a leading number counts as 0, but "abc" is not the shortest form of 0, so
        // it is kept as the entry's own text.
        value = NumberText::leadingTenThousandths(text).value_or(0);
        const Stored::MoneyForm form = formOf(text, value);
        if (form == Stored::Own)
            own = text.toString();
        return form;
    };
    const char *reason = nullptr;
    // The callback gets position 0 and then the positions from 2 on; the date comes back in the
    // shape. It is not called for a line whose date does not read.
    const auto shape = EntryFileLine::read(line, &reason, [&](int position, QStringView raw) {
        switch (position) {
        case 0:
            if (raw.startsWith(u'"')) {
                // The record's tag holds no "#".
                const QString tag = StringUtils::StripQuotes(raw);
                stored.texts[Stored::Tag] =
                    texts.index(QStringView(tag).sliced(tag.startsWith(u'#')));
            } else {
                // startsWith() counts as 0 or 1 here, so one leading "#" is dropped: "#EXP"
                // becomes "EXP".
                stored.texts[Stored::Tag] = texts.index(raw.sliced(raw.startsWith(u'#')));
            }
            break;
        case 4:
            stored.amountForm = money(raw, stored.amount, extras.amountText);
            break;
        case 5:
            stored.taxForm = money(raw, stored.tax, extras.taxText);
            break;
        case 10:
            extras.custom1 = StringUtils::StripQuotes(raw);
            break;
        case 11:
            extras.custom2 = StringUtils::StripQuotes(raw);
            break;
        // The positions left are 2, 3 and 6 to 9, whose texts go through the pool.
        default:
            stored.texts[std::size_t(EntryStorage::slotOf(position))] = intern(raw);
            break;
        }
    });
    if (shape && !BudgetDates::holds(shape->date))
        reason = "a date the budget does not hold";
    // This covers both failures: read() has set reason when there is no shape, and the check above
    // has set it for a date out of range. The list and *separatorInName stay as they were.
    if (!shape || !BudgetDates::holds(shape->date)) {
        if (error)
            *error = QString::fromLatin1(reason);
        return false;
    }
    if (separatorInName)
        *separatorInName = shape->separatorInName;
    stored.day = dayOf(shape->date);
    stored.bareQuotes = shape->bareQuotes;
    extras.extraText = shape->extraText.toString();
    extras.fieldCount = shape->fieldCount;
    // Extra text needs no test of its own below: it exists only after the named fields, where the
    // count is already too high for the small field.
    const bool countApart = shape->fieldCount > EntryRecord::namedFields;
    stored.fieldCount = countApart ? 0xff : quint8(shape->fieldCount);
    if (countApart || !extras.custom1.isEmpty() || !extras.custom2.isEmpty()
        || stored.amountForm == Stored::Own || stored.taxForm == Stored::Own)
        stored.extras.reset(new Extras(extras));
    m_entries.append(std::move(stored));
    link(m_entries.size() - 1);
    // A file's texts are all in use: no sweep is due for them.
    texts.settle();
    return true;
}

bool operator==(const EntryList &a, const EntryList &b)
{
    // Compared as records, because the same text can have different numbers in two pools.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool EntryList::descentAt(qsizetype i) const
{
    // An index without a right neighbour gives 0, so unlink() and link() may ask about i - 1 and i
    // at either end of the list.
    return i >= 0 && i + 1 < m_entries.size() && m_entries.at(i + 1).day < m_entries.at(i).day;
}

void EntryList::unlink(qsizetype i)
{
    // Entry i is about to leave: the pairs (i-1, i) and (i, i+1) go, and the
    // pair (i-1, i+1) comes.
    m_descents -= descentAt(i - 1) + descentAt(i);
    // For days 5, 9, 7 with the 9 leaving, the descent 9 to 7 is taken off and the new pair 5, 7
    // adds none, so the count falls from 1 to 0.
    if (i > 0 && i + 1 < m_entries.size())
        m_descents += m_entries.at(i + 1).day < m_entries.at(i - 1).day;
}

// The reverse of unlink(). It reads the days from the list, so the entry must already stand at i.
void EntryList::link(qsizetype i)
{
    // Entry i has just arrived between i-1 and i+1.
    if (i > 0 && i + 1 < m_entries.size())
        m_descents -= m_entries.at(i + 1).day < m_entries.at(i - 1).day;
    m_descents += descentAt(i - 1) + descentAt(i);
}

void EntryList::append(const EntryRecord &entry)
{
    m_entries.append(store(entry));
    link(m_entries.size() - 1);
}

void EntryList::insert(qsizetype i, const EntryRecord &entry)
{
    // An index outside the list is moved to its nearest end.
    i = std::clamp<qsizetype>(i, 0, m_entries.size());
    m_entries.insert(i, store(entry));
    link(i);
}

qsizetype EntryList::insertByDate(const EntryRecord &entry)
{
    // Binary search means nothing in a list out of date order, so there the entry goes to the end.
    const qsizetype i = isDateOrdered() ? upperBound(entry.date) : m_entries.size();
    insert(i, entry);
    return i;
}

void EntryList::replace(qsizetype i, const EntryRecord &entry)
{
    // unlink() needs the old day, so it runs before the entry is overwritten.
    unlink(i);
    m_entries[i] = store(entry);
    link(i);
}

void EntryList::setItem(qsizetype i, const QString &item)
{
    sweepTexts();
    m_entries[i].texts[Stored::Item] = pool().index(item);
}

qsizetype EntryList::replaceByDate(qsizetype i, const EntryRecord &entry)
{
    if (!isDateOrdered()) {
        // Taking the entry out may itself put the list in order, in which case insertByDate()
        // searches again instead of appending.
        removeAt(i);
        return insertByDate(entry);
    }
    // Where it belongs once entry i has left; only the entries in between
    // shift, not the rest of the list.
    qsizetype to = upperBound(entry.date);
    // upperBound() still counted entry i. In days 3, 5, 8 with the 3 becoming 6 it gives 2;
    // without the old entry the place is 1, and the list reads 5, 6, 8.
    if (to > i)
        --to;
    replaceAndMove(i, to, entry);
    return to;
}

void EntryList::replaceAndMove(qsizetype i, qsizetype to, const EntryRecord &entry)
{
    unlink(i);
    m_entries[i] = store(entry);
    m_entries.move(i, to);
    // The neighbours are now those around to; the gap left at i was already closed in the count by
    // unlink().
    link(to);
}

void EntryList::removeAt(qsizetype i)
{
    unlink(i);
    m_entries.removeAt(i);
}

void EntryList::move(qsizetype from, qsizetype to)
{
    if (from == to)
        return;
    unlink(from);
    m_entries.move(from, to);
    link(to);
}

template<typename DayAt, typename StoredAt>
QList<qsizetype> EntryList::mergeByDate(qsizetype count, DayAt dayAt, StoredAt storedAt)
{
    QList<qsizetype> positions(count, -1);
    // One check serves the whole batch: appending removes no pair, so a count above zero cannot
    // drop to zero on the way.
    if (!isDateOrdered()) {
        // insertByDate appends to a list out of date order.
        for (qsizetype i = 0; i < count; ++i) {
            positions[i] = m_entries.size();
            m_entries.append(storedAt(i));
            link(m_entries.size() - 1);
        }
        return positions;
    }
    QList<qsizetype> order(count);
    std::iota(order.begin(), order.end(), qsizetype(0));
    // The sort has to be stable so that new entries of one day keep the order they were given in.
    std::stable_sort(order.begin(), order.end(),
                     [&dayAt](qsizetype a, qsizetype b) { return dayAt(a) < dayAt(b); });
    // Merged from the back, so every entry moves once.
    qsizetype old = m_entries.size();
    m_entries.resize(old + count);
    qsizetype to = m_entries.size();
    for (qsizetype k = order.size() - 1; k >= 0; --k) {
        Stored stored = storedAt(order.at(k));
        // The strict comparison leaves old entries of the same day in front. Days 3, 5 with new
        // days 5, 4 become 3, 4, 5, 5, and the new entries get positions 3 and 1.
        while (old > 0 && stored.day < m_entries.at(old - 1).day)
            m_entries[--to] = std::move(m_entries[--old]);
        // The entry is put into the list before the next storedAt(), whose sweep would otherwise
        // not see its texts. The gap between old and to equals the entries still to place, so no
        // unread entry is overwritten.
        m_entries[--to] = std::move(stored);
        positions[order.at(k)] = to;
    }
    // m_descents stays zero, since merging two sorted runs gives a sorted list.
    return positions;
}

QList<qsizetype> EntryList::insertAllByDate(const QList<EntryRecord> &entries)
{
    return mergeByDate(
        entries.size(), [&entries](qsizetype k) { return dayOf(entries.at(k).date); },
        [this, &entries](qsizetype k) { return store(entries.at(k)); });
}

// A list added to itself also goes through records: entries() copies them out before the merge
// starts moving the originals.
QList<qsizetype> EntryList::insertAllByDate(const EntryList &from)
{
    // Another pool numbers its texts otherwise.
    if (from.m_texts != m_texts || &from == this)
        return insertAllByDate(from.entries());
    return mergeByDate(
        from.size(), [&from](qsizetype k) { return from.m_entries.at(k).day; },
        [&from](qsizetype k) { return from.m_entries.at(k); });
}

void EntryList::insertAll(const QList<std::pair<qsizetype, EntryRecord>> &placed)
{
    if (placed.isEmpty())
        return;
    qsizetype old = m_entries.size();
    m_entries.resize(old + placed.size());
    qsizetype to = m_entries.size();
    // Filled from the back, so every entry moves once.
    for (qsizetype k = placed.size() - 1; k >= 0; --k) {
        Stored stored = store(placed.at(k).second);
        // Indexes count in the finished list. For A, B with X at 1 and Y at 3, Y goes last, B
        // moves to 2 and X takes 1, giving A, X, B, Y.
        while (to - 1 > placed.at(k).first)
            m_entries[--to] = std::move(m_entries[--old]);
        m_entries[--to] = std::move(stored);
    }
    // The given places need not follow the dates, so the count is taken afresh.
    countDescents();
}

void EntryList::removeAll(const QList<qsizetype> &indexes)
{
    // Entries before the first removed one stay where they are; with no indexes the loop below
    // does not run.
    qsizetype to = indexes.isEmpty() ? m_entries.size() : indexes.first();
    qsizetype next = 0;
    for (qsizetype from = to; from < m_entries.size(); ++from) {
        // Both walks only go forward, which is why the indexes must ascend without repeats.
        // Removing 1 and 3 from five entries moves 2 to 1 and 4 to 2, leaving three.
        if (next < indexes.size() && indexes.at(next) == from) {
            ++next;
            continue;
        }
        m_entries[to++] = std::move(m_entries[from]);
    }
    m_entries.resize(to);
    countDescents();
}

void EntryList::countDescents()
{
    m_descents = 0;
    for (qsizetype i = 0; i + 1 < m_entries.size(); ++i)
        m_descents += descentAt(i);
}

void EntryList::clear()
{
    m_entries.clear();
    if (m_texts)
        m_texts->removeUser(this);
    // A new pool, not an emptied one: other lists may still use the old texts. Sharing with them
    // ends here.
    m_texts = std::make_shared<TextPool>();
    m_texts->addUser(this);
    m_descents = 0;
}

qsizetype EntryList::lowerBound(const QDate &date) const
{
    const qint32 day = dayOf(date);
    // With days 3, 5, 5, 8 and a date of day 5 this gives 1, where upperBound() gives 3.
    return std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                [day](const Stored &e) { return e.day < day; })
        - m_entries.cbegin();
}

qsizetype EntryList::upperBound(const QDate &date) const
{
    const qint32 day = dayOf(date);
    return std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                [day](const Stored &e) { return !(day < e.day); })
        - m_entries.cbegin();
}

QList<qsizetype> EntryList::monthIndexes(int year, int month) const
{
    QList<qsizetype> indexes;
    const QDate first(year, month, 1);
    // A month such as 13 gives an empty result.
    if (!first.isValid())
        return indexes;
    const QDate last(year, month, first.daysInMonth());
    if (isDateOrdered()) {
        const qsizetype from = lowerBound(first);
        const qsizetype to = upperBound(last);
        indexes.reserve(to - from);
        for (qsizetype i = from; i < to; ++i)
            indexes.append(i);
        return indexes;
    }
    // Out of order, the month's entries may lie anywhere, so both ends are tested for each one.
    // Undated entries fall below from and are left out.
    const qint32 from = dayOf(first);
    const qint32 to = dayOf(last);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const qint32 day = m_entries.at(i).day;
        if (day >= from && day <= to)
            indexes.append(i);
    }
    return indexes;
}
