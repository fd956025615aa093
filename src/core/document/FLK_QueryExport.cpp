// The working-database lines of the document file (GROUP, CAT, CAT1, PAYMENT,
// YRSUM). The reader names a yearly-summary row only by numbers: a group by
// its place among the GROUP lines, a row of the group by its place in the
// group's block (its five total labels by sort priority, then its categories
// in CAT1 order), a payment by its place among the PAYMENT lines. Both
// functions derive that numbering from one description of the database, so
// the lines always agree, whatever the database holds.
#include "core/document/FLK_Query.h"

#include "core/base/DatabaseUtils.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/NumberText.h"
#include "core/document/SqlStatement.h"
#include "core/document/SqliteStatement.h"
#include "core/document/TotalLabels.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace FLK_Query {

namespace {

struct Category
{
    QString type;
    QString name;
    int priority = 0;
};

struct Numbering
{
    QStringList groups; // group g (from 1) at index g - 1
    QList<QList<Category>> categories; // parallel to groups, in CAT1 order
    QStringList payments;
};

SqlStatement run(const QSqlDatabase &db, const QString &sql)
{
    SqlStatement statement(db, sql);
    if (!statement.exec())
        throw std::runtime_error("the working database could not be read: "
                                 + statement.query().lastError().text().toStdString());
    return statement;
}

Numbering numbering(const QSqlDatabase &db)
{
    Numbering n;
    QHash<QString, qsizetype> groupIndex;
    {
        SqlStatement groups =
            run(db,
                QStringLiteral(
                    "SELECT Grp, MIN(SortPriority) AS P FROM Group_List WHERE Grp <> 'Totals' "
                    "GROUP BY Grp ORDER BY P, Grp COLLATE NOCASE, Grp"));
        while (groups.query().next()) {
            const QString name = groups.query().value(0).toString();
            groupIndex.insert(name, n.groups.size());
            n.groups.append(name);
        }
    }
    n.categories.resize(n.groups.size());
    {
        SqlStatement categories =
            run(db,
                QStringLiteral("SELECT Grp, Type, Cat, MIN(SortPriority) AS P FROM Category_List "
                               "WHERE Type <> 'Totals' AND Grp <> 'Totals' GROUP BY Grp, Type, Cat "
                               "ORDER BY P, Cat COLLATE NOCASE, Cat, Type"));
        while (categories.query().next()) {
            const auto found = groupIndex.constFind(categories.query().value(0).toString());
            if (found == groupIndex.cend())
                continue; // a category of no group has no number
            n.categories[*found].append({categories.query().value(1).toString(),
                                         categories.query().value(2).toString(),
                                         categories.query().value(3).toInt()});
        }
    }
    {
        SqlStatement payments =
            run(db,
                QStringLiteral("SELECT DISTINCT Payment FROM Payment_List WHERE Payment <> '' "
                               "ORDER BY Payment COLLATE NOCASE, Payment"));
        n.payments = DatabaseUtils::StringArray(payments.query(), 1);
    }
    return n;
}

QString fileType(const QString &type)
{
    return type == u"Expenses" ? QStringLiteral("EXP") : type;
}

// A summary row's key: its texts in UTF-8, as the database keeps them, each
// led by its length, so that no two rows share a key whatever their names hold.
void setRowKey(std::string &key, QByteArrayView group, QByteArrayView category, QByteArrayView type)
{
    key.clear();
    for (const QByteArrayView text : {group, category, type}) {
        const auto size = text.size();
        key.append(reinterpret_cast<const char *>(&size), sizeof size);
        key.append(text.data(), size_t(size));
    }
}

struct KeyHash
{
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view> {}(key); }
};

// Every row's totals in ten-thousandths, month by month, by the row's key
// (setRowKey), read in one pass in the table's order, the cheapest. The cells
// of a row mostly come one after another, so a row is looked up only when the
// key changes. A cell stored twice keeps its last value (its last non-zero one
// but in January, where zero cells are read too). Each row runs to the
// last year any cell has, within the years a file holds; no rows when no cell
// has a year. A total beyond those years throws: a file never holds less.
using SummaryTotals =
    std::unordered_map<std::string, std::vector<qint64>, KeyHash, std::equal_to<>>;

SummaryTotals summaryTotals(const QSqlDatabase &db)
{
    SummaryTotals totals;
    // A year past the most a file holds reads as that most, so no stored
    // number can overflow what follows.
    // Of the zero cells (an edit may leave some) only January's are read:
    // every row holds January of each of its years, which is enough to know
    // the rows and their years.
    SqliteStatement cells(db,
                          "SELECT Grp, Cat, Type, MIN(Year, ?), Month, Tot FROM YrSum "
                          "WHERE Year >= 0 AND Month BETWEEN 1 AND 12 AND (Tot <> 0 OR Month = 1) "
                          "ORDER BY rowid");
    cells.bind(0, DocumentFileFormat::kMaxSummaryYears);
    std::string key, rowOfValues;
    std::vector<qint64> *values = nullptr;
    int lastYear = -1;
    while (cells.next()) {
        const int year = cells.integer(3);
        lastYear = qMax(lastYear, year);
        if (year >= DocumentFileFormat::kMaxSummaryYears) {
            // Left out, the total would be lost with the file: the save fails
            // instead and the old file stays. A zero cell carries nothing.
            if (qRound64(cells.real(5) * 10000.0) != 0)
                throw std::runtime_error(
                    QStringLiteral("the yearly summary holds totals beyond the %1 years a "
                                   "document file can hold")
                        .arg(DocumentFileFormat::kMaxSummaryYears)
                        .toStdString());
            continue;
        }
        setRowKey(key, cells.utf8(0), cells.utf8(1), cells.utf8(2));
        if (values == nullptr || key != rowOfValues) {
            std::swap(key, rowOfValues);
            auto found = totals.find(rowOfValues);
            if (found == totals.end())
                found = totals.emplace(rowOfValues, std::vector<qint64>()).first;
            values = &found->second;
        }
        const size_t month = size_t(year) * 12 + size_t(cells.integer(4)) - 1;
        if (month >= values->size())
            values->resize(month + 1);
        (*values)[month] = qRound64(cells.real(5) * 10000.0);
    }
    if (cells.failed())
        throw std::runtime_error("the yearly summary could not be read");
    if (lastYear < 0)
        return totals;
    const size_t months = 12 * size_t(qMin(lastYear + 1, DocumentFileFormat::kMaxSummaryYears));
    for (auto &[row, monthValues] : totals)
        monthValues.resize(months);
    return totals;
}

