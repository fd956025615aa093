#include "DocumentDump.h"
#include "DocumentTestSupport.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/document/DatabaseLinesReader.h"
#include "core/document/Document.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentFileWriter.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/DocumentNames.h"
#include "core/document/FileVersion.h"
#include "core/document/WorkingQueries.h"

#include <QBuffer>
#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Loads text as a document file; the lines are joined with "\n".
class Reading : public ::testing::Test
{
protected:
    bool load(const QByteArray &text)
    {
        const QString path = folder.filePath(u"doc.fdl"_qs);
        TestFiles::write(path, text);
        return doc.LoadFile(path, {.DefaultTaxRate = 0.2});
    }
    bool load(std::initializer_list<const char *> lines)
    {
        QByteArray text;
        for (const char *line : lines)
            text += QByteArray(line) + '\n';
        return load(text);
    }
    QStringList summary(const QString &where = u"1"_qs)
    {
        return rows(doc.db->database(),
                    u"SELECT Grp, Cat, Type, Year, Month, Tot / 10000.0 FROM YrSum WHERE "_qs
                        + where + u" AND Tot <> 0 ORDER BY Grp, Cat, Year, Month"_qs);
    }

    // Each line kept unread (describeKept).
    QStringList keptLines() const
    {
        QStringList kept;
        for (const UnreadLine &line : doc.UnreadLines)
            kept.append(describeKept(line));
        return kept;
    }

    QList<int> sortColumns() const
    {
        return {doc.ExpensesLayout.sortColumn, doc.IncomeLayout.sortColumn,
                doc.BankAccountLayout.sortColumn, doc.AutoItemsLayout.sortColumn};
    }

    TempFolder folder;
    Document doc;
    ReportLog reports;
};

TEST(FileVersion, TakesTheFirstTwoNumbersAndTheLastDigit)
{
    const struct
    {
        const char *text;
        int major, minor, lastDigit;
    } cases[] = {
        {"1.8.2", 1, 8, 2}, {"1.10.0", 1, 10, 0}, {"1.7.1", 1, 7, 1},
        {"1.3", 1, 3, 3},   {"2", 2, 0, 2},       {".5", 0, 5, 5},
        {"", 0, 0, 0},      {"abc", 0, 0, 0},     {" 1.2.0x", 1, 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const FileVersion v = FileVersion::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
        EXPECT_EQ(v.lastDigit, c.lastDigit);
    }
    EXPECT_FALSE(FileVersion::parse(u"1.10.0"_qs).isBelow(1, 8));
    EXPECT_TRUE(FileVersion::parse(u"1.1.9"_qs).isBelow(1, 2));
    EXPECT_FALSE(FileVersion::parse(u"1.2.0"_qs).isBelow(1, 2));
    EXPECT_TRUE(FileVersion::parse(u"1.3.7"_qs).is(1, 3));
    EXPECT_TRUE(FileVersion::parse(u"1.4"_qs).isAbove(1, 3));
}

// Thousands of lines of no known kind in a row are held as one run per place,
// not one allocation each, and the save writes every one back where it stood.
TEST_F(Reading, ARunOfUnknownLinesIsKeptAsOneAndWrittenBackLineByLine)
{
    QByteArray text = "FB_VERSION,1.8.0\nEXP,5;11;2007,Food,Bread,2.50,0,Home,Cash\n";
    QList<QByteArray> unknown;
    for (int i = 0; i < 3000; ++i)
        unknown.append("x" + QByteArray::number(i));
    text += unknown.join('\n') + "\nEXP,6;11;2007,Food,Jam,1,0,Home,Cash\n";
    QList<QByteArray> after;
    for (int i = 0; i < 2000; ++i)
        after.append("y" + QByteArray::number(i));
    text += after.join('\n') + "\nGROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n";
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(load(text));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.startsWith(u"5000 lines"_qs))
        << prompter.alerts().front().explanation.toStdString();
    ASSERT_EQ(doc.UnreadLines.size(), 2);
    EXPECT_EQ(doc.UnreadLines.at(0).position, 1);
    EXPECT_EQ(doc.UnreadLines.at(1).position, 2);

    const QString path = folder.filePath(u"saved.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(path));
    const QList<QByteArray> saved = TestFiles::readAll(path).split('\n');
    const auto lineOf = [&saved](const char *start) {
        const auto at = std::find_if(saved.cbegin(), saved.cend(), [start](const QByteArray &line) {
            return line.startsWith(start);
        });
        return at == saved.cend() ? qsizetype(-1) : qsizetype(at - saved.cbegin());
    };
    const qsizetype bread = lineOf("EXP,5;11;2007,");
    const qsizetype jam = lineOf("EXP,6;11;2007,");
    ASSERT_GE(bread, 0);
    ASSERT_EQ(jam, bread + 3001);
    EXPECT_EQ(saved.mid(bread + 1, 3000), unknown);
    EXPECT_EQ(saved.mid(jam + 1, 2000), after);
}

TEST_F(Reading, EntryLinesKeepTheirKeyFileOrderAndFields)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(
        load({"FB_VERSION,1.8.0", "exp,5;11;2007,Food,Bread,2.50,0,Home,Cash,,,,",
              "EXP,1;1;2007,Food,Early,1,,Home,Cash", "WISH,1;1;2007,Food,Cake,1,,Home,Cash",
              "CAT,,EXP,Fuel,", "TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT",
              " EXP,1;1;2007,Food,Spaced key,1,,Home,Cash", "SOMETHING,else", "", "GROUP,Home,",
              "CAT1,1,EXP,Food,", "PAYMENT,Cash,"}));
    // Lines of no known kind are kept unread, in their place.
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.contains(u"(lines 7, 8)"_qs))
        << prompter.alerts().front().explanation.toStdString();
    // The two, one after the other, are kept as one run, written back as they were.
    EXPECT_EQ(doc.UnreadLines,
              (QList<UnreadLine> {{UnreadLine::Place::AfterAll,
                                   0,
                                   {},
                                   QByteArray(" EXP,1;1;2007,Food,Spaced key,1,,Home,Cash\n"
                                              "SOMETHING,else")}}))
        << "after the CAT line, which the writer puts after the entry lines";
    ASSERT_EQ(doc.ArrExpenses.size(), 2);
    EXPECT_EQ(doc.ArrExpenses.at(0).toRecordText(),
              u"#exp,11/5/07,Food,Bread,2.50,0,Home,Cash,,,,"_qs);
    EXPECT_EQ(doc.ArrExpenses.at(1).item, u"Early"_qs); // not sorted
    EXPECT_FALSE(doc.ArrExpenses.isDateOrdered());
    EXPECT_TRUE(doc.ArrWish.isEmpty());
    // The CAT line names a category no CAT1 line lists: it is not read.
    EXPECT_EQ(rows(doc.db->database(), u"SELECT Cat FROM Category_List WHERE Type <> 'Totals'"_qs),
              QStringList {u"Food"_qs});
}

