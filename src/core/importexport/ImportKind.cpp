/*
 * Settles from the file name alone which kind of import file is at hand, and gives the fixed texts
 * and the way of reading that go with each kind. The kind comes first and the rest hangs on it:
 * ImportParser picks the reader by it and puts its source code into the lines made from statement
 * files. No state is kept between calls.
 */
#include "core/importexport/ImportKind.h"

#include "core/base/FileTypes.h"

namespace ImportKinds {

ImportKind ofFile(const QString &fileName)
{
    // Types are told apart by address, not by content, so the pointer has to lead to the very
    // objects compared below; a copy, or null, matches none of them and ends as None.
    const FileType *type = FileTypes::TypeOfFile(fileName);
    if (type == &FileTypes::FundlarkDocument())
        return ImportKind::OwnDocument;
    if (type == &FileTypes::CSVFiles())
        return ImportKind::CSV;
    if (type == &FileTypes::TSVFiles())
        return ImportKind::Tab;
    if (type == &FileTypes::QuickenFiles())
        return ImportKind::QIF;
    if (type == &FileTypes::OFXFiles())
        return ImportKind::OFX;
    if (type == &FileTypes::OFCFiles())
        return ImportKind::OFC;
    if (type == &FileTypes::QFXFiles())
        return ImportKind::QFX;
    return ImportKind::None;
}

QString sourceCode(ImportKind kind)
{
    switch (kind) {
    case ImportKind::QIF:
        return QStringLiteral("3");
    case ImportKind::CSV:
        return QStringLiteral("4");
    case ImportKind::Tab:
        return QStringLiteral("5");
    case ImportKind::OFX:
        return QStringLiteral("6");
    case ImportKind::OFC:
        return QStringLiteral("7");
    case ImportKind::QFX:
        return QStringLiteral("8");
    // Own documents need no code here because their reader marks entries itself, with "1" where an
    // entry carries no mark.
    case ImportKind::None:
    case ImportKind::OwnDocument:
        break;
    }
    return {};
}

QString formatName(ImportKind kind)
{
    switch (kind) {
    case ImportKind::OwnDocument:
        return QStringLiteral("Fundlark");
    case ImportKind::CSV:
        return QStringLiteral("CSV");
    case ImportKind::Tab:
        return QStringLiteral("Tab");
    case ImportKind::QIF:
        return QStringLiteral("QIF");
    case ImportKind::OFX:
        return QStringLiteral("OFX");
    case ImportKind::OFC:
        return QStringLiteral("OFC");
    case ImportKind::QFX:
        return QStringLiteral("QFX");
    case ImportKind::None:
        break;
    }
    return {};
}

bool readsLines(ImportKind kind)
{
    return kind == ImportKind::OwnDocument || kind == ImportKind::CSV || kind == ImportKind::Tab;
}

} // namespace ImportKinds
