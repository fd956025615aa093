#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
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
    explicit DocumentLineWriter(QIODevice &device);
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
    void appendNumber(int number);
    void endLine();
    // Hands everything buffered to the device.
    void flush();

    // The text of a failed write to the device, in words a user can act on:
    // a write that does not go through most often means a full disk, and the
    // system's own reason follows unless it has none ("Unknown error").
    // With a file name the text names the file.
    static std::string writeFailure(const QIODevice &device, const QString &file = QString());

private:
    void appendEncoded(QStringView piece);
    // Makes room for more bytes after the used ones.
    void room(qsizetype more)
    {
        if (m_used + more > qsizetype(m_buffer.size()))
            m_buffer.resize(std::max(2 * m_buffer.size(), size_t(m_used + more)));
    }

    QIODevice &m_device;
    // Bytes up to m_used are the text not yet handed to the device; the rest
    // is room, so appending never asks the allocator.
    std::string m_buffer;
    qsizetype m_used = 0;
};
