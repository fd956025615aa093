/*
 * Gathers text as UTF-8 in one memory buffer and hands it to the device in large pieces. Each
 * append makes room first, writes after m_used and then moves m_used on. Ending a line is what
 * triggers a flush once enough has gathered, and the destructor does not flush, so the caller must
 * call flush() after the last line or the tail never reaches the device.
 */
#include "core/document/DocumentLineWriter.h"

#include "core/document/DocumentFileFormat.h"
#include "core/document/NumberText.h"
#include "core/platform/WholeFile.h"

#include <QIODevice>
#include <QStringEncoder>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace {
// 1 MiB (1,048,576 bytes), compared only when a line ends, so the buffer can grow past it by the
// length of a line.
constexpr qsizetype kFlushSize = 1 << 20;
constexpr qsizetype kFirstRoom = 4096;
} // namespace

DocumentLineWriter::DocumentLineWriter(QIODevice &device, QString file)
    : m_device(device), m_file(std::move(file))
{
    m_buffer.resize(kFirstRoom);
}

void DocumentLineWriter::writeLine(const QString &line)
{
    append(line);
    endLine();
}

void DocumentLineWriter::append(QStringView piece)
{
    // Most pieces are plain ASCII: copied byte for byte.
    if (!appendAscii(piece, kLineBreaks))
        appendEncoded(piece);
}

void DocumentLineWriter::appendEncoded(QStringView piece)
{
    // Encoded straight into the buffer: no byte array per piece, and a copy
    // only for a piece holding a line break. A piece holding half a surrogate
    // pair is written as toUtf8() writes it (a "?" for the half), as files
    // always had it.
    QString escaped;
    if (piece.contains(u'\n') || piece.contains(u'\r')) {
        escaped = DocumentFileFormat::escapeLineBreaks(piece.toString());
        // The view now points into escaped, which is declared outside this block so that it lives
        // until the encoding below is done.
        piece = escaped;
    }
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    // Room is made for the encoder's upper bound, and before the pointer is taken, since growing
    // the buffer may move it.
    room(utf8.requiredSpace(piece.size()));
    char *const start = m_buffer.data() + m_used;
    char *const end = utf8.appendToBuffer(start, piece);
    if (!utf8.hasError()) {
        m_used = end - m_buffer.data();
        return;
    }
    // m_used has not moved yet, so these bytes overwrite whatever the failed attempt left.
    const QByteArray bytes = piece.toUtf8();
    room(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), m_buffer.data() + m_used);
    m_used += bytes.size();
}

void DocumentLineWriter::appendNumber(int number)
{
    // The longest 32-bit value, "-2147483648", takes 11 characters, so to_chars cannot run out of
    // room.
    room(16);
    char *const start = m_buffer.data() + m_used;
    m_used = std::to_chars(start, start + 16, number).ptr - m_buffer.data();
}

void DocumentLineWriter::appendTenThousandths(qint64 value)
{
    room(NumberText::kTenThousandthsSize);
    m_used = NumberText::writeTenThousandths(value, m_buffer.data() + m_used) - m_buffer.data();
}

void DocumentLineWriter::appendTotal(SummaryTotal value)
{
    room(NumberText::kTotalSize);
    m_used = NumberText::writeTotal(value, m_buffer.data() + m_used) - m_buffer.data();
}

void DocumentLineWriter::endLine()
{
    append('\n');
    if (m_used >= kFlushSize)
        flush();
}

void DocumentLineWriter::flush()
{
    if (!WholeFile::writeAll(m_device, m_buffer.data(), m_used))
        throw std::runtime_error(writeFailure(m_device, m_file));
    // Reached only when the write succeeded; the buffer keeps its size, so later lines reuse the
    // room.
    m_used = 0;
}

std::string DocumentLineWriter::writeFailure(const QIODevice &device, const QString &file)
{
    std::string text = file.isEmpty() ? std::string("the document file")
                                      : QStringLiteral("The file \"%1\"").arg(file).toStdString();
    text += " could not be written; the disk may be full";
    const QString reason = device.errorString();
    if (!reason.isEmpty() && reason != QLatin1String("Unknown error"))
        text += " (" + reason.toStdString() + ")";
    return text;
}
