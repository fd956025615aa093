#include "core/importexport/ImportAmount.h"
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"
#include "core/importexport/ReaderProgress.h"

#include "core/document/NumberText.h"

#include <QDate>
#include <QLocale>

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
QString decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'&') {
            const qsizetype end = text.indexOf(u';', i + 1);
            if (end > i + 1 && end - i <= 10) {
                if (const auto c = entity(QStringView(text).sliced(i + 1, end - i - 1))) {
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

QString value(QStringView piece, QStringView tag)
{
    return GetSection(tag, piece, u"<");
}

// The date of "20080105120000[-5:EST]": its first eight digits; what follows
// (time of day, zone) does not move the day.
QDate postedDate(const QString &text)
{
    if (text.size() < 8)
        return {};
    for (qsizetype i = 0; i < 8; ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return {};
    }
    const QStringView digits(text);
    return QDate(digits.first(4).toInt(), digits.sliced(4, 2).toInt(), digits.sliced(6, 2).toInt());
}

} // namespace

std::optional<ImportData> ImportParser_OFX(const QString &text, bool titleCase,
                                           ProgressReport *progress)
{
    ImportData result;
    const QList<QStringView> pieces = ImportText::splitCaseInsensitive(text, u"<STMTTRN>");
    ReaderProgress steps(progress, pieces.size());
    const QLocale locale;
    qsizetype transaction = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        steps.tick(i);
        const QStringView piece = pieces.at(i);
        const QString posted = value(piece, u"<DTPOSTED>");
        if (posted.isEmpty())
            continue;
        ++transaction;
        const QDate date = postedDate(posted);
        if (!date.isValid()) {
            result.refuse(transaction, ImportRefusalReason::BadDate);
            continue;
        }
        const auto amount =
            ImportAmount::parse(value(piece, u"<TRNAMT>"), ImportAmount::Style::Ungrouped);
        if (!amount) {
            result.refuse(transaction, ImportRefusalReason::BadAmount);
            continue;
        }
        const QString name = decodeEntities(value(piece, u"<NAME>"));
        const QString memo = decodeEntities(value(piece, u"<MEMO>"));
        bool changed = false;
        RawRow row;
        row.position = transaction;
        row[1] = locale.toString(date, QLocale::ShortFormat);
        row[2] = ImportText::itemField(name.isEmpty() ? memo : name, titleCase, &changed);
        if (!name.isEmpty())
            row[4] = ImportText::itemField(memo, titleCase, &changed);
        row[3] = NumberText::formatTenThousandths(*amount);
        result.cleanedTexts += changed;
        result.RawData.append(std::move(row));
    }
    return result;
}

} // namespace ImportExportData
