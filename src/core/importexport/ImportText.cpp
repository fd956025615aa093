#include "core/importexport/ImportText.h"

#include "core/base/StringUtils.h"
#include "core/base/Windows1252.h"
#include "core/importexport/CharacterRuns.h"
#include "core/importexport/DelimitedFields.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace ImportText {

namespace {

// The control characters (U+0000-U+001F, U+007F-U+009F) and the line and
// paragraph separators, without a character-table lookup.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == QChar::LineSeparator
        || u == QChar::ParagraphSeparator;
}

// Whether two ASCII characters are the same letter in either case.
bool isAsciiLetterPair(char16_t a, char16_t b)
{
    const char16_t lower = a | 0x20;
    return lower == (b | 0x20) && lower >= u'a' && lower <= u'z';
}

bool needsNameCleaning(QChar c)
{
    return c == u'"' || c == u',' || c == u';' || isControl(c);
}

} // namespace

namespace {

// The numbers of the lines whose bytes are not valid UTF-8.
QList<qsizetype> linesNotUtf8(QByteArrayView bytes)
{
    QList<qsizetype> broken;
    qsizetype line = 1;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (!bytes.sliced(start, i - start).isValidUtf8())
            broken.append(line);
        if (i < n && bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
        ++line;
    }
    return broken;
}

} // namespace

DecodedText decodeTelling(const QByteArray &bytes)
{
    static constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(utf8Mark);
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        // Only a byte-order mark names an encoding here; the decoder drops it.
        if (*encoding != QStringConverter::Utf8 || marked) {
            QStringDecoder decoder(*encoding);
            QString text = decoder.decode(bytes);
            if (!decoder.hasError() || *encoding != QStringConverter::Utf8)
                return {std::move(text), {}};
        }
    }
    const QByteArrayView body = marked ? QByteArrayView(bytes).sliced(utf8Mark.size()) : bytes;
    if (body.isValidUtf8())
        return {QString::fromUtf8(body), {}};
    if (marked || Windows1252::holdsUtf8Character(body)) {
        QList<qsizetype> broken = linesNotUtf8(body);
        return {Windows1252::decodeMixed(body), std::move(broken)};
    }
    return {Windows1252::decode(body), {}};
}

QList<QStringView> lineViews(QStringView text)
{
    QList<QStringView> result;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        result.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n || result.isEmpty())
        result.append(text.sliced(start));
    return result;
}

DelimitedRecords::DelimitedRecords(QStringView text, QStringView separator)
    : m_text(text), m_separator(separator)
{
}

bool DelimitedRecords::next(Record &record)
{
    if (m_done)
        return false;
    const qsizetype n = m_text.size();
    // The record's first line alone, when a quoted field in it is never closed.
    const auto unclosed = [&] {
        qsizetype end = m_start;
        while (end < n && m_text.at(end) != u'\r' && m_text.at(end) != u'\n')
            ++end;
        record = {m_text.sliced(m_start, end - m_start), m_line, true, false};
        ++m_line;
        if (end < n && m_text.at(end) == u'\r' && end + 1 < n && m_text.at(end + 1) == u'\n')
            ++end;
        m_start = end < n ? end + 1 : n;
        m_done = m_start == n;
        return true;
    };
    qsizetype lines = 0; // line ends inside the record's quoted fields
    DelimitedFields fields(m_text, m_separator, m_start);
    for (DelimitedFields::Field field; fields.next(field);) {
        if (field.unclosed)
            return unclosed();
        lines += field.lineEnds;
        if (!field.endsRecord)
            continue;
        const qsizetype end = field.raw.data() + field.raw.size() - m_text.data();
        record = {m_text.sliced(m_start, end - m_start), m_line, false, lines > 0};
        m_line += lines + 1;
        m_start = fields.position();
        m_done = end == n || m_start == n;
        return true;
    }
    // The walker gives a last field that ends the record; this is not reached.
    m_done = true;
    return false;
}

