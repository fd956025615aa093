// The working-database lines of the document file (GROUP, CAT, CAT1, PAYMENT,
// YRSUM). The reader names a yearly-summary row only by numbers: a group by
// its place among the GROUP lines, a row of the group by its place in the
// group's block (its five total labels by sort priority, then its categories
// in CAT1 order), a payment by its place among the PAYMENT lines. Both
// functions derive that numbering from one description of the database, so
// the lines always agree, whatever the database holds.
#include "core/document/FLK_Query.h"

#include "core/app/DatabaseUtils.h"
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
#include <tuple>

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

QString rowKey(const QString &group, const QString &category, const QString &type)
{
    return group + QChar(0x1f) + category + QChar(0x1f) + type;
}

} // namespace

void ExportCSV_GroupCatPay(const QSqlDatabase &db, DocumentLineWriter &out)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    const Numbering n = numbering(db);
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

void ExportCSV_YrSum(const QSqlDatabase &db, DocumentLineWriter &out)
{
    if (!db.isOpen())
        throw std::runtime_error("the working database is not open");
    const Numbering n = numbering(db);

    SqlStatement lastYear = run(
        db,
        QStringLiteral("SELECT MAX(Year) FROM YrSum WHERE Year >= 0 AND Month BETWEEN 1 AND 12"));
    if (!lastYear.query().next() || lastYear.query().isNull(0))
        return;
    const int years =
        qMin(lastYear.query().value(0).toInt() + 1, DocumentFileFormat::kMaxSummaryYears);
    const int months = 12 * years;

    // Every row's total by its key, in ten-thousandths, month by month. A
    // row's cells come one after another, so its key is made once per row; a
    // cell stored twice keeps its last value.
    QHash<QString, QList<qint64>> totals;
    SqliteStatement cells(db,
                          "SELECT Grp, Cat, Type, Year, Month, Tot FROM YrSum "
                          "WHERE Year >= 0 AND Year < ? AND Month BETWEEN 1 AND 12 "
                          "ORDER BY Grp, Cat, Type, rowid");
    cells.bind(0, years);
    // The current row's key as stored: compared without converting each cell's texts.
    QByteArray cellGroup, cellCategory, cellType;
    QList<qint64> *values = nullptr;
    while (cells.next()) {
        if (values == nullptr || cells.utf8(0) != cellGroup || cells.utf8(1) != cellCategory
            || cells.utf8(2) != cellType) {
            cellGroup = cells.utf8(0).toByteArray();
            cellCategory = cells.utf8(1).toByteArray();
            cellType = cells.utf8(2).toByteArray();
            values = &totals[rowKey(QString::fromUtf8(cellGroup), QString::fromUtf8(cellCategory),
                                    QString::fromUtf8(cellType))];
            if (values->isEmpty())
                values->resize(months);
        }
        (*values)[cells.integer(3) * 12 + cells.integer(4) - 1] = qRound64(cells.real(5) * 10000.0);
    }
    if (cells.failed())
        throw std::runtime_error("the yearly summary could not be read");

    const auto write = [&](const QString &key, const QString &group, const QString &category,
                           const QString &type) {
        const auto found = totals.constFind(rowKey(group, category, type));
        if (found == totals.cend())
            return;
        QString line = QStringLiteral("YRSUM,") + key;
        for (const qint64 value : *found) {
            line += u',';
            if (value != 0)
                line += NumberText::formatTenThousandths(value);
        }
        out.writeLine(line);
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
                write(QStringLiteral("GROUP%1;CAT%2").arg(g).arg(c), group, row.at(c),
                      QStringLiteral("Totals"));
        }
    };

    writeLabels(0, TotalLabels::totalsGroup());
    for (qsizetype g = 0; g < n.groups.size(); ++g) {
        const QString &group = n.groups.at(g);
        writeLabels(int(g + 1), group);
        const QList<Category> &categories = n.categories.at(g);
        for (qsizetype c = 0; c < categories.size(); ++c)
            write(QStringLiteral("GROUP%1;CAT%2").arg(g + 1).arg(TotalLabels::kCount + c), group,
                  categories.at(c).name, categories.at(c).type);
    }
    for (qsizetype p = 0; p < n.payments.size(); ++p)
        write(QStringLiteral("PAY_1;PAY%1").arg(p), QStringLiteral("Payment"), n.payments.at(p),
              QStringLiteral("Payment"));
}

} // namespace FLK_Query
