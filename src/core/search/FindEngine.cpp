#include "core/search/FindEngine.h"

#include "core/document/Document.h"
#include "core/document/ScheduledRecord.h"
#include "core/platform/ReportFailures.h"
#include "core/search/FindSelection.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_Entry.h"
#include "core/undo/Undo_ReplacedItems.h"
#include "core/undo/Undo_ScheduledEntry.h"

#include <QHash>

#include <memory>
#include <utility>

namespace FindEngine {

namespace {

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where find first stands in text, letter case ignored; -1 when text does not
// match, 0 when it matches as a whole. An empty find text matches empty fields
// only: contained in every text, it would match (and prefix its replacement
// to) every line.
qsizetype matchAt(const QString &text, const QString &find, bool exact)
{
    if (exact || find.isEmpty())
        return same(text, find) ? 0 : -1;
    return text.indexOf(find, 0, Qt::CaseInsensitive);
}

bool matches(const QString &text, const QString &find, bool exact)
{
    return matchAt(text, find, exact) >= 0;
}

// text with the match of call.find at `at` replaced.
QString replacedAt(const QString &text, qsizetype at, const FindCall &call)
{
    if (call.exact || call.find.isEmpty())
        return call.replacement;
    // Built once: a Replace All makes one for every entry.
    const QStringView whole(text);
    QString result;
    result.reserve(text.size() - call.find.size() + call.replacement.size());
    result.append(whole.first(at))
        .append(call.replacement)
        .append(whole.sliced(at + call.find.size()));
    return result;
}

// The first occurrence of call.find replaced.
QString replacedText(const QString &text, const FindCall &call)
{
    const qsizetype at = matchAt(text, call.find, call.exact);
    return at < 0 ? text : replacedAt(text, at, call);
}

// The replaceable text of field in entry (const when entry is).
template<typename Entry> auto nameField(Entry &entry, int field) -> decltype(&entry.item)
{
    switch (field) {
    case 3:
        return &entry.category;
    case 4:
        return &entry.item;
    case 7:
        return &entry.group;
    case 8:
        return &entry.payment;
    default:
        return nullptr;
    }
}

// Whether field is one of the names nameField gives.
bool isNameField(int field)
{
    static const EntryRecord shape;
    return nameField(shape, field) != nullptr;
}

bool carriesForward(const ScheduledRecord &item)
{
    const QString code = item.field(9);
    return code == u"2" || code == u"3";
}

// The item's own field is a hit: it matches, the item lies in the call's
// group and, for a category, is of the call's type.
bool isOwnHit(const ScheduledRecord &item, const FindCall &call)
{
    if (!matches(item.field(call.field), call.find, call.exact))
        return false;
    if (!call.group.isEmpty() && !same(item.field(7), call.group))
        return false;
    return call.field != 3 || call.scheduledType < 0
        || ScheduledRecord::listOfType(item.field(1)) == call.scheduledType;
}

// The group or category the item carries forward is a hit wherever the item
// itself is filed: the group when it or the item's own group is the call's
// group, the category only within the group it is carried from.
bool isCarriedHit(const ScheduledRecord &item, const FindCall &call)
{
    if (!carriesForward(item))
        return false;
    const bool inGroup = call.group.isEmpty() || same(item.field(10), call.group);
    if (call.field == 7)
        return same(item.field(10), call.find) && (inGroup || same(item.field(7), call.group));
    return call.field == 3 && inGroup && same(item.field(11), call.find);
}

bool isScheduledHit(const ScheduledRecord &item, const FindCall &call)
{
    return isOwnHit(item, call) || isCarriedHit(item, call);
}

void setField(ScheduledRecord &item, int position, const QString &text)
{
    while (item.fields.size() < position)
        item.fields.append(QString());
    item.fields[position - 1] = text;
}

ScheduledRecord replacedItem(const ScheduledRecord &item, const FindCall &call)
{
    ScheduledRecord replaced = item;
    if (call.field >= 3 && call.field <= 8 && isOwnHit(item, call))
        setField(replaced, call.field, replacedText(item.field(call.field), call));
    if (isCarriedHit(item, call))
        setField(replaced, call.field == 7 ? 10 : 11, call.replacement);
    return replaced;
}

int listNumber(ListKind list)
{
    return list == ListKind::Income ? 1 : list == ListKind::BankAccounts ? 2 : 0;
}

class Scan
{
public:
    Scan(Document &doc, const FindCall &call, FindSelection *selection)
        : m_doc(doc), m_call(call), m_selection(selection),
          m_scheduled(call.list == ListKind::ScheduledItems), m_list(listNumber(call.list))
    {
    }

