#pragma once

#include "core/base/FinancialYears.h"
#include "core/document/Document.h"
#include "core/document/WorkingQueries.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

inline EntryRecord entry(const QString &tag, const QDate &date, const QString &category,
                         const QString &amount, const QString &tax = QString(),
                         const QString &group = u"Home"_s, const QString &payment = u"Card"_s)
{
    EntryRecord e;
    e.tag = tag;
    e.date = date;
    e.category = category;
    e.item = u"item"_s;
    e.amount = Money::fromText(amount);
    e.tax = Money::fromText(tax);
    e.group = group;
    e.payment = payment;
    return e;
}

inline EntryList &listOf(Document &doc, int list)
{
    return list == 0 ? doc.ArrExpenses : list == 1 ? doc.ArrIncome : doc.ArrBank;
}

// A document with the groups Home and Car, each with the expense categories
// Food and Fuel, the income category Salary and the account Savings, and the
// payments Card and Cash; financial years start in startMonth. Its working
// database has no summary rows until the financial years are built.
inline void setUpBudget(Document &doc, int startMonth,
                        const QStringList &groups = {u"Home"_s, u"Car"_s})
{
    doc.InitDocument({});
    doc.GenerateFinYear(startMonth);
    const QSqlDatabase db = doc.db->database();
    QSqlQuery query(db);
    for (const QString &group : groups) {
        query.prepare(u"INSERT INTO Group_List VALUES (?, 1)"_s);
        query.addBindValue(group);
        query.exec();
        WorkingQueries::InsertGroupTotalLabels(db, group);
        const std::initializer_list<std::pair<QString, QString>> categories = {
            {u"Food"_s, u"Expenses"_s},
            {u"Fuel"_s, u"Expenses"_s},
            {u"Salary"_s, u"Income"_s},
            {u"Savings"_s, u"Accounts"_s}};
        for (const auto &[name, type] : categories) {
            query.prepare(u"INSERT INTO Category_List VALUES (?, ?, ?, 10)"_s);
            query.addBindValue(group);
            query.addBindValue(type);
            query.addBindValue(name);
            query.exec();
        }
    }
    for (const QString &payment : {u"Card"_s, u"Cash"_s}) {
        query.prepare(u"INSERT INTO Payment_List VALUES (?)"_s);
        query.addBindValue(payment);
        query.exec();
    }
    WorkingQueries::resetSummaryYears(db, 0);
}

// Stores entries in their lists (date order) and builds the financial years,
// without touching the summary.
inline void store(Document &doc, const QList<std::pair<int, EntryRecord>> &entries)
{
    for (const auto &[list, e] : entries)
        listOf(doc, list).insertByDate(e);
    doc.BuildFinYearMenu();
}

// One cell's total in ten-thousandths: 0 for a month not stored of a year the
// row has (the row is listed and the group Totals' January holds the year),
// nullopt when the row lacks the year.
inline std::optional<qint64> cell(const Document &doc, const QString &group,
                                  const QString &category, const QString &type, int year, int month)
{
    QSqlQuery query(doc.db->database());
    query.prepare(u"SELECT Tot FROM YrSum WHERE Grp = ? AND Cat = ? AND Type = ? AND Year = ? "
                  "AND Month = ?"_s);
    const auto find = [&](int atMonth) {
        for (const QVariant &value : {QVariant(group), QVariant(category), QVariant(type),
                                      QVariant(year), QVariant(atMonth)})
            query.addBindValue(value);
        EXPECT_TRUE(query.exec());
        return query.next();
    };
    if (find(month))
        return query.value(0).toLongLong();
    if (month < 1 || month > 12)
        return std::nullopt;
    QSqlQuery has(doc.db->database());
    has.prepare(u"SELECT (EXISTS (SELECT 1 FROM Category_List WHERE Grp = ? AND Type = ? "
                "AND Cat = ?) OR (? = 'Payment' AND ? = 'Payment' AND EXISTS (SELECT 1 FROM "
                "Payment_List WHERE Payment = ?))) AND EXISTS (SELECT 1 FROM YrSum WHERE "
                "Grp = 'Totals' AND Type = 'Totals' AND Year = ? AND Month = 1)"_s);
    for (const QVariant &value :
         {QVariant(group), QVariant(type), QVariant(category), QVariant(group), QVariant(type),
          QVariant(category), QVariant(year)})
        has.addBindValue(value);
    EXPECT_TRUE(has.exec());
    if (has.next() && has.value(0).toBool())
        return 0;
    return std::nullopt;
}

// Every summary cell a recalculation stores (every month not zero, and the
// group Totals' January cells that hold the years; an edit may leave a zero
// cell behind) as
// "group|category|type|year|month|total" (total in ten-thousandths), sorted,
// so two summaries compare as lists.
inline QStringList summaryRows(const Document &doc)
{
    QSqlQuery query(doc.db->database());
    EXPECT_TRUE(query.exec(u"SELECT Grp, Cat, Type, Year, Month, CAST(Tot AS TEXT) FROM YrSum "
                           "WHERE Tot <> 0 OR (Month = 1 AND Grp = 'Totals')"_s));
    QStringList rows;
    while (query.next()) {
        rows.append(QStringList {query.value(0).toString(), query.value(1).toString(),
                                 query.value(2).toString(), query.value(3).toString(),
                                 query.value(4).toString(), query.value(5).toString()}
                        .join(u'|'));
    }
    rows.sort();
    return rows;
}

// Keys that stand on more than one summary row.
inline QStringList doubledKeys(const Document &doc)
{
    QSqlQuery query(doc.db->database());
    EXPECT_TRUE(query.exec(u"SELECT Grp, Cat, Type, Year, Month FROM YrSum GROUP BY Grp, Cat, "
                           "Type, Year, Month HAVING count(*) > 1"_s));
    QStringList keys;
    while (query.next())
        keys.append(query.value(0).toString() + u'|' + query.value(1).toString());
    return keys;
}
