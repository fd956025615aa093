/*
 * Compares the days a real fill-in enters with a table of expected days worked out separately.
 * dueCases turns each table row into a scheduled item and its expected results; the test puts all
 * the items in one document, fills in the whole range once and groups the entries by item name, so
 * names must be unique in the table.
 */
#include "../yearsummary/YearSummaryTestSupport.h"
#include "AutoItemTestSupport.h"

#include "TestFiles.h"
#include "core/autoitems/ScheduledFillIn.h"

#include <QCryptographicHash>
#include <QHash>

namespace {

// The days every schedule the entry editor offers falls due on, 1900 to
// 2199, from tests/data/autoitems/due_dates.tsv, which due_dates.py beside it
// writes with dateutil's rrule: starts on the 29th, 30th and 31st and on 29
// February.
struct DueCase
{
    QString name;
    ScheduledRecord item;
    qsizetype count = 0;
    QDate first;
    QDate last;
    QByteArray sha1;
};

QList<DueCase> dueCases()
{
    QList<DueCase> cases;
    const QByteArray table = TestFiles::readAll(TestFiles::dataPath(u"autoitems/due_dates.tsv"_s));
    for (const QByteArray &line : table.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split('\t');
        // A row of the wrong width is reported and skipped, since ASSERT_EQ can't be used in a
        // function that returns a value. The check for 27 cases in the test then catches the
        // shortfall.
        EXPECT_EQ(f.size(), 10) << line.toStdString();
        if (f.size() != 10)
            continue;
        DueCase c;
        c.name = QString::fromUtf8(f.at(0));
        QList<std::pair<int, QString>> fields {{1, u"Expenses"_s},
                                               {3, u"Food"_s},
                                               {4, c.name},
                                               {5, u"1"_s},
                                               {7, u"Home"_s},
                                               {8, u"Cash"_s},
                                               {9, QString::fromUtf8(f.at(1))}};
        // Positions 15 and 16 hold either the weekend flags or the start and the interval, so a
        // row fills one set or the other. The flags are seven characters from Monday on: "0100000"
        // sets position 11 to true.
        const QByteArray &flags = f.at(5);
        if (!flags.isEmpty()) {
            for (int day = 0; day < 7; ++day)
                fields.append({10 + day, flags.at(day) == '1' ? u"true"_s : u"false"_s});
        } else {
            fields.append({15, QString::fromUtf8(f.at(2))});
            fields.append({16, QString::fromUtf8(f.at(3))});
            fields.append({17, QString::fromUtf8(f.at(4))});
        }
        c.item = scheduledItem(fields);
        c.count = f.at(6).toLongLong();
        c.first = QDate::fromString(QString::fromUtf8(f.at(7)), Qt::ISODate);
        c.last = QDate::fromString(QString::fromUtf8(f.at(8)), Qt::ISODate);
        c.sha1 = f.at(9);
        cases.append(c);
    }
    return cases;
}

// One fill-in of every day a budget holds enters each item on exactly the
// days the table lists.
TEST(DueDates, AFillInOfEveryDayABudgetHoldsEntersTheDaysOfTheTable)
{
    const QList<DueCase> cases = dueCases();
    ASSERT_EQ(cases.size(), 27);
    Document doc;
    setUpBudget(doc, 1);
    for (const DueCase &c : cases)
        doc.ArrAutoItems.append(c.item);

    ScheduledFillIn::fillIn(doc, QDate(1900, 1, 1), QDate(2199, 12, 31));

    QHash<QString, QList<QDate>> days;
    for (const EntryRecord &e : doc.ArrExpenses)
        days[e.item].append(e.date);
    for (const DueCase &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QList<QDate> &filled = days.value(c.name);
        ASSERT_EQ(filled.size(), c.count);
        EXPECT_EQ(filled.first(), c.first);
        EXPECT_EQ(filled.last(), c.last);
        // The digest covers each date as text with a newline after it, such as 2008-02-29, so it
        // depends on the order of the entries as well as on their days.
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QDate &day : filled)
            hash.addData(day.toString(Qt::ISODate).toLatin1() + '\n');
        EXPECT_EQ(hash.result().toHex(), c.sha1);
    }
}

} // namespace
