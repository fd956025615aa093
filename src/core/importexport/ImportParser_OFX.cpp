#include "core/importexport/ImportAmount.h"
#include "core/importexport/ImportDates.h"
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"
#include "core/importexport/ReaderProgress.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <vector>

namespace ImportExportData {

namespace {

// The character an entity names ("amp", "#38", "#x26"); none for an unknown one.
std::optional<char32_t> entity(QStringView name)
{
    if (name == u"amp")
        return U'&';
    if (name == u"lt")
        return U'<';
    if (name == u"gt")
        return U'>';
    if (name == u"quot")
        return U'"';
    if (name == u"apos")
        return U'\'';
    if (name == u"nbsp")
        return U'\u00A0';
    if (name.size() < 2 || name.size() > 8 || name[0] != u'#')
        return std::nullopt;
    const bool hex = name[1] == u'x' || name[1] == u'X';
    bool ok = false;
    const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return char32_t(code);
}

// "AT&amp;T" is "AT&T"; an "&" that starts no known entity stays as it is,
// as hand-made SGML files often write it bare.
QString decodeEntities(QStringView text)
{
    if (!text.contains(u'&'))
        return text.toString();
    QString decoded;
    decoded.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'&') {
            const qsizetype end = text.indexOf(u';', i + 1);
            if (end > i + 1 && end - i <= 10) {
                if (const auto c = entity(text.sliced(i + 1, end - i - 1))) {
                    decoded += QString::fromUcs4(&*c, 1);
                    i = end + 1;
                    continue;
                }
            }
        }
        decoded += text.at(i++);
    }
    return decoded;
}

// The values of the tags a transaction is read from, found in one pass over
// its element, which ends at its "</STMTTRN>" (so that a transaction without
// a NAME takes none from what follows it): each is the trimmed text after the
// tag's first occurrence (in any letter case) up to the next "<", as
// GetSection(tag, piece, "<") gives it, or the contents of a CDATA section
// that stands there, taken as written (an end tag in it ends nothing).
struct TransactionTags
{
    enum Tag { Posted, Amount, Name, Memo, CheckNumber, Type, Trade, Count };

    struct Value
    {
        QStringView text;
        bool literal = false; // from a CDATA section: no entities to decode
    };
    std::array<std::optional<Value>, Count> values;
    // The INVTRAN tags met: every trade of an investment statement holds one.
    qsizetype trades = 0;
    // Where the walk stopped: at the element's end tag, or the piece's end.
    qsizetype stop = 0;

    explicit TransactionTags(QStringView piece) : stop(piece.size())
    {
        qsizetype at = ImportText::indexOfChar(piece, u'<');
        while (at >= 0) {
            if (isEndTag(piece.sliced(at))) {
                stop = at;
                return;
            }
            const std::optional<Tag> tag = tagAt(piece.sliced(at));
            trades += tag == Trade;
            qsizetype next = ImportText::indexOfChar(piece, u'<', at + 1);
            // Past the tag, so that a CDATA section after any tag is stepped over whole.
            qsizetype from = at + 1;
            if (tag) {
                from = at + kTags[*tag].size();
            } else if (const qsizetype close =
                           piece.sliced(at, (next < 0 ? piece.size() : next) - at).indexOf(u'>');
                       close >= 0) {
                from = at + close + 1;
            }
            Value value;
            if (const qsizetype cdata = cdataAt(piece, from); cdata >= 0) {
                const qsizetype end = piece.indexOf(u"]]>", cdata);
                // An unclosed section runs to the element's end.
                const qsizetype last = end < 0 ? endTag(piece, cdata) : end;
                value = {piece.sliced(cdata, last - cdata).trimmed(), true};
                next = end < 0 ? -1 : ImportText::indexOfChar(piece, u'<', end + 3);
            } else {
                value.text = piece.sliced(from, (next < 0 ? piece.size() : next) - from).trimmed();
            }
            if (tag && !values[*tag])
                values[*tag] = value;
            at = next;
        }
    }

    // The value as text: entities decoded unless it came from a CDATA section.
    QString text(Tag tag) const
    {
        if (!values[tag])
            return {};
        return values[tag]->literal ? values[tag]->text.toString()
                                    : decodeEntities(values[tag]->text);
    }
    QStringView raw(Tag tag) const { return values[tag] ? values[tag]->text : QStringView(); }

    // The length of the longest value read.
    qsizetype longest() const
    {
        qsizetype size = 0;
        for (const std::optional<Value> &value : values)
            size = std::max(size, value ? value->text.size() : 0);
        return size;
    }

private:
    static constexpr QStringView kEndTag = u"</STMTTRN>";

