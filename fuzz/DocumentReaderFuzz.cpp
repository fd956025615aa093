// Feeds arbitrary bytes to the document file reader. Beyond finding crashes
// and sanitizer reports it checks the file format's promise: whatever loads,
// once saved, loads again and saves to exactly the same bytes.
#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/document/DocumentFileError.h"
#include "core/document/DocumentFileWriter.h"
#include "core/document/DocumentLineWriter.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A fresh document holding the file's contents, or nullptr when the reader
// refused the file.
std::unique_ptr<Document> read(const QByteArray &bytes)
{
    auto doc = std::make_unique<Document>();
    try {
        doc->readDocument(bytes, QStringLiteral("fuzz.fdl"), {});
    } catch (const DocumentFileError &) {
        return nullptr;
    }
    return doc;
}

QByteArray write(const Document &doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DocumentLineWriter lines(buffer);
    DocumentFileWriter::write(doc, lines);
    lines.flush();
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The SQL driver needs an application object; it lives for the whole run.
    static QCoreApplication application(*argc, *argv);
    App::installExceptionHandler([](const QString &, const QString &, const QString &, int) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto doc = read(input);
    if (!doc)
        return 0;
    const QByteArray saved = write(*doc);
    const auto again = read(saved);
    if (!again) {
        std::fprintf(stderr, "a saved file does not load again:\n%s\n", saved.constData());
        std::abort();
    }
    const QByteArray savedAgain = write(*again);
    if (savedAgain != saved) {
        std::fprintf(stderr, "saving a loaded file changed it:\n--- first\n%s\n--- second\n%s\n",
                     saved.constData(), savedAgain.constData());
        std::abort();
    }
    return 0;
}
