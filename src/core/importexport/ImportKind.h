#pragma once

#include <QString>

// The kinds of file an import reads, told by the file name's extension in
// any letter case (".fdl", ".csv", ".tsv", ".qif", ".ofx", ".ofc", ".qfx").
enum class ImportKind { None, OwnDocument, CSV, Tab, QIF, OFX, OFC, QFX };

namespace ImportKinds {

ImportKind ofFile(const QString &fileName);
// The source code the entries of a kind carry ("3" QIF … "8" QFX); empty for
// own documents, whose entries keep their own, and for None.
QString sourceCode(ImportKind kind);
// The word that names a kind to the user in the import's titles and alerts:
// "QIF", "CSV", "Tab", "OFX", "QFX", "OFC", or the program's name "Fundlark"
// for its own documents; empty for None.
QString formatName(ImportKind kind);
// Own documents and delimited files are read as lines, the others as one text.
bool readsLines(ImportKind kind);

} // namespace ImportKinds