    // The end tag begins with "</": only those places are compared.
    static bool isEndTag(QStringView text)
    {
        return text.size() > 1 && text[1] == u'/'
            && ImportText::startsWithCaseInsensitive(text, kEndTag);
    }

    // Where the element's end tag stands at or after `from`; the piece's end
    // when it has none.
    static qsizetype endTag(QStringView piece, qsizetype from)
    {
        for (qsizetype at = ImportText::indexOfChar(piece, u'<', from); at >= 0;
             at = ImportText::indexOfChar(piece, u'<', at + 1)) {
            if (isEndTag(piece.sliced(at)))
                return at;
        }
        return piece.size();
    }

    static constexpr std::array<QStringView, Count> kTags {
        u"<DTPOSTED>", u"<TRNAMT>",  u"<NAME>",   u"<MEMO>",
        u"<CHECKNUM>", u"<TRNTYPE>", u"<INVTRAN>"};

    // Where the contents of a CDATA section start when one opens at `from`,
    // after blanks; -1 when none does.
    static qsizetype cdataAt(QStringView piece, qsizetype from)
    {
        while (from < piece.size() && piece[from].isSpace())
            ++from;
        constexpr QStringView open = u"<![CDATA[";
        // Most values start with no "<": they are told by one character.
        if (from == piece.size() || piece[from] != u'<')
            return -1;
        return piece.sliced(from).startsWith(open) ? from + open.size() : -1;
    }

    // The tag the text starts with. The letter after "<" picks the tags that
    // can match (no other character folds to these letters): every element
    // of every transaction is looked at here.
    static std::optional<Tag> tagAt(QStringView text)
    {
        if (text.size() < 2)
            return std::nullopt;
        std::array<Tag, 2> tags {Count, Count};
        switch (text[1].unicode() & ~0x20) {
        case u'D':
            tags[0] = Posted;
            break;
        case u'T':
            tags = {Amount, Type};
            break;
        case u'N':
            tags[0] = Name;
            break;
        case u'M':
            tags[0] = Memo;
            break;
        case u'C':
            tags[0] = CheckNumber;
            break;
        case u'I':
            tags[0] = Trade;
            break;
        default:
            return std::nullopt;
        }
        for (const Tag tag : tags) {
            if (tag != Count && ImportText::startsWithCaseInsensitive(text, kTags[tag]))
                return tag;
        }
        return std::nullopt;
    }
};

// The text without its comments ("<!-- ... -->"), each gone whole with the tags
// it holds; a CDATA section is passed over as written, comment marks and all.
// A "<!--" that no "-->" closes is no comment and stays.
QString withoutComments(const QString &text)
{
    constexpr QStringView open = u"<!--";
    constexpr QStringView close = u"-->";
    constexpr QStringView cdataOpen = u"<![CDATA[";
    constexpr QStringView cdataClose = u"]]>";
    // "!" is rare in a statement and found fast; a "<" is in every tag.
    const auto nextMark = [&text](qsizetype from) {
        for (qsizetype at = text.indexOf(u'!', from); at >= 0; at = text.indexOf(u'!', at + 1)) {
            if (at > 0 && text.at(at - 1) == u'<')
                return at - 1;
        }
        return qsizetype(-1);
    };
    qsizetype at = nextMark(0);
    while (at >= 0 && !QStringView(text).sliced(at).startsWith(open))
        at = nextMark(at + 2);
    if (at < 0)
        return text;
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (at = nextMark(0); at >= 0; at = nextMark(at)) {
        const QStringView rest = QStringView(text).sliced(at);
        if (rest.startsWith(cdataOpen)) {
            const qsizetype end = text.indexOf(cdataClose, at + cdataOpen.size());
            if (end < 0)
                break;
            at = end + cdataClose.size();
        } else if (rest.startsWith(open)) {
            const qsizetype end = text.indexOf(close, at + open.size());
            if (end < 0)
                break;
            kept += QStringView(text).sliced(from, at - from);
            at = from = end + close.size();
        } else {
            at += 2;
        }
    }
    kept += QStringView(text).sliced(from);
    return kept;
}

// The date of "20080105120000[-5:EST]": its first eight digits; what follows
// (time of day, zone) does not move the day.
QDate postedDate(QStringView text)
{
    if (text.size() < 8)
        return {};
    int digits[8];
    for (qsizetype i = 0; i < 8; ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return {};
        digits[i] = text.at(i).unicode() - u'0';
    }
    return QDate(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3],
                 digits[4] * 10 + digits[5], digits[6] * 10 + digits[7]);
}

} // namespace