namespace {

// Fields a record cuts into at the separator, counting no further than needed.
qsizetype fieldCount(QStringView record, QStringView separator, qsizetype most)
{
    DelimitedFields walker(record, separator);
    qsizetype count = 0;
    for (DelimitedFields::Field field; count < most && walker.next(field);)
        ++count;
    return count;
}

} // namespace

QString seemingSeparator(QStringView text, QStringView separator)
{
    QList<DelimitedRecords::Record> first;
    DelimitedRecords records(text, separator);
    qsizetype looked = 0;
    for (DelimitedRecords::Record record; looked < kShapeLines && records.next(record);) {
        looked += !record.text.trimmed().isEmpty();
        first.append(record);
    }
    return seemingSeparator(first, separator);
}

QString seemingSeparator(const QList<DelimitedRecords::Record> &records, QStringView separator)
{
    const QString others[] = {QStringLiteral(";"),
                              separator == u"\t" ? QStringLiteral(",") : QStringLiteral("\t")};
    if (records.isEmpty())
        return {};
    // Excel's own line naming the separator it wrote.
    if (const QStringView first = records.first().text;
        first.size() == 5 && startsWithCaseInsensitive(first, u"sep=")) {
        for (const QString &other : others) {
            if (first.sliced(4) == other)
                return other;
        }
    }
    // The fewest fields a table's row has (date, item, amount), and enough
    // to tell more from fewer.
    constexpr qsizetype kTableFields = 3;
    constexpr qsizetype kMost = 64;
    qsizetype looked = 0;
    std::array<qsizetype, 2> cut {0, 0};
    for (const DelimitedRecords::Record &record : records) {
        if (looked == kShapeLines)
            break;
        if (record.text.trimmed().isEmpty())
            continue;
        ++looked;
        // Without a line end, a record that lacks another separator is one
        // field at it.
        const bool oneLine = !record.ofSeveralLines;
        if (oneLine
            && !CharacterRuns::textHoldsEither(record.text, others[0].front().unicode(),
                                               others[1].front().unicode()))
            continue;
        qsizetype own = -1; // counted only where another separator stands
        for (std::size_t i = 0; i < cut.size(); ++i) {
            if (oneLine && !record.text.contains(others[i]))
                continue;
            if (own < 0)
                own = fieldCount(record.text, separator, kMost);
            // Counted no further than the comparison needs.
            const qsizetype most = std::min(kMost, std::max(kTableFields, own + 1));
            const qsizetype fields = fieldCount(record.text, others[i], most);
            cut[i] += fields >= kTableFields && fields > own;
        }
    }
    for (std::size_t i = 0; i < cut.size(); ++i) {
        if (2 * cut[i] > looked)
            return others[i];
    }
    return {};
}

QStringList lines(const QString &text)
{
    QStringList result;
    const QStringView whole(text);
    const QList<QStringView> views = lineViews(whole);
    result.reserve(views.size());
    // mid shares the text itself when one line is all of it.
    for (const QStringView line : views)
        result.append(text.mid(line.data() - whole.data(), line.size()));
    return result;
}

QString unifyLineEnds(QString text)
{
    if (!text.contains(u'\r'))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

bool startsWithCaseInsensitive(QStringView text, QStringView prefix)
{
    if (text.size() < prefix.size())
        return false;
    // Equal characters match in any case; other ASCII pairs match when they
    // are one letter; anything else (the Kelvin sign folds to "k") is left to
    // the full comparison.
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const char16_t a = text[i].unicode();
        const char16_t b = prefix[i].unicode();
        if (a == b)
            continue;
        if ((a | b) >= 0x80)
            return text.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
        if (!isAsciiLetterPair(a, b))
            return false;
    }
    return true;
}

