#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct EntryRecord;

// What the entry editor hands back, and the one place its string arrays are
// built and read. The caller creates each non-empty new name before it
// stores the entry or scheduled item; an empty array means cancelled.

// Names created in the editor's popups while it was open.
struct EditorNewNames
{
    QString category;
    QString categoryGroup; // the new category's group; empty: every group
    QString group;
    QString payment;

    friend bool operator==(const EditorNewNames &, const EditorNewNames &) = default;
};

// The entry result: 15 strings for expenses and income, 12 for bank accounts.
//   0 type word ("Expenses", "Income", "Accounts"), 1 date as day;month;year
//   (EntryRecordText::fileDate: a locale's short date with a two-digit year
//   would be read back in another century), 2 category,
//   3 item, 4 amount ("." decimal point), 5 tax (empty unless expenses),
//   6 group, 7 payment, 8-11 new category, its group, new group, new payment,
//   12 status, 13 custom 1, 14 custom 2.
struct EntryResult
{
    QString typeWord;
    QDate date;
    QString category;
    QString item;
    QString amount;
    QString tax;
    QString group;
    QString payment;
    EditorNewNames newNames;
    // Not for bank accounts.
    std::optional<std::array<QString, 3>> optionalItems; // status, custom 1, custom 2

    // The entry list the type word names: 0 expenses, 1 income, 2 bank
    // accounts (any other word).
    int list() const;

    QStringList toArray() const;
    // nullopt unless the array holds exactly 12 or 15 strings; a date
    // written otherwise than day;month;year is read as no date.
    static std::optional<EntryResult> fromArray(const QStringList &array);

    friend bool operator==(const EntryResult &, const EntryResult &) = default;
};

// The entry-layout arrays the commands open the editor with, their dates
// as day;month;year.
namespace EditorFields {

// Add Entry: eight texts, all empty but the proposed date.
QStringList forAdd(const QDate &proposed);
// Edit Entry and Make Scheduled Entry: the entry's fields, at least nine.
QStringList ofEntry(const EntryRecord &entry);
// Confirm Scheduled Entry: a scheduled item's fields after its tag, the day
// it falls due on in place of its schedule's words.
QStringList forConfirm(QStringList due, const QDate &day);

} // namespace EditorFields

// The scheduled result: always 21 strings. 0 to 16 are the scheduled-item
// record's fields after its tag (type, description, category, item, amount,
// tax, group, payment, frequency code, then the kind's fields at 9 to 15 and
// the day at 16), 17 to 20 the new names.
//   code 0: 9-15 the weekdays Monday to Sunday, "true"/"false"
//   code 1: 14 start month row ("-1": none), 15 period row, 16 day
//   code 2, 3: 9 carried-forward group, 10 its category, 11 calculate tax
//              ("true"/"false", expenses only), 16 day (code 2)
//   code 4: 14 start date "day,month,year", 15 weeks
// Amount and tax only for codes 0, 1 and 4; 12 and 13 always empty.
struct ScheduledResult
{
    QString type; // the fixed type word, see EditorType::storedWord
    QString description;
    QString category;
    QString item;
    QString amount;
    QString tax;
    QString group;
    QString payment;
    int frequencyCode = -1; // -1: none chosen (an empty field)
    std::array<bool, 7> weekdays {};
    int startMonthRow = -1;
    int periodRow = -1;
    QString day;
    QString totalFwdGroup;
    QString totalFwdCategory;
    QString calcTax; // "true", "false", or empty (not expenses)
    QString startDate; // "day,month,year"
    int weeks = 0;
    EditorNewNames newNames;

    static constexpr qsizetype kSize = 21;

    QStringList toArray() const;
    // nullopt unless the array holds exactly 21 strings.
    static std::optional<ScheduledResult> fromArray(const QStringList &array);

    friend bool operator==(const ScheduledResult &, const ScheduledResult &) = default;
};
