#include "core/importexport/ImportAmount.h"

#include "core/document/NumberText.h"

#include <QVarLengthArray>

namespace ImportAmount {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isMinus(QChar c)
{
    return c == u'-' || c == QChar(0x2212);
}

bool isSeparator(QChar c)
{
    return c == u'.' || c == u',' || c == u'\'' || c == QChar(0x2019) || c.isSpace();
}

// What may stand around the number: blanks, currency signs, one sign and one
// parenthesis. Sets the sign and counts the parentheses; false for anything else.
bool readSurround(QStringView text, bool atEnd, int &signs, bool &negative, int &parens)
{
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Symbol_Currency)
            continue;
        if (isMinus(c) || (c == u'+' && !atEnd)) {
            ++signs;
            negative = negative || isMinus(c);
        } else if (c == (atEnd ? u')' : u'(')) {
            ++parens;
        } else {
            return false;
        }
    }
    return true;
}

// The stretch from the first digit to the last, with a "." or "," just before
// the first (".50"); empty when the text holds no digit.
QStringView numberBody(QStringView text)
{
    qsizetype first = 0;
    while (first < text.size() && !isDigit(text[first]))
        ++first;
    if (first == text.size())
        return {};
    qsizetype last = text.size() - 1;
    while (!isDigit(text[last]))
        --last;
    if (first > 0 && (text[first - 1] == u'.' || text[first - 1] == u','))
        --first;
    return text.sliced(first, last + 1 - first);
}

} // namespace

std::optional<Style> shownStyle(QStringView text)
{
    const QStringView body = numberBody(text);
    const qsizetype lastDot = body.lastIndexOf(u'.');
    const qsizetype lastComma = body.lastIndexOf(u',');
    if (lastDot >= 0 && lastComma >= 0)
        return lastDot > lastComma ? Style::Point : Style::Comma;
    const qsizetype at = qMax(lastDot, lastComma);
    if (at < 0)
        return std::nullopt;
    const Style asDecimal = at == lastDot ? Style::Point : Style::Comma;
    const Style asGroup = at == lastDot ? Style::Comma : Style::Point;
    if (body.count(body[at]) > 1)
        return asGroup; // "1,234,567": only a group separator comes twice
    // A group separator has one to three digits before it, the first not a
    // lone 0, and exactly three after it.
    qsizetype lead = 0;
    while (lead < at && isDigit(body[at - 1 - lead]))
        ++lead;
    const bool leadsGroup = lead >= 1 && lead <= 3 && !(lead == 1 && body[at - 1] == u'0');
    if (body.size() - at - 1 != 3 || !leadsGroup)
        return asDecimal;
    return std::nullopt;
}

Style fileStyle(const QList<QStringView> &texts)
{
    for (const QStringView text : texts) {
        if (const auto shown = shownStyle(text))
            return *shown;
    }
    return Style::Point;
}

std::optional<qint64> parse(QStringView text, Style style)
{
    // The plain form, as the readers write it, reads directly.
    if (style != Style::Comma && isPlain(text))
        return NumberText::leadingTenThousandths(text);
    const QStringView body = numberBody(text);
    if (body.isEmpty())
        return std::nullopt;
    const qsizetype first = body.begin() - text.begin();
    const qsizetype last = first + body.size() - 1;

    int signs = 0;
    int openParens = 0;
    int closeParens = 0;
    bool negative = false;
    if (!readSurround(text.first(first), false, signs, negative, openParens)
        || !readSurround(text.sliced(last + 1), true, signs, negative, closeParens) || signs > 1
        || openParens > 1 || openParens != closeParens) {
        return std::nullopt;
    }
    negative = negative || openParens == 1;

    qsizetype dots = 0, commas = 0, others = 0;
    for (const QChar c : body) {
        if (c == u'.')
            ++dots;
        else if (c == u',')
            ++commas;
        else if (isSeparator(c))
            ++others;
        else if (!isDigit(c))
            return std::nullopt;
    }

    QChar decimal;
    if (style == Style::Ungrouped) {
        if (others > 0 || dots + commas > 1)
            return std::nullopt;
        decimal = dots == 1 ? u'.' : u',';
    } else {
        decimal = style == Style::Point ? u'.' : u',';
        if ((style == Style::Point ? dots : commas) > 1)
            return std::nullopt;
    }

    // Whole digits in groups: after a group separator come exactly three
    // digits; the fraction holds digits only.
    // Short amounts are gathered on the stack: this runs for every imported row.
    QVarLengthArray<QChar, 64> plain;
    plain.reserve(body.size() + 1);
    if (negative)
        plain.append(u'-');
    bool inFraction = false;
    qsizetype groupDigits = -1; // digits since the last group separator; -1 before the first
    for (const QChar c : body) {
        if (isDigit(c)) {
            plain.append(c);
            if (!inFraction && groupDigits >= 0)
                ++groupDigits;
            continue;
        }
        if (inFraction)
            return std::nullopt;
        if (groupDigits >= 0 && groupDigits != 3)
            return std::nullopt;
        if (c == decimal) {
            inFraction = true;
            plain.append(u'.');
        } else {
            if (plain.isEmpty() || (plain.size() == 1 && plain.front() == u'-'))
                return std::nullopt; // a group separator before any digit
            groupDigits = 0;
        }
    }
    if (!inFraction && groupDigits >= 0 && groupDigits != 3)
        return std::nullopt;
    return NumberText::leadingTenThousandths(QStringView(plain.constData(), plain.size()));
}

bool isPlain(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-')
        ++i;
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == wholeStart)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != u'.')
        return false;
    const qsizetype fractionStart = ++i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i == text.size() && i > fractionStart;
}

} // namespace ImportAmount
