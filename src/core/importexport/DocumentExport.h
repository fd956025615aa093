#pragma once

#include "core/document/EntryRecord.h"
#include "core/importexport/ExportKind.h"

#include <QDate>
#include <QList>
#include <QString>

struct DocumentProperties;
struct ExportOptions;
class QObject;

// File > Export: the entries of a date range written as QIF, CSV,
// tab-separated text, OFX or OFC. The command only reads the document.
namespace DocumentExport {

// The entries an export takes, copied in list order: expenses, then income,
// then bank accounts, each list as far as the kind (and for QIF the source
// chosen) takes it and only the entries dated inside the range. An entry
// without a valid date lies in no range; it is left out and counted.
struct Gathered
{
    QList<EntryRecord> entries;
    qsizetype leftOut = 0;
};
Gathered gather(const DocumentProperties &doc, ExportKind kind, const ExportOptions &options);

// What an export wrote: its entries, and those left out for want of a date.
struct Exported
{
    qsizetype written = 0;
    qsizetype leftOut = 0;
};

// Gathers and writes the export file at path, replacing a file of that name
// only once everything is written (WholeFile): what the machine refuses
// throws FileFailure naming the file and the reason, and the old file stays
// as it was. QIF,
// CSV and TSV files are UTF-8, OFX and OFC files Windows-1252 as their header
// says; lines end in LF. OFX: an open end of the range is the document's
// first or last date. today: the export's day (the OFX server dates). kind
// must not be None. CSV and TSV rows are written as they are made, so even a
// large export holds little more than its document.
Exported writeFile(const DocumentProperties &doc, const QString &path, ExportKind kind,
                   const ExportOptions &options, const QDate &today);

// The whole command, asking the user through the installed prompter: the
// target file (nothing happens when none is chosen), a refusal alert for a
// name of no export kind (nothing is written), the options dialog for the
// kind (nothing happens on Cancel), the file, then the completion alert with
// the number of entries and the file's name (and how many were left out for
// want of a date). A file the machine refuses is told in an alert naming it
// and the reason, which offers another place for the same export; a fault of
// the program is reported ("ExportData Method"). Either way there is no
// completion alert. window: the document's window, parent of the dialogs;
// documentFile: the document's own file, beside which the save dialog starts.
// True when a file was written.
bool ExportData(const DocumentProperties &doc, QObject *window,
                const QDate &today = QDate::currentDate(), const QString &documentFile = {});

} // namespace DocumentExport
