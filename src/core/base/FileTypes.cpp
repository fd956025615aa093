/*
 * Keeps one static table of file kinds and hands out references and pointers into it. The lists of
 * types hold addresses of the table's elements, so a record can be recognised by its address
 * alone. Dialog filters and the lookup by file name both walk these lists, and the order of a list
 * decides the order of the filters and which match wins.
 */
#include "core/base/FileTypes.h"

#include <array>

namespace FileTypes {

namespace {

// These are positions in the table of records(), so the order here and the order of the rows must
// change together. Count sizes the array.
enum Index { Preferences, Document, TSV, CSV, OFX, OFC, QIF, QFX, Count };

const std::array<FileType, Count> &records()
{
    // Built on the first call and kept until the program ends, which keeps the addresses given out
    // by record() valid. FileType has no default constructor, so a row too few does not compile,
    // but two swapped rows do.
    static const std::array<FileType, Count> table {{
        {QStringLiteral("Preferences"), QStringLiteral(".prefs;.pref;.inf"), QStringLiteral("pref"),
         QStringLiteral("PLM!")},
        {QStringLiteral("Fundlark Document"), QStringLiteral(".fdl"), QStringLiteral("Fdlk"),
         QStringLiteral("PLM!")},
        {QStringLiteral("Tab delimited (TSV) files"), QStringLiteral(".tsv"),
         QStringLiteral("????"), QStringLiteral("????")},
        {QStringLiteral("Comma delimited (CSV) files"), QStringLiteral(".csv"),
         QStringLiteral("????"), QStringLiteral("????")},
        {QStringLiteral("OFX files"), QStringLiteral(".ofx"), QStringLiteral("????"),
         QStringLiteral("????")},
        {QStringLiteral("OFC files"), QStringLiteral(".ofc"), QStringLiteral("????"),
         QStringLiteral("????")},
        {QStringLiteral("Quicken (QIF) files"), QStringLiteral(".qif"), QStringLiteral("????"),
         QStringLiteral("????")},
        {QStringLiteral("QFX files"), QStringLiteral(".qfx"), QStringLiteral("????"),
         QStringLiteral("????")},
    }};
    return table;
}

const FileType *record(Index index)
{
    return &records()[index];
}

} // namespace

void makeRecords()
{
    // The result is dropped; the call is made for its effect of building the table.
    records();
}

const FileType &FundlarkDocument()
{
    return records()[Document];
}

const FileType &TSVFiles()
{
    return records()[TSV];
}

const FileType &CSVFiles()
{
    return records()[CSV];
}

const FileType &OFXFiles()
{
    return records()[OFX];
}

const FileType &OFCFiles()
{
    return records()[OFC];
}

const FileType &QuickenFiles()
{
    return records()[QIF];
}

const FileType &QFXFiles()
{
    return records()[QFX];
}

const TypeList &AllTypes()
{
    static const TypeList all {record(Preferences), record(Document), record(TSV), record(CSV),
                               record(OFX),         record(OFC),      record(QIF), record(QFX)};
    return all;
}

const TypeList &ImportTypes()
{
    static const TypeList types {record(Document), record(QIF), record(CSV), record(TSV),
                                 record(OFX),      record(OFC), record(QFX)};
    return types;
}

const TypeList &ExportTypes()
{
    static const TypeList types {record(QIF), record(CSV), record(TSV), record(OFX), record(OFC)};
    return types;
}

QStringList filters(const TypeList &types)
{
    QStringList filters;
    filters.reserve(types.size());
    for (const FileType *type : types)
        filters.append(type->filter());
    return filters;
}

QString allSupportedFilter(const TypeList &types)
{
    // The patterns of all types go into one pair of brackets, so the dialog treats them as a
    // single choice.
    QStringList patterns;
    for (const FileType *type : types) {
        for (const QString &extension : type->extensionList())
            patterns.append(u'*' + extension);
    }
    return QStringLiteral("All supported files (") + patterns.join(u' ') + u')';
}

QStringList importFilters()
{
    return QStringList {allSupportedFilter(ImportTypes())} + filters(ImportTypes());
}

const FileType *TypeOfFile(const QString &fileName)
{
    // No two records share an extension at present, so the order decides nothing until one is
    // added that does.
    for (const FileType *type : AllTypes()) {
        if (type->matches(fileName))
            return type;
    }
    return nullptr;
}

bool importable(const QString &fileName)
{
    const FileType *type = TypeOfFile(fileName);
    // contains() compares addresses, which works because both lists point into the same table.
    // "my.prefs" finds the preferences record, which is not among the import types, so the answer
    // is false.
    return type != nullptr && ImportTypes().contains(type);
}

} // namespace FileTypes
