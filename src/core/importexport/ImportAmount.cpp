#include "core/importexport/ImportAmount.h"

#include "core/document/NumberText.h"

#include <QVarLengthArray>

#include <algorithm>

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

// A "DR" or "CR" after the number, as UK banks mark money out and in: takes
// it off the text and tells whether it marks money out; none without a mark.
std::optional<bool> takeDebitCreditMark(QStringView &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    if (end < 2 || text[end - 1].toUpper() != u'R')
        return std::nullopt;
    const QChar kind = text[end - 2].toUpper();
    if ((kind != u'D' && kind != u'C') || (end > 2 && text[end - 3].isLetter()))
        return std::nullopt;
    text = text.first(end - 2);
    return kind == u'D';
}

using PlainText = QVarLengthArray<QChar, 64>;

// The plain text of a body of digits and separators, read with `decimal` as
// the decimal point (none: a whole number) and every other separator grouping
// digits: after a group separator come exactly three digits, before the first
// at most leadLimit (any number when 0), and the fraction holds digits only.
// Short amounts are gathered on the stack: this runs for every imported row.
bool assemble(QStringView body, bool negative, QChar decimal, int leadLimit, PlainText &plain)
{
    plain.clear();
    plain.reserve(body.size() + 1);
    if (negative)
        plain.append(u'-');
    const qsizetype signSize = plain.size();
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
            return false;
        if (groupDigits >= 0 && groupDigits != 3)
            return false;
        if (!decimal.isNull() && c == decimal) {
            inFraction = true;
            plain.append(u'.');
        } else {
            const qsizetype lead = plain.size() - signSize;
            if (lead == 0 || (groupDigits < 0 && leadLimit > 0 && lead > leadLimit))
                return false; // a group separator before any digit, or after too many
            groupDigits = 0;
        }
    }
    return inFraction || groupDigits < 0 || groupDigits == 3;
}

// Blanks of every kind group alike, and so do the two apostrophes.
QChar separatorKind(QChar c)
{
    if (c.isSpace())
        return u' ';
    return c == QChar(0x2019) ? QChar(u'\'') : c;
}

// An OFX amount's body (Style::Ofx).
bool assembleOfx(QStringView body, bool negative, PlainText &plain)
{
    QChar last;
    QChar grouping;
    qsizetype separators = 0;
    qsizetype lastCount = 0;
    bool mixed = false;
    for (const QChar c : body) {
        if (isDigit(c))
            continue;
        const QChar kind = separatorKind(c);
        ++separators;
        if (!last.isNull() && kind != last) {
            mixed = mixed || (!grouping.isNull() && grouping != last);
            grouping = last;
            lastCount = 0;
        }
        last = kind;
        ++lastCount;
    }
    if (separators == 0)
        return assemble(body, negative, QChar(), 0, plain);
    const bool decimalMark = last == u'.' || last == u',';
    // A lone "." or "," is the decimal point, however many digits follow.
    if (separators == 1 && decimalMark)
        return assemble(body, negative, last, 0, plain);
    // One mark alone, more than once or one that cannot be a decimal point,
    // only groups.
    if (grouping.isNull())
        return assemble(body, negative, QChar(), 3, plain);
    if (mixed || !decimalMark || lastCount != 1)
        return false;
    return assemble(body, negative, last, 3, plain);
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

std::optional<Style> groupedStyle(QStringView text)
{
    const QStringView body = numberBody(text);
    const qsizetype dots = body.count(u'.');
    const qsizetype commas = body.count(u',');
    if (dots + commas < 2)
        return std::nullopt;
    Style style = Style::Point;
    if (dots == 0 || commas == 0)
        style = dots > 0 ? Style::Comma : Style::Point; // one mark, more than once, groups
    else
        style = body.lastIndexOf(u'.') > body.lastIndexOf(u',') ? Style::Point : Style::Comma;
    return parse(text, style) ? std::optional<Style>(style) : std::nullopt;
}

Style fileStyle(const QList<QStringView> &texts)
{
    for (const QStringView text : texts) {
        if (const auto shown = shownStyle(text))
            return *shown;
    }
    return Style::Point;
}

std::optional<qint64> parse(QStringView text, Style style, ImportRefusalReason *why)
{
    const auto refuse = [why](ImportRefusalReason reason) {
        if (why)
            *why = reason;
        return std::optional<qint64>();
    };
    // The plain form, as the readers write it, reads directly.
    if (style != Style::Comma && isPlain(text)) {
        const auto value = NumberText::leadingTenThousandths(text);
        return value ? value : refuse(ImportRefusalReason::BadAmount);
    }
    const std::optional<bool> debit = takeDebitCreditMark(text);
    const QStringView body = numberBody(text);
    if (body.isEmpty())
        return refuse(ImportRefusalReason::BadAmount);
    const qsizetype first = body.begin() - text.begin();
    const qsizetype last = first + body.size() - 1;

    int signs = debit ? 1 : 0;
    int openParens = 0;
    int closeParens = 0;
    bool negative = debit.value_or(false);
    if (!readSurround(text.first(first), false, signs, negative, openParens)
        || !readSurround(text.sliced(last + 1), true, signs, negative, closeParens) || signs > 1
        || openParens > 1 || openParens != closeParens || (debit && openParens > 0)) {
        return refuse(ImportRefusalReason::BadAmount);
    }
    negative = negative || openParens == 1;
    if (!std::all_of(body.begin(), body.end(),
                     [](QChar c) { return isDigit(c) || isSeparator(c); }))
        return refuse(ImportRefusalReason::BadAmount);

    PlainText plain;
    const QChar decimal = style == Style::Comma ? u',' : u'.';
    if (style == Style::Ofx ? assembleOfx(body, negative, plain)
                            : assemble(body, negative, decimal, 0, plain)) {
        const auto value =
            NumberText::leadingTenThousandths(QStringView(plain.constData(), plain.size()));
        return value ? value : refuse(ImportRefusalReason::BadAmount);
    }
    // An amount that the other decimal point reads lacks only the file's; one
    // that neither reads groups its digits in a way that tells no value.
    const bool otherReads = style != Style::Ofx
        && assemble(body, negative, style == Style::Comma ? u'.' : u',', 0, plain);
    return refuse(otherReads ? ImportRefusalReason::BadAmount : ImportRefusalReason::BadGrouping);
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
