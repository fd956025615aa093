/*
 * Turns bytes into text and back, one byte per character for Windows-1252, and recognises UTF-8
 * among such bytes. decode and byteOf share the table kHigh, read in opposite directions.
 * utf8Length is the test behind decodeMixed and holdsUtf8Character, while decodeUnlessUtf8 leaves
 * the judgement to Qt's decoder.
 */
#include "core/base/Windows1252.h"

#include <QStringDecoder>

#include <array>

namespace Windows1252 {

namespace {

// Bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F the first 256 characters equal their byte. Others are looked up in kHigh,
// where entry i belongs to byte 0x80 + i.
char byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// The length of the well-formed UTF-8 sequence at bytes[at], 0 when the byte
// starts none (overlong forms, surrogates and code points past U+10FFFF are not).
qsizetype utf8Length(QByteArrayView bytes, qsizetype at)
{
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the bytes fails the range checks below without a length test.
    const auto byte = [&](qsizetype i) {
        return at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The second byte's range depends on the lead; later ones are 0x80 to 0xBF.
    unsigned low = 0x80, high = 0xBF;
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be overlong: E0 9F BF would spell U+07FF,
        // which fits in two bytes.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // ED A0 80 would spell U+D800, the first surrogate, so 0xED stops at 0x9F.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // F4 90 80 80 would spell U+110000, one past the last code point.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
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
    // Stateless makes a sequence cut off at the end count as an error too, so such bytes fall back
    // to Windows-1252.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decode(bytes) : text;
}

QString decodeMixed(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0; // of the valid stretch not yet decoded
    const auto flush = [&](qsizetype end) {
        // Each stretch gets a fresh decoder, and without ConvertInitialBom a byte-order mark at
        // the start of any stretch would be dropped.
        QStringDecoder utf8(QStringConverter::Utf8,
                            QStringConverter::Flag::Stateless
                                | QStringConverter::Flag::ConvertInitialBom);
        text += utf8.decode(bytes.sliced(start, end - start));
    };
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = utf8Length(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        // For the bytes 41 E9 42, E9 lacks a continuation byte: "A" is flushed, E9 is decoded
        // alone, and the next stretch starts at 42.
        flush(i);
        text += decode(bytes.sliced(i, 1));
        start = ++i;
    }
    flush(bytes.size());
    return text;
}

bool holdsUtf8Character(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0xC2 && utf8Length(bytes, i) > 1)
            return true;
    }
    return false;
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
        // For a surrogate pair c is still the high half, which kHigh does not hold, so byteOf
        // gives the single "?".
        bytes += byteOf(c.unicode());
    }
    return bytes;
}

} // namespace Windows1252
