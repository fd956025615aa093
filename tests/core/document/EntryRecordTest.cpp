#include "DocumentTestSupport.h"

#include "core/base/ShortDate.h"
#include "core/base/StringUtils.h"
#include "core/document/BudgetDates.h"
#include "core/document/EditorEntry.h"
#include "core/document/EntryList.h"
#include "core/document/EntryRecord.h"
#include "core/document/ScheduledEntry.h"

#include <stdexcept>

namespace {

// Writes a double quote as Q, so the cases read more easily.
QString q(const char *text)
{
    return QString::fromUtf8(text).replace(u'Q', u'"');
}

// Lines of every shape a file holds.
const char *const kFileLines[] = {
    "EXP,5;11;2009,Food,Bread,2.50,0.25,Home,Cash,,Cleared,note,other",
    "EXP,5;11;2009,Food,QBread, whiteQ,2.50,0.25,Home,Cash,,,Qa,bQ,", // commas quoted
    "EXP,1;1;2020,Food,Q12QQ pizzaQ,10,,Home,Cash", // a quote doubled
    "EXP,1;2;2007,Food,12Q pizza,5,,Home,Cash", // a quote bare, as older versions wrote it
    "EXP,3;2;2007,Food,a QbQ c,1,,Home,Cash,,,xQy,", // quotes bare in two fields
    "EXP,3;3;2008,Food,Milk,1,,Home,Cash,,,,,Qx,yQ,12Q,", // extra fields as written
    "INC,29;2;2008,Salary,June,1000,,Work,Bank", // ends after payment
    "BANK,31;12;1999,Accounts,Transfer,-50.00,,Home,Card,3", // ends after source
    "EXP,3;3;2008,Food,Milk,1,,Home,Cash,,Cleared", // ends after status
    "EXP,3;3;2008,Food,Milk,1,,Home,Cash,,,,,extra,more", // extra fields kept
    "EXP,3;3;2008", // nothing after the date
    "EXP,3;3;2008,,,,,,", // empty fields
    "EXP,7;7;1,Ancient,Coin,0.0001,,Home,Cash", // year 1
};

TEST(EntryRecord, FileLinesReadBackExactly)
{
    for (const char *text : kFileLines) {
        const QString line = q(text);
        SCOPED_TRACE(line.toStdString());
        const auto entry = EntryRecord::fromFileLine(line);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->toFileLine(line.section(u',', 0, 0)), line);
    }
}

