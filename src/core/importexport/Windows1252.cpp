/*
 * Converts between Windows-1252 bytes and QString text. One table covers bytes 0x80 to 0x9F, and
 * elsewhere byte and code unit are equal. Decoding indexes the table and encoding searches it, so
 * one changed entry alters both directions.
 */
#include "core/importexport/Windows1252.h"

#include <QStringDecoder>

#include <array>

namespace Windows1252 {

namespace {

// Bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char byteOf(char16_t c)
{
    // U+0080 to U+009F go to the table: U+0081 finds itself there, while U+0080 has no entry and
    // becomes "?".
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

QString decodeUnlessUtf8(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of holding it
    // for a next call.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The conversion runs only when the result becomes a QString, so this must come before
    // hasError().
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decode(bytes) : text;
}

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        bytes += byteOf(c.unicode());
    }
    return bytes;
}

} // namespace Windows1252
