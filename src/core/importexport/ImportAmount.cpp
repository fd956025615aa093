#include "core/importexport/ImportAmount.h"

#include "core/document/NumberText.h"

#include <QLocale>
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

QChar localeGroupSeparator()
{
    const QString group = QLocale().groupSeparator();
    return group.size() == 1 ? group.at(0) : QChar();
}

} // namespace

std::optional<qint64> parse(QStringView text, Style style)
{
    // The plain form, as the readers write it, reads directly; only "1.234"
    // can mean grouped thousands.
    if (isPlain(text)) {
        const qsizetype dot = text.indexOf(u'.');
        if (style == Style::Ungrouped || dot < 0 || text.size() - dot - 1 != 3)
            return NumberText::leadingTenThousandths(text);
    }
    qsizetype first = 0;
    while (first < text.size() && !isDigit(text[first]))
        ++first;
    if (first == text.size())
        return std::nullopt;
    qsizetype last = text.size() - 1;
    while (!isDigit(text[last]))
        --last;
    // A fraction without a whole part: ".50", ",5".
    if (first > 0 && (text[first - 1] == u'.' || text[first - 1] == u','))
        --first;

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

    const QStringView body = text.sliced(first, last + 1 - first);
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

    // Which separator is the decimal point, if any.
    QChar decimal;
    if (dots > 0 && commas > 0) {
        decimal = body.lastIndexOf(u'.') > body.lastIndexOf(u',') ? u'.' : u',';
        if ((decimal == u'.' ? dots : commas) != 1)
            return std::nullopt;
    } else if (dots + commas == 1) {
        const QChar only = dots == 1 ? u'.' : u',';
        const qsizetype at = body.indexOf(only);
        const bool threeDigitsAfter = body.size() - at - 1 == 3;
        if (style == Style::Ungrouped || !threeDigitsAfter || only != localeGroupSeparator())
            decimal = only;
    }
    if (style == Style::Ungrouped && (others > 0 || dots + commas > 1))
        return std::nullopt;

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
