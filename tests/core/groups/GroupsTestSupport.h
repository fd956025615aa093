#pragma once

#include "../yearsummary/YearSummaryTestSupport.h"

#include "core/document/ScheduledRecord.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QSqlQuery>
#include <QStringList>

// The yearly summary of doc against a full recalculation over the same names,
// entries and financial years. The recalculation is left in place, so a
// failure shows only the rows that differ at this step.
inline void expectSummaryFresh(Document &doc)
{
    const QStringList kept = summaryRows(doc);
    const bool unsaved = doc.unsaved();
    SummaryCommands::recalculate(doc, false);
    doc.setUnsaved(unsaved);
    const QStringList fresh = summaryRows(doc);
    QStringList onlyKept;
    QStringList onlyFresh;
    for (const QString &row : kept) {
        if (!fresh.contains(row))
            onlyKept.append(row);
    }
    for (const QString &row : fresh) {
        if (!kept.contains(row))
            onlyFresh.append(row);
    }
    EXPECT_EQ(onlyKept, onlyFresh) << "the summary differs from a fresh recalculation";
    EXPECT_EQ(kept.size(), fresh.size());
}

// The rows of the name tables, sorted: "G|group|priority", "C|group|type|
// category|priority", "P|payment".
inline QStringList nameRows(const Document &doc)
{
    QStringList rows;
    QSqlQuery query(doc.db->database());
    EXPECT_TRUE(query.exec(u"SELECT Grp, SortPriority FROM Group_List"_s));
    while (query.next())
        rows.append(u"G|"_s + query.value(0).toString() + u'|' + query.value(1).toString());
    EXPECT_TRUE(query.exec(u"SELECT Grp, Type, Cat, SortPriority FROM Category_List"_s));
    while (query.next())
        rows.append(QStringList {u"C"_s, query.value(0).toString(), query.value(1).toString(),
                                 query.value(2).toString(), query.value(3).toString()}
                        .join(u'|'));
    EXPECT_TRUE(query.exec(u"SELECT Payment FROM Payment_List"_s));
    while (query.next())
        rows.append(u"P|"_s + query.value(0).toString());
    rows.sort();
    return rows;
}

inline int countRows(const Document &doc, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(doc.db->database());
    EXPECT_TRUE(query.prepare(sql));
    for (const QVariant &value : values)
        query.addBindValue(value);
    EXPECT_TRUE(query.exec());
    return query.next() ? query.value(0).toInt() : -1;
}

// A scheduled item of type, category, group and payment.
inline ScheduledRecord scheduled(const QString &type, const QString &category, const QString &group,
                                 const QString &payment = u"Card"_s)
{
    QStringList fields(ScheduledRecord::kFieldCount);
    fields[0] = type;
    fields[2] = category;
    fields[3] = u"item"_s;
    fields[4] = u"10.00"_s;
    fields[6] = group;
    fields[7] = payment;
    fields[8] = u"1"_s;
    return ScheduledRecord::fromFields(fields);
}

// Every entry of the three lists as record texts, list by list.
inline QStringList allEntries(const Document &doc)
{
    QStringList texts;
    for (const EntryList *list : {&doc.ArrExpenses, &doc.ArrIncome, &doc.ArrBank}) {
        for (const EntryRecord &e : *list)
            texts.append(e.toRecordText());
    }
    return texts;
}

// Everything the group, category and payment commands change.
struct Snapshot
{
    QStringList names;
    QStringList summary;
    QStringList entries;
    QList<ScheduledRecord> scheduled;

    static Snapshot of(const Document &doc)
    {
        return {nameRows(doc), summaryRows(doc), allEntries(doc), doc.ArrAutoItems};
    }
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

inline void expectSame(const Snapshot &expected, const Document &doc)
{
    const Snapshot now = Snapshot::of(doc);
    EXPECT_EQ(expected.names, now.names);
    EXPECT_EQ(expected.summary, now.summary);
    EXPECT_EQ(expected.entries, now.entries);
    EXPECT_EQ(expected.scheduled, now.scheduled);
}