// Entries hold one copy of each name and mark they repeat (amounts, mostly
// distinct, are not pooled); a quoted field shares it with its bare spelling,
// and every field still reads and writes back as it was.
TEST_F(Reading, EntriesShareTheTextsTheyRepeat)
{
    // A quoted category reads as the same text; the file does not list it.
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "EXP,1;1;2007,Food,Bread,2.50,0,Home,Cash,2,,,",
                      "EXP,2;1;2007,\"Food\",Bread,2.50,0,Home,Cash,2,,,",
                      "INC,3;1;2007,\"Pay \"\"May\"\"\",Bread,2.50,0,Home,Cash,2,,,", "GROUP,Home,",
                      "CAT1,1,EXP,Food,", "PAYMENT,Cash,"}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.endsWith(
        u"They have been added to the document: categories \"Pay \"May\"\" in \"Home\"."_qs))
        << prompter.alerts().front().explanation.toStdString();
    ASSERT_EQ(doc.ArrExpenses.size(), 2);
    ASSERT_EQ(doc.ArrIncome.size(), 1);
    const EntryRecord &a = doc.ArrExpenses.at(0);
    const EntryRecord &b = doc.ArrExpenses.at(1);
    const EntryRecord &c = doc.ArrIncome.at(0);
    const auto shared = [](const QString &x, const QString &y) {
        return x == y && x.constData() == y.constData();
    };
    EXPECT_TRUE(shared(a.tag, b.tag));
    EXPECT_TRUE(shared(a.category, b.category));
    for (const EntryRecord *other : {&b, &c}) {
        EXPECT_TRUE(shared(a.item, other->item));
        EXPECT_EQ(a.amount.text(), other->amount.text());
        EXPECT_EQ(a.tax.text(), other->tax.text());
        EXPECT_TRUE(shared(a.group, other->group));
        EXPECT_TRUE(shared(a.payment, other->payment));
        EXPECT_TRUE(shared(a.sourceCode, other->sourceCode));
    }
    EXPECT_EQ(c.category, u"Pay \"May\""_qs);
    EXPECT_EQ(c.amount.value(), 25000);
    EXPECT_EQ(b.toFileLine(u"EXP"_qs), u"EXP,2;1;2007,Food,Bread,2.50,0,Home,Cash,2,,,"_qs);
    EXPECT_EQ(c.toFileLine(u"INC"_qs),
              u"INC,3;1;2007,\"Pay \"\"May\"\"\",Bread,2.50,0,Home,Cash,2,,,"_qs);
}

TEST_F(Reading, EntriesWithoutACalendarDateAreLeftOutAndKeptUnread)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "EXP,31;2;2009,Food,Bad,1,,Home,Cash",
                      "EXP,1;3;2009,Food,Good,1,,Home,Cash", "INC,5;11,Salary,Short,1,,Home,Cash",
                      "BANK", "EXP,x;y;z,Food,Worse,1,,Home,Cash", "GROUP,Home,",
                      "CAT1,1,EXP,Food,", "PAYMENT,Cash,"}));
    ASSERT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_EQ(doc.ArrExpenses.at(0).item, u"Good"_qs);
    EXPECT_TRUE(doc.ArrIncome.isEmpty() && doc.ArrBank.isEmpty());
    EXPECT_TRUE(reports.take().isEmpty()) << "told in an alert, not reported";
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.contains(u"(lines 2, 4, 5, 6)"_qs))
        << prompter.alerts().front().explanation.toStdString();
    const QStringList kept = keptLines();
    EXPECT_EQ(kept,
              (QStringList {u"expenses after 0: EXP,31;2;2009,Food,Bad,1,,Home,Cash"_qs,
                            u"income after 0: INC,5;11,Salary,Short,1,,Home,Cash"_qs,
                            u"bank after 0: BANK"_qs,
                            u"expenses after 1: EXP,x;y;z,Food,Worse,1,,Home,Cash"_qs}));
}

