#pragma once

#include "core/importexport/ImportData.h"
#include "core/importexport/ImportSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class ProgressReport;

// The import readers: pure functions from a file's contents to an ImportData.
// No reader touches a document, the disk or the user; a caller that wants the
// progress shown passes its report, which the readers move on every fortieth
// transaction or line.
//
// Every byte sequence gives a result: transactions and lines a reader cannot
// take are left out and counted in ImportData::refusals, and texts are made to
// keep the record rules (counted in cleanedTexts). A reader gives no result
// only where the file contradicts itself as a whole (a document whose category
// names a group it does not have; column choices that name no column); it has
// then reported why through Failures::report, and the front end reports
// that the import failed.
namespace ImportExportData {

// The front end: tells the kind from the file name, decodes the bytes
// (ImportText::decode), has the kind's reader take them apart and, for
// statement files, turns the reader's rows into import lines for the
// destination the settings name, with the kind's source code. A file of no
// known kind gives an empty result. taxRate: the document's rate r in
// amount - amount / (1 + r).
//
// Import lines of statement files have nine fields: list tag, date, category,
// item, amount, tax, group, payment, source code. Amounts are plain number
// text ("." as the point, no grouping): an expense line carries the amount
// without its sign; a bank and an income line carry it as the file wrote it
// when that is already plain, else its plain form; a QIF category line carries
// an expense's amount negated (money in to an expense category is a refund,
// a negative expense) and an income's as an income line does.
// askDateOrder: asked when nothing the file shows settles the order of day
// and month (ImportDates); a Cancel gives a result of no lines with
// dateOrderCancelled set. None: the locale's order is taken.
std::optional<ImportData> ImportParser(const QString &fileName, const QByteArray &bytes,
                                       const ImportSettings &settings, double taxRate,
                                       ProgressReport *progress = nullptr,
                                       const DateOrderQuestion &askDateOrder = {});

// The readers, given the decoded text (line ends made LF) or its lines. A
// field longer than ImportText::kLongestField refuses its transaction or line
// (LongField), and a delimited line of more fields than
// ImportSettings::kMaxColumns is refused (TooManyFields); neither is copied.
std::optional<ImportData> ImportParser_QIF(const QString &text, bool titleCase,
                                           ProgressReport *progress = nullptr);
std::optional<ImportData> ImportParser_OFX(const QString &text, bool titleCase,
                                           ProgressReport *progress = nullptr);
// The delimited reader takes the whole text and reads it by records
// (ImportText::DelimitedRecords); positions are the lines records begin on.
std::optional<ImportData> ImportParser_Delimited(QStringView text, const ImportSettings &settings,
                                                 const QString &separator, bool titleCase,
                                                 ProgressReport *progress = nullptr);
std::optional<ImportData> ImportParser_FLK(const QStringList &lines,
                                           ProgressReport *progress = nullptr);

// The trimmed text after the first startTag, up to the next endTag or the next
// startTag, whichever comes first; empty when startTag does not occur. Tags
// match in any letter case.
QString GetSection(QStringView startTag, QStringView text, QStringView endTag);

} // namespace ImportExportData
