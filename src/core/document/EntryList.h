#pragma once

#include "core/document/EntryRecord.h"
#include "core/document/NumberText.h"
#include "core/document/TextPool.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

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

    // The change of entry, standing at index, to the item after.
    static EntryItemChange of(qsizetype index, const EntryRecord &entry, QString after);
    // Whether entry is the changed one, holding item.
    bool isOf(const EntryRecord &entry, const QString &item) const;
};

namespace EntryStorage {

// What few entries carry: their texts, beside the entry only when present.
struct Extras : QSharedData
{
    QString custom1;
    QString custom2;
    QString extraText;
    QString amountText; // only when it differs from the amount's shortest text
    QString taxText;
    int fieldCount = 0; // only when not 0 to 12
};

// One entry as a list holds it: the date as a day number, amounts in fixed
// point, texts as numbers in the list's text pool, and the rare parts apart.
// An amount's text is not kept when it is the value's shortest text or empty.
struct Stored
{
    enum Slot { Tag, Category, Item, Group, Payment, Source, Status, Slots };
    enum MoneyForm : quint8 { Shortest, Empty, Own };
    static constexpr qint32 kNoDate = std::numeric_limits<qint32>::min();

    qint64 amount = 0;
    qint64 tax = 0;
    QExplicitlySharedDataPointer<const Extras> extras;
    std::array<quint32, Slots> texts {};
    qint32 day = kNoDate; // Julian day
    quint8 fieldCount = EntryRecord::namedFields; // 0xff: in extras
    quint8 amountForm : 2 = Empty; // a MoneyForm
    quint8 taxForm : 2 = Empty;
    bool bareQuotes : 1 = false;
};

} // namespace EntryStorage

Q_DECLARE_TYPEINFO(EntryStorage::Stored, Q_RELOCATABLE_TYPE);

// One of the document's entry lists (expenses, income, bank accounts), in date
// order. The entries of one calendar month are found by binary search on that
// order, so finding a month does not grow with the size of the list.
//
// Entries are held compactly (a document may hold decades of them): at() makes
// an entry's record, while date(), text(), amountValue() and writeFileLine()
// read one entry's parts without making it. Texts are shared through the
// list's text pool, which keeps each distinct text once; copies of a list, and
// lists that share texts, share the pool.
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

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    EntryRecord at(qsizetype i) const;
    EntryRecord first() const { return at(0); }
    EntryRecord last() const { return at(size() - 1); }
    QList<EntryRecord> entries() const { return {begin(), end()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Parts of entry i, read without making its record.
    QDate date(qsizetype i) const { return dateOf(m_entries.at(i)); }
    // The tag (position 0, without "#") or the named field at position 2, 3
    // or 6 to 11, as the record's tag and namedField() give them.
    const QString &text(qsizetype i, int position) const;
    qint64 amountValue(qsizetype i) const { return m_entries.at(i).amount; }
    qint64 taxValue(qsizetype i) const { return m_entries.at(i).tax; }
    // As the record's writeFileLine().
    template<typename Out> void writeFileLine(qsizetype i, Out &out, QStringView key) const;

    // Reads a document file's entry line as EntryRecord::fromFileLine does and
    // appends the entry; false, with the reason in *error, when the line holds
    // no entry or one dated outside the budget's years.
    bool appendFileLine(QStringView line, QString *error = nullptr);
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
    void removeAt(qsizetype i);
    void move(qsizetype from, qsizetype to);
    void clear();
    // Many entries at once, each where insertByDate would put it had they
    // come one after another in the order given: the list's entries first
    // within a date, then the new ones in their order. One pass over the list
    // however many come. Returns the index each new entry got, in the order
    // given.
    QList<qsizetype> insertAllByDate(const QList<EntryRecord> &entries);
    // Removes the entries at the given indexes (ascending, each once) in one
    // pass.
    void removeAll(const QList<qsizetype> &indexes);
    void reserve(qsizetype n) { m_entries.reserve(n); }
    // Takes other's text pool, so the texts both lists hold are held once
    // (a pool only grows: each list's numbers stay good). Only while this
    // list is empty.
    void shareTextsWith(const EntryList &other) { m_texts = other.m_texts; }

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
    static QDate dateOf(const Stored &stored)
    {
        return stored.day == Stored::kNoDate ? QDate() : QDate::fromJulianDay(stored.day);
    }
    Stored store(const EntryRecord &entry);
    const QString &text(const Stored &stored, int position) const;
    // The entry's extras, or an empty set when it has none.
    static const EntryStorage::Extras &extrasOf(const Stored &stored);
    static int fieldCount(const Stored &stored)
    {
        return stored.fieldCount == 0xff ? stored.extras->fieldCount : stored.fieldCount;
    }

    bool descentAt(qsizetype i) const; // entry i dated later than entry i + 1
    void unlink(qsizetype i); // forget the pairs around i before it changes
    void link(qsizetype i); // count the pairs around i after it changed

    QList<Stored> m_entries;
    std::shared_ptr<TextPool> m_texts = std::make_shared<TextPool>();
    qsizetype m_descents = 0;
};

template<typename Out> void EntryList::writeFileLine(qsizetype i, Out &out, QStringView key) const
{
    const Stored &stored = m_entries.at(i);
    // A shortest amount text is written from its value.
    std::array<char16_t, NumberText::kTenThousandthsSize> number {};
    const auto money = [&number](qint64 value, Stored::MoneyForm form,
                                 const QString &own) -> QStringView {
        if (form == Stored::Empty)
            return {};
        if (form == Stored::Own)
            return own;
        std::array<char, NumberText::kTenThousandthsSize> ascii {};
        const char *end = NumberText::writeTenThousandths(value, ascii.data());
        std::copy(static_cast<const char *>(ascii.data()), end, number.begin());
        return QStringView(number.data(), end - ascii.data());
    };
    const EntryStorage::Extras &extras = extrasOf(stored);
    EntryRecordText::appendFileLine(
        out, key, dateOf(stored), fieldCount(stored), stored.bareQuotes, extras.extraText,
        [&](int position) -> QStringView {
            if (position == 4)
                return money(stored.amount, Stored::MoneyForm(stored.amountForm),
                             extras.amountText);
            if (position == 5)
                return money(stored.tax, Stored::MoneyForm(stored.taxForm), extras.taxText);
            return text(stored, position);
        });
}