// A graph report line from which no report can be read is kept unread and
// told as damage, never as a fault of the program; the reports after it are
// read, and the default look stays the new document's when it is the
// defaults line. A save writes each kept line back among the reports.
TEST_F(Reading, GraphReportsThatCannotBeReadAreKeptUnreadAndToldAsDamage)
{
    const char *good = "GRAPH_REPORT;Settings;%1;;;0;;;;false;;;false;0,0,0;0;;;0;0;0,0,0;false;"
                       "false;false;;GRAPH_REPORT;Series;%1;Bar;;-2;-1;-1;-1;-2;";
    const QByteArray first = QString::fromLatin1(good).arg(u"First"_qs).toUtf8();
    const QByteArray second = QString::fromLatin1(good).arg(u"Second"_qs).toUtf8();
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(load("FB_VERSION,1.8.0\nGRAPH_REPORTS,My report;1;Bar;Home\nGRAPH_REPORTS," + first
                     + "\nGRAPH_DEFAULTS,Default;look\nGRAPH_REPORTS,\nGRAPH_REPORTS," + second
                     + "\n"));
    EXPECT_TRUE(reports.take().isEmpty()) << "told in an alert, not reported";
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, u"The file is damaged"_qs);
    EXPECT_TRUE(prompter.alerts().front().explanation.startsWith(
        u"3 lines of \""_qs + folder.filePath(u"doc.fdl"_qs)
        + u"\" hold graph reports that could not be read (lines 2, 4, 5)"_qs))
        << prompter.alerts().front().explanation.toStdString();
    const QStringList kept = keptLines();
    EXPECT_EQ(kept,
              (QStringList {u"reports after 0: GRAPH_REPORTS,My report;1;Bar;Home"_qs,
                            u"reports after 1: GRAPH_DEFAULTS,Default;look"_qs,
                            u"reports after 1: GRAPH_REPORTS,"_qs}));
    EXPECT_EQ(doc.ArrGraphReports.at(12).Name, u"First"_qs);
    EXPECT_EQ(doc.ArrGraphReports.at(13).Name, u"Second"_qs);
    EXPECT_FALSE(doc.ArrGraphReports.at(13).ArrGraph.at(0).GraphColor.has_value());
    Document fresh;
    fresh.InitDocument({});
    EXPECT_EQ(doc.DefaultGraphReport, fresh.DefaultGraphReport);
    EXPECT_EQ(doc.ArrGraphReports.first(12), fresh.ArrGraphReports);

    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    DocumentLineWriter out(saved);
    DocumentFileWriter::write(doc, out);
    out.flush();
    QList<QByteArray> reportLines;
    for (const QByteArray &line : saved.data().split('\n')) {
        if (line.startsWith("GRAPH_REPORTS") || line.startsWith("GRAPH_DEFAULTS"))
            reportLines.append(line.first(line.indexOf(';') < 0 ? line.size() : line.indexOf(';')));
    }
    EXPECT_EQ(reportLines,
              (QList<QByteArray> {"GRAPH_REPORTS,My report", "GRAPH_REPORTS,GRAPH_REPORT",
                                  "GRAPH_DEFAULTS,Default", "GRAPH_REPORTS,",
                                  "GRAPH_REPORTS,GRAPH_REPORT", "GRAPH_DEFAULTS,GRAPH_REPORT"}));
}

// The example of the file format: GROUP lines Home then Car, categories Food
// and Salary of Home and Fuel of Car, payments Cash then Card.
TEST_F(Reading, SummaryRowsAreNamedByTheirGroupsBlockAndPosition)
{
    for (const char *version : {"1.8.0", "1.7.3"}) {
        SCOPED_TRACE(version);
        const bool five = QByteArray(version).startsWith("1.8");
        const QByteArray text = "FB_VERSION," + QByteArray(version)
            + "\nGROUP,Home,\nGROUP,Car,\nCAT1,1,EXP,Food,\nCAT1,1,Income,Salary,\nCAT1,2,EXP,Fuel,"
              "\n"
              "PAYMENT,Cash,\nPAYMENT,Card,\n"
            + (five ? "YRSUM,GROUP1;CAT5,1\nYRSUM,GROUP1;CAT6,2\nYRSUM,GROUP2;CAT5,3\nYRSUM,GROUP1;"
                      "CAT4,4\n"
                    : "YRSUM,GROUP1;CAT4,1\nYRSUM,GROUP1;CAT5,2\nYRSUM,GROUP2;CAT4,3\n")
            + "YRSUM,GROUP0;CAT2,5\nYRSUM,PAY_1;PAY0,6\nYRSUM,PAY_1;PAY1,7\n";
        ASSERT_TRUE(load(text));
        QStringList expected = {u"Car|Fuel|Expenses|0|1|3"_qs, u"Home|Food|Expenses|0|1|1"_qs,
                                u"Home|Salary|Income|0|1|2"_qs};
        if (five)
            expected.append(u"Home|Total Balance|Totals|0|1|4"_qs);
        expected << u"Payment|Card|Payment|0|1|7"_qs << u"Payment|Cash|Payment|0|1|6"_qs
                 << u"Totals|Total Bank Accounts|Totals|0|1|5"_qs;
        EXPECT_EQ(summary(), expected);
    }
}

TEST_F(Reading, GroupsWithoutCategoriesKeepTheirNumbers)
{
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "GROUP,A,", "GROUP,B,", "GROUP,C,", "GROUP,D,",
                      "CAT1,1,EXP,Food,", "CAT1,3,EXP,Fuel,", "PAYMENT,Cash,",
                      "YRSUM,GROUP2;CAT4,2", "YRSUM,GROUP3;CAT5,3", "YRSUM,GROUP4;CAT0,4",
                      "YRSUM,PAY_1;PAY0,5", "YRSUM,GROUP4;CAT5,9", "YRSUM,GROUP5;CAT0,9",
                      "YRSUM,GROUP1;CAT9,9", "YRSUM,PAY_1;PAY3,9"}));
    EXPECT_EQ(
        summary(),
        (QStringList {u"B|Total Balance|Totals|0|1|2"_qs, u"C|Fuel|Expenses|0|1|3"_qs,
                      u"D|Total Expenses|Totals|0|1|4"_qs, u"Payment|Cash|Payment|0|1|5"_qs}));
}

// A group, category or payment holding ";" is refused, but keeps its number:
// the rows of the names after it are still theirs, and its own rows name
// nothing.
TEST_F(Reading, NamesRefusedKeepTheirNumbers)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "GROUP,A;B,", "GROUP,Car,", "CAT1,1,EXP,Food,",
                      "CAT1,2,EXP,Fu;el,", "CAT1,2,EXP,Fuel,", "PAYMENT,Ca;sh,", "PAYMENT,Card,",
                      "YRSUM,GROUP1;CAT5,1", "YRSUM,GROUP2;CAT5,2", "YRSUM,GROUP2;CAT6,3",
                      "YRSUM,PAY_1;PAY0,4", "YRSUM,PAY_1;PAY1,5"}));
    EXPECT_EQ(summary(),
              (QStringList {u"Car|Fuel|Expenses|0|1|3"_qs, u"Payment|Card|Payment|0|1|5"_qs}));
    EXPECT_EQ(keptLines(),
              (QStringList {u"groups after 0: GROUP,A;B,"_qs,
                            u"categories after 0 of kept group 0: CAT1,1,EXP,Food,"_qs,
                            u"categories after 0 of Car: CAT1,2,EXP,Fu;el,"_qs,
                            u"payments after 0: PAYMENT,Ca;sh,"_qs}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.contains(u"(lines 2, 4, 5, 7)"_qs))
        << prompter.alerts().front().explanation.toStdString();
}

