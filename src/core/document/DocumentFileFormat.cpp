#include "core/document/DocumentFileFormat.h"

#include "core/BuildConfig.h"
#include "core/base/Windows1252.h"
#include "core/document/EntryFileLine.h"
#include "core/document/FileVersion.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <utility>

namespace DocumentFileFormat {

namespace {
constexpr char16_t kLineSeparator = u'\u2028';
}

QString header()
{
    return QStringLiteral("TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT");
}

QString writerVersion()
{
    const QString own = QStringLiteral(FUNDLARK_VERSION);
    return FileVersion::parse(own).isBelow(1, 8) ? QStringLiteral("1.8.0") : own;
}

QString escapeLineBreaks(const QString &text)
{
    const auto hasBreak = [](QChar c) {
        return c == u'\n' || c == u'\r';
    };
    if (std::none_of(text.cbegin(), text.cend(), hasBreak))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            result += QChar(kLineSeparator);
        } else if (c == u'\n') {
            result += QChar(kLineSeparator);
        } else {
            result += c;
        }
    }
    return result;
}

QString unescapeLineBreaks(QString text)
{
    if (text.contains(QChar(kLineSeparator)))
        text.replace(QChar(kLineSeparator), QChar(u'\n'));
    return text;
}

QList<QByteArrayView> splitLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    LineWalker walker(bytes);
    for (QByteArrayView line; walker.next(line);)
        lines.append(line);
    return lines;
}

namespace {

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

} // namespace

QList<QByteArray> readBlocks(QIODevice &in, qint64 most, qsizetype blockSize)
{
    QList<QByteArray> blocks;
    QByteArray pending; // read, its last line not yet ended
    qint64 total = 0;
    for (;;) {
        QByteArray block = std::move(pending);
        // What was held back holds no line break, but for a closing CR.
        const qsizetype held = block.size();
        // Room for the chunk at once: appending would double the block's
        // capacity, the file then taking twice its size while it is read. A
        // long line still grows by doubling.
        if (held < blockSize)
            block.reserve(held + blockSize);
        // Read straight into the block: no chunk of its own to copy and free.
        block.resize(held + blockSize);
        const qint64 read = qMax<qint64>(in.read(block.data() + held, blockSize), 0);
        block.truncate(held + qsizetype(read));
        total += read;
        const bool end = read == 0 || total > most;
        qsizetype cut = block.size();
        if (!end) {
            // After the last line break; a CR that ends what was read may
            // open a CRLF, so it waits for the next chunk. Only the new bytes
            // and a held-back CR are searched, so a long line costs no more
            // than a short one.
            const qsizetype from = qMax<qsizetype>(held - 1, 0);
            if (block.endsWith('\r'))
                --cut;
            // The last LF and the last CR by the C library's backward
            // search, many bytes a step: a long line's chunks hold neither.
            const char *const bytes = block.constData();
            const auto after = [&](char c) -> qsizetype {
                const void *found = memrchr(bytes + from, c, size_t(cut - from));
                return found ? static_cast<const char *>(found) - bytes + 1 : from;
            };
            cut = std::max(after('\n'), after('\r'));
            if (cut == from)
                cut = 0;
        }
        if (cut > 0) {
            pending = block.sliced(cut);
            block.truncate(cut);
            blocks.append(std::move(block));
        } else {
            pending = std::move(block);
        }
        if (end)
            return blocks;
    }
}

LineWalker::LineWalker(QByteArrayView bytes) : m_bytes(withoutByteOrderMark(bytes)) { }

LineWalker::LineWalker(QList<QByteArray> &blocks, bool release)
    : m_blocks(&blocks), m_release(release),
      m_bytes(blocks.isEmpty() ? QByteArrayView() : withoutByteOrderMark(blocks.constFirst()))
{
}

