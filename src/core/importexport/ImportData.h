#pragma once

#include "core/importexport/CategoryGroup.h"
#include "core/importexport/DateOrder.h"
#include "core/importexport/RawRows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Why a reader or the front end left part of a file out of an import.
enum class ImportRefusalReason {
    MissingField, // a transaction without date, item or amount, or a line without the chosen
                  // columns
    BadDate, // a date that names no calendar date
    DateOutOfRange, // a date before 1900 or after 2199 (BudgetDates), which no budget holds
    BadAmount, // an amount that is not a number, or not with the file's decimal point
    BadGrouping, // an amount whose digits are grouped otherwise than in threes
                 // (ImportAmount::parse)
    BadName, // a group, category or payment name with nothing left once cleaned
    ReservedName, // a group named like the built-in "Totals"
    BadScheduledItem, // a scheduled-item line that breaks the record rules
    DuplicateScheduledItem, // the same scheduled item again
    Investment, // a transaction of an investment account: a trade, no entry
    UnendedRecord, // a QIF record that runs on into the next, for want of its "^"
    TooManyFields, // a delimited line of more fields than ImportSettings::kMaxColumns
    LongField, // a field longer than ImportText::kLongestField
    BadTax, // a delimited line whose tax column holds no number
    UnclosedQuote, // a delimited line whose quoted field no quote closes
                   // (ImportText::DelimitedRecords)
    AboveHeader, // a delimited line above the file's header line (a preamble: account,
                 // period), which holds no transaction
};

// One refused transaction or line. position: the line number (from 1) for
// files read as lines (delimited files, documents), the number of the
// transaction (from 1, counting those with a date) for QIF and OFX files.
struct ImportRefusal
{
    qsizetype position = 0;
    ImportRefusalReason reason = ImportRefusalReason::MissingField;

    friend bool operator==(const ImportRefusal &, const ImportRefusal &) = default;
};

// What one import file yields, in a form that does not depend on the open
// document: import lines ("EXP"/"INC"/"BANK", date text, then the entry
// record's fields, comma-separated), scheduled-item file lines ("AUTO;…"),
// group, category and payment names, and what was refused or cleaned on the
// way. Every text in it already keeps the record rules: names hold no ",",
// ";" or double quote and do not begin with "#"; items are quoted as the
// entry record quotes a field when they hold a comma or a double quote. RawData is the readers'
// working table; the front end empties it before handing the record on.
struct ImportData
{
    QStringList DataArray;
    QList<CategoryGroup> ExpenseCategory;
    QList<CategoryGroup> IncomeCategory;
    RawRows RawData;
    QStringList Group;
    QStringList ScheduledItem;
    QList<CategoryGroup> BankCategory;
    QStringList Payment;
    QStringList UnallocatedData;

    QList<ImportRefusal> refusals;
    // Names and texts that had characters removed or replaced to keep the
    // record rules.
    int cleanedTexts = 0;
    // The order of day and month a statement's dates were read in when no
    // date of the file settled it (ImportDates::assumedOrder).
    std::optional<DateOrder> assumedDateOrder;
    // That order is the user's answer to the question of it.
    bool dateOrderAnswered = false;
    // Set by a reader whose file shows the program's own export form (the
    // delimited header row, the QIF record of a bare memo and six bare
    // address lines): its dates are the desktop's short dates, list after
    // list, so their course says nothing of their order.
    bool ownExport = false;
    // The separator a delimited file's fields seem cut at instead of the
    // kind's own (ImportText::seemingSeparator); "" for none.
    QString otherSeparator;
    // The lines of a UTF-8 file that are not UTF-8 (ImportText::decodeTelling),
    // whose stray bytes were read as Windows-1252.
    QList<qsizetype> brokenLines;
    // The user cancelled the question of the order of day and month: the
    // record holds no lines and nothing is to be stored.
    bool dateOrderCancelled = false;

    void refuse(qsizetype position, ImportRefusalReason reason)
    {
        refusals.append({position, reason});
    }
};