    QString run()
    {
        qsizetype index = qMax(m_call.start, 0);
        const qsizetype firstVisited = index;
        bool wrappedHere = false;
        int count = 0;
        if (index >= size() && !m_doc.FindLoopOnce)
            wrapToTop(index);
        for (;;) {
            if (m_call.wrap && m_doc.FindLoopOnce && index == m_call.end + 1)
                break;
            if (wrappedHere && index >= firstVisited)
                break;
            if (index >= size())
                break;
            if (const qsizetype at = hitAt(index); at >= 0) {
                if (const std::optional<QString> result = takeHit(index, at, count))
                    return *result;
            }
            ++index;
            if (index >= size() && m_call.wrap && !m_doc.FindLoopOnce) {
                wrapToTop(index);
                wrappedHere = true;
            }
        }
        if (m_call.start != m_call.end && !m_call.replaceOne && !m_call.replaceAll)
            return QStringLiteral("1;EOL;;");
        return QStringLiteral("1;") + QString::number(count) + QStringLiteral(";;");
    }

    bool hits(qsizetype index) const { return index >= 0 && index < size() && hitAt(index) >= 0; }

private:
    qsizetype size() const { return m_scheduled ? m_doc.ArrAutoItems.size() : m_entries.size(); }

    // Into the call's undo group, opened at the first line recorded.
    void record(std::unique_ptr<UndoableChange> item)
    {
        if (!m_groupOpened && !m_call.undoGroup.isEmpty())
            m_doc.openUndoGroup(m_call.undoGroup);
        m_groupOpened = true;
        m_doc.recordUndo(std::move(item));
    }

    void wrapToTop(qsizetype &index)
    {
        index = 0;
        m_doc.FindLoopOnce = true;
        m_doc.FindEntryMonth = 1;
    }

    bool inGroup(const QString &group) const
    {
        return m_call.group.isEmpty() || same(group, m_call.group);
    }

    // Where the hit stands in the line's field (0 for a scheduled item), -1
    // when the line is no hit or lies outside the group.
    qsizetype hitAt(qsizetype index) const
    {
        if (m_scheduled) {
            return isScheduledHit(m_doc.ArrAutoItems.at(index), m_call) ? 0 : -1;
        }
        // Read in place: the names as the pool holds them.
        const EntryView entry = m_entries.view(index);
        if (!inGroup(entry.text(6)))
            return -1;
        if (isNameField(m_call.field))
            return matchAt(entry.text(m_call.field - 1), m_call.find, m_call.exact);
        return matchAt(entry.field(m_call.field - 1), m_call.find, m_call.exact);
    }

    // What the hit does; a result when the call returns at it.
    std::optional<QString> takeHit(qsizetype index, qsizetype at, int &count)
    {
        if (m_call.select)
            select(index);
        // Made only when returned: a Replace All passes every hit.
        const auto atHit = [index] {
            return QStringLiteral("1;") + QString::number(index + 1) + QStringLiteral(";;");
        };
        if (m_call.replaceOne || m_call.replaceAll) {
            replace(index, at);
            if (!m_call.replaceAll)
                return atHit();
            ++count;
            return std::nullopt;
        }
        if (m_call.select) {
            ++m_doc.FindEntryMonth;
            return atHit();
        }
        ++count;
        return std::nullopt;
    }

    void select(qsizetype index)
    {
        if (m_scheduled) {
            if (m_selection)
                m_selection->selectScheduledItem(index);
            return;
        }
        m_doc.FindEntryMonth = rowInMonth(m_entries, index);
        if (m_selection)
            m_selection->selectEntry(m_call.list, index, m_entries.date(index));
    }

