#pragma once

#include "core/document/EntryRecord.h"
#include "core/document/EntryStorage.h"
#include "core/document/EntryView.h"
#include "core/document/TextPool.h"

#include <QList>

#include <iterator>
#include <memory>

class EntryList;

// One entry's item text changing in place: where the entry stood, its item
// before and after, and its date and a hash of its other fields, so that the
// entry is found again by its content when other changes have moved it.
struct EntryItemChange
{
    qsizetype index = 0;
    QString before;
    QString after;
    QDate date;
    size_t rest = 0;

    // The change of the entry at `at` in list to the item after.
    static EntryItemChange of(const EntryList &list, qsizetype at, QString after);
    // Whether the entry at `at` in list is the changed one, holding item.
    bool isOf(const EntryList &list, qsizetype at, const QString &item) const;
};

// One of the document's entry lists (expenses, income, bank accounts), in date
// order. The entries of one calendar month are found by binary search on that
// order, so finding a month does not grow with the size of the list.
//
// Entries are held compactly (a document may hold decades of them): at() makes
// an entry's record, for code that edits it; view() and date(), text(),
// amountValue() and writeFileLine() read one entry's parts without making it.
// Texts are shared through the list's text pool, which keeps each distinct
// text once; copies of a list, and lists that share texts, share the pool.
// Texts no entry of those lists uses any more are let go when the pool has
// doubled since it last let go of any.
//
// A file may hold entries out of date order; the reader keeps them in file
// order. The list counts the places where a date is later than the one after
// it, keeping the count in step with every change by looking only at the
// neighbours of the changed place; while that count is not zero, finding a
// month falls back to one pass over the list, so the answer is always right.
class EntryList
{
public:
    // Walks the list's entries as records.
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = EntryRecord;
        using difference_type = qsizetype;
        using reference = EntryRecord;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const EntryList *list, qsizetype i) : m_list(list), m_i(i) { }
        EntryRecord operator*() const { return m_list->at(m_i); }
        EntryRecord operator[](qsizetype n) const { return m_list->at(m_i + n); }
        const_iterator &operator++() { return ++m_i, *this; }
        const_iterator operator++(int) { return {m_list, m_i++}; }
        const_iterator &operator--() { return --m_i, *this; }
        const_iterator operator--(int) { return {m_list, m_i--}; }
        const_iterator &operator+=(qsizetype n) { return m_i += n, *this; }
        const_iterator &operator-=(qsizetype n) { return m_i -= n, *this; }
        friend const_iterator operator+(const_iterator it, qsizetype n) { return it += n; }
        friend const_iterator operator+(qsizetype n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, qsizetype n) { return it -= n; }
        friend qsizetype operator-(const_iterator a, const_iterator b) { return a.m_i - b.m_i; }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_i == b.m_i; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.m_i <=> b.m_i; }

    private:
        const EntryList *m_list = nullptr;
        qsizetype m_i = 0;
    };

    EntryList();
    EntryList(const EntryList &other);
    EntryList(EntryList &&other);
    EntryList &operator=(const EntryList &other);
    EntryList &operator=(EntryList &&other);
    ~EntryList();

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    EntryRecord at(qsizetype i) const { return view(i).record(); }
    // Entry i read in place; good until the list changes.
    EntryView view(qsizetype i) const { return {m_entries.at(i), *m_texts}; }
    EntryRecord first() const { return at(0); }
    EntryRecord last() const { return at(size() - 1); }
    QList<EntryRecord> entries() const { return {begin(), end()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Parts of entry i, read without making its record.
    QDate date(qsizetype i) const { return view(i).date(); }
    // The tag (position 0, without "#") or the named field at position 2, 3
    // or 6 to 11, as the record's tag and namedField() give them.
    const QString &text(qsizetype i, int position) const { return view(i).text(position); }
    qint64 amountValue(qsizetype i) const { return m_entries.at(i).amount; }
    qint64 taxValue(qsizetype i) const { return m_entries.at(i).tax; }
    // As the record's writeFileLine().
    template<typename Out> void writeFileLine(qsizetype i, Out &out, QStringView key) const
    {
        view(i).writeFileLine(out, key);
    }

    // Reads a document file's entry line as EntryRecord::fromFileLine does and
    // appends the entry; false, with the reason in *error, when the line holds
    // no entry or one dated outside the budget's years. *separatorInName
    // tells whether its category, group or payment holds "," or ";".
    bool appendFileLine(QStringView line, QString *error = nullptr,
                        bool *separatorInName = nullptr);
    void append(const EntryRecord &entry);
    void insert(qsizetype i, const EntryRecord &entry);
    // Inserts after every entry of the same or an earlier date; returns its index.
    qsizetype insertByDate(const EntryRecord &entry);
    void replace(qsizetype i, const EntryRecord &entry);
    // The item text of entry i; its date, and so the list's order, stays.
    void setItem(qsizetype i, const QString &item);
    // Entry i replaced by entry, which then stands where insertByDate would
    // put it once entry i had left; returns its index.
    qsizetype replaceByDate(qsizetype i, const EntryRecord &entry);
    // Entry i replaced by entry, which then stands at index to (0 to size()-1,
    // as the list stands afterwards); only the entries in between shift.
    void replaceAndMove(qsizetype i, qsizetype to, const EntryRecord &entry);
    void removeAt(qsizetype i);
    void move(qsizetype from, qsizetype to);
    void clear();
    // Many entries at once, each where insertByDate would put it had they
    // come one after another in the order given: the list's entries first
    // within a date, then the new ones in their order. One pass over the list
    // however many come. Returns the index each new entry got, in the order
    // given.
    QList<qsizetype> insertAllByDate(const QList<EntryRecord> &entries);
    // The same for the entries of from, taken as they are held when from
    // shares this list's text pool, so no entry's record is made.
    QList<qsizetype> insertAllByDate(const EntryList &from);
    // Removes the entries at the given indexes (ascending, each once) in one
    // pass.
    void removeAll(const QList<qsizetype> &indexes);
    // Entries inserted at once, (index, entry) by ascending index as the list
    // stands afterwards, the same as insert one after another in that order;
    // one pass over the list. The caller checks the indexes.
    void insertAll(const QList<std::pair<qsizetype, EntryRecord>> &placed);
    // Room for n entries and some more: a list full to its end copies itself
    // whole at the next entry added, the first one after an open.
    void reserve(qsizetype n) { m_entries.reserve(n + n / 16 + 16); }
    // Takes other's text pool, so the texts both lists hold are held once.
    // Only while this list is empty.
    void shareTextsWith(const EntryList &other);
    // The pool of the list's texts (shared as above).
    const TextPool &texts() const { return *m_texts; }

    // True while every entry's date is no later than the next one's.
    bool isDateOrdered() const { return m_descents == 0; }

    // Indexes of the entries dated in that calendar month, in list order.
    QList<qsizetype> monthIndexes(int year, int month) const;
    // The first index whose date is later than date (the insertion point of
    // insertByDate); only meaningful while the list is in date order.
    qsizetype upperBound(const QDate &date) const;
    qsizetype lowerBound(const QDate &date) const;

    friend bool operator==(const EntryList &a, const EntryList &b);

private:
    using Stored = EntryStorage::Stored;

    static qint32 dayOf(const QDate &date);
    Stored store(const EntryRecord &entry);
    // insertAllByDate of count entries, entry k dated dayAt(k) and held as
    // storedAt(k).
    template<typename DayAt, typename StoredAt>
    QList<qsizetype> mergeByDate(qsizetype count, DayAt dayAt, StoredAt storedAt);
    // The list's pool, made anew for a list moved from (which holds no entries).
    TextPool &pool();
    // Lets go of the texts no list of the pool uses, when that is due; called
    // before an entry takes numbers, so no number taken is let go.
    void sweepTexts();

    bool descentAt(qsizetype i) const; // entry i dated later than entry i + 1
    void unlink(qsizetype i); // forget the pairs around i before it changes
    void link(qsizetype i); // count the pairs around i after it changed
    void countDescents(); // after a change all over the list

    QList<Stored> m_entries;
    std::shared_ptr<TextPool> m_texts = std::make_shared<TextPool>();
    qsizetype m_descents = 0;
};
