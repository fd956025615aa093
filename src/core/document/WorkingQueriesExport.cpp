// The working-database lines of the document file (GROUP, CAT, CAT1, PAYMENT,
// YRSUM). The reader names a yearly-summary row only by numbers: a group by
// its place among the GROUP lines, a row of the group by its place in the
// group's block (its five total labels by sort priority, then its categories
// in CAT1 order), a payment by its place among the PAYMENT lines. Both
// functions derive that numbering from one description of the database and
// the GROUP, CAT1 and PAYMENT lines a load kept unread (which the next load
// numbers too), so the lines always agree, whatever the database holds.
#include "core/document/WorkingQueries.h"

#include "core/base/DatabaseUtils.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/EntryRecord.h"
#include "core/document/NumberText.h"
#include "core/document/SqlStatement.h"
#include "core/document/SqliteStatement.h"
#include "core/document/TotalLabels.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

namespace WorkingQueries {

namespace {

// A group, category or payment as the file lists it: of the database, or a
// line kept unread (kept), which takes its number but has no summary rows.
struct Category
{
    QString type;
    QString name;
    int priority = 0;
    const UnreadLine *kept = nullptr;
};

struct Group
{
    QString name;
    const UnreadLine *kept = nullptr;
    QList<Category> categories; // in CAT1 order
};

struct Payment
{
    QString name;
    const UnreadLine *kept = nullptr;
};

struct Numbering
{
    QList<Group> groups; // group g (from 1) at index g - 1
    // Kept CAT1 lines of no group: of "Totals", or of a group since gone.
    QList<const UnreadLine *> ungrouped;
    QList<Payment> payments;
};

// The items of one place in the file's order: each kept line before the
// item its position names (after the first `position` items), those beyond
// the last after it.
template<typename Item>
QList<Item> withKept(const QList<Item> &items, const QList<const UnreadLine *> &kept)
{
    QList<Item> all;
    all.reserve(items.size() + kept.size());
    auto next = kept.cbegin();
    for (qsizetype i = 0; i <= items.size(); ++i) {
        for (; next != kept.cend() && ((*next)->position <= i || i == items.size()); ++next) {
            Item item;
            item.kept = *next;
            all.append(item);
        }
        if (i < items.size())
            all.append(items.at(i));
    }
    return all;
}

QList<const UnreadLine *> keptAt(const QList<UnreadLine> &unread, UnreadLine::Place place)
{
    QList<const UnreadLine *> kept;
    for (const UnreadLine &line : unread) {
        if (line.place == place)
            kept.append(&line);
    }
    return kept;
}

SqlStatement run(const QSqlDatabase &db, const QString &sql)
{
    SqlStatement statement(db, sql);
    if (!statement.exec())
        throw std::runtime_error("the working database could not be read: "
                                 + statement.query().lastError().text().toStdString());
    return statement;
}

Numbering numbering(const QSqlDatabase &db, const QList<UnreadLine> &unread)
{
    Numbering n;
    QList<Group> groups;
    QHash<QString, qsizetype> groupIndex;
    {
        SqlStatement rows =
            run(db,
                QStringLiteral(
                    "SELECT Grp, MIN(SortPriority) AS P FROM Group_List WHERE Grp <> 'Totals' "
                    "GROUP BY Grp ORDER BY P, Grp COLLATE NOCASE, Grp"));
        while (rows.query().next())
            groups.append({rows.query().value(0).toString(), nullptr, {}});
    }
    n.groups = withKept(groups, keptAt(unread, UnreadLine::Place::Groups));
    // Kept GROUP lines by their count among them, as kept CAT1 lines name them.
    QList<qsizetype> keptGroupIndex;
    for (qsizetype g = 0; g < n.groups.size(); ++g) {
        if (n.groups.at(g).kept)
            keptGroupIndex.append(g);
        else
            groupIndex.insert(n.groups.at(g).name, g);
    }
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
            n.groups[*found].categories.append({categories.query().value(1).toString(),
                                                categories.query().value(2).toString(),
                                                categories.query().value(3).toInt()});
        }
    }
    // Each kept CAT1 line goes to the group it was read under.
    QList<QList<const UnreadLine *>> keptCategories(n.groups.size());
    for (const UnreadLine *line : keptAt(unread, UnreadLine::Place::Categories)) {
        std::optional<qsizetype> g;
        if (const auto *kept = std::get_if<UnreadLine::KeptGroup>(&line->group)) {
            if (kept->index < keptGroupIndex.size())
                g = keptGroupIndex.at(kept->index);
        } else if (const auto found = groupIndex.constFind(std::get<QString>(line->group));
                   found != groupIndex.cend()) {
            g = *found;
        }
        if (g)
            keptCategories[*g].append(line);
        else
            n.ungrouped.append(line);
    }
    for (qsizetype g = 0; g < n.groups.size(); ++g)
        n.groups[g].categories = withKept(n.groups.at(g).categories, keptCategories.at(g));
    {
        SqlStatement payments =
            run(db,
                QStringLiteral("SELECT DISTINCT Payment FROM Payment_List WHERE Payment <> '' "
                               "ORDER BY Payment COLLATE NOCASE, Payment"));
        QList<Payment> live;
        for (const QString &name : DatabaseUtils::StringArray(payments.query(), 1))
            live.append({name, nullptr});
        n.payments = withKept(live, keptAt(unread, UnreadLine::Place::Payments));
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

// The totals in ten-thousandths, month by month, of every row with a cell, by
// the row's key (setRowKey), read in one pass in the table's order, the
// cheapest. The cells of a row mostly come one after another, so a row is
// looked up only when the key changes. A cell stored twice keeps its last
// value (its last non-zero one but in January, where zero cells are read
// too). Each row runs to the last year any cell has (months), within the years
// a file holds; no rows when no cell has a year. A total beyond those years
// throws: a file never holds less.
struct SummaryRows
{
    std::unordered_map<std::string, std::vector<SummaryTotal>, KeyHash, std::equal_to<>> rows;
    size_t months = 0;
};

SummaryRows summaryTotals(const QSqlDatabase &db)
{
    SummaryRows summary;
    auto &totals = summary.rows;
    // A year past the most a file holds reads as that most, so no stored
    // number can overflow what follows.
    // Of the zero cells (an edit may leave some) only January's are read:
    // the group Totals' say which years are held.
    SqliteStatement cells(db,
                          "SELECT Grp, Cat, Type, MIN(Year, ?), Month, Tot FROM YrSum "
                          "WHERE Year >= 0 AND Month BETWEEN 1 AND 12 AND (Tot <> 0 OR Month = 1) "
                          "ORDER BY rowid");
    cells.bind(0, DocumentFileFormat::kMaxSummaryYears);
    std::string key, rowOfValues;
    std::vector<SummaryTotal> *values = nullptr;
    int lastYear = -1;
    while (cells.next()) {
        const int year = cells.integer(3);
        lastYear = qMax(lastYear, year);
        if (year >= DocumentFileFormat::kMaxSummaryYears) {
            // Left out, the total would be lost with the file: the save fails
            // instead and the old file stays. A zero cell carries nothing.
            if (cells.total(5) != 0)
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
                found = totals.emplace(rowOfValues, std::vector<SummaryTotal>()).first;
            values = &found->second;
        }
        const size_t month = size_t(year) * 12 + size_t(cells.integer(4)) - 1;
        if (month >= values->size())
            values->resize(month + 1);
        (*values)[month] = cells.total(5);
    }
    if (cells.failed())
        throw std::runtime_error("the yearly summary could not be read");
    if (lastYear < 0)
        return summary;
    summary.months = 12 * size_t(qMin(lastYear + 1, DocumentFileFormat::kMaxSummaryYears));
    for (auto &[row, monthValues] : totals)
        monthValues.resize(summary.months);
    return summary;
}

// key + "," + name + ",": the name quoted as an entry line's field would be
// when it begins with a double quote (or holds a ",", which the next load
// refuses), so that it reads back as itself.
void writeNameLine(DocumentLineWriter &out, QStringView key, QStringView name)
{
    out.append(key);
    out.append(',');
    EntryRecordText::appendField(out, name, true);
    out.append(',');
    out.endLine();
}

void writeKept(DocumentLineWriter &out, const UnreadLine &line, int number)
{
    out.appendBytes(line.written(number));
    out.endLine();
}

void writeGroupCatPay(const Numbering &n, DocumentLineWriter &out)
{
    for (const Group &group : n.groups) {
        if (group.kept)
            writeKept(out, *group.kept, 0);
        else
            writeNameLine(out, u"GROUP", group.name);
    }

    // One line per name and type among the categories the CAT1 lines carry,
    // so that a saved file, read again, writes the same lines.
    std::set<std::tuple<int, QString, QString>> distinct;
    for (const Group &group : n.groups) {
        for (const Category &category : group.categories) {
            if (!category.kept)
                distinct.insert({category.priority, category.name, fileType(category.type)});
        }
    }
    for (const auto &[priority, name, type] : distinct) {
        out.append(u"CAT,,");
        writeNameLine(out, type, name);
    }

    for (const UnreadLine *line : n.ungrouped)
        writeKept(out, *line, 0);
    for (qsizetype g = 0; g < n.groups.size(); ++g) {
        const QString number = QString::number(g + 1);
        for (const Category &category : n.groups.at(g).categories) {
            if (category.kept) {
                writeKept(out, *category.kept, int(g + 1));
                continue;
            }
            out.append(u"CAT1,");
            writeNameLine(out, number + u',' + fileType(category.type), category.name);
        }
    }
    for (const Payment &payment : n.payments) {
        if (payment.kept)
            writeKept(out, *payment.kept, 0);
        else
            writeNameLine(out, u"PAYMENT", payment.name);
    }
}

void writeYrSum(const QSqlDatabase &db, const Numbering &n, DocumentLineWriter &out)
{

    std::string key;
    const SummaryRows totals = summaryTotals(db);

    // writeKey writes the line's row number ("GROUP1;CAT5"). A listed row
    // without a cell has every year held, all zero.
    const auto write = [&](const auto &writeKey, const QString &group, const QString &category,
                           const QString &type) {
        if (totals.months == 0)
            return;
        setRowKey(key, group.toUtf8(), category.toUtf8(), type.toUtf8());
        const auto found = totals.rows.find(key);
        out.append(u"YRSUM,");
        writeKey();
        if (found == totals.rows.cend()) {
            for (size_t m = 0; m < totals.months; ++m)
                out.append(',');
        } else {
            for (const SummaryTotal value : found->second) {
                out.append(',');
                if (value != 0)
                    out.appendTotal(value);
            }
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
    // Kept lines take their numbers, but have no rows.
    for (qsizetype g = 0; g < n.groups.size(); ++g) {
        const Group &group = n.groups.at(g);
        if (group.kept)
            continue;
        writeLabels(int(g + 1), group.name);
        const QList<Category> &categories = group.categories;
        for (qsizetype c = 0; c < categories.size(); ++c) {
            if (!categories.at(c).kept)
                write(groupRow(g + 1, TotalLabels::kCount + c), group.name, categories.at(c).name,
                      categories.at(c).type);
        }
    }
    for (qsizetype p = 0; p < n.payments.size(); ++p) {
        if (n.payments.at(p).kept)
            continue;
        const auto paymentRow = [&out, p] {
            out.append(u"PAY_1;PAY");
            out.appendNumber(int(p));
        };
        write(paymentRow, QStringLiteral("Payment"), n.payments.at(p).name,
              QStringLiteral("Payment"));
    }
}

} // namespace

void ExportCSV_GroupCatPay(const QSqlDatabase &db, DocumentLineWriter &out,
                           const QList<UnreadLine> &unread)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    writeGroupCatPay(numbering(db, unread), out);
}

void ExportCSV_YrSum(const QSqlDatabase &db, DocumentLineWriter &out,
                     const QList<UnreadLine> &unread)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    writeYrSum(db, numbering(db, unread), out);
}

void exportWorkingDatabase(const QSqlDatabase &db, DocumentLineWriter &out,
                           const QList<UnreadLine> &unread)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    // One numbering for both, as a save reads the database once.
    const Numbering n = numbering(db, unread);
    writeGroupCatPay(n, out);
    writeYrSum(db, n, out);
}

} // namespace WorkingQueries
