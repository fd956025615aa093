#pragma once

#include "core/document/SummaryTotal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <string>

class QIODevice;

// Writes the lines of a document file to a device: UTF-8 without a byte-order
// mark, each line ended by "\n". A line break inside a line's text would split
// the line, so each one (CR, LF or CRLF) is written as U+2028 LINE SEPARATOR,
// which the reader turns back into "\n". Lines are buffered and handed to the
// device in large pieces. Any failure of the device throws std::runtime_error.
class DocumentLineWriter
{
public:
    // file, when given, is the name a failure report gives the device.
    explicit DocumentLineWriter(QIODevice &device, QString file = QString());
    ~DocumentLineWriter() = default;
    DocumentLineWriter(const DocumentLineWriter &) = delete;
    DocumentLineWriter &operator=(const DocumentLineWriter &) = delete;

    void writeLine(const QString &line);
    // A line written in pieces, ended by endLine(). Pieces are escaped and
    // encoded as writeLine() does the whole line; a piece must not end inside
    // a CRLF pair or between the halves of a surrogate pair.
    void append(QStringView piece);
    void append(char ascii)
    {
        room(1);
        m_buffer[m_used++] = ascii;
    }
    // Bytes a file held, copied as they are: they must hold no line break.
    void appendBytes(QByteArrayView bytes)
    {
        room(bytes.size());
        std::copy(bytes.cbegin(), bytes.cend(), m_buffer.data() + m_used);
        m_used += bytes.size();
    }
    void appendNumber(int number);
    // A fixed-point value with four decimals, as NumberText writes it.
    void appendTenThousandths(qint64 value);
    void appendTotal(SummaryTotal value);
    // Appends piece and says so when it is ASCII without a line break, a
    // comma or a double quote: a field that needs neither quotes nor encoding,
    // found and copied in one pass. Otherwise appends nothing.
    bool appendIfPlain(QStringView piece) { return appendAscii(piece, kNotPlain); }
    void endLine();
    // Hands everything buffered to the device.
    void flush();

    // The text of a failed write to the device, in words a user can act on:
    // a write that does not go through most often means a full disk, and the
    // system's own reason follows unless it has none ("Unknown error").
    // With a file name the text names the file.
    static std::string writeFailure(const QIODevice &device, const QString &file = QString());

private:
    // ASCII characters a piece copied byte for byte must not hold.
    using Stops = std::array<bool, 0x80>;
    static constexpr Stops kLineBreaks = [] {
        Stops stops {};
        stops['\n'] = stops['\r'] = true;
        return stops;
    }();
    static constexpr Stops kNotPlain = [] {
        Stops stops = kLineBreaks;
        stops[','] = stops['"'] = true;
        return stops;
    }();

    // Copies piece and says so when it is ASCII holding none of the stops;
    // otherwise appends nothing.
    bool appendAscii(QStringView piece, const Stops &stop)
    {
        room(piece.size());
        char *out = m_buffer.data() + m_used;
        for (const QChar c : piece) {
            const char16_t u = c.unicode();
            if (u >= 0x80 || stop[u])
                return false;
            *out++ = static_cast<char>(u);
        }
        m_used += piece.size();
        return true;
    }

    void appendEncoded(QStringView piece);
    // Makes room for more bytes after the used ones.
    void room(qsizetype more)
    {
        if (m_used + more > qsizetype(m_buffer.size()))
            m_buffer.resize(std::max(2 * m_buffer.size(), size_t(m_used + more)));
    }

    QIODevice &m_device;
    QString m_file;
    // Bytes up to m_used are the text not yet handed to the device; the rest
    // is room. It starts small, as most saves are small (and a save under a
    // fuzzer or the sanitizers pays for every byte it takes), and doubles up
    // to a little over the flush size, so a large save asks the allocator a
    // handful of times.
    std::string m_buffer;
    qsizetype m_used = 0;
};