// A list keeps its entries in less room than records: amounts as values with
// their own text only when it is not the value's shortest one, names shared.
// What it gives back must be the record it was given, and the line it writes
// the line it read.
TEST(EntryList, HoldsEveryLineAndRecordExactly)
{
    QList<QString> lines;
    for (const char *text : kFileLines)
        lines.append(q(text));
    for (const char *text : {
             "EXP,1;1;2020,Food,Bread,12.50,1.0,Home,Cash", // amounts not in their shortest text
             "EXP,1;1;2020,Food,Bread, 5,abc,Home,Cash", // a blank before, no number
             "EXP,1;1;2020,Food,Bread,Q1,5Q,Q3,QQ0Q,Home,Cash", // amounts quoted
             "EXP,1;1;2020,Food,Bread,-0,+2,Home,Cash", // signs
             "EXP,1;1;2020,Food,Bread,99999999999999999,0,Home,Cash", // beyond fixed point
             "EXP,1;1;2020,Food,Bread,-3,12.5,Home,Cash", // shortest texts
             "exp,1;1;2020,Food,Bread,1,,Home,Cash", // the key as written
             "EXP,1;1;2020,QFood, hotQ,Bread,1,,QHome, awayQ,Cash,2,Cleared", // quoted names
             "EXP,1;1;2020,Food,Bread,1,,Home,Cash,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,", // many fields
         })
        lines.append(q(text));
    EntryList read;
    EntryList given;
    for (const QString &line : std::as_const(lines)) {
        SCOPED_TRACE(line.toStdString());
        const auto entry = EntryRecord::fromFileLine(line);
        ASSERT_TRUE(entry.has_value());
        const QString key = line.section(u',', 0, 0);
        if (!BudgetDates::holds(entry->date)) {
            // Refused from a file, whose reader keeps such a line unread; a
            // list given the record holds it.
            EXPECT_FALSE(read.appendFileLine(line));
            EntryList one;
            one.append(*entry);
            EXPECT_EQ(one.at(0), *entry);
            LineOut out;
            one.writeFileLine(0, out, key);
            EXPECT_EQ(out.text, line);
            continue;
        }
        ASSERT_TRUE(read.appendFileLine(line));
        given.append(*entry);
        const qsizetype i = read.size() - 1;
        EXPECT_EQ(read.at(i), *entry);
        EXPECT_EQ(read.at(i).amount.value(), entry->amount.value());
        EXPECT_EQ(read.at(i).amount.text(), entry->amount.text());
        EXPECT_EQ(read.at(i).tax.text(), entry->tax.text());
        EXPECT_EQ(read.at(i).bareQuotes, entry->bareQuotes);
        EXPECT_EQ(given.at(i), *entry);
        EXPECT_EQ(read.date(i), entry->date);
        EXPECT_EQ(read.amountValue(i), entry->amount.value());
        EXPECT_EQ(read.taxValue(i), entry->tax.value());
        EXPECT_EQ(read.text(i, 0), entry->tag);
        for (const int position : {2, 3, 6, 7, 8, 9, 10, 11})
            EXPECT_EQ(read.text(i, position), entry->namedField(position)) << position;
        for (const EntryList *list : {&read, &given}) {
            LineOut out;
            list->writeFileLine(i, out, key);
            EXPECT_EQ(out.text, line);
        }
    }
    EXPECT_EQ(read, given);
    // A record made in the program keeps what it holds, whatever its count
    // of fields says.
    EntryRecord made;
    made.tag = u"INC"_qs;
    made.date = QDate(2021, 6, 30);
    made.custom2 = u"kept"_qs;
    made.fieldCount = 9;
    made.amount = Money::fromText(u"007"_qs);
    made.tax = Money::fromValue(-12345);
    EntryList list;
    list.insert(0, made);
    list.replace(0, list.at(0));
    EXPECT_EQ(list.at(0), made);
    EXPECT_EQ(list.at(0).amount.text(), u"007");
    EXPECT_EQ(list.at(0).tax.text(), u"-1.2345");
    list.setItem(0, u"renamed"_qs);
    EXPECT_EQ(list.at(0).item, u"renamed");
    EXPECT_EQ(list.text(0, 3), u"renamed");
    // A list moved from takes entries again.
    const EntryList taken = std::move(list);
    EXPECT_EQ(taken.at(0).item, u"renamed");
    list.append(made); // NOLINT(bugprone-use-after-move): reused on purpose
    EXPECT_EQ(list.at(0), made);
}

TEST(EntryRecord, EachFieldReadsAsInTheWholeList)
{
    for (const char *text : kFileLines) {
        SCOPED_TRACE(text);
        const auto entry = EntryRecord::fromFileLine(q(text));
        ASSERT_TRUE(entry.has_value());
        // The record text, split as its readers split it, missing fields empty.
        QStringList fields =
            StringUtils::SplitQuoted(entry->toRecordText(), QStringLiteral(","), true);
        while (fields.size() < EntryRecord::namedFields)
            fields.append(QString());
        EXPECT_EQ(entry->fields(), fields);
        for (int i = -1; i <= fields.size() + 1; ++i)
            EXPECT_EQ(entry->field(i), fields.value(i)) << "field " << i;
    }
}

// A double quote opens a quoted field only at the field's start.
TEST(EntryRecord, ALoneQuoteInsideAFieldIsTheCharacterItself)
{
    const auto entry = EntryRecord::fromFileLine(q("EXP,1;2;2007,Food,12Q pizza,5,,Home,Cash"));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->item, q("12Q pizza"));
    EXPECT_EQ(entry->amount.value(), 50000);
    EXPECT_EQ(entry->group, u"Home"_qs);
    EXPECT_EQ(entry->payment, u"Cash"_qs);
    EXPECT_EQ(entry->fieldCount, 8);
    // Its record text quotes it as every record text does.
    EXPECT_EQ(entry->toRecordText(), q("#EXP,2/1/07,Food,Q12QQ pizzaQ,5,,Home,Cash"));
}

TEST(EntryRecord, EverySourceCodeRoundTrips)
{
    for (const char *code : {"", "1", "2", "3", "4", "5", "6", "7", "8"}) {
        const QString line =
            u"EXP,1;2;2010,Food,Tea,3,,Home,Cash,"_qs + QString::fromLatin1(code) + u",,,"_qs;
        const auto entry = EntryRecord::fromFileLine(line);
        ASSERT_TRUE(entry.has_value()) << code;
        EXPECT_EQ(entry->sourceCode, QString::fromLatin1(code));
        EXPECT_EQ(entry->toFileLine(u"EXP"_qs), line);
    }
}

