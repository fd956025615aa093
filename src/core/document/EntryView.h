#pragma once

#include "core/document/EntryRecord.h"
#include "core/document/EntryStorage.h"
#include "core/document/NumberText.h"
#include "core/document/TextPool.h"

#include <QDate>
#include <QStringView>

#include <array>
#include <optional>

// One entry of an entry list read where the list holds it, without making its
// record: a name as the pool's text, the date as its day number, an amount as
// its fixed-point value. Scans, searches, exports and saves read entries so;
// record() makes the record for code that edits the entry. Good while the
// list is not changed.
class EntryView
{
public:
    using Stored = EntryStorage::Stored;

    EntryView(const Stored &stored, const TextPool &texts) : m_stored(stored), m_texts(texts) { }

    qint32 day() const { return m_stored.day; }
    QDate date() const
    {
        return m_stored.day == Stored::kNoDate ? QDate() : QDate::fromJulianDay(m_stored.day);
    }
    // The list tag without "#", as the record's tag.
    const QString &tag() const { return m_texts.at(m_stored.texts[Stored::Tag]); }
    // The tag (position 0) or a name at position 2, 3 or 6 to 11, as the
    // record's tag and namedField() give them; empty for other positions.
    const QString &text(int position) const;
    // The pool's number for the text at position 0, 2, 3 or 6 to 9: within
    // one pool, and while no list of it changes, equal texts have equal
    // numbers.
    quint32 textNumber(int position) const
    {
        return m_stored.texts[std::size_t(EntryStorage::slotOf(position))];
    }
    // Position 2 to 11 as the record's namedField() gives it; an amount's
    // shortest text is written into the view, so the text lives as long as it.
    QStringView namedField(int position) const;
    qint64 amountValue() const { return m_stored.amount; }
    // The amount's text when it is not the value's shortest one (empty, or
    // as given); nullopt when it is.
    std::optional<QStringView> amountTextKept() const
    {
        if (m_stored.amountForm == Stored::Shortest)
            return std::nullopt;
        return QStringView(extras().amountText);
    }
    qint64 taxValue() const { return m_stored.tax; }
    int fieldCount() const
    {
        return m_stored.fieldCount == 0xff ? m_stored.extras->fieldCount : m_stored.fieldCount;
    }
    bool bareQuotes() const { return m_stored.bareQuotes; }
    const QString &extraText() const { return extras().extraText; }

    // Whether the entry equals entry, as records compare, without making its
    // record.
    bool holds(const EntryRecord &entry) const;
    // As the record's field(i).
    QString field(int i) const;
    EntryRecord record() const;
    // A hash of every field but the item and the date: entries equal in them
    // hash the same, whichever list or pool holds them.
    size_t restHash() const;
    // As the record's writeFileLine().
    template<typename Out> void writeFileLine(Out &out, QStringView key) const
    {
        EntryRecordText::appendFileLine(out, key, date(), fieldCount(), bareQuotes(), extraText(),
                                        [this](int position) { return namedField(position); });
    }

    // The entry's extras, or an empty set when it has none.
    static const EntryStorage::Extras &extrasOf(const Stored &stored);

private:
    using Number = std::array<char16_t, NumberText::kTenThousandthsSize>;

    const EntryStorage::Extras &extras() const { return extrasOf(m_stored); }
    QStringView money(qint64 value, Stored::MoneyForm form, const QString &own,
                      Number &number) const;

    const Stored &m_stored;
    const TextPool &m_texts;
    // Filled only when an amount's text is asked for.
    mutable Number m_amountText;
    mutable Number m_taxText;
};