TEST_F(Reading, CategoryGroupNumbersOutsideTheGroupsFallBackAsTheFileFormatSays)
{
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "GROUP,Home,", "CAT1,0,EXP,Odd,", "CAT1,7,income,Late,",
                      "CAT1,1,Bogus,Other,", "YRSUM,GROUP0;CAT5,1", "YRSUM,GROUP1;CAT5,2",
                      "YRSUM,GROUP1;CAT6,3"}));
    EXPECT_EQ(rows(doc.db->database(),
                   u"SELECT Grp, Type, Cat, SortPriority FROM Category_List "
                   u"WHERE Type <> 'Totals' ORDER BY Cat"_qs),
              (QStringList {u"Home|Income|Late|11"_qs, u"Totals|Expenses|Odd|10"_qs,
                            u"Home|Accounts|Other|12"_qs}));
    EXPECT_EQ(summary(),
              (QStringList {u"Home|Late|Income|0|1|2"_qs, u"Home|Other|Accounts|0|1|3"_qs,
                            u"Totals|Odd|Expenses|0|1|1"_qs}));
}

TEST_F(Reading, MonthFieldsFillYearAfterYearAndNamesKeepTheirQuotes)
{
    QByteArray line = "YRSUM,GROUP1;CAT5";
    for (int k = 0; k < 24; ++k)
        line += ','
            + (k == 0        ? QByteArray("1.5")
                   : k == 13 ? QByteArray("-2")
                   : k == 5  ? QByteArray("x")
                             : QByteArray());
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "GROUP,Bob's,", "CAT1,1,EXP,Joe's,", line.constData()}));
    EXPECT_EQ(
        summary(),
        (QStringList {u"Bob's|Joe's|Expenses|0|1|1.5"_qs, u"Bob's|Joe's|Expenses|1|2|-2"_qs}));
    // The months not zero; both years held by the group Totals' Januaries.
    EXPECT_EQ(rows(doc.db->database(),
                   u"SELECT Year, Month, Tot / 10000.0 FROM YrSum WHERE Cat = 'Joe''s' "
                   u"ORDER BY Year, Month"_qs),
              (QStringList {u"0|1|1.5"_qs, u"1|2|-2"_qs}));
    EXPECT_EQ(rows(doc.db->database(),
                   u"SELECT DISTINCT Year FROM YrSum WHERE Grp = 'Totals' AND Month = 1 "
                   u"ORDER BY Year"_qs),
              (QStringList {u"0"_qs, u"1"_qs}));
}

// A row of many years goes in whole, whatever number of months it ends on.
TEST_F(Reading, ARowOfManyYearsKeepsEveryMonth)
{
    QByteArray line = "YRSUM,GROUP1;CAT5";
    const int months = 12 * 13 + 5;
    for (int k = 0; k < months; ++k)
        line += ',' + (k % 40 == 39 || k == months - 1 ? QByteArray::number(k) : QByteArray());
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "GROUP,Home,", "CAT1,1,EXP,Food,", line.constData()}));
    EXPECT_EQ(summary(),
              (QStringList {u"Home|Food|Expenses|3|4|39"_qs, u"Home|Food|Expenses|6|8|79"_qs,
                            u"Home|Food|Expenses|9|12|119"_qs, u"Home|Food|Expenses|13|4|159"_qs,
                            u"Home|Food|Expenses|13|5|160"_qs}));
    // Every year held, the last one cut short too, and the five months not
    // zero stored.
    EXPECT_EQ(rows(doc.db->database(),
                   u"SELECT count(DISTINCT Year), min(Year), max(Year), sum(Tot) FROM YrSum "
                   u"WHERE Grp = 'Totals' AND Month = 1"_qs),
              QStringList {u"14|0|13|0"_qs});
    EXPECT_EQ(rows(doc.db->database(), u"SELECT count(*) FROM YrSum WHERE Cat = 'Food'"_qs),
              QStringList {u"5"_qs});
}

// A fresh document's database and a reader that has read the group Home and
// its expense Food.
class SummaryLines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reader.setTotalLabelCount(5);
        reader.readGroup({u"GROUP"_qs, u"Home"_qs, QString()});
        reader.readCategory({u"CAT1"_qs, u"1"_qs, u"EXP"_qs, u"Food"_qs, QString()});
    }
    // Reads a summary line for that row with a total in each of that many months.
    void summary(const QString &row, int months)
    {
        QString line = u"YRSUM,"_qs + row;
        for (int k = 0; k < months; ++k)
            line += u",1"_qs;
        reader.readSummary(line);
    }

    static QSqlDatabase initialised(Document &doc)
    {
        doc.InitDocument({});
        return doc.db->database();
    }

    Document doc;
    const QSqlDatabase db = initialised(doc);
    DatabaseLinesReader reader {db};
};

// The years a read's summary holds are the years it stored: repeated rows,
// the longest of them, rows naming nothing.
TEST_F(SummaryLines, TheYearsReadAreTheYearsStored)
{
    WorkingQueries::resetSummaryYears(db, 0);
    summary(u"GROUP1;CAT5"_qs, 12);
    summary(u"GROUP1;CAT5"_qs, 30);
    summary(u"GROUP1;CAT5"_qs, 5);
    summary(u"GROUP1;CAT9"_qs, 60); // no such row
    summary(u"GROUP0;CAT1"_qs, 13);
    reader.finish();
    EXPECT_EQ(reader.summaryYears(), 3);
    EXPECT_EQ(WorkingQueries::summaryYearsHeld(db), reader.summaryYears());
}

// A summary the database refuses fails the read instead of leaving the
// document with part of its totals.
TEST_F(SummaryLines, ARefusedWriteFailsTheRead)
{
    QSqlQuery refuse(db);
    ASSERT_TRUE(refuse.exec(u"CREATE TRIGGER refuse BEFORE INSERT ON YrSum WHEN NEW.Year = 1 "
                            u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));
    summary(u"GROUP1;CAT5"_qs, 24);
    EXPECT_THROW(reader.finish(), std::runtime_error);
}

