#pragma once

#include "core/base/FileType.h"

#include <QList>
#include <QString>
#include <QStringList>

// The program's one table of the kinds of file it deals with: its documents,
// the exchange formats it imports and exports, and its preference files. The
// records are made once and shared; every accessor returns the same record on
// every call and nobody changes it.
namespace FileTypes {

// Makes the eight records (start-up calls it first; calling it again, or using an
// accessor before it, is harmless).
void makeRecords();

const FileType &FundlarkDocument();
const FileType &TSVFiles();
const FileType &CSVFiles();
const FileType &OFXFiles();
const FileType &OFCFiles();
const FileType &QuickenFiles();
const FileType &QFXFiles();

using TypeList = QList<const FileType *>;

// All eight records in the order they are made, the preferences record first.
const TypeList &AllTypes();
// What the register accepts by drag and drop and the import dialog offers:
// document, QIF, CSV, TSV, OFX, OFC, QFX.
const TypeList &ImportTypes();
// What the export dialog offers: QIF, CSV, TSV, OFX, OFC.
const TypeList &ExportTypes();

// Dialog filters of the types, in their order.
QStringList filters(const TypeList &types);
// One dialog filter for every extension of the types, in their order:
// "All supported files (*.fdl *.qif …)".
QString allSupportedFilter(const TypeList &types);
// The import dialog's filters: every kind it reads first, then each kind.
QStringList importFilters();
// The first record (in making order) whose extension the file name carries;
// nullptr when none does.
const FileType *TypeOfFile(const QString &fileName);
// Whether the program opens or imports a file of that name: its extension is
// one of the import types' (the program's own documents among them).
bool importable(const QString &fileName);

} // namespace FileTypes