std::optional<ImportData> ImportParser_OFX(const QString &text, bool titleCase,
                                           ProgressReport *progress)
{
    ImportData result;
    const QString content = withoutComments(text);
    const QList<QStringView> pieces = ImportText::splitCaseInsensitive(content, u"<STMTTRN>");
    ReaderProgress steps(progress, pieces.size());
    ImportText::ItemFields names(titleCase);
    ImportDates::IsoTexts dateTexts;
    qsizetype transaction = 0;
    // Every trade of an investment statement (a purchase, a sale, a dividend)
    // holds one INVTRAN, which stands in no STMTTRN: before the first or after
    // a transaction's end tag. Trades are no entries: they are counted and
    // left out, in file order after the piece's own transaction.
    const auto refuseTrades = [&](QStringView piece, const TransactionTags &tags) {
        qsizetype trades = tags.trades;
        for (qsizetype at = ImportText::indexOfChar(piece, u'<', tags.stop); at >= 0;
             at = ImportText::indexOfChar(piece, u'<', at + 1))
            trades += ImportText::startsWithCaseInsensitive(piece.sliced(at), u"<INVTRAN>");
        while (trades-- > 0)
            result.refuse(++transaction, ImportRefusalReason::Investment);
    };
    // One number form for the whole file, from all its amounts: where they
    // group their digits with one mark ("2,450.00"), the other is the decimal
    // point of every amount ("-1,500" is a thousand and a half) and an amount
    // written with that mark as its decimal point is refused. Where none
    // groups so, or they group with both marks, each amount keeps OFX's own
    // rule: a lone "." or "," is the decimal point. Each transaction's tags
    // are read once, for this and for its row.
    std::vector<TransactionTags> transactions;
    transactions.reserve(std::size_t(pieces.size()));
    std::optional<ImportAmount::Style> grouped;
    bool mixed = false;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        steps.tick(i);
        const TransactionTags &tags = transactions.emplace_back(pieces.at(i));
        if (tags.raw(TransactionTags::Posted).isEmpty())
            continue;
        if (const auto style = ImportAmount::groupedStyle(tags.raw(TransactionTags::Amount))) {
            mixed = mixed || (grouped && *grouped != *style);
            grouped = style;
        }
    }
    const ImportAmount::Style style = grouped && !mixed ? *grouped : ImportAmount::Style::Ofx;
    const auto read = [&](const TransactionTags &tags) {
        const QStringView posted = tags.raw(TransactionTags::Posted);
        if (posted.isEmpty())
            return;
        ++transaction;
        if (tags.longest() > ImportText::kLongestField) {
            result.refuse(transaction, ImportRefusalReason::LongField);
            return;
        }
        const QDate date = postedDate(posted);
        if (!date.isValid()) {
            result.refuse(transaction, ImportRefusalReason::BadDate);
            return;
        }
        ImportRefusalReason why = ImportRefusalReason::BadAmount;
        const auto amount = ImportAmount::parse(tags.raw(TransactionTags::Amount), style, &why);
        if (!amount) {
            result.refuse(transaction, why);
            return;
        }
        const QStringView name = tags.raw(TransactionTags::Name);
        const QString memo = tags.text(TransactionTags::Memo);
        bool changed = false;
        RawRow row;
        row.position = transaction;
        // The date goes on in a form every locale reads the same way.
        row[1] = dateTexts.of(date);
        if (!name.isEmpty()) {
            row[2] = names.field(name, &changed,
                                 [&tags](QStringView) { return tags.text(TransactionTags::Name); });
            row[4] = ImportText::itemField(memo, titleCase, &changed);
        } else if (!memo.isEmpty()) {
            row[2] = ImportText::itemField(memo, titleCase, &changed);
        } else {
            // A cheque may carry only its number, another transaction only its type.
            const QString number = tags.text(TransactionTags::CheckNumber);
            row[2] = ImportText::itemField(
                number.isEmpty() ? tags.text(TransactionTags::Type)
                                 : Locales::TextReplace(App_Locales::kImportCheckItem(), number),
                titleCase, &changed);
        }
        row.amount = *amount;
        result.cleanedTexts += changed;
        result.RawData.append(row);
    };
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        read(transactions[std::size_t(i)]);
        refuseTrades(pieces.at(i), transactions[std::size_t(i)]);
    }
    return result;
}

} // namespace ImportExportData