TEST(EntryRecord, FieldsAreReadWithoutTheirQuotes)
{
    const auto entry = EntryRecord::fromFileLine(
        q("exp,5;11;2009,Food,QBread, whiteQ,2.50,0.25,Home,Cash,2,Cleared,QaQQbQ,c"));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->tag, u"exp"_qs); // the key keeps its letters
    EXPECT_EQ(entry->date, QDate(2009, 11, 5));
    EXPECT_EQ(entry->category, u"Food"_qs);
    EXPECT_EQ(entry->item, u"Bread, white"_qs);
    EXPECT_EQ(entry->amount.text(), u"2.50"_qs);
    EXPECT_EQ(entry->amount.value(), 25000);
    EXPECT_EQ(entry->tax.value(), 2500);
    EXPECT_EQ(entry->group, u"Home"_qs);
    EXPECT_EQ(entry->payment, u"Cash"_qs);
    EXPECT_EQ(entry->sourceCode, u"2"_qs);
    EXPECT_EQ(entry->status, u"Cleared"_qs);
    EXPECT_EQ(entry->custom1, u"a\"b"_qs);
    EXPECT_EQ(entry->custom2, u"c"_qs);
    EXPECT_EQ(entry->fieldCount, 12);
    // The file keeps the list's key; the record keeps the tag as written.
    EXPECT_TRUE(entry->toFileLine(u"EXP"_qs).startsWith(u"EXP,5;11;2009,"_qs));
}

TEST(EntryRecord, ADateThatIsNoCalendarDateIsRefused)
{
    for (const char *line :
         {"EXP", "EXP,5;11", "EXP,31;2;2009,Food", "EXP,0;0;0,Food", "EXP,a;b;c,Food",
          "EXP,1;13;2009", "EXP,1;1;10000", "EXP,1;1;-5", "EXP,;;,Food"}) {
        SCOPED_TRACE(line);
        QString reason;
        EXPECT_FALSE(EntryRecord::fromFileLine(QString::fromLatin1(line), &reason).has_value());
        EXPECT_FALSE(reason.isEmpty());
    }
}

TEST(EntryRecord, RecordTextUsesTheShortDate)
{
    const auto entry =
        EntryRecord::fromFileLine(q("EXP,5;11;2009,Food,QBread, whiteQ,2.50,,Home,Cash"));
    ASSERT_TRUE(entry.has_value());
    const QString record = entry->toRecordText();
    EXPECT_EQ(record, q("#EXP,11/5/09,Food,QBread, whiteQ,2.50,,Home,Cash"));

    const QStringList fields = entry->fields();
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields.at(0), u"#EXP"_qs);
    EXPECT_EQ(fields.at(3), u"Bread, white"_qs);
    EXPECT_EQ(fields.mid(8), QStringList(4)); // missing fields read as empty
}

// The record text shows the date as the screen does over the dates a budget
// holds, in a locale whose short form has a two-digit year.
TEST(EntryRecord, RecordTextShowsTheScreensDateInEveryCentury)
{
    for (const char *name : {"en_US", "de_DE"}) {
        const LocaleScope locale {QLocale(QString::fromLatin1(name))};
        for (const QDate &date : {QDate(1900, 1, 1), QDate(1975, 6, 30), QDate(2024, 3, 5),
                                  QDate(2090, 1, 15), QDate(2199, 12, 31)}) {
            SCOPED_TRACE(testing::Message()
                         << name << " " << date.toString(Qt::ISODate).toStdString());
            const EntryRecord entry = EntryRecord::fromFields(
                {u"#EXP"_qs, {}, u"Food"_qs, u"Tea"_qs, u"1"_qs, {}, u"Home"_qs, u"Cash"_qs}, date);
            EXPECT_EQ(entry.field(1), ShortDate::of(date));
            EXPECT_EQ(entry.toRecordText().section(u',', 1, 1), ShortDate::of(date));
        }
    }
}

