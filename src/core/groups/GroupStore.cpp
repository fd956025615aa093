/*
 * Turns one NameChange into SQL on the list tables and on YrSum, the yearly summary. A caller
 * first asks targets which groups the change concerns and passes the answer to apply, which
 * branches to add for new names and to editOrDelete for the other actions. The statements built
 * here go through prepared and run, which turn a failure into an exception. No transaction is
 * started or rolled back here, so a change that fails midway keeps its earlier statements until
 * the caller's savepoint undoes them.
 */
#include "core/groups/GroupStore.h"
#include "core/document/NameChange.h"

#include "core/document/SqlStatement.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingQueries.h"

#include <array>
#include <stdexcept>

namespace GroupStore {

namespace {

using Kind = NameChange::Kind;

void run(SqlStatement &statement, const QVariantList &values)
{
    if (!statement.exec(values))
        throw std::runtime_error("the working database refused a change of names");
}

SqlStatement prepared(const QSqlDatabase &db, const QString &sql)
{
    SqlStatement statement(db, sql);
    if (!statement.isPrepared())
        throw std::runtime_error("the working database cannot change names");
    return statement;
}

// Only the three category types; a category is never stored under another.
QString categoryType(const QString &type)
{
    // The canonical word is returned because the SQL below matches Type by equality with the
    // stored word. A word canonicalType does not know and a known one outside the three types both
    // throw, before the category's rows are touched.
    const auto known = WorkingQueries::canonicalType(type);
    if (!known || (*known != u"Expenses" && *known != u"Income" && *known != u"Accounts"))
        throw std::invalid_argument("a category's type must be Expenses, Income or Accounts");
    return *known;
}

// Expects a word that categoryType has returned: the comparison is exact, and a word other than
// Expenses or Income gets 12.
int sortPriority(const QString &type)
{
    return type == u"Expenses" ? 10 : type == u"Income" ? 11 : 12;
}

// A new row gets a zero January cell for each year (a listed row has every
// year held without them too, see WorkingQueries::SetupDB).
void addZeroRows(const QSqlDatabase &db, int years, const QList<std::array<QString, 3>> &rows)
{
    // One prepared INSERT is run again with new values for each cell. Year is an index from 0:
    // with years 2, a new category gets two cells, year 0 and year 1, both for month 1 with total
    // 0.
    SqlStatement insert = prepared(db,
                                   QStringLiteral("INSERT INTO YrSum (Grp, Cat, Type, Year, "
                                                  "Month, Tot) VALUES (?, ?, ?, ?, 1, 0)"));
    for (int year = 0; year < years; ++year) {
        for (const auto &row : rows)
            run(insert, {row[0], row[1], row[2], year});
    }
}

// Inserts the list rows and collects in rows the group, category and type of the summary rows they
// need, which addZeroRows writes at the end. targets matters for a category alone; a group or
// payment uses change.name.
void add(const QSqlDatabase &db, int years, const NameChange &change, const QStringList &targets)
{
    QList<std::array<QString, 3>> rows;
    switch (change.kind) {
    case Kind::Group: {
        SqlStatement insert = prepared(
            db, QStringLiteral("INSERT INTO Group_List (Grp, SortPriority) VALUES (?, 1)"));
        run(insert, {change.name});
        WorkingQueries::addGroupTotalLabels(db, change.name);
        // A new group has no categories yet; its summary lines are the total labels, held in the
        // Cat column with type Totals.
        for (const QString &label : TotalLabels::shownLabels())
            rows.append({change.name, label, QStringLiteral("Totals")});
        break;
    }
    case Kind::Category: {
        const QString type = categoryType(change.catType);
        SqlStatement insert =
            prepared(db,
                     QStringLiteral("INSERT INTO Category_List (Grp, Type, Cat, SortPriority) "
                                    "VALUES (?, ?, ?, ?)"));
        for (const QString &group : targets) {
            run(insert, {group, type, change.name, sortPriority(type)});
            rows.append({group, change.name, type});
        }
        break;
    }
    case Kind::Payment: {
        SqlStatement insert =
            prepared(db, QStringLiteral("INSERT INTO Payment_List (Payment) VALUES (?)"));
        run(insert, {change.name});
        rows.append({QStringLiteral("Payment"), change.name, QStringLiteral("Payment")});
        break;
    }
    }
    addZeroRows(db, years, rows);
}

// Edit sets the first column of the SQL's SET or WHERE to name; Delete removes.
void editOrDelete(const QSqlDatabase &db, const NameChange &change)
{
    const bool edit = change.action == NameChange::Action::Edit;
    // Builds and runs one UPDATE or DELETE. With firstOnly the condition is narrowed to a single
    // rowid, so a second list row with the same name stays. keys is taken by value because an edit
    // puts the new name in front of it.
    const auto changeRows = [&](const QString &table, const QString &column, const QString &where,
                                QVariantList keys, bool firstOnly) {
        const QString rows = firstOnly
            ? QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 LIMIT 1)").arg(table, where)
            : where;
        const QString sql = edit
            ? QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(table, column, rows)
            : QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, rows);
        // The placeholder of SET stands before those of WHERE, so the new name must be bound
        // first: renaming payment Cash to Card binds Card, then Cash.
        if (edit)
            keys.prepend(change.name);
        SqlStatement statement = prepared(db, sql);
        run(statement, keys);
    };
    const QString old = change.oldName;
    switch (change.kind) {
    case Kind::Group:
        changeRows(QStringLiteral("Group_List"), QStringLiteral("Grp"), QStringLiteral("Grp = ?"),
                   {old}, true);
        changeRows(QStringLiteral("Category_List"), QStringLiteral("Grp"),
                   QStringLiteral("Grp = ?"), {old}, false);
        // A group's rows never carry the payments' type.
        changeRows(QStringLiteral("YrSum"), QStringLiteral("Grp"),
                   QStringLiteral("Grp = ? AND Type <> 'Payment'"), {old}, false);
        break;
    case Kind::Category: {
        const QString type = categoryType(change.catType);
        changeRows(QStringLiteral("Category_List"), QStringLiteral("Cat"),
                   QStringLiteral("Grp = ? AND Type = ? AND Cat = ?"), {change.catGroup, type, old},
                   true);
        changeRows(QStringLiteral("YrSum"), QStringLiteral("Cat"),
                   QStringLiteral("Grp = ? AND Type = ? AND Cat = ?"), {change.catGroup, type, old},
                   false);
        break;
    }
    case Kind::Payment:
        changeRows(QStringLiteral("Payment_List"), QStringLiteral("Payment"),
                   QStringLiteral("Payment = ?"), {old}, true);
        // Payments share YrSum with the categories: the payment's name stands in Cat, and the word
        // Payment fills both Grp and Type.
        changeRows(QStringLiteral("YrSum"), QStringLiteral("Cat"),
                   QStringLiteral("Grp = 'Payment' AND Type = 'Payment' AND Cat = ?"), {old},
                   false);
        break;
    }
}

} // namespace