void writeGroupCatPay(const Numbering &n, DocumentLineWriter &out)
{
    for (const QString &group : n.groups)
        out.writeLine(QStringLiteral("GROUP,") + group + u',');

    // One line per name and type among the categories the CAT1 lines carry,
    // so that a saved file, read again, writes the same lines.
    std::set<std::tuple<int, QString, QString>> distinct;
    for (const QList<Category> &categories : n.categories) {
        for (const Category &category : categories)
            distinct.insert({category.priority, category.name, fileType(category.type)});
    }
    for (const auto &[priority, name, type] : distinct)
        out.writeLine(QStringLiteral("CAT,,") + type + u',' + name + u',');

    for (qsizetype g = 0; g < n.groups.size(); ++g) {
        const QString number = QString::number(g + 1);
        for (const Category &category : n.categories.at(g))
            out.writeLine(QStringLiteral("CAT1,") + number + u',' + fileType(category.type) + u','
                          + category.name + u',');
    }
    for (const QString &payment : n.payments)
        out.writeLine(QStringLiteral("PAYMENT,") + payment + u',');
}

void writeYrSum(const QSqlDatabase &db, const Numbering &n, DocumentLineWriter &out)
{

    std::string key;
    const SummaryTotals totals = summaryTotals(db);

    // writeKey writes the line's row number ("GROUP1;CAT5").
    const auto write = [&](const auto &writeKey, const QString &group, const QString &category,
                           const QString &type) {
        setRowKey(key, group.toUtf8(), category.toUtf8(), type.toUtf8());
        const auto found = totals.find(key);
        if (found == totals.cend())
            return;
        out.append(u"YRSUM,");
        writeKey();
        for (const qint64 value : found->second) {
            out.append(',');
            if (value != 0)
                out.appendTenThousandths(value);
        }
        out.endLine();
    };
    const auto groupRow = [&out](qsizetype g, qsizetype c) {
        return [&out, g, c] {
            out.append(u"GROUP");
            out.appendNumber(int(g));
            out.append(u";CAT");
            out.appendNumber(int(c));
        };
    };

    // Total labels of each group by sort priority: position c in the block.
    QHash<QString, QStringList> labels;
    SqlStatement labelRows =
        run(db,
            QStringLiteral("SELECT Grp, Cat, SortPriority FROM Category_List WHERE Type = 'Totals' "
                           "ORDER BY SortPriority, Cat"));
    while (labelRows.query().next()) {
        const int priority = labelRows.query().value(2).toInt();
        if (priority < 0 || priority >= TotalLabels::kCount)
            continue;
        QStringList &row = labels[labelRows.query().value(0).toString()];
        row.resize(TotalLabels::kCount);
        if (row[priority].isEmpty())
            row[priority] = labelRows.query().value(1).toString();
    }
    const auto writeLabels = [&](int g, const QString &group) {
        const QStringList row = labels.value(group);
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (!row.at(c).isEmpty())
                write(groupRow(g, c), group, row.at(c), QStringLiteral("Totals"));
        }
    };

    writeLabels(0, TotalLabels::totalsGroup());
    for (qsizetype g = 0; g < n.groups.size(); ++g) {
        const QString &group = n.groups.at(g);
        writeLabels(int(g + 1), group);
        const QList<Category> &categories = n.categories.at(g);
        for (qsizetype c = 0; c < categories.size(); ++c)
            write(groupRow(g + 1, TotalLabels::kCount + c), group, categories.at(c).name,
                  categories.at(c).type);
    }
    for (qsizetype p = 0; p < n.payments.size(); ++p) {
        const auto paymentRow = [&out, p] {
            out.append(u"PAY_1;PAY");
            out.appendNumber(int(p));
        };
        write(paymentRow, QStringLiteral("Payment"), n.payments.at(p), QStringLiteral("Payment"));
    }
}

} // namespace

void ExportCSV_GroupCatPay(const QSqlDatabase &db, DocumentLineWriter &out)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    writeGroupCatPay(numbering(db), out);
}

void ExportCSV_YrSum(const QSqlDatabase &db, DocumentLineWriter &out)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    writeYrSum(db, numbering(db), out);
}

void exportWorkingDatabase(const QSqlDatabase &db, DocumentLineWriter &out)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    // One numbering for both, as a save reads the database once.
    const Numbering n = numbering(db);
    writeGroupCatPay(n, out);
    writeYrSum(db, n, out);
}

} // namespace FLK_Query
