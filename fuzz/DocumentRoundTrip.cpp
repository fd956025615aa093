#include "DocumentRoundTrip.h"

#include "core/document/Document.h"
#include "core/document/DocumentFileError.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentFileWriter.h"
#include "core/document/DocumentLineWriter.h"

#include <QBuffer>

#include <memory>

namespace {

// A fresh document holding the file's contents, or nullptr when the load
// refused the file.
std::unique_ptr<Document> load(const QByteArray &bytes, const DocumentSettings &settings,
                               qsizetype blockSize)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    auto doc = std::make_unique<Document>();
    try {
        doc->readDocument(DocumentFileFormat::readBlocks(in, Document::kMaxFileSize, blockSize),
                          QStringLiteral("fuzz.fdl"), settings);
    } catch (const DocumentFileError &) {
        return nullptr;
    }
    return doc;
}

QByteArray save(const Document &doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DocumentLineWriter lines(buffer);
    DocumentFileWriter::write(doc, lines);
    lines.flush();
    return buffer.data();
}

} // namespace

QString documentRoundTripFailure(const QByteArray &input, const DocumentSettings &settings,
                                 qsizetype blockSize)
{
    const auto doc = load(input, settings, blockSize);
    if (!doc)
        return QString();
    const QByteArray saved = save(*doc);
    const QString savedText = QString::fromUtf8(saved);
    // Its bytes, not its text: the bytes of a character cut in two, or of
    // text that is not UTF-8, are written back as they were.
    for (const UnreadLine &line : doc->UnreadLines) {
        if (!saved.contains(line.bytes))
            return QStringLiteral("a line kept unread is missing from the saved file:\n%1\n")
                .arg(QString::fromUtf8(line.bytes.toHex(' ')));
    }
    const auto again = load(saved, settings, blockSize);
    if (!again)
        return QStringLiteral("a saved file does not load again:\n%1\n").arg(savedText);
    const QByteArray savedAgain = save(*again);
    if (savedAgain != saved)
        return QStringLiteral("saving a loaded file changed it:\n--- first\n%1\n--- second\n%2\n")
            .arg(savedText, QString::fromUtf8(savedAgain));
    return QString();
}
