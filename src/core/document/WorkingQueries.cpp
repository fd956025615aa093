#include "core/document/WorkingQueries.h"

#include "core/base/DatabaseUtils.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/SqlStatement.h"
#include "core/document/SqliteStatement.h"
#include "core/document/SummaryTotal.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"
#include "core/document/WorkingSchema.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/Locales.h"

#include <QSqlQuery>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

#include <exception>
#include <stdexcept>

namespace WorkingQueries {

std::optional<QString> canonicalType(const QString &type, bool expAsExpenses)
{
    static const QString known[] = {QStringLiteral("Expenses"), QStringLiteral("Income"),
                                    QStringLiteral("Accounts"), QStringLiteral("Totals"),
                                    QStringLiteral("Payment")};
    for (const QString &name : known) {
        if (type.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    }
    if (expAsExpenses && type.compare(u"EXP", Qt::CaseInsensitive) == 0)
        return known[0];
    return std::nullopt;
}

QString yearHeldSql(const QString &year)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM YrSum AS held WHERE held.Grp = 'Totals' "
                          "AND held.Cat IN (SELECT Cat FROM Category_List WHERE Grp = 'Totals') "
                          "AND held.Year = %1 AND held.Month = 1)")
        .arg(year);
}

namespace {

// Label i is placeholder ?(i + 2) and sorts as i.
QByteArray labelsInsertSql()
{
    QByteArray sql("INSERT INTO Category_List (Grp, Type, Cat, SortPriority) VALUES ");
    for (int i = 0; i < TotalLabels::kCount; ++i) {
        if (i > 0)
            sql += ',';
        sql += "(?1, 'Totals', ?" + QByteArray::number(i + 2) + ", " + QByteArray::number(i) + ')';
    }
    return sql;
}

} // namespace

NewGroupLabels::NewGroupLabels(const QSqlDatabase &db) : m_insert(db, labelsInsertSql().constData())
{
    // Their texts are the language's, so they are not in the schema.
    for (int i = 0; i < TotalLabels::kCount; ++i)
        m_labels[i] = TotalLabels::shownLabel(i).toUtf8();
}

bool NewGroupLabels::add(const QString &group)
{
    const QByteArray name = group.toUtf8();
    m_insert.bindUtf8(0, name);
    for (int i = 0; i < TotalLabels::kCount; ++i)
        m_insert.bindUtf8(i + 1, m_labels[i]);
    return m_insert.run();
}

bool SetupDB(const QSqlDatabase &db, YearZero yearZero)
{
    return reportFailures(QStringLiteral("SetupDB Method"), 1, false, [&] {
        if (!db.isOpen())
            return false;
        // Copied before the savepoint: a copy needs the database idle.
        bool made = WorkingSchema::copyInto(db) && SummaryTotals::installFunctions(db);
        SqlSavepoint savepoint(db);
        made = NewGroupLabels(db).add(TotalLabels::totalsGroup()) && made;
        if (yearZero == YearZero::Added)
            holdSummaryYear(db, 0);
        return made;
    });
}

void InsertGroupTotalLabels(const QSqlDatabase &db, const QString &group)
{
    reportFailures(QStringLiteral("InsertGroupTotalLabels Method"), 1, [&] {
        if (!db.isOpen())
            return;
        SqlSavepoint savepoint(db);
        addGroupTotalLabels(db, group);
    });
}

void addGroupTotalLabels(const QSqlDatabase &db, const QString &group)
{
    SqlStatement insert = groupTotalLabelsInsert(db);
    addGroupTotalLabels(insert, group);
}

SqlStatement groupTotalLabelsInsert(const QSqlDatabase &db)
{
    return SqlStatement(
        db,
        QStringLiteral("INSERT INTO Category_List (Grp, Type, Cat, SortPriority) "
                       "SELECT ?, 'Totals', ?, ? WHERE NOT EXISTS (SELECT 1 FROM Category_List "
                       "WHERE Grp = ? AND Type = 'Totals' AND Cat = ?)"));
}

