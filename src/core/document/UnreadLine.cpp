#include "core/document/UnreadLine.h"

namespace {

// Where the digits of a CAT1 line's group number are: the field after the
// key, past an opening quote, blanks and a sign, as the reader reads the
// number (NumberText::toWhole). Everything around them stays as it was, so
// a line kept for bytes that are not UTF-8 is kept for them again. begin < 0
// for any other line.
struct NumberDigits
{
    qsizetype begin = -1;
    qsizetype end = -1;
};

NumberDigits numberDigits(const UnreadLine &line)
{
    if (line.place != UnreadLine::Place::Categories)
        return {};
    const QByteArray &bytes = line.bytes;
    qsizetype i = bytes.indexOf(',');
    if (i < 0)
        return {};
    ++i;
    if (i < bytes.size() && bytes[i] == '"')
        ++i;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    const qsizetype begin = i;
    if (i < bytes.size() && bytes[i] == '+')
        ++i;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9')
        ++i;
    return {begin, i};
}

} // namespace

QByteArray UnreadLine::written(int number) const
{
    const NumberDigits digits = numberDigits(*this);
    if (digits.begin < 0)
        return bytes;
    return bytes.first(digits.begin) + QByteArray::number(number) + bytes.sliced(digits.end);
}

QByteArrayView UnreadLine::unchanged() const
{
    const NumberDigits digits = numberDigits(*this);
    return digits.begin < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).sliced(digits.end);
}
