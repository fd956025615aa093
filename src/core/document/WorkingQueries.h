#pragma once

#include "core/document/SqlStatement.h"
#include "core/document/SqliteStatement.h"
#include "core/document/SummaryTotal.h"
#include "core/document/TotalLabels.h"
#include "core/document/UnreadLine.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class DocumentLineWriter;
class WorkingDatabase;

// The SQL of a document's working database: its schema, the zero rows and
// balances of the yearly summary, the shared queries, and the database lines
// of the document file. Every function takes the document's database first;
// on a database that is not open it does nothing and gives its empty result.
// Every value goes into the SQL as a bound value.
//
// Tables (SQLite types as declared):
//   Group_List(Grp, SortPriority)            'Totals' 0, every other group 1
//   Category_List(Grp, Type, Cat, SortPriority)
//                                            a group's five total labels (type
//                                            'Totals', priority 0 to 4), its
//                                            categories (Expenses 10, Income 11,
//                                            Accounts 12)
//   Payment_List(Payment)
//   YrSum(Grp, Cat, Type, Year, Month, Tot)  one monthly total per category
//                                            row, total row ('Totals' type)
//                                            and payment row ('Payment' group
//                                            and type); Year is the financial
//                                            year's position in the document's
//                                            list, Month 1 to 12 from the
//                                            financial year's first month
//   Entries, AutoItems                       made, never used
// The yearly summary holds at most one row per (Grp, Cat, Type, Year, Month):
// nothing here adds a row whose key is already there. Tot holds the total in
// ten-thousandths (SummaryTotal.h), summed exactly and without wrapping.
namespace WorkingQueries {

// The category types the program knows ("Expenses", "Income", "Accounts",
// "Totals", "Payment"), in their spelling, for a text equal to one of them in
// any letter case; "EXP" too when expAsExpenses. nullopt for anything else.
std::optional<QString> canonicalType(const QString &type, bool expAsExpenses = false);

// Schema (with the SQL functions that sum totals, see SummaryTotal.h), the
// group 'Totals' with its total labels, and the rows of year 0
// unless a file's own rows are to take their place.
//
// The yearly summary's years are those the group Totals' rows have a January
// cell for, zero or not. Every listed row (a category or total line of a
// group, or a payment) has each of those years; its cells are stored only
// when they are not zero. A missing cell reads as zero; one an edit brought
// back to zero may stay.
enum class YearZero { Added, LeftOut };
bool SetupDB(const QSqlDatabase &db, YearZero yearZero = YearZero::Added);
// The year held: the January cell of that year, zero, for each row of the
// group Totals that has none yet. Safe to call again: it only adds what is
// missing.
void holdSummaryYear(const QSqlDatabase &db, int year);
// The same for the years firstYear to lastYear, in one statement.
void addEmptyYears(const QSqlDatabase &db, int firstYear, int lastYear);
// The same inside a caller's own write, which fails with it: false when the
// database refuses, nothing reported.
bool holdYears(const QSqlDatabase &db, int firstYear, int lastYear);
// The rows of the years firstYear and later removed (years the entries no
// longer reach).
void removeYearsFrom(const QSqlDatabase &db, int firstYear);
// Every yearly-summary cell removed, then the rows for the years 0 to n - 1.
void resetSummaryYears(const QSqlDatabase &db, int years);
// Files older than 1.8 carry no Total Balance rows: for every group, year and
// month of a year with Total Expenses or Total Income rows, sets the Total
// Balance cell to income minus expenses, adding it when missing and not zero
// (or the group Totals' January).
void addTotalBalances(const QSqlDatabase &db, int unused = 0);
// The number of financial years the yearly summary table holds cells for
// (its highest year index + 1); 0 when it holds none.
int summaryYearsHeld(const QSqlDatabase &db);
// Whether the group's January cells say which years are held (see SetupDB).
bool marksYears(QStringView group);
// An SQL condition: whether the year (an SQL expression) is held.
QString yearHeldSql(const QString &year);
// The group's five total labels (shown labels), each unless already there.
void InsertGroupTotalLabels(const QSqlDatabase &db, const QString &group);
// The same for an operation that checks its statements: throws
// std::runtime_error when one fails.
void addGroupTotalLabels(const QSqlDatabase &db, const QString &group);
// The statement that adds a group's total labels, prepared once for a caller
// that adds many groups (a file's GROUP lines), and adding them with it.
SqlStatement groupTotalLabelsInsert(const QSqlDatabase &db);
void addGroupTotalLabels(SqlStatement &insert, const QString &group);

// The total lines of groups that have none yet (a new database's Totals, a
// group a file lists first), one statement each without the check for each
// line that addGroupTotalLabels makes.
class NewGroupLabels
{
public:
    explicit NewGroupLabels(const QSqlDatabase &db);
    bool add(const QString &group);

private:
    SqliteStatement m_insert;
    QByteArray m_labels[TotalLabels::kCount]; // UTF-8, the database's own
};

// Names for popups and lists, in display order. kind (letter case ignored):
// "Group", "Group + Total", "Group - Remove Item", "Payments",
// "Payments - Remove Item", "Categories", "Categories - Remove Item"; any
// other kind gives an empty list.
QStringList Generate_GroupCatPayArray(const QString &kind, const QSqlDatabase &db,
                                      const QString &group, const QString &type,
                                      const QString &exclude);
// Its "Group" list, kept by the database until a row of it changes: the
// window's popups of groups ask for the same list.
QStringList listedGroups(WorkingDatabase &db);
// True when the name is NOT yet there (the caller adds it then). kind:
// "Category" (of that group and type; "EXP" means "Expenses"), "Group",
// "Payment" (the name in category). False for any other kind or type.
bool DoesCategoryExistInGroup(const QString &kind, const QSqlDatabase &db, const QString &category,
                              const QString &group, const QString &type);
// Tot of one yearly-summary cell in units (the nearest double), 0 when there
// is none.
double summaryCellValue(const QSqlDatabase &db, int month, int year, const QString &group,
                        const QString &category, const QString &type);
// Adds delta (ten-thousandths) to one yearly-summary cell, exactly, storing the cell
// when the row has that year but not yet the month; false when the row does
// not have the year (nothing is added then).
bool addToYrSumRow(WorkingDatabase &db, const QString &group, const QString &category,
                   const QString &type, int year, int month, SummaryTotal delta);
// "%1" to "%5" replaced in turn, each step on the result of the one before.
QString TextReplace(const QString &text, const QString &p1, const QString &p2, const QString &p3,
                    const QString &p4, const QString &p5);

// The document file's GROUP, CAT, CAT1 and PAYMENT lines, and its YRSUM lines.
// The lines a load kept unread among the GROUP, CAT1 and PAYMENT lines
// (unread, the others passed over) are written back among them, each CAT1
// line naming its group by the group's number now, and take their numbers,
// so the summary's rows keep naming theirs. Throw std::runtime_error when
// the database cannot be read, or holds a summary total beyond the years a
// file carries, so that a save never passes off a file without them as
// written.
void ExportCSV_GroupCatPay(const QSqlDatabase &db, DocumentLineWriter &out,
                           const QList<UnreadLine> &unread = {});
void ExportCSV_YrSum(const QSqlDatabase &db, DocumentLineWriter &out,
                     const QList<UnreadLine> &unread = {});
// Both, in that order, numbering the groups, categories and payments once.
void exportWorkingDatabase(const QSqlDatabase &db, DocumentLineWriter &out,
                           const QList<UnreadLine> &unread = {});

} // namespace WorkingQueries