bool LineWalker::next(QByteArrayView &line)
{
    while (m_at >= m_bytes.size()) {
        if (m_blocks == nullptr || m_block >= m_blocks->size())
            return false;
        if (m_release)
            (*m_blocks)[m_block] = QByteArray();
        if (++m_block >= m_blocks->size())
            return false;
        m_bytes = m_blocks->at(m_block);
        m_at = 0;
    }
    const qsizetype n = m_bytes.size();
    const qsizetype start = m_at;
    // The line's end by the C library's search, which takes many bytes a
    // step (a file is walked twice, and most of it is short lines), in
    // windows, so a file of CR line ends is not searched to its end for LF.
    constexpr qsizetype kWindow = 256;
    const char *const bytes = m_bytes.data();
    qsizetype i = start;
    for (;;) {
        const qsizetype to = std::min(n, i + kWindow);
        const auto *lf = static_cast<const char *>(std::memchr(bytes + i, '\n', size_t(to - i)));
        const qsizetype end = lf ? lf - bytes : to;
        const auto *cr = static_cast<const char *>(std::memchr(bytes + i, '\r', size_t(end - i)));
        if (cr || lf || to == n) {
            i = cr ? cr - bytes : end;
            break;
        }
        i = to;
    }
    line = m_bytes.sliced(start, i - start);
    if (i < n && m_bytes[i] == '\r' && i + 1 < n && m_bytes[i + 1] == '\n')
        ++i;
    m_at = i + 1;
    return true;
}

namespace {

// The text of an entry line after its date, which a save writes back as it
// was read (its key and date it writes afresh), or its bytes when it keeps
// the line unread; empty for any other line.
QByteArrayView entryTexts(QByteArrayView line)
{
    const auto key = [&](QByteArrayView name) {
        return line.size() > name.size() && line[name.size()] == ','
            && qstrnicmp(line.data(), name.data(), name.size()) == 0;
    };
    if (!key("EXP") && !key("INC") && !key("BANK"))
        return {};
    // One character per byte: "," and '"', all the split looks at, are
    // single bytes in UTF-8 and in Windows-1252 alike.
    const QString latin1 = QString::fromLatin1(line);
    const qsizetype date = EntryFileLine::rawField(latin1, 0).next;
    const qsizetype after = date < 0 ? -1 : EntryFileLine::rawField(latin1, date).next;
    return after < 0 ? QByteArrayView() : line.sliced(after);
}

} // namespace

FileEncoding encodingOf(QList<QByteArray> blocks)
{
    // Blocks end at line breaks, so no character is split between two.
    if (std::all_of(blocks.cbegin(), blocks.cend(),
                    [](const QByteArray &block) { return QByteArrayView(block).isValidUtf8(); }))
        return FileEncoding::Utf8;
    // Only the texts of entry lines tell: a save writes them back, read or
    // kept, so the saved file is read the same way (a byte-order mark, a
    // CAT line's name, a date's stray characters are not written back).
    LineWalker lines(blocks, false);
    for (QByteArrayView line; lines.next(line);) {
        if (Windows1252::holdsUtf8Character(entryTexts(line)))
            return FileEncoding::Utf8WithDamage;
    }
    return FileEncoding::Windows1252;
}

LineDecoder::LineDecoder(QByteArrayView file) : LineDecoder(encodingOf({file.toByteArray()})) { }

LineDecoder::LineDecoder(FileEncoding encoding) : m_encoding(encoding) { }

QStringView LineDecoder::decode(QByteArrayView line)
{
    // As one decoder over the whole file would: a byte-order mark is dropped
    // once more at its start only.
    const bool first = std::exchange(m_first, false);
    m_damaged = m_encoding == FileEncoding::Utf8WithDamage && !line.isValidUtf8();
    if (m_encoding == FileEncoding::Windows1252 || m_damaged) {
        static constexpr QByteArrayView bom("\xEF\xBB\xBF");
        m_text = Windows1252::decodeMixed(first && line.startsWith(bom) ? line.sliced(bom.size())
                                                                        : line);
        return m_text;
    }
    QStringConverter::Flags flags = QStringConverter::Flag::Stateless;
    if (!first)
        flags |= QStringConverter::Flag::ConvertInitialBom;
    QStringDecoder utf8(QStringConverter::Utf8, flags);
    m_text.resize(line.size()); // UTF-8 never takes fewer bytes than UTF-16 units
    const QChar *end = utf8.appendToBuffer(m_text.data(), line);
    m_text.truncate(end - m_text.constData());
    return m_text;
}

QStringList splitFields(QStringView line, qsizetype most)
{
    QStringList fields;
    qsizetype start = 0;
    while (fields.size() < most) {
        const qsizetype comma = line.indexOf(u',', start);
        fields.append(line.sliced(start, (comma < 0 ? line.size() : comma) - start).toString());
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return fields;
}

} // namespace DocumentFileFormat
