/*
 * Defines the general text functions and the string operations that fill placeholders and strip or
 * convert menu marks. The longer TextReplace forms build on the shorter ones, so values go in
 * strictly from "%1" upwards. All of them work on copies and leave the caller's text unchanged.
 */
#include "core/texts/Locales.h"

#include "core/texts/TextCatalogue.h"

namespace Locales {

#define FUNDLARK_TEXT_Locales(name, key, english)                                                  \
    QString name()                                                                                 \
    {                                                                                              \
        return TextCatalogue::lookup(key, english);                                                \
    }
#include "core/texts/ModuleTexts.inc"

namespace {

// The search goes on behind each inserted value, so a value containing its own placeholder cannot
// make this loop.
QString replaceEvery(QString text, QStringView placeholder, const QString &value)
{
    return text.replace(placeholder.toString(), value);
}

QString removeFirst(QString text, QStringView what)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text.remove(at, what.size());
    return text;
}

} // namespace

QString TextReplace(const QString &text, const QString &value1)
{
    return replaceEvery(text, u"%1", value1);
}

// The order shows when value1 itself holds "%2": "%1 of %2" with "%2" and "x" becomes "%2 of %2",
// then "x of x".
QString TextReplace(const QString &text, const QString &value1, const QString &value2)
{
    return replaceEvery(TextReplace(text, value1), u"%2", value2);
}

QString TextReplace(const QString &text, const QString &value1, const QString &value2,
                    const QString &value3)
{
    return replaceEvery(TextReplace(text, value1, value2), u"%3", value3);
}

QString TextReplace(const QString &text, const QString &value1, const QString &value2,
                    const QString &value3, const QString &value4)
{
    return replaceEvery(TextReplace(text, value1, value2, value3), u"%4", value4);
}

QString TextReplace(const QString &text, const QString &value1, const QString &value2,
                    const QString &value3, const QString &value4, const QString &value5)
{
    return replaceEvery(TextReplace(text, value1, value2, value3, value4), u"%5", value5);
}

QString textReplaceFirst(const QString &text, const QString &placeholder, const QString &value)
{
    QString result = text;
    // An empty placeholder would be found at position 0 and put value in front of the text, so it
    // counts as not found.
    const qsizetype at = placeholder.isEmpty() ? -1 : result.indexOf(placeholder);
    if (at >= 0)
        result.replace(at, placeholder.size(), value);
    return result;
}

QString RemoveEllipsis(const QString &text)
{
    // Both forms are tried, so a text holding each of them loses both.
    return removeFirst(removeFirst(text, u"..."), u"\u2026");
}

QString RemoveAmpersand(const QString &text)
{
    return removeFirst(text, u"&");
}

// "Save &As..." becomes "Save As".
QString RemoveSpecialChars(const QString &text)
{
    return RemoveAmpersand(RemoveEllipsis(text));
}

// One pass from left to right, pairs first: "&&&File" gives "&File", as the first two make one "&"
// and the third is a mark.
QString displayText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'&') {
            shown.append(c);
            continue;
        }
        const bool hasNext = i + 1 < text.size();
        if (hasNext && text.at(i + 1) == u'&') {
            shown.append(u'&');
            // Steps over the second "&" of the pair, which would otherwise be judged as a mark of
            // its own.
            ++i;
        } else if (!hasNext || text.at(i + 1).isSpace()) {
            shown.append(u'&');
        }
        // Otherwise a mnemonic mark: dropped.
    }
    return shown;
}

} // namespace Locales
