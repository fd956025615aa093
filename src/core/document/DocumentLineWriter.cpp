#include "core/document/DocumentLineWriter.h"

#include "core/document/DocumentFileFormat.h"

#include <QIODevice>
#include <QStringEncoder>

#include <charconv>
#include <iterator>
#include <stdexcept>

namespace {
constexpr qsizetype kFlushSize = 1 << 20;
}

DocumentLineWriter::DocumentLineWriter(QIODevice &device) : m_device(device)
{
    m_buffer.reserve(kFlushSize + 4096);
}

void DocumentLineWriter::writeLine(const QString &line)
{
    append(line);
    endLine();
}

void DocumentLineWriter::append(QStringView piece)
{
    // Most pieces are plain ASCII: copied byte for byte.
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + piece.size());
    char *out = m_buffer.data() + start;
    for (const QChar c : piece) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || u == u'\n' || u == u'\r') {
            m_buffer.truncate(start);
            appendEncoded(piece);
            return;
        }
        *out++ = static_cast<char>(u);
    }
}

void DocumentLineWriter::appendEncoded(QStringView piece)
{
    // Encoded straight into the buffer: no byte array per piece. A piece
    // holding half a surrogate pair is written as toUtf8() writes it (a "?"
    // for the half), as files always had it.
    const QString text = DocumentFileFormat::escapeLineBreaks(piece.toString());
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + utf8.requiredSpace(text.size()));
    char *end = utf8.appendToBuffer(m_buffer.data() + start, text);
    m_buffer.truncate(end - m_buffer.constData());
    if (utf8.hasError()) {
        m_buffer.truncate(start);
        m_buffer += text.toUtf8();
    }
}

void DocumentLineWriter::appendNumber(int number)
{
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    m_buffer.append(digits, result.ptr - digits);
}

void DocumentLineWriter::endLine()
{
    m_buffer += '\n';
    if (m_buffer.size() >= kFlushSize)
        flush();
}

void DocumentLineWriter::flush()
{
    if (m_buffer.isEmpty())
        return;
    if (m_device.write(m_buffer) != m_buffer.size())
        throw std::runtime_error(writeFailure(m_device));
    // Emptied, not freed: the next lines reuse the reserved space.
    m_buffer.truncate(0);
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