void addGroupTotalLabels(SqlStatement &insert, const QString &group)
{
    for (int i = 0; i < TotalLabels::kCount; ++i) {
        const QString label = TotalLabels::shownLabel(i);
        if (!insert.exec({group, label, i, group, label}))
            throw std::runtime_error("the total lines of a group could not be stored");
    }
}

void holdSummaryYear(const QSqlDatabase &db, int year)
{
    addEmptyYears(db, year, year);
}

void addEmptyYears(const QSqlDatabase &db, int firstYear, int lastYear)
{
    reportFailures(QStringLiteral("Temp_addYrSum Method"), 1, [&] {
        if (!db.isOpen() || firstYear < 0 || lastYear < firstYear)
            return;
        if (!holdYears(db, firstYear, lastYear))
            throw std::runtime_error("the January cells of the years could not be added");
    });
}

bool holdYears(const QSqlDatabase &db, int firstYear, int lastYear)
{
    if (firstYear < 0 || lastYear < firstYear)
        return true;
    // Only the group Totals' rows get a January cell: the years are the
    // ones those cells name, and every listed row has them all, so a zero
    // cell for each of a hundred thousand rows would say nothing.
    SqliteStatement add(db,
                        "WITH RECURSIVE years(n) AS (SELECT ?1 UNION ALL SELECT n + 1 FROM years "
                        "WHERE n < ?2) "
                        "INSERT INTO YrSum (Grp, Cat, Type, Year, Month, Tot) "
                        "SELECT r.Grp, r.Cat, r.Type, years.n, 1, 0 "
                        "FROM (SELECT DISTINCT Grp, Cat, Type FROM Category_List "
                        "WHERE Grp = 'Totals') AS r, years WHERE NOT EXISTS (SELECT 1 FROM "
                        "YrSum AS y WHERE y.Grp = r.Grp AND y.Cat = r.Cat AND y.Year = years.n "
                        "AND y.Type = r.Type AND y.Month = 1)");
    add.bind(0, firstYear);
    add.bind(1, lastYear);
    return add.run();
}

void removeYearsFrom(const QSqlDatabase &db, int firstYear)
{
    reportFailures(QStringLiteral("removeYearsFrom Method"), 1, [&] {
        if (!db.isOpen())
            return;
        SqlStatement remove(db, QStringLiteral("DELETE FROM YrSum WHERE Year >= ?"));
        if (!remove.exec({firstYear}))
            throw std::runtime_error("the cells of the years dropped could not be removed");
    });
}

void resetSummaryYears(const QSqlDatabase &db, int years)
{
    reportFailures(QStringLiteral("Temp_EmptyYrSum Method"), 1, [&] {
        if (!db.isOpen())
            return;
        SqlSavepoint savepoint(db);
        QSqlQuery(db).exec(QStringLiteral("DELETE from YrSum"));
        addEmptyYears(db, 0, years - 1);
    });
}

int summaryYearsHeld(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return 0;
    SqlStatement last(db, QStringLiteral("SELECT MAX(Year) FROM YrSum WHERE Year >= 0"));
    if (!last.exec() || !last.query().next() || last.query().isNull(0))
        return 0;
    return last.query().value(0).toInt() + 1;
}

