#include "core/importexport/ImportText.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace ImportText {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five the code page leaves unassigned
// keep their Latin-1 (control) meaning.
constexpr std::array<char16_t, 32> kWindows1252High {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kWindows1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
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
            return fromWindows1252(QByteArrayView(bytes).sliced(3));
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

QStringList lines(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        result.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n || result.isEmpty())
        result.append(text.mid(start));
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
    for (qsizetype at = text.indexOf(first, from); at >= 0 && at + needle.size() <= text.size();
         at = text.indexOf(first, at + 1)) {
        if (text.sliced(at, needle.size()).compare(needle, Qt::CaseInsensitive) == 0)
            return at;
    }
    return -1;
}

QList<QStringView> splitCaseInsensitive(QStringView text, QStringView separator)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    if (!separator.isEmpty()) {
        for (qsizetype at = indexOf(text, separator); at >= 0;
             at = indexOf(text, separator, start)) {
            pieces.append(text.sliced(start, at - start));
            start = at + separator.size();
        }
    }
    pieces.append(text.sliced(start));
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
    QString cleaned = item;
    bool touched = false;
    for (QChar &c : cleaned) {
        if (c == u'"') {
            c = u'\'';
            touched = true;
        } else if (c != u'\n' && isControl(c)) {
            c = u' ';
            touched = true;
        }
    }
    if (changed && touched)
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
