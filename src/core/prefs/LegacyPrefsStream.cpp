/*
 * Moves one position through bytes held in memory. Fixed-size reads leave the bounds check and the
 * advance to take(); the two text reads look at the length in place and step over it only once the
 * whole text is known to fit.
 */
#include "core/prefs/LegacyPrefsStream.h"

#include <QtEndian>

#include <bit>
#include <utility>

LegacyPrefsStream::LegacyPrefsStream(QByteArray bytes) : m_bytes(std::move(bytes)) { }

QByteArray LegacyPrefsStream::take(qsizetype count)
{
    if (count < 0 || count > bytesLeft())
        throw Malformed("legacy preferences: a value runs past the end of the file");
    QByteArray part = m_bytes.mid(m_position, count);
    m_position += count;
    return part;
}

quint8 LegacyPrefsStream::readByte()
{
    return static_cast<quint8>(take(1).at(0));
}

qint16 LegacyPrefsStream::readInt16()
{
    return qFromBigEndian<qint16>(take(2).constData());
}

double LegacyPrefsStream::readDouble()
{
    // The bytes are swapped as an integer and only then taken as a double, so no wrongly ordered
    // pattern is ever handled as a floating-point value.
    return std::bit_cast<double>(qFromBigEndian<quint64>(take(8).constData()));
}

QByteArray LegacyPrefsStream::readShortString()
{
    if (bytesLeft() < 1)
        throw Malformed("legacy preferences: a text length runs past the end of the file");
    const auto length = static_cast<quint8>(m_bytes.at(m_position));
    if (length > bytesLeft() - 1)
        throw Malformed("legacy preferences: a text runs past the end of the file");
    ++m_position;
    return take(length);
}

QByteArray LegacyPrefsStream::readLongText()
{
    if (bytesLeft() < 4)
        throw Malformed("legacy preferences: a text length runs past the end of the file");
    const qint32 length = qFromBigEndian<qint32>(m_bytes.constData() + m_position);
    // With 10 bytes left, a length of 6 passes and 7 throws. Subtracting the 4 here avoids adding
    // it to a length near the 32-bit limit.
    if (length < 0 || length > bytesLeft() - 4)
        throw Malformed("legacy preferences: a text length is negative or longer than the file");
    m_position += 4;
    return take(length);
}
