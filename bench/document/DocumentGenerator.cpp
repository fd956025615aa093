/*
 * Makes budget data either as a document, its entries computed by arithmetic on their index, or as
 * bare file text. fill() writes groups, categories and payments to the document's working
 * database, appends entries to its three lists and then has the program calculate the summary. It
 * needs a document that has been through InitDocument, as both callers here ensure. generated()
 * builds anew on each call, while savedDocument() reuses its files.
 */
#include "DocumentGenerator.h"

#include "core/document/DateLookups.h"
#include "core/document/Document.h"
#include "core/document/WorkingQueries.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

namespace DocumentGenerator {

void fill(Document &doc, int entries, int years)
{
    const QSqlDatabase db = doc.db->database();
    // One transaction holds all the list inserts, so they are not committed one by one; it ends
    // before the calculation.
    QSqlQuery(db).exec(QStringLiteral("BEGIN"));
    const QStringList groups = {QStringLiteral("Home"), QStringLiteral("Car"),
                                QStringLiteral("Holidays"), QStringLiteral("Work"),
                                QStringLiteral("Garden")};
    const QStringList expenses = {QStringLiteral("Food"),  QStringLiteral("Fuel"),
                                  QStringLiteral("Rent"),  QStringLiteral("Repairs"),
                                  QStringLiteral("Books"), QStringLiteral("Power")};
    const QStringList income = {QStringLiteral("Salary"), QStringLiteral("Interest")};
    const QStringList accounts = {QStringLiteral("Savings"), QStringLiteral("Loan")};
    const QStringList payments = {QStringLiteral("Cash"), QStringLiteral("Card"),
                                  QStringLiteral("Cheque"), QStringLiteral("Transfer")};
    QSqlQuery group(db);
    group.prepare(QStringLiteral("INSERT INTO Group_List VALUES (?, 1)"));
    QSqlQuery category(db);
    category.prepare(QStringLiteral("INSERT INTO Category_List VALUES (?, ?, ?, ?)"));
    for (const QString &g : groups) {
        group.bindValue(0, g);
        group.exec();
        WorkingQueries::InsertGroupTotalLabels(db, g);
        const auto add = [&](const QStringList &names, const QString &type, int priority) {
            for (const QString &name : names) {
                category.bindValue(0, g);
                category.bindValue(1, type);
                category.bindValue(2, name);
                category.bindValue(3, priority);
                category.exec();
            }
        };
        add(expenses, QStringLiteral("Expenses"), 10);
        add(income, QStringLiteral("Income"), 11);
        add(accounts, QStringLiteral("Accounts"), 12);
    }
    QSqlQuery payment(db);
    payment.prepare(QStringLiteral("INSERT INTO Payment_List VALUES (?)"));
    for (const QString &p : payments) {
        payment.bindValue(0, p);
        payment.exec();
    }

    const QDate first(kFirstYear, 1, 1);
    const qint64 days = first.daysTo(first.addYears(years));
    for (int i = 0; i < entries; ++i) {
        EntryRecord entry;
        // The product needs 64 bits: 1,000,000 entries over 20 years (7305 days) reach 7.3
        // billion. The quotient stays below days, so no date passes the last year, and it never
        // falls as i grows, which keeps each list in date order.
        entry.date = first.addDays(qint64(i) * days / entries);
        const int kind = i % 20; // 12 expenses, 5 income, 3 bank
        // Since 5 and 4 divide 20, the kind fixes group and payment: bank entries (17 to 19) fall
        // only in Holidays, Work and Garden.
        const QString &g = groups.at(i % groups.size());
        entry.group = g;
        entry.payment = payments.at(i % payments.size());
        // Spreads amounts from 10000 to 2509999; 7919 shares no factor with 2500000, so none
        // repeats within 2,500,000 entries. Entry 1 gets 17919.
        entry.amount = Money::fromValue(10000 + (qint64(i) * 7919) % 2500000);
        entry.tax = Money::fromValue(entry.amount.value() / 11);
        entry.item = QStringLiteral("Item %1").arg(i % 500);
        // Codes run from 1 to 8; entries 0, 9, 18 and so on have none.
        entry.sourceCode = QString::number(i % 9 == 0 ? 0 : i % 9);
        if (entry.sourceCode == u"0")
            entry.sourceCode.clear();
        EntryList *list = nullptr;
        if (kind < 12) {
            entry.tag = QStringLiteral("EXP");
            entry.category = expenses.at(i % expenses.size());
            entry.status = i % 7 == 0 ? QStringLiteral("Cleared") : QString();
            list = &doc.ArrExpenses;
        } else if (kind < 17) {
            entry.tag = QStringLiteral("INC");
            entry.category = income.at(i % income.size());
            list = &doc.ArrIncome;
        } else {
            entry.tag = QStringLiteral("BANK");
            entry.category = accounts.at(i % accounts.size());
            entry.fieldCount = 9;
            list = &doc.ArrBank;
        }
        list->append(std::move(entry));
    }
    QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    // The program's own calculation fills every cell a user's document has:
    // categories, payments, each group's total lines and the Totals group.
    doc.GenerateFinYear(1);
    doc.BuildFinYearMenu();
    SummaryCommands::recalculate(doc, false);
}

std::unique_ptr<Document> generated(int entries, int years)
{
    auto doc = std::make_unique<Document>();
    doc->InitDocument({.DefaultTaxRate = 0.1});
    fill(*doc, entries, years);
    return doc;
}

const QString &savedDocument(int entries, int years)
{
    // Static, because a QTemporaryDir deletes its files when destroyed and the stored paths must
    // serve later calls.
    static QTemporaryDir folder;
    static QHash<std::pair<int, int>, QString> paths;
    const std::pair key {entries, years};
    if (!paths.contains(key)) {
        Document doc;
        doc.InitDocument({.DefaultTaxRate = 0.1});
        fill(doc, entries, years);
        const QDate last = DateLookups::GetLastDate(doc, QDate::currentDate());
        // Only the month and year of a copy change, so the position's other fields go back as they
        // were.
        CurrentPosition position = doc.CurrentRec;
        position.month = last.month();
        position.year = last.year();
        doc.setCurrentPosition(position);
        const QString path =
            folder.filePath(QStringLiteral("doc%1-%2.fdl").arg(entries).arg(years));
        if (!doc.SaveDocument(path))
            qFatal("the generated document could not be saved");
        paths.insert(key, path);
    }
    // The reference points into the hash, which may move its strings when another size is added;
    // copy it to keep it longer.
    return paths[key];
}

QByteArray manyGroupsFile(int groups, int entries)
{
    QByteArray text = "TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT\nFB_VERSION,1.10.0\n";
    for (int i = 0; i < entries; ++i) {
        // Dates in order over twenty years, a group every tenth.
        const int day = i * (20 * 365) / entries;
        // Years count as 365 days here: entry 5000 of 10000 gets day 3650, written as 30;12;2014.
        const QDate date = QDate(kFirstYear, 1, 1).addDays(day);
        // With 100,000 groups, entry 5000 names Group 50000; with fewer groups the remainder wraps
        // round to names that exist. The tax field stays empty.
        text += "EXP," + QByteArray::number(date.day()) + ';' + QByteArray::number(date.month())
            + ';' + QByteArray::number(date.year()) + ",Food,Bread,12.50,,Group "
            + QByteArray::number((i * 10) % groups) + ",Cash,\n";
    }
    // The group lines follow the entries, which therefore name their groups before the file lists
    // them.
    for (int i = 0; i < groups; ++i)
        text += "GROUP,Group " + QByteArray::number(i) + ",\n";
    text += "PAYMENT,Cash,\n";
    return text;
}

} // namespace DocumentGenerator
