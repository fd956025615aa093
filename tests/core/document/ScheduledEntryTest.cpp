/*
 * Follows a scheduled item from its line in the file to the entry the editor works with.
 * ScheduledRecord parses a semicolon-separated line, pads it, and gives it back as file line,
 * record text or split list. ScheduledEntry is then built from such a split list, from the
 * editor's blank array or from an ordinary entry, and reads the schedule positions according to
 * the frequency code. The same position can therefore hold a weekday flag, a group name or nothing
 * of use, depending on the code at position 9.
 */
#include "DocumentTestSupport.h"

#include "core/document/EditorEntry.h"
#include "core/document/ScheduledEntry.h"
#include "core/document/ScheduledRecord.h"
#include "core/texts/App_Locales.h"

#include <stdexcept>

namespace {

// A split record (19 texts) with the given texts at their positions.
QStringList record(std::initializer_list<std::pair<int, const char *>> at)
{
    // The 19 texts are the tag, 17 fields and the empty text after the closing semicolon.
    // Positions not given stay empty, which reads as 0 or false.
    QStringList fields(19);
    fields[0] = u"#AUTO"_qs;
    for (const auto &[position, text] : at)
        fields[position] = QString::fromUtf8(text);
    return fields;
}

TEST(ScheduledRecord, FileLinesReadBackExactly)
{
    const QString line = u"AUTO;Expenses;Every Mon;Food;Bread;2.50;0.25;Home;Cash;0;true;false;"
                         u"false;false;false;false;false;;"_qs;
    const ScheduledRecord item = ScheduledRecord::fromFileLine(line);
    EXPECT_EQ(item.fields.size(), ScheduledRecord::kFieldCount);
    // field() counts positions as the split list does, with the tag at 0, while the fields list
    // starts at the type. field(3) is therefore fields[2].
    EXPECT_EQ(item.field(3), u"Food"_qs);
    EXPECT_EQ(item.toFileLine(), line);
    EXPECT_EQ(item.toRecordText(), u'#' + line);
    EXPECT_EQ(ScheduledRecord::fromRecordText(item.toRecordText()), item);
    const QStringList split = item.split();
    ASSERT_EQ(split.size(), 19);
    EXPECT_EQ(split.first(), u"#AUTO"_qs);
    EXPECT_EQ(split.at(4), u"Bread"_qs);
    EXPECT_TRUE(split.last().isEmpty());
}

TEST(ScheduledRecord, ShortLinesArePaddedAndLongOnesKeepEverything)
{
    const ScheduledRecord shortItem = ScheduledRecord::fromFileLine(u"auto;Income;x;Salary"_qs);
    EXPECT_EQ(shortItem.fields.size(), 17);
    EXPECT_EQ(shortItem.field(3), u"Salary"_qs);
    // A missing field is written as an empty one, each with its semicolon: 17 fields less the 3
    // given leaves 14. The tag comes out in capitals even when it was read as "auto".
    EXPECT_EQ(shortItem.toFileLine(), u"AUTO;Income;x;Salary;"_qs + QString(14, u';'));

    // Seventeen empty fields come before "extra", making it an 18th field, which must survive
    // being read and written.
    const QString longLine = u"AUTO;"_qs + QString(17, u';') + u"extra;"_qs;
    EXPECT_EQ(ScheduledRecord::fromFileLine(longLine).toFileLine(), longLine);
}

// The words a scheduled item's type and the entry editor's results name a
// list by: a record reads its stored type or the label shown, the editor's
// lookup also the list tags of its results.
TEST(ScheduledRecord, TypeTextsNameTheirList)
{
    struct Case
    {
        QString text;
        int list; // as a record's type
        int ofType; // as listOfType reads it
    };
    const Case cases[] = {
        {u"Expenses"_qs, 0, 0},
        {u"income"_qs, 1, 1},
        {u"BANK ACCOUNT"_qs, 2, 2},
        {App_Locales::kLabelExpenses(), 0, 0},
        {App_Locales::kLabelIncome(), 1, 1},
        {App_Locales::kLabelBank(), 2, 2},
        {u"#EXP"_qs, -1, 0},
        {u"#inc"_qs, -1, 1},
        {u"#Bank"_qs, -1, 2},
        {u"Accounts"_qs, -1, -1},
        {u"#AUTO"_qs, -1, -1},
        {u"Expense"_qs, -1, -1},
        {u" Income"_qs, -1, -1},
        {QString(), -1, -1},
    };
    for (const Case &c : cases) {
        ScheduledRecord item;
        // The list gets its full size first, since assigning to fields[0] of an empty list would
        // be out of range.
        item.fields = QStringList(ScheduledRecord::kFieldCount);
        item.fields[0] = c.text;
        EXPECT_EQ(item.list(), c.list) << c.text.toStdString();
        EXPECT_EQ(ScheduledRecord::listOfType(c.text), c.ofType) << c.text.toStdString();
    }
}

// Position 11, the category carried forward, decides. When it holds the old name in any letter
// case, the name is replaced there and also in the description at 2 and the category at 3. With
// "Total Income" at 11, the same old name at 3 is left as it was.
TEST(ScheduledRecord, TheOldNameOfTotalExpensesIsRenamedOnlyWhereItIsTheCarriedTotal)
{
    const QString carried = u"AUTO;Expenses;Total Expenditure fwd;Total expenditure;x;;;Home;Cash;"
                            u"2;Totals;TOTAL EXPENDITURE;false;;;;;3;"_qs;
    const ScheduledRecord renamed = ScheduledRecord::fromFileLine(carried);
    EXPECT_EQ(renamed.field(11), u"Total Expenses"_qs);
    EXPECT_EQ(renamed.field(2), u"Total Expenses fwd"_qs);
    EXPECT_EQ(renamed.field(3), u"Total Expenses"_qs);

    const QString elsewhere = u"AUTO;Expenses;x;Total Expenditure;x;;;Home;Cash;2;Totals;"
                              u"Total Income;false;;;;;3;"_qs;
    EXPECT_EQ(ScheduledRecord::fromFileLine(elsewhere).toFileLine(), elsewhere);
}

TEST(ScheduledEntry, AnEntryBecomesAScheduledItemWithNoSchedule)
{
    const QStringList entry = {u"#EXP"_qs, u"3/5/08"_qs, u"Food"_qs, u"Tea"_qs,
                               u"2.5"_qs,  u"0.5"_qs,    u"Home"_qs, u"Cash"_qs,
                               u""_qs,     u""_qs,       u""_qs,     u""_qs};
    // An ordinary entry has its type at 0 and its date at 1. The date is not taken over as a start
    // date, so StartDate stays null.
    const ScheduledEntry item(entry);
    EXPECT_EQ(item.Type, u"#EXP"_qs);
    EXPECT_EQ(item.Category, u"Food"_qs);
    EXPECT_EQ(item.Name, u"Tea"_qs);
    EXPECT_EQ(item.Amount.value(), 25000);
    EXPECT_EQ(item.Tax.value(), 5000);
    EXPECT_EQ(item.Group, u"Home"_qs);
    EXPECT_EQ(item.Payment, u"Cash"_qs);
    EXPECT_EQ(item.FrequencyIndex, 0);
    EXPECT_FALSE(item.Monday || item.Tuesday || item.Wednesday || item.Thursday || item.Friday
                 || item.Saturday || item.Sunday);
    EXPECT_TRUE(item.StartDate.isNull());
    // Seven texts end with the group at 6, so the payment at 7 is missing and the constructor
    // throws instead of assuming an empty one.
    EXPECT_THROW(ScheduledEntry(entry.mid(0, 7)), std::out_of_range);
}

TEST(ScheduledEntry, ReadsTheScheduleFieldsOfItsFrequencyCode)
{
    const ScheduledEntry blank(QStringList(18)); // the editor's array for a new item
    EXPECT_EQ(blank.FrequencyIndex, 0);
    EXPECT_EQ(blank.DayField, 0);
    EXPECT_EQ(blank.Amount.value(), 0);
    EXPECT_FALSE(blank.Monday);

    // For code 0, positions 10 to 16 are the flags for Monday to Sunday. Only "true", in any
    // letter case, sets a flag; "yes" and an empty text do not.
    const ScheduledEntry weekly(record({{1, "Expenses"},
                                        {9, "0"},
                                        {10, "TRUE"},
                                        {11, "false"},
                                        {12, ""},
                                        {13, "yes"},
                                        {16, "True"}}));
    EXPECT_TRUE(weekly.Monday);
    EXPECT_FALSE(weekly.Tuesday || weekly.Wednesday || weekly.Thursday);
    EXPECT_TRUE(weekly.Sunday);
    EXPECT_EQ(weekly.DayField, 0);
    EXPECT_EQ(weekly.Type, u"Expenses"_qs);

    // For code 1, position 15 is the start month, 16 the period and 17 the day.
    const ScheduledEntry everyMonth(record({{9, "1"}, {15, "5"}, {16, "0"}, {17, "14"}}));
    EXPECT_EQ(everyMonth.Period, 0);
    EXPECT_EQ(everyMonth.StartMonthIndex, 0); // read only for a period above 0
    EXPECT_EQ(everyMonth.DayField, 14);
    const ScheduledEntry quarterly(record({{9, "1"}, {15, "5"}, {16, "2"}, {17, "14"}}));
    EXPECT_EQ(quarterly.StartMonthIndex, 5);
    EXPECT_EQ(quarterly.Period, 2);

    // For code 2, positions 10 to 12 hold the group, the category and the tax flag, in place of
    // the weekday flags of code 0.
    const ScheduledEntry carried(
        record({{9, "2"}, {10, "Totals"}, {11, "Total Income"}, {12, "TRUE"}, {17, "28"}}));
    EXPECT_EQ(carried.TotalFwdGroup, u"Totals"_qs);
    EXPECT_EQ(carried.TotalFwdCategory, u"Total Income"_qs);
    EXPECT_TRUE(carried.CalcTax);

    // For code 4, position 15 holds a date as day, month and year with commas between them.
    const ScheduledEntry weeks(record({{9, "4"}, {15, "31,1,2007"}, {16, "3"}}));
    EXPECT_EQ(weeks.StartDate, QDate(2007, 1, 31));
    EXPECT_EQ(weeks.Period, 3);

    // The schedule fields are chosen by the exact text of the code, while FrequencyIndex is its
    // number. " 1" and "01" thus give index 1 but leave the period at 0, although position 16
    // holds "2". The day at 17 is read whatever the code.
    for (const char *code : {" 1", "01", "7"}) {
        const ScheduledEntry odd(record({{9, code}, {15, "5"}, {16, "2"}, {17, "3"}}));
        EXPECT_EQ(odd.FrequencyIndex, QString::fromLatin1(code).trimmed().toInt()) << code;
        EXPECT_EQ(odd.Period, 0) << code; // no schedule field read
        EXPECT_EQ(odd.DayField, 3) << code;
    }
    EXPECT_THROW(ScheduledEntry(QStringList(17)), std::out_of_range);
    EXPECT_THROW(ScheduledEntry(QStringList(13)), std::out_of_range);
}

// The amount is read with a decimal point even under a German locale, but Get_Array writes it for
// display with a comma.
TEST(ScheduledEntry, AnswersAsAScheduledItem)
{
    LocaleScope german {QLocale(QLocale::German, QLocale::Germany)};
    ScheduledEntry item(record({{1, "Income"},
                                {3, "Salary"},
                                {4, "June"},
                                {5, "12.5"},
                                {7, "Work"},
                                {8, "Bank"},
                                {9, "1"}}));
    EXPECT_EQ(item.Amount.value(), 125000);
    // An entry answers these two calls according to its kind: a scheduled one returns itself from
    // the first and null from the second.
    EXPECT_EQ(item.Get_FLKScheduledEntry(), &item);
    EXPECT_EQ(item.asEditorEntry(), nullptr);
    const auto array = item.Get_Array();
    ASSERT_TRUE(array.has_value());
    // The array leaves out the "#AUTO" tag, so each text sits one position lower than in the
    // record: the name moves from 4 to 3. The size is asserted first so that the reads below stay
    // in range.
    ASSERT_EQ(array->size(), 18);
    EXPECT_EQ(array->at(0), u"Income"_qs);
    EXPECT_EQ(array->at(3), u"June"_qs);
    EXPECT_EQ(array->at(4), u"12,5"_qs);
}

} // namespace
