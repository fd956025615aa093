#include "core/importexport/ImportAmount.h"
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"
#include "core/importexport/ReaderProgress.h"

#include "core/document/NumberText.h"

#include <QDate>
#include <QHash>
#include <QLocale>

#include <array>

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
// its piece: each is the trimmed text after the tag's first occurrence (in
// any letter case) up to the next "<", as GetSection(tag, piece, "<") gives it.
struct TransactionTags
{
    enum Tag { Posted, Amount, Name, Memo, Count };
    std::array<std::optional<QStringView>, Count> values;

    explicit TransactionTags(QStringView piece)
    {
        qsizetype at = piece.indexOf(u'<');
        while (at >= 0) {
            const qsizetype next = piece.indexOf(u'<', at + 1);
            const std::optional<Tag> tag = tagAt(piece.sliced(at));
            if (tag && !values[*tag]) {
                const qsizetype from = at + kTags[*tag].size();
                values[*tag] =
                    piece.sliced(from, (next < 0 ? piece.size() : next) - from).trimmed();
            }
            at = next;
        }
    }

    QStringView operator[](Tag tag) const { return values[tag].value_or(QStringView()); }

private:
    static constexpr std::array<QStringView, Count> kTags {u"<DTPOSTED>", u"<TRNAMT>", u"<NAME>",
                                                           u"<MEMO>"};

    // The tag the text starts with. The letter after "<" picks the one tag that
    // can match (no other character folds to these letters).
    static std::optional<Tag> tagAt(QStringView text)
    {
        if (text.size() < 2)
            return std::nullopt;
        Tag tag = Count;
        switch (text[1].unicode() & ~0x20) {
        case u'D':
            tag = Posted;
            break;
        case u'T':
            tag = Amount;
            break;
        case u'N':
            tag = Name;
            break;
        case u'M':
            tag = Memo;
            break;
        default:
            return std::nullopt;
        }
        if (!ImportText::startsWithCaseInsensitive(text, kTags[tag]))
            return std::nullopt;
        return tag;
    }
};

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
    const QList<QStringView> pieces = ImportText::splitCaseInsensitive(text, u"<STMTTRN>");
    ReaderProgress steps(progress, pieces.size());
    result.RawData.reserve(pieces.size());
    const QLocale locale;
    // A statement repeats few dates many times; each is written once.
    QHash<qint64, QString> dateTexts;
    ImportText::ItemFields names(titleCase);
    qsizetype transaction = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        steps.tick(i);
        const TransactionTags tags(pieces.at(i));
        const QStringView posted = tags[TransactionTags::Posted];
        if (posted.isEmpty())
            continue;
        ++transaction;
        const QDate date = postedDate(posted);
        if (!date.isValid()) {
            result.refuse(transaction, ImportRefusalReason::BadDate);
            continue;
        }
        const auto amount =
            ImportAmount::parse(tags[TransactionTags::Amount], ImportAmount::Style::Ungrouped);
        if (!amount) {
            result.refuse(transaction, ImportRefusalReason::BadAmount);
            continue;
        }
        // A name with characters in it keeps some after its entities are decoded.
        const QStringView name = tags[TransactionTags::Name];
        const QString memo = decodeEntities(tags[TransactionTags::Memo]);
        bool changed = false;
        RawRow row;
        row.position = transaction;
        auto dateText = dateTexts.constFind(date.toJulianDay());
        if (dateText == dateTexts.cend())
            dateText =
                dateTexts.insert(date.toJulianDay(), locale.toString(date, QLocale::ShortFormat));
        row[1] = *dateText;
        row[2] = name.isEmpty() ? ImportText::itemField(memo, titleCase, &changed)
                                : names.field(name, &changed, decodeEntities);
        if (!name.isEmpty())
            row[4] = ImportText::itemField(memo, titleCase, &changed);
        row[3] = NumberText::formatTenThousandths(*amount);
        result.cleanedTexts += changed;
        result.RawData.append(std::move(row));
    }
    return result;
}

} // namespace ImportExportData