// A save writes no category of "Totals" and no payment without a name: a
// file whose summary holds only such rows is read as one without a summary,
// which the load makes from the entries, or every save and open would give
// another document.
TEST_F(Reading, ASummaryOfRowsASaveNeverWritesIsMadeAnew)
{
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "EXP,1;2;2007,Food,Bread,5,,Home,Cash", "GROUP,Home,",
                      "CAT1,0,EXP,Stray,", "CAT1,1,EXP,Food,", "PAYMENT,,", "PAYMENT,Cash,",
                      "YRSUM,GROUP0;CAT5,7", "YRSUM,PAY_1;PAY0,8"}));
    EXPECT_TRUE(summary(u"Grp = 'Home' AND Cat = 'Food'"_qs).size() == 1)
        << summary().join(u' ').toStdString();
    EXPECT_TRUE(summary(u"Grp = 'Payment' AND Cat = 'Cash'"_qs).size() == 1);
    EXPECT_TRUE(summary(u"(Cat = 'Stray' OR (Grp = 'Payment' AND Cat = ''))"_qs).isEmpty())
        << summary().join(u' ').toStdString();
}

TEST_F(Reading, RepeatedNamesAndRowsNeverDoubleARow)
{
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "GROUP,Home,", "GROUP,Car,", "CAT1,1,EXP,Food,",
                      "CAT1,1,EXP,Food,", "CAT1,2,EXP,Fuel,", "PAYMENT,Cash,", "PAYMENT,Cash,",
                      "YRSUM,GROUP1;CAT5,1,2", "YRSUM,GROUP1;CAT5,,3", "YRSUM,GROUP1;CAT6,9",
                      "YRSUM,GROUP2;CAT5,4", "YRSUM,PAY_1;PAY1,9"}));
    const QSqlDatabase db = doc.db->database();
    EXPECT_EQ(rows(db, u"SELECT Grp FROM Group_List ORDER BY Grp"_qs),
              (QStringList {u"Car"_qs, u"Home"_qs, u"Totals"_qs}));
    EXPECT_EQ(
        rows(db, u"SELECT Grp, Cat FROM Category_List WHERE Type <> 'Totals' ORDER BY Grp"_qs),
        (QStringList {u"Car|Fuel"_qs, u"Home|Food"_qs}));
    EXPECT_EQ(rows(db, u"SELECT count(*) FROM Payment_List"_qs), QStringList {u"1"_qs});
    // A repeated row key replaces the months it carries.
    EXPECT_EQ(summary(),
              (QStringList {u"Car|Fuel|Expenses|0|1|4"_qs, u"Home|Food|Expenses|0|2|3"_qs}));
    EXPECT_EQ(rows(db,
                   u"SELECT count(*) FROM (SELECT 1 FROM YrSum GROUP BY Grp, Cat, Type, Year, "
                   u"Month HAVING count(*) > 1)"_qs),
              QStringList {u"0"_qs});
}

// A group listed twice is one group: the categories under its second line
// join the first (a repeated one adds nothing), the summary is counted from
// the entries, and the load says so. A GROUP line of "Totals", which holds
// only the total lines, is kept unread with its categories and told.
TEST_F(Reading, ARepeatedGroupsCategoriesJoinTheFirstAndTotalsIsKept)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(
        load({"FB_VERSION,1.8.0", "EXP,1;2;2010,Garden,Seeds,4,,Home,Cash", "GROUP,Home,",
              "GROUP,Home,", "GROUP,totals,", "GROUP,Car,", "CAT1,1,EXP,Food,", "CAT1,2,EXP,Food,",
              "CAT1,2,EXP,Garden,", "CAT1,3,EXP,Stray,", "CAT1,4,EXP,Fuel,", "PAYMENT,Cash,",
              "YRSUM,GROUP2;CAT5,9", "YRSUM,GROUP2;CAT6,9", "YRSUM,GROUP4;CAT5,4"}));
    const QSqlDatabase db = doc.db->database();
    EXPECT_EQ(rows(db, u"SELECT Grp FROM Group_List ORDER BY Grp"_qs),
              (QStringList {u"Car"_qs, u"Home"_qs, u"Totals"_qs}));
    EXPECT_EQ(rows(db,
                   u"SELECT Grp, Cat FROM Category_List WHERE Type <> 'Totals' ORDER BY "
                   u"Grp, Cat"_qs),
              (QStringList {u"Car|Fuel"_qs, u"Home|Food"_qs, u"Home|Garden"_qs}));
    EXPECT_EQ(summary(u"Type <> 'Totals'"_qs),
              (QStringList {u"Home|Garden|Expenses|0|2|4"_qs, u"Payment|Cash|Payment|0|2|4"_qs}));
    EXPECT_EQ(keptLines(),
              (QStringList {u"groups after 1: GROUP,totals,"_qs,
                            u"categories after 0 of kept group 0: CAT1,3,EXP,Stray,"_qs}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    const QString told = prompter.alerts().front().explanation;
    EXPECT_TRUE(told.contains(u"Line 4 of"_qs) && told.contains(u"lists a group a second time"_qs))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"Line 5 of"_qs) && told.contains(u"the group \"Totals\""_qs))
        << told.toStdString();
}