QStringList targets(const QSqlDatabase &db, const NameChange &change)
{
    switch (change.kind) {
    case Kind::Group:
        return {change.action == NameChange::Action::Add ? change.name : change.oldName};
    case Kind::Payment:
        return {QStringLiteral("Payment")};
    case Kind::Category:
        break;
    }
    if (!change.catGroup.isEmpty())
        return {change.catGroup};
    // An edit or delete must name its category's group; without one it has no target.
    if (change.action != NameChange::Action::Add)
        return {};
    QStringList groups;
    // A group that has the category already keeps its one row of it.
    for (const QString &group : WorkingQueries::Generate_GroupCatPayArray(
             QStringLiteral("Group"), db, QString(), QString(), QString())) {
        // If the groups are Home and Work and Home already has Food in the given type, adding Food
        // to all groups answers just Work. The lookup ignores letter case, so food in Home has the
        // same effect.
        if (storedName(db, Kind::Category, change.name, change.catType, group).isEmpty())
            groups.append(group);
    }
    return groups;
}

void apply(const QSqlDatabase &db, int years, const NameChange &change, const QStringList &targets)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    if (change.action == NameChange::Action::Add)
        add(db, years, change, targets);
    else
        editOrDelete(db, change);
}

QString storedName(const QSqlDatabase &db, NameChange::Kind kind, const QString &name,
                   const QString &catType, const QString &catGroup)
{
    QStringList names;
    switch (kind) {
    case Kind::Group:
        names = WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Group + Total"), db,
                                                          QString(), QString(), QString());
        break;
    case Kind::Payment:
        names = WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Payments"), db, QString(),
                                                          QString(), QString());
        break;
    case Kind::Category:
        names = WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Categories"), db,
                                                          catGroup, catType, QString());
        break;
    }
    // An exact spelling wins over one that differs in letter case.
    if (names.contains(name))
        return name;
    // With food and Food both stored, asking for Food is answered by the check above; asking for
    // FOOD returns whichever comes first in names.
    for (const QString &stored : names) {
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return QString();
}

} // namespace GroupStore
