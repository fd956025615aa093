#include "core/importexport/ImportText.h"

#include "core/base/Windows1252.h"
#include "core/importexport/DelimitedFields.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>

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

QString decode(const QByteArray &bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        // Only a byte-order mark names an encoding here; the decoder drops it.
        if (*encoding != QStringConverter::Utf8 || bytes.startsWith("\xEF\xBB\xBF")) {
            QStringDecoder decoder(*encoding);
            QString text = decoder.decode(bytes);
            if (!decoder.hasError() || *encoding != QStringConverter::Utf8)
                return text;
            return Windows1252::decode(QByteArrayView(bytes).sliced(3));
        }
    }
    return Windows1252::decodeUnlessUtf8(bytes);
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
        return c == u'"' || (c != u'\n' && isControl(c));
    };
    // The text is copied only when a character has to change.
    const auto first = std::find_if(item.cbegin(), item.cend(), needsCleaning);
    if (first == item.cend())
        return item;
    QString cleaned = item;
    for (auto c = cleaned.begin() + (first - item.cbegin()); c != cleaned.end(); ++c) {
        if (*c == u'"')
            *c = u'\'';
        else if (needsCleaning(*c))
            *c = u' ';
    }
    if (changed)
        *changed = true;
    return cleaned;
}

QString itemField(const QString &text, bool titleCase, bool *changed)
{
    QString field = cleanItem(text, changed);
    if (field.contains(u','))
        field = u'"' + field + u'"';
    return titleCase ? ImportText::titleCase(field) : field;
}

} // namespace ImportText
