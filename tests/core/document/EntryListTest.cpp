/*
 * Exercises a list of entries that knows whether its dates run in order and finds the entries of a
 * month by index. Small fixed lists pin down the exact indexes, and long random runs compare the
 * list with slower answers worked out here: a full scan, a pairwise order check, or a second list
 * changed by separate removes and inserts. The random tests check after each step, so a failure
 * names the step that caused it.
 */
#include "DocumentTestSupport.h"

#include "core/document/EntryList.h"

#include <random>

namespace {

// Sets only tag, date and item, so two such records with the same date differ by item alone.
EntryRecord on(const QDate &date, const QString &item = {})
{
    EntryRecord entry;
    entry.tag = u"EXP"_qs;
    entry.date = date;
    entry.item = item;
    return entry;
}

// The expected answer for monthIndexes, in list order. It reads each date and so does not rely on
// the list being ordered.
QList<qsizetype> scan(const EntryList &list, int year, int month)
{
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).date.year() == year && list.at(i).date.month() == month)
            indexes.append(i);
    }
    return indexes;
}

// Equal neighbours count as ordered, since only a date earlier than the one before it fails. An
// empty list or a single entry is ordered.
bool ordered(const EntryList &list)
{
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (list.at(i).date < list.at(i - 1).date)
            return false;
    }
    return true;
}

// A file line tells whether its category, group or payment holds a "," (only
// inside quotes) or a ";", which no name of a document may hold; the other
// fields may hold them.
TEST(EntryList, AFileLineTellsANameHoldingASeparator)
{
    // The last two cases stay false: a ";" in the date, item, source or status does not count, and
    // quotes alone do not either, as "Fo""od" reads as Fo"od.
    const struct
    {
        const char16_t *line;
        bool separator;
    } cases[] = {
        {u"EXP,1;1;2020,Food,Tea,1,,Home,Cash", false},
        {u"EXP,1;1;2020,\"Food, hot\",Tea,1,,Home,Cash", true},
        {u"EXP,1;1;2020,Food,Tea,1,,\"Home, away\",Cash", true},
        {u"EXP,1;1;2020,Food,Tea,1,,Home,Ca;sh", true},
        {u"EXP,1;1;2020,Fo;od,Tea,1,,Home,Cash", true},
        {u"EXP,1;1;2020,\"Fo;od\",Tea,1,,Home,Cash", true},
        {u"EXP,\"1;1;2020\",\"Food\",\"Tea, hot; sweet\",1,,Home,Cash,,a;b,\"c, d\"", false},
        {u"EXP,1;1;2020,\"Fo\"\"od\",Tea,1,,Home,Cash,x;y", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringView(c.line).toString().toStdString());
        EntryList list;
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails the check.
        bool separator = !c.separator;
        ASSERT_TRUE(list.appendFileLine(c.line, nullptr, &separator));
        EXPECT_EQ(separator, c.separator);
    }
}

TEST(EntryList, FindsAMonthAndInsertsAfterTheSameDate)
{
    EntryList list;
    for (const QDate &d : {QDate(2009, 12, 31), QDate(2010, 1, 1), QDate(2010, 1, 15),
                           QDate(2010, 1, 31), QDate(2010, 2, 1)})
        list.append(on(d));
    // The first and last day of January are in, their neighbours 31 December and 1 February are
    // out.
    EXPECT_EQ(list.monthIndexes(2010, 1), (QList<qsizetype> {1, 2, 3}));
    EXPECT_TRUE(list.monthIndexes(2010, 3).isEmpty());
    EXPECT_TRUE(list.monthIndexes(2010, 13).isEmpty());

    // Index 2 already holds 15 January, so the new entry goes behind it at 3, ahead of 31 January.
    EXPECT_EQ(list.insertByDate(on(QDate(2010, 1, 15), u"second"_qs)), 3);
    EXPECT_EQ(list.at(2).item, QString());
    EXPECT_EQ(list.at(3).item, u"second"_qs);
    EXPECT_EQ(list.insertByDate(on(QDate(2000, 1, 1))), 0);
    // Kept in a variable so that size() is read after the insertion: 8 entries by then, so the
    // index is 7.
    const qsizetype last = list.insertByDate(on(QDate(2030, 1, 1)));
    EXPECT_EQ(last, list.size() - 1);
    EXPECT_TRUE(list.isDateOrdered());
}

TEST(EntryList, AListOutOfDateOrderKeepsItsOrderAndStillFindsItsMonths)
{
    EntryList list;
    for (const QDate &d :
         {QDate(2010, 3, 1), QDate(2010, 1, 5), QDate(2010, 3, 9), QDate(2010, 1, 2)})
        list.append(on(d));
    EXPECT_FALSE(list.isDateOrdered());
    // Indexes come in list order, not date order: 5 January at 1 comes before 2 January at 3.
    EXPECT_EQ(list.monthIndexes(2010, 1), (QList<qsizetype> {1, 3}));
    EXPECT_EQ(list.at(0).date, QDate(2010, 3, 1));

    list.removeAt(0);
    list.removeAt(0);
    EXPECT_FALSE(list.isDateOrdered()); // 9 March, then 2 January
    // Gives 2 January, then 9 March. A list that was out of order must count as ordered again once
    // its last wrong pair is gone.
    list.move(1, 0);
    EXPECT_TRUE(list.isDateOrdered());
}

