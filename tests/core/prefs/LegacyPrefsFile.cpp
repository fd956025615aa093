/*
 * Writes legacy preferences bytes through chained calls, each of which notes the current length as
 * the start of its position and then appends one value. complete() chains the values in file
 * order, and offsetOf() turns the noted starts back into cut points. No call takes a position
 * number, so the order of the chain alone decides which position a value gets.
 */
#include "LegacyPrefsFile.h"

#include <QtEndian>

#include <bit>

LegacyPrefsFile &LegacyPrefsFile::byte(quint8 value)
{
    startPosition();
    m_bytes.append(static_cast<char>(value));
    return *this;
}

LegacyPrefsFile &LegacyPrefsFile::int16(qint16 value)
{
    startPosition();
    char buffer[2];
    qToBigEndian(value, buffer);
    m_bytes.append(buffer, 2);
    return *this;
}

LegacyPrefsFile &LegacyPrefsFile::real(double value)
{
    startPosition();
    char buffer[8];
    // The cast keeps the 64 bits of the double, so 0.075 can be read back as exactly the same
    // number.
    qToBigEndian(std::bit_cast<quint64>(value), buffer);
    m_bytes.append(buffer, 8);
    return *this;
}

LegacyPrefsFile &LegacyPrefsFile::shortString(const QByteArray &text)
{
    startPosition();
    // The length has one byte, so a text may be at most 255 bytes long; "10,20,30" becomes an 8
    // and its 8 bytes.
    m_bytes.append(static_cast<char>(static_cast<quint8>(text.size())));
    m_bytes.append(text);
    return *this;
}

LegacyPrefsFile &LegacyPrefsFile::longText(const QByteArray &text, std::optional<qint32> length)
{
    startPosition();
    char buffer[4];
    // A given length changes just this field and the text is still appended whole: -1 with "abc"
    // gives four FF bytes and three letters.
    qToBigEndian(length.value_or(static_cast<qint32>(text.size())), buffer);
    m_bytes.append(buffer, 4);
    m_bytes.append(text);
    return *this;
}

qsizetype LegacyPrefsFile::offsetOf(int position) const
{
    // Positions count from 1 but the list from 0, hence the minus one; 0 is not a valid position.
    return position > m_offsets.size() ? m_bytes.size() : m_offsets.at(position - 1);
}

LegacyPrefsFile LegacyPrefsFile::complete(const Settings &s)
{
    const auto spoiled = [&](int position) -> std::optional<qint32> {
        if (s.spoiledLengths.contains(position))
            return s.spoiledLengths.value(position);
        return std::nullopt;
    };
    LegacyPrefsFile file;
    file.shortString(s.autoItemsColor)
        .shortString(s.bankAccountsColor)
        .shortString(s.expensesColor)
        .shortString(s.incomeColor)
        .shortString(s.totalsColor)
        .byte(s.dateAllEntries)
        .shortString(s.dateColor)
        .byte(s.dateBold)
        .byte(s.dateItalic)
        .byte(s.dateUnderline)
        .int16(s.dateType)
        .real(s.taxRate)
        .byte(s.fillInAutoItems)
        .int16(s.finYearStarts)
        .real(s.unusedDouble)
        .byte(s.unusedByte)
        .byte(s.orgWishList)
        .shortString(s.overSpendColor)
        .byte(s.showMonthlyTotals)
        .shortString(s.wishlistColor)
        .byte(s.fillInConfirm)
        .byte(s.colorRows)
        .shortString(s.rowColor)
        .shortString(s.gridFont)
        .int16(s.gridFontSize)
        .longText(s.startupFile, spoiled(26))
        .longText(s.recentPaths, spoiled(27))
        .byte(s.disableAutocomplete)
        .longText(s.entryNames, spoiled(29))
        .shortString(s.paymentColor)
        .real(s.lastUsedVersion)
        .shortString(s.unusedTexts)
        .shortString(s.unusedTexts)
        .shortString(s.unusedTexts)
        .shortString(s.unusedTexts)
        .byte(s.abbreviateMonths)
        .longText(s.recentReferences, spoiled(37))
        .shortString(s.toolbar)
        .byte(s.optionalItemsExp)
        .byte(s.optionalItemsInc)
        .byte(s.checkVersion);
    return file;
}
