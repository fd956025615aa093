#pragma once

#include <QString>
#include <QStringList>

// One scheduled (automatic) item as the document keeps it: its 17 fields,
// type, schedule description, category, item, amount, tax, group, payment,
// frequency code, schedule fields and day of month (see ScheduledEntry for
// what they mean). None of the 17 holds ";" and none is quoted. Its two text forms
// are made and read here and nowhere else:
//   record text  "#AUTO;" + every field followed by ";"
//   file line    "AUTO;"  + every field followed by ";"
// A record read with fewer than 17 fields is padded with empty ones; one with
// more keeps them as one more text, ";" and all, so nothing a file held is
// dropped.
struct ScheduledRecord
{
    static constexpr int kFieldCount = 17;

    QStringList fields; // positions 1 to 17 of the record at indexes 0 to 16

    // Position 1 to 17 (position 0 is the tag); empty when absent.
    QString field(int position) const { return fields.value(position - 1); }

    // The entry list its type names: 0 expenses, 1 income, 2 bank accounts,
    // -1 none. The type stores the English label ("Expenses", "Income",
    // "Bank Account"); a record written while the program ran in another
    // language holds that language's label. Letter case is ignored.
    int list() const;
    // The entry list a type text names: as list() reads, or a list tag
    // ("#EXP", "#INC", "#BANK") as the entry editor's results carry it,
    // letter case ignored; -1 for anything else.
    static int listOfType(const QString &text);
    // The type stored for an entry list (0 "Expenses", 1 "Income", 2 "Bank
    // Account"), whatever the user's language; "" for any other number. The
    // working database names the lists' categories otherwise
    // (ListKinds::categoryType).
    static QString storedType(int list);

    // The record split at every ";": "#AUTO", the fields, and the empty text
    // after the last ";" — the 19 texts ScheduledEntry reads.
    QStringList split() const;

    QString toRecordText() const;
    QString toFileLine() const;

    // text: the record text, "#AUTO;" included.
    static ScheduledRecord fromRecordText(const QString &text);
    // line: a file line whose text before its first ";" is "AUTO" in any
    // letter case. A carried-forward total named "Total Expenditure" (the name
    // of older versions) is renamed "Total Expenses" throughout the record.
    static ScheduledRecord fromFileLine(const QString &line);
    // The fields after the tag, as the entry editor gives them.
    static ScheduledRecord fromFields(QStringList fields);

    friend bool operator==(const ScheduledRecord &, const ScheduledRecord &) = default;
};

Q_DECLARE_TYPEINFO(ScheduledRecord, Q_RELOCATABLE_TYPE);