// Every kind of change, at random places, keeps the order count exact, so the
// month lookup always agrees with a scan of the whole list.
TEST(EntryList, OrderIsTrackedThroughEveryKindOfChange)
{
    std::mt19937 random(20240305);
    // Day 0 to 120 runs from 1 January to 1 May 2010, few enough dates that equal ones turn up
    // often.
    const auto anyDate = [&random] {
        return QDate(2010, 1, 1).addDays(std::uniform_int_distribution<int>(0, 120)(random));
    };
    // Needs a list with entries: an empty one would give the range 0 to -1, which the distribution
    // does not allow. The isEmpty() test in the loop sees to that.
    const auto anyIndex = [&random](const EntryList &list) {
        return std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random);
    };
    EntryList list;
    for (int step = 0; step < 3000; ++step) {
        const int action = std::uniform_int_distribution<int>(0, 11)(random);
        // Of the twelve actions six add an entry and two remove one, so the list grows by about
        // one entry in three steps.
        if (list.isEmpty() || action < 3) {
            list.append(on(anyDate()));
        } else if (action < 5) {
            list.insertByDate(on(anyDate()));
        } else if (action == 5) {
            list.insert(anyIndex(list), on(anyDate()));
        } else if (action == 6) {
            list.replace(anyIndex(list), on(anyDate()));
        } else if (action == 7) {
            list.move(anyIndex(list), anyIndex(list));
        } else if (action == 8) {
            list.replaceByDate(anyIndex(list), on(anyDate()));
        } else if (action == 9) {
            list.replaceAndMove(anyIndex(list), anyIndex(list), on(anyDate()));
        } else {
            list.removeAt(anyIndex(list));
        }
        ASSERT_EQ(list.isDateOrdered(), ordered(list)) << "after step " << step;
        const QDate probe = anyDate();
        ASSERT_EQ(list.monthIndexes(probe.year(), probe.month()),
                  scan(list, probe.year(), probe.month()));
    }
}

TEST(EntryList, ReplacingByDateIsRemovingAndInsertingByDate)
{
    std::mt19937 random(20240611);
    // Only 41 dates for 60 entries, so some must share a date and the place among equals gets
    // tested.
    const auto anyDate = [&random] {
        return QDate(2010, 1, 1).addDays(std::uniform_int_distribution<int>(0, 40)(random));
    };
    for (const bool outOfOrder : {false, true}) {
        EntryList fast;
        EntryList plain;
        for (int i = 0; i < 60; ++i) {
            // The number as item tells entries of the same date apart, so a wrong order among them
            // shows up when the lists are compared.
            const EntryRecord e = on(anyDate(), QString::number(i));
            fast.insertByDate(e);
            plain.insertByDate(e);
        }
        // 1 January 2009 is earlier than all other dates, so at the end it puts both lists out of
        // order.
        if (outOfOrder) {
            fast.append(on(QDate(2009, 1, 1), u"early"_qs));
            plain.append(on(QDate(2009, 1, 1), u"early"_qs));
        }
        for (int step = 0; step < 200; ++step) {
            // A step keeps the size at 60, or 61 with the early entry, so these indexes stay valid
            // in both lists.
            const qsizetype i = std::uniform_int_distribution<qsizetype>(0, 59)(random);
            const EntryRecord e = on(anyDate(), u"step "_qs + QString::number(step));
            const qsizetype at = fast.replaceByDate(i, e);
            plain.removeAt(i);
            // This insertion is also the second half of the change to plain, so it has to run
            // before the lists are compared.
            EXPECT_EQ(plain.insertByDate(e), at);
            ASSERT_EQ(fast, plain) << "after step " << step;
            ASSERT_EQ(fast.isDateOrdered(), ordered(fast));
        }
    }
}

// Replacing and moving gives what taking the entry out and putting the new
// one in at the place gives, whichever way it moves.
TEST(EntryList, ReplacingAndMovingIsRemovingAndInserting)
{
    std::mt19937 random(20261227);
    EntryList fast;
    EntryList plain;
    for (int i = 0; i < 40; ++i) {
        const EntryRecord e = on(QDate(2010, 1, 1).addDays(i), QString::number(i));
        fast.append(e);
        plain.append(e);
    }
    for (int step = 0; step < 200; ++step) {
        const qsizetype from = std::uniform_int_distribution<qsizetype>(0, 39)(random);
        // The place counts in the list after the removal. With A B C D, from 0 and to 2, removing
        // A leaves B C D and the new entry X gives B C X D. Removing one of 40 leaves 39, so 39
        // means the end.
        const qsizetype to = std::uniform_int_distribution<qsizetype>(0, 39)(random);
        // The date is the one this place started with. The first step keeps the order, later ones
        // can break it, so both answers of isDateOrdered can occur.
        const EntryRecord e =
            on(QDate(2010, 1, 1).addDays(int(to)), u"step "_qs + QString::number(step));
        fast.replaceAndMove(from, to, e);
        plain.removeAt(from);
        plain.insert(to, e);
        ASSERT_EQ(fast, plain) << "after step " << step;
        ASSERT_EQ(fast.isDateOrdered(), ordered(fast));
    }
}

} // namespace