void addTotalBalances(const QSqlDatabase &db, int)
{
    reportFailures(QStringLiteral("Temp_InsertBalances Method"), 1, [&] {
        if (!db.isOpen())
            return;
        SqlSavepoint savepoint(db);
        const QString expenses = TotalLabels::shownLabel(0);
        const QString income = TotalLabels::shownLabel(1);
        const QString balance = TotalLabels::shownLabel(4);
        // Sums in ten-thousandths, so the balance is exact. Zero months are
        // not stored: a balance cell of a year the group's expenses or income
        // line has is set too (to zero when neither has the month).
        SqlStatement sums(
            db,
            QStringLiteral("SELECT Grp, Year, Month, total_sum(CASE WHEN Cat = ? "
                           "THEN Tot ELSE 0 END), total_sum(CASE WHEN Cat = ? THEN Tot ELSE 0 END) "
                           "FROM YrSum AS y WHERE Type = 'Totals' AND (Cat = ? OR Cat = ? "
                           "OR (Cat = ? AND (EXISTS (SELECT 1 FROM YrSum AS a WHERE a.Grp = y.Grp "
                           "AND (a.Cat = ? OR a.Cat = ?) AND a.Year = y.Year AND a.Month = 1 "
                           "AND a.Type = 'Totals') OR (EXISTS (SELECT 1 FROM Category_List AS c "
                           "WHERE c.Grp = y.Grp AND c.Type = 'Totals' AND c.Cat IN (?, ?)) AND ")
                + yearHeldSql(QStringLiteral("y.Year"))
                + QStringLiteral(")))) GROUP BY Grp, Year, Month"));
        if (!sums.exec(
                {expenses, income, expenses, income, balance, expenses, income, expenses, income}))
            return;
        SqlStatement update(
            db,
            QStringLiteral("UPDATE YrSum SET Tot = ? WHERE Grp = ? AND Cat = ? AND Type = 'Totals' "
                           "AND Year = ? AND Month = ?"));
        SqlStatement insert(db,
                            QStringLiteral("INSERT INTO YrSum (Grp, Cat, Type, Year, Month, Tot) "
                                           "VALUES (?, ?, 'Totals', ?, ?, ?)"));
        QSqlQuery &rows = sums.query();
        while (rows.next()) {
            const QVariant group = rows.value(0);
            const QVariant year = rows.value(1);
            const QVariant month = rows.value(2);
            const SummaryTotal balanceTotal = SummaryTotals::fromVariant(rows.value(4))
                - SummaryTotals::fromVariant(rows.value(3));
            const QVariant total = SummaryTotals::toVariant(balanceTotal);
            if (update.exec({total, group, balance, year, month})
                && update.query().numRowsAffected() > 0)
                continue;
            if (balanceTotal != 0 || (month.toInt() == 1 && marksYears(group.toString())))
                insert.exec({group, balance, year, month, total});
        }
    });
}

namespace {

constexpr const char *kListedGroupsSql = "SELECT Grp FROM Group_List WHERE Grp <> 'Totals' "
                                         "ORDER BY SortPriority, Grp COLLATE NOCASE";

} // namespace

QStringList listedGroups(WorkingDatabase &db)
{
    return reportFailures(QStringLiteral("Generate_GroupCatPayArray Method"), 1, QStringList(),
                          [&]() -> QStringList {
                              if (!db.isOpen())
                                  return {};
                              return db.rememberedTexts(kListedGroupsSql);
                          });
}

