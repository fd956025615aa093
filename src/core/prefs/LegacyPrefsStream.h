#pragma once

#include <QByteArray>

#include <stdexcept>

// Reads the big-endian values of the legacy preferences file from its bytes.
// The file is outside input: every read is checked against the bytes left,
// and a read past the end or a length that is negative or longer than what
// is left throws Malformed without consuming anything.
class LegacyPrefsStream
{
public:
    class Malformed : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit LegacyPrefsStream(QByteArray bytes);

    quint8 readByte();
    qint16 readInt16();
    double readDouble();
    QByteArray readShortString(); // one length byte, then the text
    QByteArray readLongText(); // a signed 32-bit length, then the text

    qsizetype bytesLeft() const { return m_bytes.size() - m_position; }

private:
    QByteArray take(qsizetype count);

    QByteArray m_bytes;
    qsizetype m_position = 0;
};
