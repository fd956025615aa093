#pragma once

#include "core/document/EntryRecord.h"
#include "core/document/EntryView.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct ExportOptions;

// The export writers: pure functions from the entries to export (in the
// order they are to appear) to the file's lines. Dates are written as the
// user's locale writes short dates, with the year in four digits so that no
// reader has to guess its century (QIF, CSV, TSV), or as yyyymmdd (OFX).
// A line break inside an entry's text would break the line structure of QIF
// and OFX, where each one is written as a blank; CSV and tab-separated text
// keep it inside a quoted field.
namespace ImportExportData {

// What the QIF and OFX writers read of one entry: views of its texts, good
// while the entry it was made from lasts.
struct ExportedEntry
{
    QStringView tag;
    QDate date;
    QStringView item;
    QStringView category;
    qint64 amount = 0;
    std::optional<QStringView> amountText; // nullopt: the value's shortest text

    static ExportedEntry of(const EntryRecord &entry);
    static ExportedEntry of(const EntryView &entry);
};

// QIF: with includeCategories first the bank-account categories as an
// account list ("!Option:AutoSwitch", "!Account", per account "N", "T" the
// options' account kind, "^", then "!Clear:AutoSwitch"), then the expense and
// income categories as the category list ("!Type:Cat", then per category and
// list "N", "E" or "I", "^"); the account-kind header ("!Type:Bank" ..
// "!Type:Oth L") unless the options name no kind, then per entry D, P, M, T,
// six A, L (with includeCategories) and "^". Expenses are written with their
// amount negated.
QStringList ExportLines_QIF(const QList<EntryRecord> &entries, const ExportOptions &options);
QStringList ExportLines_QIF(const QList<ExportedEntry> &entries, const ExportOptions &options);

// CSV (separator ",") or tab-separated text: the header row, then per entry
// "D", the list tag and the entry's fields as held. A field holding the
// separator, a double quote or a line break is wrapped in double quotes, with
// quotes inside doubled (StringUtils::appendQuotedField).
QStringList ExportLines_Delimited(const QList<EntryRecord> &entries, const QString &separator);
// Its header row and one entry's row, for a writer that writes them as it goes.
QString delimitedHeader(const QString &separator);
QString delimitedRow(const EntryRecord &entry, const QString &separator);
// The row of an entry read in place, with its date as exportDate() writes
// it, appended to row.
void appendDelimitedRow(QString &row, const EntryView &entry, const QString &date,
                        const QString &separator);

// An OFX 1.02 statement (SGML) for one savings account, also the text of an
// OFC export. DTSTART and DTEND are the range given; DTSERVER, DTPROFUP and
// DTACCTUP are today; each transaction carries its own entry's date; DTASOF is
// the date of the last transaction, or today for none. Expenses are debits
// with negated amounts, everything else credits as held. FITIDs count from 0.
// Texts have "&", "<" and ">" escaped. currencyCode empty: "USD". The caller
// writes the lines in the character set the header names (Windows-1252).
QStringList ExportCreateFile_OFX(const QList<EntryRecord> &entries, const QDate &start,
                                 const QDate &end, const QString &accountId, const QDate &today,
                                 const QString &currencyCode);
QStringList ExportCreateFile_OFX(const QList<ExportedEntry> &entries, const QDate &start,
                                 const QDate &end, const QString &accountId, const QDate &today,
                                 const QString &currencyCode);

// The date as QIF, CSV and TSV files carry it: the user's short date with a
// four-digit year ("1/31/2024", "31.01.2024").
QString exportDate(const QDate &date);

// How the readers tell a file the export above wrote: its dates are the
// desktop's short dates, list after list. Asked here, beside the writers, so
// that a change of a writer changes what the readers recognise.
namespace OwnExport {
// The empty address lines each QIF record carries, after its empty memo.
constexpr int kQifAddressLines = 6;
bool isDelimitedHeader(QStringView line, QStringView separator);
bool isQifRecord(bool bareMemo, int bareAddresses);
} // namespace OwnExport

// Whether an entry of this list tag is written as money going out.
bool isDebitTag(QStringView tag);

} // namespace ImportExportData