qsizetype indexOf(QStringView text, QStringView needle, qsizetype from)
{
    if (needle.isEmpty())
        return -1;
    const QChar first = needle.front();
    const bool hasCase = std::any_of(needle.begin(), needle.end(),
                                     [](QChar c) { return c.toLower() != c || c.toUpper() != c; });
    if (!hasCase)
        return text.indexOf(needle, from, Qt::CaseSensitive);
    if (first.toLower() != first || first.toUpper() != first)
        return text.indexOf(needle, from, Qt::CaseInsensitive);
    // Most places the first character stands are told apart by the second.
    const char16_t second = needle.size() > 1 ? needle[1].unicode() : 0;
    for (qsizetype at = indexOfChar(text, first, from);
         at >= 0 && at + needle.size() <= text.size(); at = indexOfChar(text, first, at + 1)) {
        const char16_t next = needle.size() > 1 ? text[at + 1].unicode() : 0;
        if ((next | second) < 0x80 && next != second && !isAsciiLetterPair(next, second))
            continue;
        if (startsWithCaseInsensitive(text.sliced(at), needle))
            return at;
    }
    return -1;
}

bool Pieces::next(QStringView &piece)
{
    if (m_done)
        return false;
    const qsizetype at = m_separator.isEmpty() ? -1 : indexOf(m_text, m_separator, m_start);
    if (at < 0) {
        piece = m_text.sliced(m_start);
        m_done = true;
        return true;
    }
    piece = m_text.sliced(m_start, at - m_start);
    m_start = at + m_separator.size();
    return true;
}

QList<QStringView> splitCaseInsensitive(QStringView text, QStringView separator)
{
    QList<QStringView> pieces;
    Pieces walker(text, separator);
    for (QStringView piece; walker.next(piece);)
        pieces.append(piece);
    return pieces;
}

QString titleCase(const QString &text)
{
    QString result = text;
    bool startOfWord = true;
    for (QChar &c : result) {
        if (c.isLetter()) {
            c = startOfWord ? c.toUpper() : c.toLower();
            startOfWord = false;
        } else {
            startOfWord = !(c.isDigit() || c.isMark() || c == u'\'' || c == QChar(0x2019));
        }
    }
    return result;
}

QString cleanName(const QString &name, bool *changed)
{
    // Most names need nothing but their ends trimmed: no copy is made for them.
    if (std::none_of(name.cbegin(), name.cend(), needsNameCleaning)) {
        qsizetype start = 0;
        while (start < name.size() && (name.at(start) == u'#' || name.at(start).isSpace()))
            ++start;
        if (start == 0)
            return name.trimmed();
        QString cleaned = name.sliced(start).trimmed();
        if (changed && cleaned != name.trimmed())
            *changed = true;
        return cleaned;
    }
    QString cleaned;
    cleaned.reserve(name.size());
    bool replaced = false; // the last character is a blank put in for another
    for (const QChar c : name) {
        if (c == u'"')
            continue;
        if (c == u',' || c == u';' || isControl(c)) {
            if (!cleaned.endsWith(u' '))
                cleaned.append(u' ');
            replaced = true;
            continue;
        }
        if (!(replaced && c == u' '))
            cleaned.append(c);
        replaced = replaced && c == u' ';
    }
    qsizetype start = 0;
    while (start < cleaned.size() && (cleaned.at(start) == u'#' || cleaned.at(start).isSpace()))
        ++start;
    cleaned = cleaned.sliced(start).trimmed();
    if (changed && cleaned != name.trimmed())
        *changed = true;
    return cleaned;
}

QString cleanItem(const QString &item, bool *changed)
{
    const auto needsCleaning = [](QChar c) {
        return c != u'\n' && isControl(c);
    };
    // The text is copied only when a character has to change.
    const auto first = std::find_if(item.cbegin(), item.cend(), needsCleaning);
    if (first == item.cend())
        return item;
    QString cleaned = item;
    for (auto c = cleaned.begin() + (first - item.cbegin()); c != cleaned.end(); ++c) {
        if (needsCleaning(*c))
            *c = u' ';
    }
    if (changed)
        *changed = true;
    return cleaned;
}

QString itemField(const QString &text, bool titleCase, bool *changed)
{
    QString field = cleanItem(text, changed);
    // Quoted as the entry record quotes a field, so the line splits back
    // into the same text, its double quotes included.
    if (field.contains(u',') || field.contains(u'"')) {
        QString quoted;
        StringUtils::appendQuoted(quoted, field, u",");
        field = quoted;
    }
    return titleCase ? ImportText::titleCase(field) : field;
}

} // namespace ImportText