TEST(EditorEntry, ReadsTheFieldsItIsGiven)
{
    const QStringList eight = {u"#EXP"_qs, u"5;3;2008"_qs, u"Food"_qs, u"Tea"_qs,
                               u"2.5"_qs,  u""_qs,         u"Home"_qs, u"Cash"_qs};
    const EditorEntry short8(eight);
    EXPECT_EQ(short8.EntryDate, QDate(2008, 3, 5));
    EXPECT_TRUE(short8.Status.isEmpty() && short8.Custom1.isEmpty() && short8.Custom2.isEmpty());
    EXPECT_EQ(short8.Amount.value(), 25000);
    EXPECT_EQ(short8.Tax.value(), 0);

    const QStringList eleven = eight + QStringList {u"2"_qs, u"Cleared"_qs, u"first"_qs};
    const EditorEntry withStatus(eleven);
    EXPECT_EQ(withStatus.Status, u"Cleared"_qs);
    EXPECT_EQ(withStatus.Custom1, u"first"_qs);
    EXPECT_TRUE(withStatus.Custom2.isEmpty());

    EXPECT_THROW(EditorEntry(eight.mid(0, 7)), std::out_of_range);
}

// The editor's array carries its date as day;month;year: every date a budget
// holds comes through as itself, and a locale's short date, whose two-digit
// year names two centuries, is no date there.
TEST(EditorEntry, ReadsItsDateAsDayMonthYearOnly)
{
    QStringList fields = {u"#EXP"_qs, u""_qs, u"Food"_qs, u"Tea"_qs,
                          u"1"_qs,    u""_qs, u"Home"_qs, u"Cash"_qs};
    for (const QDate &date : {QDate(1900, 1, 1), QDate(1975, 6, 30), QDate(2007, 1, 5),
                              QDate(2090, 1, 15), QDate(2199, 12, 31)}) {
        fields[1] = EntryRecordText::fileDate(date);
        const EditorEntry entry(fields);
        EXPECT_EQ(entry.EntryDate, date) << fields.at(1).toStdString();
        EXPECT_EQ(entry.Get_Array()->at(1), fields.at(1));
    }
    EXPECT_EQ(EntryRecordText::fileDate(QDate(1975, 6, 30)), u"30;6;1975"_qs);
    for (const QString &text :
         {u"1/5/07"_qs, u"2007-01-05"_qs, u"not a date"_qs, u"31;2;2024"_qs}) {
        fields[1] = text;
        const EditorEntry undated(fields);
        EXPECT_TRUE(undated.EntryDate.isNull()) << text.toStdString();
        EXPECT_THROW((void)undated.Get_Array(), std::invalid_argument);
    }
}

TEST(EditorEntry, AHeldEntryKeepsItsDateWhateverTheShortForm)
{
    EntryRecord held;
    held.tag = u"EXP"_qs;
    held.date = QDate(1975, 6, 1); // outside the two-digit window of "M/d/yy"
    EXPECT_EQ(EditorEntry(held).EntryDate, QDate(1975, 6, 1));
    EXPECT_EQ(EditorEntry(held).Type, u"#EXP"_qs);
}

TEST(EditorEntry, AnswersAsAnEntryAndGivesItsArrayInTheLocalesNumberForm)
{
    LocaleScope german {QLocale(QLocale::German, QLocale::Germany)};
    const QStringList fields = {u"#EXP"_qs,  u"5;3;2008"_qs, u"Food"_qs, u"Bread, white"_qs,
                                u"12.50"_qs, u"1.25"_qs,     u"Home"_qs, u"Cash"_qs,
                                u"3"_qs,     u"Cleared"_qs,  u"one"_qs,  u"two"_qs};
    EditorEntry entry(fields);
    EXPECT_EQ(entry.Amount.value(), 125000); // "." reads the same under a "," locale
    EXPECT_EQ(entry.asEditorEntry(), &entry);
    EXPECT_EQ(entry.Get_FLKScheduledEntry(), nullptr);
    const auto array = entry.Get_Array();
    ASSERT_TRUE(array.has_value());
    ASSERT_EQ(array->size(), 12);
    for (const int i : {0, 1, 2, 3, 6, 7, 9, 10, 11})
        EXPECT_EQ(array->at(i), fields.at(i)) << i;
    EXPECT_EQ(entry.EntryDate, QDate(2008, 3, 5));
    EXPECT_EQ(array->at(4), u"12,5"_qs);
    EXPECT_EQ(array->at(5), u"1,25"_qs);
    EXPECT_TRUE(array->at(8).isEmpty());
}

} // namespace