QStringList Generate_GroupCatPayArray(const QString &kind, const QSqlDatabase &db,
                                      const QString &group, const QString &type,
                                      const QString &exclude)
{
    return reportFailures(
        QStringLiteral("Generate_GroupCatPayArray Method"), 1, QStringList(), [&]() -> QStringList {
            if (!db.isOpen())
                return {};
            // Each kind of list: its query, whether it names a type (categories)
            // and whether one name is left out.
            struct Listing
            {
                QLatin1StringView kind;
                const char *sql;
                bool byType;
                bool excluding;
            };
            static const Listing listings[] = {
                {QLatin1StringView("Group"), kListedGroupsSql, false, false},
                {QLatin1StringView("Group + Total"),
                 "SELECT Grp FROM Group_List ORDER BY SortPriority, Grp COLLATE NOCASE", false,
                 false},
                {QLatin1StringView("Group - Remove Item"),
                 "SELECT Grp FROM Group_List WHERE Grp <> 'Totals' AND Grp <> ? "
                 "ORDER BY SortPriority, Grp COLLATE NOCASE",
                 false, true},
                {QLatin1StringView("Payments"),
                 "SELECT Payment FROM Payment_List WHERE Payment <> '' "
                 "ORDER BY Payment COLLATE NOCASE",
                 false, false},
                {QLatin1StringView("Payments - Remove Item"),
                 "SELECT Payment FROM Payment_List WHERE Payment <> '' AND Payment <> ? "
                 "ORDER BY Payment COLLATE NOCASE",
                 false, true},
                {QLatin1StringView("Categories"),
                 "SELECT Cat FROM Category_List WHERE Grp = ? AND Type = ? "
                 "ORDER BY Grp, SortPriority, Cat COLLATE NOCASE",
                 true, false},
                {QLatin1StringView("Categories - Remove Item"),
                 "SELECT Cat FROM Category_List WHERE Grp = ? AND Type = ? AND Cat <> ? "
                 "ORDER BY Grp, SortPriority, Cat COLLATE NOCASE",
                 true, true},
            };
            const auto listing =
                std::find_if(std::begin(listings), std::end(listings), [&kind](const Listing &l) {
                    return kind.compare(l.kind, Qt::CaseInsensitive) == 0;
                });
            if (listing == std::end(listings))
                return {};
            QStringList values;
            if (listing->byType) {
                const auto known = canonicalType(type);
                if (!known || *known == u"Payment")
                    return {};
                values << group << *known;
            }
            if (listing->excluding)
                values << exclude;
            return firstColumnTexts(db, listing->sql, values);
        });
}

bool DoesCategoryExistInGroup(const QString &kind, const QSqlDatabase &db, const QString &category,
                              const QString &group, const QString &type)
{
    return reportFailures(QStringLiteral("DoesCategoryExistInGroup Method"), 1, false, [&] {
        if (!db.isOpen())
            return false;
        // Which list each kind of name is looked up in, and with which values.
        using Values = std::optional<QVariantList> (*)(
            const QString &group, const QString &category, const QString &type);
        struct Lookup
        {
            QLatin1StringView kind;
            const char *sql;
            Values values;
        };
        static const Lookup lookups[] = {
            {QLatin1StringView("Category"),
             "SELECT count(*) FROM Category_List WHERE Grp = ? AND Cat = ? AND Type = ?",
             [](const QString &g, const QString &c, const QString &t) {
                 const auto known = canonicalType(t, true);
                 return !known || *known == u"Payment"
                     ? std::optional<QVariantList>()
                     : std::optional<QVariantList>({g, c, *known});
             }},
            {QLatin1StringView("Group"), "SELECT count(*) FROM Group_List WHERE Grp = ?",
             [](const QString &g, const QString &, const QString &) {
                 return std::optional<QVariantList>({g});
             }},
            {QLatin1StringView("Payment"), "SELECT count(*) FROM Payment_List WHERE Payment = ?",
             [](const QString &, const QString &c, const QString &) {
                 return std::optional<QVariantList>({c});
             }},
        };
        const auto lookup =
            std::find_if(std::begin(lookups), std::end(lookups), [&kind](const Lookup &l) {
                return kind.compare(l.kind, Qt::CaseInsensitive) == 0;
            });
        if (lookup == std::end(lookups))
            return false;
        const auto values = lookup->values(group, category, type);
        if (!values)
            return false;
        SqlStatement count(db, QString::fromLatin1(lookup->sql));
        if (!count.exec(*values))
            return false;
        QSqlQuery &query = count.query();
        return query.next() && query.value(0).toLongLong() == 0;
    });
}

