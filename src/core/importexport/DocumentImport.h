#pragma once

#include "core/importexport/ImportData.h"
#include "core/importexport/ImportSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

class Document;
class QObject;

// File > Import and files dropped on the register: one outside file (QIF,
// CSV, tab-separated, OFX, QFX, OFC, or another document of the program)
// brought into a document as one undo group, "Import <kind> file", so one
// Undo takes the whole import back, the names it added included.
namespace DocumentImport {

// What the window does once an import has stored its entries: show list (0
// expenses, 1 income, 2 bank accounts) with the entry at index selected (-1:
// the list only), or refill the tab it shows.
class ImportView
{
public:
    virtual ~ImportView() = default;
    virtual void showImportResult(int list, qsizetype index) = 0;
};

// How one run ended, with its counts, for the caller and for tests.
struct Outcome
{
    enum class End {
        NoFile, // no file chosen: nothing happened
        Refused, // a file of no import kind: alert, nothing changed
        Cancelled, // options cancelled: nothing changed, no undo group
        NoEntries, // the file held no entry lines: error alert; names and
                   // scheduled items added stay, in the undo group
        Imported, // entries stored, completion alert
        Failed, // stopped on a reported failure; what was done stays recorded
    };
    End end = End::Failed;
    QString format; // "QIF" … "Fundlark"
    qsizetype lines = 0; // entry lines the file gave
    qsizetype inserted = 0; // entries stored
    // Lines and transactions left out: refused by the reader, whose date or
    // list tag could not be read when storing, dated before 1900 or after
    // 2199 (BudgetDates), or scheduled items the document holds already.
    qsizetype skipped = 0;
    int categoriesAdded = 0;
};

// The whole command. file empty: the user chooses one (the open dialog with
// the import kinds). Then, asking through the installed prompter: a file of
// no import kind is refused with an alert; a statement or delimited file
// gets the options dialog (ImportSetup, with four preview lines for
// delimited files), whose Cancel ends the run with nothing changed. The file
// is then read; where nothing it shows settles the order of day and month,
// the user is asked (ImportDates), and Cancel there too ends the run with
// nothing changed. From there on everything joins one undo group: the names
// the options ask for, the file's groups, categories and payments the
// document lacks (groups first; each only where it is missing, a category
// without a group in every group lacking it), its scheduled items the
// document lacks, then its entries, each after the entries of its day, lines
// of one day in file order. The progress shows through the progress seam.
// The completion alert counts the entries stored and, apart, the lines left
// out, and says which order of day and month was taken where the file did
// not settle it. The document is marked changed whenever the run changed it,
// also when it stops on a failure (reported as "ImportData Method") after
// adding names. view: the window, or nullptr.
Outcome ImportData(Document &doc, const QString &file, QObject *window, ImportView *view);

// The names an import lacks, added to doc in the open undo group: the
// passes over the groups, the expense, income and bank-account categories
// and the payments of data. Returns the number of categories added.
int addMissingNames(Document &doc, const ::ImportData &data);

// The four records of a delimited file's text the options preview shows (a
// quoted field may hold line breaks: ImportText::DelimitedRecords), padded
// with empty texts: the first four, or, where the widest of the first
// ImportText::kShapeLines records stands below them (a table's header
// under lines of an account's details), the four from it on, so the preview
// offers every column of the table. They are views into text, not copies (a
// one-line file would be held twice for a preview that shows a hundred
// characters of a cell), valid while text is.
QStringList previewLines(const QString &text, const QString &separator);

} // namespace DocumentImport
