/*
 * Reads an entry in the list's packed form by the same positions and texts as an EntryRecord.
 * Names are found in the pool by number, custom and extra texts come from the extras, and amounts
 * become text on request. namedField() joins these sources for field() and holds(), while record()
 * copies them all into a record.
 */
#include "core/document/EntryView.h"

#include <QHashFunctions>

#include <algorithm>

using EntryStorage::Extras;
using EntryStorage::Stored;

namespace {

// value matters only for Shortest and own only for Own; Empty gives a default Money whatever they
// hold.
Money moneyOf(qint64 value, Stored::MoneyForm form, const QString &own)
{
    switch (form) {
    case Stored::Shortest:
        return Money::fromValue(value);
    case Stored::Own:
        return Money::fromText(own);
    case Stored::Empty:
        break;
    }
    return {};
}

} // namespace

// The shared empty set lets callers read a text without testing the pointer.
const Extras &EntryView::extrasOf(const Stored &stored)
{
    static const Extras none;
    return stored.extras ? *stored.extras : none;
}

// Amounts have no slot, so positions 4 and 5 are empty here; namedField() deals with them first.
const QString &EntryView::text(int position) const
{
    if (const int slot = EntryStorage::slotOf(position); slot >= 0)
        return m_texts.at(m_stored.texts[std::size_t(slot)]);
    if (position == 10)
        return extras().custom1;
    if (position == 11)
        return extras().custom2;
    static const QString none;
    return none;
}

QStringView EntryView::money(qint64 value, Stored::MoneyForm form, const QString &own,
                             Number &number) const
{
    if (form == Stored::Empty)
        return {};
    if (form == Stored::Own)
        return own;
    // The ASCII digits are widened into the view's own buffer, as the result must outlive this
    // call. Amount and tax have a buffer each, so both texts can be held at once.
    std::array<char, NumberText::kTenThousandthsSize> ascii;
    const char *end = NumberText::writeTenThousandths(value, ascii.data());
    std::copy(static_cast<const char *>(ascii.data()), end, number.begin());
    return QStringView(number.data(), end - ascii.data());
}

QStringView EntryView::namedField(int position) const
{
    if (position == 4)
        return money(m_stored.amount, Stored::MoneyForm(m_stored.amountForm), extras().amountText,
                     m_amountText);
    if (position == 5)
        return money(m_stored.tax, Stored::MoneyForm(m_stored.taxForm), extras().taxText,
                     m_taxText);
    return text(position);
}

QString EntryView::field(int i) const
{
    // A name is the pool's text; an amount's text is made from the view.
    return EntryRecordText::field(
        i, tag(), date(), fieldCount(), extraText(), [this](int position) {
            return position == 4 || position == 5 ? namedField(position).toString()
                                                  : text(position);
        });
}

bool EntryView::holds(const EntryRecord &entry) const
{
    if (date() != entry.date || fieldCount() != entry.fieldCount
        || amountValue() != entry.amount.value() || taxValue() != entry.tax.value()
        || tag() != entry.tag || extraText() != entry.extraText)
        return false;
    // Equal values are not enough: amounts are compared as texts too, so 5.00 and 5 differ.
    for (int position = 2; position < EntryRecord::namedFields; ++position) {
        if (namedField(position) != entry.namedField(position))
            return false;
    }
    return true;
}

EntryRecord EntryView::record() const
{
    const Extras &own = extras();
    EntryRecord entry;
    entry.tag = tag();
    entry.date = date();
    entry.category = m_texts.at(m_stored.texts[Stored::Category]);
    entry.item = m_texts.at(m_stored.texts[Stored::Item]);
    entry.amount = moneyOf(m_stored.amount, Stored::MoneyForm(m_stored.amountForm), own.amountText);
    entry.tax = moneyOf(m_stored.tax, Stored::MoneyForm(m_stored.taxForm), own.taxText);
    entry.group = m_texts.at(m_stored.texts[Stored::Group]);
    entry.payment = m_texts.at(m_stored.texts[Stored::Payment]);
    entry.sourceCode = m_texts.at(m_stored.texts[Stored::Source]);
    entry.status = m_texts.at(m_stored.texts[Stored::Status]);
    entry.custom1 = own.custom1;
    entry.custom2 = own.custom2;
    // Not own.fieldCount, which counts only when the stored byte is 0xff.
    entry.fieldCount = fieldCount();
    entry.extraText = own.extraText;
    entry.bareQuotes = m_stored.bareQuotes;
    return entry;
}

// The small parts are packed side by side: 12 fields, no bare quotes, a Shortest amount and an
// Empty tax start as 12 | 1 << 19. bareQuotes takes part although holds() ignores it.
size_t EntryView::restHash() const
{
    // The pool keeps each text's hash, so no name is read here; the parts
    // are mixed by multiplying, as this runs for every entry a search
    // replaces.
    size_t hash = size_t(fieldCount()) | size_t(m_stored.bareQuotes) << 16
        | size_t(m_stored.amountForm) << 17 | size_t(m_stored.taxForm) << 19;
    // Multiplying carries bits only upward, so the shift brings high ones back down. The order of
    // the calls matters to the result.
    const auto mix = [&hash](size_t part) {
        hash = (hash ^ part) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 29;
    };
    mix(size_t(m_stored.amount));
    mix(size_t(m_stored.tax));
    for (const Stored::Slot slot : {Stored::Tag, Stored::Category, Stored::Group, Stored::Payment,
                                    Stored::Source, Stored::Status})
        mix(m_texts.hashAt(m_stored.texts[slot]));
    // Hashed by content with a fixed seed, not by pointer, so separate but equal extras agree.
    if (m_stored.extras) {
        const Extras &own = extras();
        mix(qHashMulti(0, own.custom1, own.custom2, own.extraText, own.amountText, own.taxText));
    }
    return hash;
}