TEST_F(Reading, ViewAndLayoutLinesFollowTheVersion)
{
    // A missing or empty width keeps the column's width in the older layouts too.
    ASSERT_TRUE(load({"FB_VERSION,1.2.0", "EXPENSESCOL,90,100,110,120,130,140",
                      "bankaccountcol,90,100,110", "INCOMECOL,,", "gridcolsort,-3,,2,1",
                      "EXPENSES_ROWHEIGHT,true,false,TRUE,", "INCOME_ROWHEIGHT,true,false,true",
                      "WINDOWSIZE,600.9,800,10,50", "SELECTION_EXPENSES,", "TAXRATE,", "PGSET,"}));
    EXPECT_EQ(doc.ExpensesLayout.widths,
              (QList<int> {90, 80, 100, 110, 120, 130, 140, 80, 80, 80}));
    EXPECT_EQ(doc.BankAccountLayout.widths, (QList<int> {90, 80, 100, 80, 110}));
    EXPECT_EQ(doc.IncomeLayout.widths, QList<int>(9, 80));
    EXPECT_EQ(sortColumns(), (QList<int> {-3, 1, 2, 1}));
    EXPECT_EQ(doc.ExpensesLayout.fittedRows.mid(0, 4), (QList<bool> {true, false, true, false}));
    // No final comma: the last value is lost.
    EXPECT_EQ(doc.IncomeLayout.fittedRows.mid(0, 3), (QList<bool> {true, false, false}));
    EXPECT_EQ(doc.WindowSize, (WindowBounds {600, 800, 10, 50}));
    EXPECT_EQ(doc.Selection_Expenses, QStringList {QString()});
    EXPECT_EQ(doc.TaxRate, 0.0);
    EXPECT_TRUE(doc.pageSetupSettings.isEmpty());

    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "EXPENSESCOL,90,,91,92,93,94,95,96,97,98,99",
                      "GRAPH_SETTINGS,\"A, \"\"B\"\"\",10,2,2009,1,0,3,",
                      "GRAPH_REPORTS,GRAPH_REPORT;Settings;one;;;0;;;;false;;;false;0,0,0;0;;;0;0;"
                      "0,0,0;false;false;false;;",
                      "GRAPH_REPORTS,GRAPH_REPORT;Settings;two;;;0;;;;false;;;false;0,0,0;0;;;0;0;"
                      "0,0,0;false;false;false;;",
                      "TAXRATE,0.175"}));
    // Every width of the list is read; an empty one keeps its value; extra ones are ignored.
    EXPECT_EQ(doc.ExpensesLayout.widths, (QList<int> {90, 80, 91, 92, 93, 94, 95, 96, 97, 98}));
    EXPECT_EQ(doc.Graph_Sett,
              (QStringList {u"GRAPH_SETTINGS"_qs, u"A, \"B\""_qs, u"10"_qs, u"2"_qs, u"2009"_qs,
                            u"1"_qs, u"0"_qs, u"3"_qs, QString()}));
    ASSERT_EQ(doc.ArrGraphReports.size(), 14);
    EXPECT_EQ(doc.ArrGraphReports.at(12).Name, u"one"_qs);
    EXPECT_EQ(doc.ArrGraphReports.at(13).Name, u"two"_qs);
    EXPECT_EQ(doc.TaxRate, 0.175);
}

TEST_F(Reading, TextWhereANumberBelongsReadsAsZero)
{
    ASSERT_TRUE(load({"FB_VERSION,1.8.0", "TAXRATE,abc", "WINDOWSIZE,a,-5x,9999999999,",
                      "GRIDCOLSORT,x,,2y,",
                      "YRSUM,GROUPx;CATy,1e5,--,12.5x,99999999999999999,"
                      "1000000000000000000000000000000000"}));
    EXPECT_EQ(doc.TaxRate, 0.0);
    EXPECT_EQ(doc.WindowSize, (WindowBounds {0, -5, 2147483647, 0}));
    EXPECT_EQ(sortColumns(), (QList<int> {0, 1, 2, 0}));
    // A key without numbers names row 0 of group 0; values without a number
    // are 0, and so is one of more digits than any total has (34); a total
    // of 17 digits is a month's total like any other.
    EXPECT_EQ(summary(),
              (QStringList {u"Totals|Total Expenses|Totals|0|1|1"_qs,
                            u"Totals|Total Expenses|Totals|0|3|12.5"_qs,
                            u"Totals|Total Expenses|Totals|0|4|1e+17"_qs}));
}

TEST_F(Reading, LineEndsOfEveryKindAndAByteOrderMarkReadAlike)
{
    const QByteArray lines[] = {"FB_VERSION,1.8.0", "EXP,1;2;2010,Food,Tea,1,,Home,Cash",
                                "GROUP,Home,",      "CAT1,1,EXP,Food,",
                                "PAYMENT,Cash,",    "TAXRATE,0.25"};
    QString first;
    for (const QByteArray &end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        for (const bool mark : {false, true}) {
            QByteArray text = mark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            for (const QByteArray &line : lines)
                text += line + end;
            ASSERT_TRUE(load(text));
            const QString dump = dumpDocument(doc);
            if (first.isEmpty())
                first = dump;
            EXPECT_EQ(dump, first);
        }
    }
    EXPECT_EQ(doc.TaxRate, 0.25);
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
}

TEST_F(Reading, AnEmptyFileOrOneWithoutVersionLoadsWithTheSetUpsValues)
{
    ScriptedPrompter prompter; // older than 1.2: the rebuilt summary is announced
    prompter.answerAlert(1);
    ASSERT_TRUE(load(QByteArray()));
    EXPECT_EQ(doc.LoadedVersion, FileVersion {});
    EXPECT_EQ(doc.TaxRate, 0.2);
    EXPECT_EQ(doc.ExpensesLayout.widths, QList<int>(10, 80));
    EXPECT_EQ(rows(doc.db->database(), u"SELECT count(*) FROM YrSum WHERE Tot <> 0"_qs),
              QStringList {u"0"_qs});
    EXPECT_TRUE(doc.unsaved()); // an old file: its summary and balances were brought up to date
}

struct DamagedCase
{
    const char *name;
    QByteArray text;
    const char *told; // the damaged line's number and reason, or "" when the file loads whole
    bool unreadLines = false; // an alert then says lines are kept unread
};

class DamagedFiles : public ::testing::TestWithParam<DamagedCase>
{
};

