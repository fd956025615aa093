#pragma once

#include "core/importexport/ImportData.h"
#include "core/importexport/ImportKind.h"

#include <QList>
#include <QString>

// The words that tell the user what an import left out and why.
namespace ImportRefusals {

// The reason in words, to follow "Line 3: ".
QString reasonText(ImportRefusalReason reason);

// How many investment transactions the file holds, which a budget does not
// import, and how many lines stand above a delimited file's header line; then
// how many of the file's lines (delimited files, documents) or
// transactions (QIF, OFX, QFX, OFC) could not be read, the first few of them,
// one a line, with their position and reason, and how many more there are.
// total counts both and may exceed the refusals listed (lines left out when
// stored).
QString explain(const QList<ImportRefusal> &refusals, qsizetype total, ImportKind kind);

// The lines of a UTF-8 file that are not UTF-8 (ImportData::brokenLines), the
// first few by number; empty when there are none.
QString explainBrokenLines(const QList<qsizetype> &lines);

// The investment transactions among the refusals.
qsizetype investments(const QList<ImportRefusal> &refusals);

} // namespace ImportRefusals
