#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

// The document file (".fdl"): one text file of tagged lines, UTF-8 without a
// byte-order mark, each line ended by "\n" (the reader takes CR, LF or CRLF).
// The writer puts the lines in this order:
//   TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT       fixed header
//   FB_VERSION,<major.minor.maintenance>
//   EXP / INC / BANK / WISH,<d;m;y>,category,item,…      one per entry
//   AUTO;<17 fields each followed by ";">                one per scheduled item
//   GROUP,<name>,                                        groups but "Totals"
//   CAT,,<type>,<category>,                              distinct (not read back)
//   CAT1,<group number>,<type>,<category>,               categories by group
//   PAYMENT,<name>,                                      payment methods
//   YRSUM,<row key>,<month totals…>                      yearly summary rows
//   CURRENTREC, SELECTION_EXPENSES, SELECTION_INCOME, SELECTION_BANK,
//   SELECTION_YRSUM, SELECTION_AUTO, WINDOWSIZE          view state
//   EXPENSESCOL, INCOMECOL, BANKACCOUNTCOL, YRSUMMARYCOL, AUTOITEMSCOL,
//   GRIDCOLSORT, EXPENSES_ROWHEIGHT, INCOME_ROWHEIGHT, BANKACCOUNT_ROWHEIGHT,
//   YRSUM_ROWHEIGHT, AUTOITEMS_ROWHEIGHT, OPTIONALITEMS  layout
//   GRAPH_SETTINGS, GRAPH_REPORTS…, GRAPH_DEFAULTS       graph tab and reports
//   PGSET, PGSET_GRAPH, PGSET_YRSUM, PGSET_AUTOITEM      page setups, Base64
//   TAXRATE,<rate>
// Entry dates are day;month;year without leading zeros; Booleans "true" or
// "false"; amounts, totals and the tax rate decimal numbers with "." as the
// point, a zero monthly total an empty field. A line break inside a text is
// written as U+2028 LINE SEPARATOR.
namespace DocumentFileFormat {

QString header();
// The version the writer puts on the FB_VERSION line: the program's version,
// but never below 1.8.0, the first version whose layout this writer writes.
QString writerVersion();

QString escapeLineBreaks(const QString &text);
// Each U+2028 back to "\n".
QString unescapeLineBreaks(QString text);

// The yearly summary's lines hold at most this many financial years of month
// totals: every financial year a budget's dates (BudgetDates) can touch, and
// few enough that a file cannot make the summary outgrow memory.
constexpr int kMaxSummaryYears = 301;

// The file's lines as views into its bytes, a leading byte-order mark
// dropped: split at CRLF, CR or LF. A line break at the very end does not
// start another line.
QList<QByteArrayView> splitLines(QByteArrayView bytes);

// A file's bytes read in blocks of about blockSize bytes, each but the last
// ending just after a line break, so that each block holds whole lines and a
// reader can let go of it once they are read. Reads to the device's end, or
// stops once more than `most` bytes are read.
QList<QByteArray> readBlocks(QIODevice &in, qint64 most, qsizetype blockSize = 64 * 1024);

// The lines splitLines gives, one at a time, of a whole file or of its blocks
// (readBlocks), so a large file's read never holds a list of them all.
class LineWalker
{
public:
    explicit LineWalker(QByteArrayView bytes);
    // With release, each block is let go once its last line has been handed out.
    LineWalker(QList<QByteArray> &blocks, bool release);
    // The next line into line, valid while its block is held; false after the last.
    bool next(QByteArrayView &line);

private:
    QList<QByteArray> *m_blocks = nullptr;
    qsizetype m_block = 0;
    bool m_release = false;
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

// How a file's lines are read. The program writes UTF-8; older versions
// wrote the system's western code page, so a file that is not valid UTF-8
// and whose entry lines' texts hold no character written in UTF-8 is read as
// Windows-1252. In a file whose entries hold one, a line
// that is not valid UTF-8 is damage (a character cut in two, bytes another
// program put there).
enum class FileEncoding { Utf8, Utf8WithDamage, Windows1252 };
// Of a file's blocks (readBlocks), or of the whole file as one.
FileEncoding encodingOf(QList<QByteArray> blocks);

// Turns a file's lines into text one at a time, each into the same buffer, so
// a file is never held twice. A Windows-1252 file's bytes that are not valid
// UTF-8 are read as Windows-1252, so their characters survive the next save
// and any valid text around them is kept as it is; a damaged line of a UTF-8
// file is read so too, only to find its kind, and damaged() says so.
class LineDecoder
{
public:
    explicit LineDecoder(QByteArrayView file);
    explicit LineDecoder(FileEncoding encoding);
    // The text of one line of the file; valid until the next call.
    QStringView decode(QByteArrayView line);
    // The line last decoded is not UTF-8, in a UTF-8 file.
    bool damaged() const { return m_damaged; }

private:
    FileEncoding m_encoding;
    bool m_first = true;
    bool m_damaged = false;
    QString m_text;
};
// The line's first fields at ",", at most `most` of them; the rest of the line
// is not split, so a line of a known kind costs only the fields it uses.
QStringList splitFields(QStringView line, qsizetype most);

} // namespace DocumentFileFormat