// Every damaged line either loads with the documented default or is kept as
// it is and told, naming the file, the line and why; the rest of the file is
// read, and no program fault is reported.
TEST_P(DamagedFiles, LoadWithTheirDefaultOrKeepTheLineAndTellIt)
{
    const DamagedCase &c = GetParam();
    TempFolder folder;
    Document doc;
    const QString damaged = folder.filePath(u"damaged.fdl"_qs);
    // Each case's lines end whole: a file cut short is a case of its own.
    TestFiles::write(damaged, "FB_VERSION,1.8.0\n" + c.text + '\n');
    ReportLog reports;
    ScriptedPrompter prompter;
    const bool told = *c.told != 0;
    if (c.unreadLines || told)
        prompter.answerAlert(Prompter::ActionButton);
    EXPECT_TRUE(doc.LoadFile(damaged, {}));
    EXPECT_TRUE(reports.take().isEmpty());
    EXPECT_TRUE(prompter.finished());
    if (!told)
        return;
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, u"Some lines could not be read"_qs);
    const QString explanation = prompter.alerts().front().explanation;
    const QString line = QString::fromLatin1(c.told).section(u':', 0, 0);
    const QString reason = QString::fromLatin1(c.told).section(u':', 1).trimmed();
    EXPECT_TRUE(explanation.contains(line + u" of \""_qs + DocumentNames::absolutePath(damaged)
                                     + u"\" is damaged: "_qs + reason + u'.'))
        << explanation.toStdString();
    ASSERT_FALSE(doc.UnreadLines.isEmpty());
}

// The names of the entries of the cases below, which load whole.
const QByteArray kListed = "GROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n";

QByteArray hugeLine()
{
    return "EXP,1;2;2010,Food," + QByteArray(4 << 20, 'x') + ",1,,Home,Cash\n";
}