    void replace(qsizetype index, qsizetype at)
    {
        if (m_scheduled) {
            const ScheduledRecord old = m_doc.ArrAutoItems.at(index);
            const ScheduledRecord changed = replacedItem(old, m_call);
            if (changed == old)
                return;
            if (m_call.recordUndo)
                record(std::make_unique<Undo_ScheduledEntry>(Undo_ScheduledEntry::Change::Edit,
                                                             changed, old, qint32(index)));
            m_doc.replaceScheduledItem(index, changed);
            return;
        }
        // Stored together once the scan is over: the grid showing the list
        // then follows once, not once per entry. A line is scanned at most
        // once per call, so none is read again before then.
        if (!isNameField(m_call.field))
            return;
        const QString &before = m_entries.text(index, m_call.field - 1);
        // An item has no summary cells: only its texts are kept, and its
        // undo keeps the same. Equal items give equal replacements, made
        // once and shared by the list and the undo.
        if (m_call.field == 4) {
            const quint32 number = m_entries.view(index).textNumber(3);
            const auto made = m_itemsAfter.constFind(number);
            QString after = made != m_itemsAfter.cend()
                ? *made
                : *m_itemsAfter.insert(number, replacedAt(before, at, m_call));
            if (after == before)
                return;
            if (m_items.isEmpty() && m_call.replaceAll)
                m_items.reserve(size());
            m_items.append(EntryItemChange::of(m_entries, index, std::move(after)));
            return;
        }
        QString after = replacedAt(before, at, m_call);
        if (after == before)
            return;
        // The names' callers read the whole entries of their undo items.
        const EntryRecord old = m_entries.at(index);
        EntryRecord changed = old;
        *nameField(changed, m_call.field) = std::move(after);
        if (m_call.recordUndo)
            record(std::make_unique<Undo_Entry>(Undo_Entry::Change::Edit, changed, old, m_task,
                                                Undo_Entry::Places {index, index}));
        m_pending.append({index, std::move(changed)});
    }

public:
    // Stores the replaced entries; also after a failure, so what was
    // replaced (and recorded) stays.
    void storePending()
    {
        if (!m_pending.isEmpty())
            m_doc.replaceEntriesKeepingSummary(m_list, std::exchange(m_pending, {}));
        if (m_items.isEmpty())
            return;
        QList<Undo_ReplacedItems::Change> items = std::exchange(m_items, {});
        m_doc.setEntryItems(m_list, items, false);
        if (!m_call.recordUndo)
            return;
        // The undo history keeps them: no room reserved for lines not replaced.
        if (items.size() < items.capacity() / 2)
            items.squeeze();
        record(std::make_unique<Undo_ReplacedItems>(m_list, std::move(items), m_task));
    }

private:
    Document &m_doc;
    const FindCall &m_call;
    FindSelection *m_selection;
    const bool m_scheduled;
    const int m_list;
    const EntryList &m_entries = m_doc.entryList(m_list);
    const QString m_task = UndoNames::replaceTask(m_list);
    // The replacements waiting for the scan's end: whole entries for names,
    // the texts alone for items.
    QList<std::pair<qsizetype, EntryRecord>> m_pending;
    QList<Undo_ReplacedItems::Change> m_items;
    // Item replacements by the pool's number of the item replaced; no text
    // is let go before the scan's end.
    QHash<quint32, QString> m_itemsAfter;
    bool m_groupOpened = false;
};

} // namespace

int rowInMonth(const EntryList &entries, qsizetype index)
{
    const QDate date = entries.date(index);
    const QList<qsizetype> month = entries.monthIndexes(date.year(), date.month());
    return int(month.indexOf(index)) + 1;
}

bool isHit(Document &doc, const FindCall &call, qsizetype index)
{
    return Scan(doc, call, nullptr).hits(index);
}

bool replacementFits(ListKind list, int field, const QString &replacement)
{
    if (list == ListKind::ScheduledItems)
        return !replacement.contains(u';');
    return field == 4 || !replacement.contains(u',');
}

QString Find(Document &doc, const FindCall &call, FindSelection *selection)
{
    if ((call.replaceOne || call.replaceAll)
        && !replacementFits(call.list, call.field, call.replacement))
        return QString();
    const QString detail = QStringLiteral("Find Item: ") + call.find + QStringLiteral(" , Col: ")
        + QString::number(call.field) + QStringLiteral(", Replace Item: ") + call.replacement;
    Scan scan(doc, call, selection);
    try {
        QString result = scan.run();
        scan.storePending();
        return result;
    } catch (...) {
        Failures::reportCurrentException(QStringLiteral("Find Method"), 1, detail);
    }
    try {
        scan.storePending();
    } catch (...) {
        Failures::reportCurrentException(QStringLiteral("Find Method"), 1, detail);
    }
    return QString();
}

} // namespace FindEngine
