#include "DocumentRoundTrip.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/Document.h"
#include "core/document/DocumentFileError.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentFileWriter.h"
#include "core/document/DocumentLineWriter.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QStringList>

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
                          QStringLiteral("fuzz.fdl"), settings, nullptr, nullptr,
                          ScheduledFillIn::atOpen);
    } catch (const DocumentFileError &) {
        return nullptr;
    }
    return doc;
}

// The groups, categories and payments a document holds, one a line; not
// those a file has no line for, which a load reads but no save writes (a
// category filed under "Totals", a payment without a name).
QString names(const Document &doc)
{
    QStringList names;
    QSqlQuery query(doc.db->database());
    for (const char *sql : {"SELECT 'group ' || Grp FROM Group_List ORDER BY 1",
                            "SELECT 'category ' || Grp || '|' || Type || '|' || Cat FROM "
                            "Category_List WHERE Grp <> 'Totals' OR Type = 'Totals' ORDER BY 1",
                            "SELECT 'payment ' || Payment FROM Payment_List WHERE Payment <> '' "
                            "ORDER BY 1"}) {
        if (!query.exec(QString::fromLatin1(sql)))
            return QStringLiteral("the names could not be read");
        while (query.next())
            names.append(query.value(0).toString());
    }
    return names.join(u'\n');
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
    // text that is not UTF-8, are written back as they were (a CAT1 line's
    // group number as the save numbers its group).
    for (const UnreadLine &line : doc->UnreadLines) {
        if (!saved.contains(line.unchanged()))
            return QStringLiteral("a line kept unread is missing from the saved file:\n%1\n")
                .arg(QString::fromUtf8(line.bytes.toHex(' ')));
    }
    const auto again = load(saved, settings, blockSize);
    if (!again)
        return QStringLiteral("a saved file does not load again:\n%1\n").arg(savedText);
    const QString namesBefore = names(*doc);
    const QString namesAfter = names(*again);
    if (namesAfter != namesBefore)
        return QStringLiteral(
                   "a saved file reads back other names:\n--- first\n%1\n--- second\n%2\n"
                   "--- saved\n%3\n")
            .arg(namesBefore, namesAfter, savedText);
    const QByteArray savedAgain = save(*again);
    if (savedAgain != saved)
        return QStringLiteral("saving a loaded file changed it:\n--- first\n%1\n--- second\n%2\n")
            .arg(savedText, QString::fromUtf8(savedAgain));
    return QString();
}