INSTANTIATE_TEST_SUITE_P(
    Reader, DamagedFiles,
    ::testing::Values(
        DamagedCase {"truncated", "GROUP,Home,\nWINDOWSIZE,600,80",
                     "Line 3: the line needs height, width, left and top"},
        DamagedCase {"selection", "SELECTION_YRSUM,1;1;", "Line 2: the line needs two view states"},
        DamagedCase {"sort", "GRIDCOLSORT,1,2", "Line 2: the line needs four sort columns"},
        DamagedCase {"summary widths", "YRSUMMARYCOL,1,2,3",
                     "Line 2: the line needs 13 column widths"},
        DamagedCase {"scheduled widths", "AUTOITEMSCOL", "Line 2: the line needs 8 column widths"},
        DamagedCase {"register widths", "\nEXPENSESCOL,80,80",
                     "Line 3: the line holds fewer column widths than the list has columns"},
        DamagedCase {"options", "OPTIONALITEMS,true", "Line 2: the line needs two settings"},
        DamagedCase {"scheduled view", "SELECTION_AUTO", "Line 2: the line needs a view state"},
        DamagedCase {"too many flags",
                     "INCOME_ROWHEIGHT,true,true,true,true,true,true,true,true,true,true,true,",
                     "Line 2: the line holds more flags than the grid has columns"},
        DamagedCase {"group", "GROUP", "Line 2: the group line has no name"},
        DamagedCase {"category", "GROUP,Home,\nCAT1,1,EXP",
                     "Line 3: the category line needs a group number, a type and a name"},
        DamagedCase {"negative group", "CAT1,-1,EXP,Food,",
                     "Line 2: the category line has a negative group number"},
        DamagedCase {"payment", "PAYMENT", "Line 2: the payment line has no name"},
        DamagedCase {"summary key", "YRSUM", "Line 2: the yearly-summary line has no row key"},
        DamagedCase {"summary key part", "YRSUM,GROUP1,5",
                     "Line 2: the yearly-summary row key has no second part"},
        DamagedCase {"negative row", "YRSUM,GROUP0;CAT-2,5",
                     "Line 2: the yearly-summary line names a negative row"},
        DamagedCase {"negative payment", "PAYMENT,Cash,\nYRSUM,PAY_1;PAY-1,5",
                     "Line 3: the yearly-summary line names a negative payment"},
        DamagedCase {"garbage numbers",
                     "TAXRATE,abc\nWINDOWSIZE,a,b,c,d\nGRIDCOLSORT,x,,y,\n"
                     "YRSUM,GROUPx;CATy,1e5,--,9999999999999999999\n",
                     ""},
        DamagedCase {"bad dates", "EXP,99;99;99,Food\nINC,,\nBANK,1;1;0\n", "", true},
        DamagedCase {"quotes left open",
                     "GROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n"
                     "EXP,1;2;2010,Food,\"Tea, \"hot,1,,Home,Cash\n"
                     "GRAPH_SETTINGS,\"open,1,2\n",
                     ""},
        DamagedCase {"scheduled item fields",
                     "AUTO;\nAUTO\nauto;a;b;c\nAUTO;" + QByteArray(40, ';'), ""},
        DamagedCase {"huge line", kListed + hugeLine(), ""},
        DamagedCase {"huge summary line", "YRSUM,GROUP0;CAT0" + QByteArray(200000, ',') + "\n", ""},
        DamagedCase {"unknown and empty keys", ",,,\n;;;\nZZZ,1\n\n\n", "", true},
        DamagedCase {"noise 1", TestFiles::noise(1, 3000), "", true},
        DamagedCase {"noise 2", TestFiles::noise(2, 3000), "", true},
        DamagedCase {"invalid UTF-8",
                     "GROUP,\xC3\x28\xFF,\nGROUP,Home,\nCAT1,2,EXP,\xE2\x82,\nPAYMENT,Cash,\n"
                     "EXP,1;2;2010,\xE2\x82,Tea,1,,Home,Cash\n",
                     ""}),
    [](const ::testing::TestParamInfo<DamagedCase> &param) {
        std::string name = param.param.name;
        for (char &ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(DamagedFiles, AMissingFileIsAClearErrorAndChangesNothing)
{
    Document doc;
    doc.InitDocument({});
    const QString connection = doc.db->connectionName();
    TempFolder folder;
    const QString missing = folder.filePath(u"missing/budget.fdl"_qs);
    ReportLog reports;
    EXPECT_FALSE(doc.LoadFile(missing, {}));
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.at(0).where, u"LoadFile method"_qs);
    EXPECT_TRUE(taken.at(0).error.contains(u"cannot be read: No such file or directory"_qs));
    EXPECT_TRUE(taken.at(0).error.contains(missing));
    EXPECT_EQ(doc.db->connectionName(), connection);
    EXPECT_TRUE(doc.file().isEmpty());
}

// The CURRENTREC line's fields become the typed position and back, unchanged.
TEST(CurrentPosition, ReadsAndWritesTheLinesFields)
{
    const struct
    {
        QStringList fields;
        CurrentPosition position;
    } cases[] = {
        {{u"3"_qs, u"2008"_qs, QString(), u"0"_qs, u"0"_qs, u"0"_qs},
         {3, 2008, ListKind::Expenses, 0, 0, std::nullopt}},
        {{u"11"_qs, u"2009"_qs, QString(), u"2"_qs, u"1"_qs, u"0"_qs, u"2009"_qs},
         {11, 2009, ListKind::BankAccounts, 1, 0, u"2009"_qs}},
        {{u"1"_qs, u"2020"_qs, QString(), u"5"_qs, u"4"_qs, u"1"_qs, QString()},
         {1, 2020, ListKind::ScheduledItems, 4, 1, QString()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fields.join(u',').toStdString());
        EXPECT_EQ(CurrentPosition::fromFields(c.fields), c.position);
        EXPECT_EQ(c.position.toFields(), c.fields);
    }
    // A list number no list has, or text where a number belongs, reads as the first list and 0.
    const CurrentPosition odd =
        CurrentPosition::fromFields({u"x"_qs, u"2001"_qs, QString(), u"4"_qs});
    EXPECT_EQ(odd, (CurrentPosition {0, 2001, ListKind::Expenses, 0, 0, std::nullopt}));
}

TEST_F(Reading, ARegisterLineMayHoldTenFlagsWhateverItsColumns)
{
    ASSERT_TRUE(
        load({"FB_VERSION,1.8.0",
              "BANKACCOUNT_ROWHEIGHT,false,true,false,false,false,true,true,true,true,true,"}));
    EXPECT_EQ(doc.BankAccountLayout.fittedRows, (QList<bool> {false, true, false, false, false}));
}

// Blocks as small as one byte cut every CR, LF and CRLF at each place, a
// line longer than a block and a byte-order mark; walking the blocks must
// give the lines of the whole file.
TEST(FileBlocks, HoldWholeLinesAndWalkAsTheWholeFile)
{
    const QByteArray texts[] = {
        "",
        "\n",
        "a\r\nb\rc\n\n\r\rd",
        "\xEF\xBB\xBF\r\n\xEF\xBB\xBFx\r\n",
        "a line much longer than any block\r\n\r\nend\r",
        "\xC3\xA9t\xC3\xA9\r\n\xE9t\xE9\n",
        // Lines longer than the stretch a line's end is looked for in at once.
        QByteArray(300, 'a') + '\r' + QByteArray(270, 'b') + "\r\n" + QByteArray(260, 'c') + '\n'
            + QByteArray(90, 'd'),
    };
    for (const QByteArray &text : texts) {
        QList<QByteArray> whole;
        for (const QByteArrayView line : DocumentFileFormat::splitLines(text))
            whole.append(line.toByteArray());
        for (const qsizetype size : {1, 2, 3, 5, 64 * 1024}) {
            SCOPED_TRACE(text.toPercentEncoding().toStdString() + " in blocks of "
                         + std::to_string(size));
            QBuffer in;
            in.setData(text);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            QList<QByteArray> blocks = DocumentFileFormat::readBlocks(in, 1000, size);
            EXPECT_EQ(blocks.join(), text);
            for (qsizetype b = 0; b + 1 < blocks.size(); ++b) {
                EXPECT_TRUE(blocks.at(b).endsWith('\n') || blocks.at(b).endsWith('\r'));
                // A CR ending a block is never the first half of a CRLF.
                if (blocks.at(b).endsWith('\r')) {
                    EXPECT_FALSE(blocks.at(b + 1).startsWith('\n'));
                }
            }
            QList<QByteArray> walked;
            DocumentFileFormat::LineWalker lines(blocks, true);
            for (QByteArrayView line; lines.next(line);)
                walked.append(line.toByteArray());
            EXPECT_EQ(walked, whole);
            EXPECT_TRUE(std::all_of(blocks.cbegin(), blocks.cend(), [](const QByteArray &block) {
                return block.isNull();
            })) << "every block is let go once walked";
        }
    }
}

// A block holds what was held back and one chunk; room for twice that would
// have the file take twice its size while it is read.
TEST(FileBlocks, TakeNoMoreRoomThanTheirBytes)
{
    const struct
    {
        const char *name;
        QByteArray line;
        qsizetype blockSize;
    } cases[] = {
        {"short LF lines", "a short line\n", 4096},
        {"CRLF lines", "date,category,amount\r\n", 4096},
        {"lines near a block's size", QByteArray(3000, 'x') + "\n", 4096},
        {"large blocks", "EXP,2024-01-02,Food,Bread,1.25,0,Home,Cash\n", 64 * 1024},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer in;
        in.setData(c.line.repeated(20 * c.blockSize / c.line.size()));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QList<QByteArray> blocks = DocumentFileFormat::readBlocks(in, 1 << 30, c.blockSize);
        ASSERT_GT(blocks.size(), 10);
        EXPECT_EQ(blocks.join(), in.data());
        const auto roomiest = std::max_element(
            blocks.cbegin(), blocks.cend(),
            [](const QByteArray &a, const QByteArray &b) { return a.capacity() < b.capacity(); });
        EXPECT_LE(roomiest->capacity(), c.line.size() + c.blockSize)
            << "a block of " << roomiest->size() << " bytes";
    }
}

TEST(FileBlocks, ReadingStopsOnceMoreThanTheMostIsRead)
{
    QBuffer in;
    in.setData(QByteArray(100, 'x') + "\n" + QByteArray(100, 'y'));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> blocks = DocumentFileFormat::readBlocks(in, 50, 16);
    const qsizetype read = blocks.join().size();
    EXPECT_GT(read, 50);
    EXPECT_LE(read, 50 + 16);
}

} // namespace
