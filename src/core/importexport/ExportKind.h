#pragma once

#include <QString>

// The kinds of file the export writes, told by the chosen name's extension in
// any letter case (".qif", ".csv", ".tsv", ".ofx", ".ofc"). Any other name,
// ".qfx" among them, is of no kind and is refused before anything is written.
enum class ExportKind { None, QIF, CSV, Tab, OFX, OFC };

namespace ExportKinds {

ExportKind ofFile(const QString &fileName);
// A name without an extension given the extension of the kind a save
// dialog's filter ("CSV files (*.csv)") names; any other name as it is.
QString withExtension(const QString &fileName, const QString &filter);
// The title of the export options dialog for a kind: "QIF ", "CSV ", "Tab ",
// "OFX " or "OFC " followed by the localised "Export Options"; empty for None.
QString optionsTitle(ExportKind kind);

} // namespace ExportKinds
