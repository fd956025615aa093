#pragma once

#include "core/document/EntryList.h"
#include "core/document/LoadFindings.h"
#include "core/document/ScheduledRecord.h"
#include "core/document/SqliteStatement.h"
#include "core/document/UnreadLine.h"
#include "core/document/WorkingQueries.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// Reads a document file's GROUP, CAT1, PAYMENT and YRSUM lines into a fresh
// working database (the set-up's group "Totals" and its labels, an empty
// yearly summary).
//
// A YRSUM line names its row by numbers: "GROUP<g>;CAT<c>" is row c of group g
// (0 "Totals", then the groups in GROUP-line order), counting the group's
// total labels first (five; four in files before 1.8) and then its categories
// in CAT1-line order; "PAY_1;PAY<p>" is payment p in PAYMENT-line order. Each
// group keeps its own numbering, so a group without categories, or categories
// listed out of group order, never shift another group's rows; a number that
// names no row skips its line.
//
// A repeated group keeps its place in the numbering and its categories join
// the group listed first under its name; its yearly-summary rows are not
// read. A GROUP line named "Totals" is kept unread with its CAT1 lines. A
// repeated category or payment keeps its place in the numbering but adds
// nothing; the yearly summary never gets a second row for one key (a
// repeated YRSUM row replaces the month totals). Each read function throws
// std::invalid_argument, with the reason, for a line that lacks what its
// kind holds (a field, a number that is not negative); the caller keeps it. The yearly
// summary's rows are held until finish() writes them all at once; it throws
// std::runtime_error when the database refuses them.
class DatabaseLinesReader
{
public:
    explicit DatabaseLinesReader(const QSqlDatabase &db);

    // The number of total labels that open each group's rows (4 or 5).
    void setTotalLabelCount(int count) { m_labelCount = count; }

    // Each takes the line's fields split as every line is (quotes taken off,
    // EntryFileLine::splitRaw). A line refused keeps its number among the
    // lines of its kind but adds nothing: one naming a name that cannot be
    // held (canHold), a category of a group refused, or a line that is not
    // readable (not UTF-8). For it the place where it is kept unread comes
    // back (its bytes are the caller's); nullopt for a line read.
    std::optional<UnreadLine> readGroup(const QStringList &fields, bool readable = true);
    // Of the last GROUP line read: whether it repeated a group listed
    // before, whose categories its CAT1 lines then join (the yearly summary
    // is to be recalculated: its rows are not read), or named "Totals",
    // which is kept unread with its categories.
    bool lastGroupJoined() const { return m_lastGroupJoined; }
    bool lastGroupReserved() const { return m_lastGroupReserved; }
    std::optional<UnreadLine> readCategory(const QStringList &fields, bool readable = true);
    std::optional<UnreadLine> readPayment(const QStringList &fields, bool readable = true);
    // Whether a group, category or payment name reads back as itself from
    // every line that names it: no "," (the entry lines are cut at each one
    // outside quotes) and no ";" (nor are scheduled items' lines at ";").
    static bool canHold(QStringView name) { return !name.contains(u',') && !name.contains(u';'); }
    // The whole line, unsplit.
    void readSummary(QStringView line);
    // Stores the groups' total lines and writes the yearly-summary rows read;
    // after the last line and the missing names.
    void finish();
    // Adds the names the entry lists (expenses, income, bank accounts) and
    // the scheduled items (their group, category and payment, the names
    // their entries take) use that no GROUP, CAT1 or PAYMENT line listed,
    // letter case ignored, as those lines add them, and notes them in
    // findings. Empty names and names under "Totals" are passed over; so is
    // the category of a scheduled item whose type names no list.
    void addMissingNames(const std::array<const EntryList *, 3> &lists,
                         const QList<ScheduledRecord> &scheduled, LoadFindings &findings);
    // The years the rows read hold (the last one may be cut short), of the
    // rows a save writes back: a category filed under "Totals" and a payment
    // without a name are read, but never saved, so a summary of them alone
    // counts as none and the load makes one.
    int summaryYears() const;

private:
    // The total lines of a group just stored; throws when they cannot be.
    void insertGroup(const QString &name);
    void insertCategory(const QString &group, const QString &type, const QString &name,
                        int priority);
    void insertPayment(const QString &name);
    void addLabels(const QString &group);
    // The total lines of every group stored, in the order of their names.
    void storeLabels();

    struct Slot
    {
        QString name;
        QString type;
        bool live = true; // false: a repeat, which adds nothing
    };
    struct Group
    {
        QString name;
        bool live = true;
        QList<Slot> categories;
        bool held = true; // false: its name cannot be held, nor can its categories' lines
        qsizetype kept = -1; // when not held: its count among the GROUP lines kept unread
        bool joined = false; // a repeat: its categories are the first group's of its name
    };
    struct Row
    {
        QString group;
        QString category;
        QString type;
    };

    struct SummaryRow
    {
        Row row;
        QList<SummaryTotal> totals; // ten-thousandths, month by month from the first financial year
    };

    std::optional<Row> resolve(const QString &first, const QString &second) const;
    void storeMonths(const Row &row, QList<SummaryTotal> totals);

    QSqlDatabase m_db;
    int m_labelCount = 4;
    bool m_lastGroupJoined = false;
    bool m_lastGroupReserved = false;
    QList<Group> m_groups;
    QSet<QString> m_groupNames;
    QSet<QString> m_categoryKeys;
    QList<Slot> m_payments;
    QSet<QString> m_paymentNames;
    // What the writer writes before a line kept unread: the groups, each
    // group's categories (by group name) and the payments read so far.
    qsizetype m_liveGroups = 0;
    qsizetype m_keptGroups = 0;
    QHash<QString, qsizetype> m_liveCategories;
    qsizetype m_livePayments = 0;
    QList<SummaryRow> m_summary;
    QHash<QString, qsizetype> m_summaryRows; // position in m_summary by row key
    // A file's 100,000 names are stored without a QVariant each.
    SqliteStatement m_insertGroup;
    SqliteStatement m_insertCategory;
    SqliteStatement m_insertPayment;
    WorkingQueries::NewGroupLabels m_newLabels; // a group's total labels
    // The groups stored that have no total lines yet: stored at the end in
    // the order of the lines' index, which 100,000 groups reach in a third
    // less time than in the file's order.
    QStringList m_labelsDue;
};