double summaryCellValue(const QSqlDatabase &db, int month, int year, const QString &group,
                        const QString &category, const QString &type)
{
    return reportFailures(QStringLiteral("Temp_GetYrSumRow Method"), 1, 0.0, [&] {
        if (!db.isOpen())
            return 0.0;
        SqlStatement cell(db,
                          QStringLiteral("SELECT Tot FROM YrSum WHERE Grp = ? AND Cat = ? "
                                         "AND Type = ? AND Year = ? AND Month = ? LIMIT 1"));
        if (!cell.exec({group, category, type, year, month}) || !cell.query().next())
            return 0.0;
        return SummaryTotals::toUnits(SummaryTotals::fromVariant(cell.query().value(0)));
    });
}

bool addToYrSumRow(WorkingDatabase &db, const QString &group, const QString &category,
                   const QString &type, int year, int month, SummaryTotal delta)
{
    // Run for every cell an entry moves: prepared once.
    QSqlQuery *update = db.prepared(QStringLiteral(
        "UPDATE YrSum SET Tot = total_add(Tot, ?) "
        "WHERE rowid = (SELECT rowid FROM YrSum WHERE Grp = ? AND Cat = ? AND Type = ? "
        "AND Year = ? AND Month = ? LIMIT 1)"));
    if (!update)
        return false;
    const auto bound = [](QSqlQuery &statement, std::initializer_list<QVariant> values) {
        int i = 0;
        for (const QVariant &value : values)
            statement.bindValue(i++, value);
        return &statement;
    };
    const auto changes = [](QSqlQuery *statement) {
        const bool changed = statement->exec() && statement->numRowsAffected() > 0;
        statement->finish();
        return changed;
    };
    const QVariant value = SummaryTotals::toVariant(delta);
    bound(*update, {value, group, category, type, year, month});
    if (!update->exec()) {
        update->finish();
        return false;
    }
    const bool updated = update->numRowsAffected() > 0;
    update->finish();
    if (updated)
        return true;
    // A zero month is not stored: the cell is added when the row has the
    // year, which a listed row has when the year is held (the group Totals'
    // January cells say which are) and any row has by its January cell.
    if (month < 1 || month > 12)
        return false;
    static const QString held =
        QStringLiteral(
            "(EXISTS (SELECT 1 FROM YrSum WHERE Grp = ? AND Cat = ? AND Type = ? AND Year = ? "
            "AND Month = 1) OR ((EXISTS (SELECT 1 FROM Category_List WHERE Grp = ? AND Type = ? "
            "AND Cat = ?) OR (? = 'Payment' AND ? = 'Payment' AND EXISTS (SELECT 1 FROM "
            "Payment_List WHERE Payment = ?))) AND ")
        + yearHeldSql(QStringLiteral("?")) + QStringLiteral("))");
    const QVariant heldValues[] = {group,    category, type, year,     group, type,
                                   category, group,    type, category, year};
    const auto bindFrom = [](QSqlQuery &statement, int first, std::span<const QVariant> values) {
        for (const QVariant &each : values)
            statement.bindValue(first++, each);
    };
    if (delta == 0) {
        QSqlQuery *check = db.prepared(QStringLiteral("SELECT ") + held);
        if (!check)
            return false;
        bindFrom(*check, 0, heldValues);
        const bool has = check->exec() && check->next() && check->value(0).toBool();
        check->finish();
        return has;
    }
    QSqlQuery *insert =
        db.prepared(QStringLiteral("INSERT INTO YrSum (Grp, Cat, Type, Year, Month, Tot) "
                                   "SELECT ?, ?, ?, ?, ?, ? WHERE ")
                    + held);
    if (!insert)
        return false;
    const QVariant cell[] = {group, category, type, year, month, value};
    bindFrom(*insert, 0, cell);
    bindFrom(*insert, int(std::size(cell)), heldValues);
    return changes(insert);
}

bool marksYears(QStringView group)
{
    return group == TotalLabels::totalsGroup();
}

QString TextReplace(const QString &text, const QString &p1, const QString &p2, const QString &p3,
                    const QString &p4, const QString &p5)
{
    return Locales::TextReplace(text, p1, p2, p3, p4, p5);
}

} // namespace WorkingQueries
