#include "DocumentDump.h"
#include "DocumentTestSupport.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/base/CommonHelpers.h"
#include "core/document/Document.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/EntryRecord.h"
#include "core/document/WorkingQueries.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace {

void exec(const QSqlDatabase &db, const QString &sql, std::initializer_list<QVariant> values = {})
{
    QSqlQuery query(db);
    ASSERT_TRUE(query.prepare(sql)) << sql.toStdString();
    int i = 0;
    for (const QVariant &value : values)
        query.bindValue(i++, value);
    ASSERT_TRUE(query.exec()) << sql.toStdString();
}

EntryRecord entry(const char *line)
{
    auto parsed = EntryRecord::fromFileLine(QString::fromUtf8(line));
    EXPECT_TRUE(parsed.has_value()) << line;
    return parsed.value_or(EntryRecord {});
}

// A document with every line kind and the awkward cases of each: quoted and
// multi-line texts, a group without categories, names that differ in case,
// a name with an apostrophe, one category in two groups, an empty payment,
// negative and fractional totals, binary page setups.
void fillEveryKind(Document &doc)
{
    doc.InitDocument({.DefaultTaxRate = 0.175});
    doc.ArrExpenses.append(
        entry("EXP,5;11;2009,Food,\"Bread, white\",2.50,0.25,Home,Cash,,Cleared,,"));
    EntryRecord twoLines = entry("EXP,6;11;2009,Food,x,1,,Home,Cash,,,,");
    twoLines.item = u"first line\nsecond line"_qs;
    twoLines.custom1 = u"a\r\nb"_qs;
    doc.ArrExpenses.append(twoLines);
    doc.ArrIncome.append(entry("INC,1;1;2010,Salary,Ünïcödé ✓,1500.00,,banana,Card,"));
    doc.ArrBank.append(entry("BANK,31;12;2010,Savings,Transfer,-100,,Bob's,Card,1"));
    doc.ArrAutoItems.append(ScheduledRecord::fromFileLine(
        u"AUTO;Expenses;Every Mon;Food;Milk;1.20;;Home;Cash;0;true;false;false;false;false;false;false;;"_qs));
    doc.ArrAutoItems.append(ScheduledRecord::fromFileLine(
        u"AUTO;Income;x;Salary;Pay;10;;banana;Card;4;;;;;;31,1,2007;2;;"_qs));

    const QSqlDatabase db = doc.db->database();
    for (const QString &group : {u"Home"_qs, u"banana"_qs, u"Apple"_qs, u"Bob's"_qs, u"Zed"_qs}) {
        exec(db, u"INSERT INTO Group_List VALUES (?, 1)"_qs, {group});
        WorkingQueries::InsertGroupTotalLabels(db, group);
    }
    const auto category = [&db](const QString &group, const QString &type, const QString &name,
                                int p) {
        exec(db, u"INSERT INTO Category_List VALUES (?, ?, ?, ?)"_qs, {group, type, name, p});
    };
    category(u"Home"_qs, u"Expenses"_qs, u"Food"_qs, 10);
    category(u"Home"_qs, u"Expenses"_qs, u"drinks"_qs, 10);
    category(u"Apple"_qs, u"Expenses"_qs, u"Food"_qs, 10);
    category(u"banana"_qs, u"Income"_qs, u"Salary"_qs, 11);
    category(u"Bob's"_qs, u"Accounts"_qs, u"Savings"_qs, 12);
    for (const QString &payment : {u"Cash"_qs, u"card"_qs, QString(u""_qs), u"Bob's card"_qs})
        exec(db, u"INSERT INTO Payment_List VALUES (?)"_qs, {payment});
    WorkingQueries::resetSummaryYears(db, 2);
    doc.CalcItemYrSummary_db(u"Home"_qs, u"Food"_qs, u"Expenses"_qs, u"2.50"_qs, 0, 11, true);
    doc.CalcItemYrSummary_db(u"Totals"_qs, u"Total Balance"_qs, u"Totals"_qs, u"0.3333"_qs, 1, 12,
                             false);
    doc.CalcItemYrSummary_db(u"Bob's"_qs, u"Savings"_qs, u"Accounts"_qs, u"100"_qs, 1, 1, false);
    doc.CalcItemYrSummary_db(u"Payment"_qs, u"Bob's card"_qs, u"Payment"_qs, u"7.25"_qs, 0, 3,
                             true);
    doc.CalcItemYrSummary_db(u"Payment"_qs, QString(), u"Payment"_qs, u"9"_qs, 0, 3, true);

    doc.CurrentRec = {11, 2009, ListKind::Income, 2, 0, u"2009 - 2010"_qs};
    doc.Selection_Expenses = QStringList(24);
    doc.Selection_Expenses[11] = u"10;0;3;4;"_qs;
    doc.Selection_Income = {u"1;1;"_qs};
    doc.Selection_BankAccount = {QString(), QString()};
    doc.Selection_YrSum = {u"5;1;2;"_qs, QString()};
    doc.Selection_AutoItems = u"1;1;2;"_qs;
    doc.WindowSize = {700, 1000, -20, 44};
    doc.ExpensesLayout.widths[7] = 120;
    doc.AutoItemsLayout.widths[0] = 200;
    doc.ExpensesLayout.sortColumn = -2;
    doc.BankAccountLayout.sortColumn = 3;
    doc.AutoItemsLayout.sortColumn = -1;
    doc.ExpensesLayout.fittedRows[3] = true;
    doc.BankAccountLayout.fittedRows[4] = true;
    doc.YearlySummaryLayout.fittedRows[12] = true;
    doc.AutoItemsLayout.fittedRows[1] = true;
    doc.OptionalItems_Income = true;
    doc.Graph_Sett = {u"GRAPH_SETTINGS"_qs,
                      u"Costs, \"real\" ones"_qs,
                      u"250"_qs,
                      u"3"_qs,
                      u"2009 - 2010"_qs,
                      u"1"_qs,
                      u"0"_qs,
                      u"2"_qs,
                      QString()};
    // Custom reports between and behind built-in ones; names, titles and
    // series that hold the file's separators.
    GraphReports custom = GraphReports::withLookOf(doc.DefaultGraphReport);
    custom.Name = u"Fuel, oil; gas"_qs;
    custom.GraphTitleStyle.Text = u"Costs; per litre, 100%"_qs;
    custom.ArrGraph.append(GraphSettings(u"Bar"_qs, QColor(0, 128, 0), u"-2"_qs, u"-1"_qs,
                                         u"Home; car"_qs, u"Fuel, oil"_qs, u"-2"_qs));
    custom.ArrGraph.append(
        GraphSettings(u"-1"_qs, std::nullopt, u"-1"_qs, u"-2"_qs, QString(), u"-2"_qs, QString()));
    doc.ArrGraphReports.insert(3, custom);
    GraphReports second = GraphReports::withLookOf(doc.DefaultGraphReport);
    second.Name = u"Second"_qs;
    second.DefaultGraphColors.clear();
    second.X_Rotation = -30;
    doc.ArrGraphReports.append(second);
    doc.DefaultGraphReport.LegendLocation = 5;
    doc.DefaultGraphReport.DefaultGraphColors.removeLast();
    for (GraphReports &report : doc.ArrGraphReports) {
        if (report.BuiltIn)
            report.CopySettings(doc.DefaultGraphReport);
    }
    doc.pageSetupSettings = QByteArray("\x00\x01\xFEregister\n", 12);
    doc.pageSetupSettings_AutoItem = "scheduled";
}

// The default look's text: every style in the system font at its size, the
// main title bold and underlined, Y axis title "Amount", legend shown with a
// border on white, a gradient background, the twelve palette colours.
QString defaultLookText()
{
    const QString font = CommonHelpers::GetSystemFontName();
    const QString size = QString::number(CommonHelpers::GetSystemFontSize());
    const auto style = [&](const char *bold, const QString &text, const char *underline) {
        return QString::fromLatin1(bold) + u',' + font + u",false,"_qs + size + u',' + text
            + u",0:0:0,"_qs + QString::fromLatin1(underline) + u',';
    };
    QString palette;
    for (int i = 0; i < 12; ++i) {
        const QColor c = QColor::fromHsvF(float(i) / 12.0f, 1.0f, 1.0f).toRgb();
        palette += u"%1,%2,%3:"_qs.arg(c.red()).arg(c.green()).arg(c.blue());
    }
    return u"GRAPH_REPORT;Settings;;"_qs + style("false", QString(), "false") + u';'
        + style("true", QString(), "true") + u";0;235,235,255;100,100,255;"_qs
        + style("false", QString(), "false") + u";true;255,255,255;;true;0,0,0;0;"_qs
        + style("false", QString(), "false") + u';' + style("false", u"Amount"_qs, "false")
        + u";0;0;0,0,0;false;false;false;"_qs + palette + u';';
}

class Writing : public ::testing::Test
{
protected:
    QString save(Document &d, const QString &name)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(d.SaveDocument(path));
        return path;
    }

    TempFolder folder;
};

TEST_F(Writing, ANewDocumentWritesEveryLineKindItHas)
{
    Document doc;
    doc.InitDocument({});
    doc.CurrentRec = {3, 2024, ListKind::Expenses, 0, 0, std::nullopt};
    const QString path = save(doc, u"new.fdl"_qs);
    const QString twelve = QString(12, u',');
    const QString expected =
        u"TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT\n"
        "FB_VERSION,1.8.0\n"
        "YRSUM,GROUP0;CAT0%1\nYRSUM,GROUP0;CAT1%1\nYRSUM,GROUP0;CAT2%1\nYRSUM,GROUP0;CAT3%1\n"
        "YRSUM,GROUP0;CAT4%1\n"
        "CURRENTREC,3,2024,,0,0,0\n"
        "SELECTION_EXPENSES,\nSELECTION_INCOME,\nSELECTION_BANK,\nSELECTION_YRSUM,,\nSELECTION_"
        "AUTO,\n"
        "WINDOWSIZE,0,0,0,0\n"
        "EXPENSESCOL,80,80,80,80,80,80,80,80,80,80\n"
        "INCOMECOL,80,80,80,80,80,80,80,80,80\n"
        "BANKACCOUNTCOL,80,80,80,80,80\n"
        "YRSUMMARYCOL,110,65,65,65,65,65,65,65,65,65,65,65,65\n"
        "AUTOITEMSCOL,80,80,80,80,80,80,80,80\n"
        "GRIDCOLSORT,1,1,1,0,\n"
        "EXPENSES_ROWHEIGHT,false,false,false,false,false,false,false,false,false,false,\n"
        "INCOME_ROWHEIGHT,false,false,false,false,false,false,false,false,false,\n"
        "BANKACCOUNT_ROWHEIGHT,false,false,false,false,false,\n"
        "YRSUM_ROWHEIGHT,false,false,false,false,false,false,false,false,false,false,false,false,"
        "false,\n"
        "AUTOITEMS_ROWHEIGHT,false,false,false,false,false,false,false,false,\n"
        "OPTIONALITEMS,false,false\n"
        "GRAPH_SETTINGS,\"Total Expenses\",157,-1,,0,0,0,\n"
        "GRAPH_DEFAULTS,%2\n"
        "PGSET,\nPGSET_GRAPH,\nPGSET_YRSUM,\nPGSET_AUTOITEM,\n"
        "TAXRATE,0\n"_qs.arg(twelve, defaultLookText());
    EXPECT_EQ(QString::fromUtf8(TestFiles::readAll(path)), expected);
    EXPECT_EQ(doc.file(), path);
    EXPECT_FALSE(doc.unsaved());
}

TEST_F(Writing, SaveLoadSaveGivesTheSameBytesAndTheSameDocument)
{
    Document doc;
    fillEveryKind(doc);
    const QString first = save(doc, u"first.fdl"_qs);
    Document loaded;
    ASSERT_TRUE(loaded.LoadFile(first, {}));
    const QString second = save(loaded, u"second.fdl"_qs);
    EXPECT_EQ(TestFiles::readAll(second), TestFiles::readAll(first));

    // Everything but what only a saved file has (its version, and the empty
    // payment, which the file does not carry) reads back as it was.
    Document saved;
    fillEveryKind(saved);
    exec(saved.db->database(), u"DELETE FROM YrSum WHERE Grp = 'Payment' AND Cat = ''"_qs);
    exec(saved.db->database(), u"DELETE FROM Payment_List WHERE Payment = ''"_qs);
    EntryRecord normalised = saved.ArrExpenses.at(1);
    normalised.custom1 = u"a\nb"_qs; // a CRLF inside a text comes back as LF
    saved.ArrExpenses.replace(1, normalised);
    saved.LoadedVersion = loaded.LoadedVersion;
    // Custom reports come back behind the built-in ones, in their order.
    std::stable_partition(saved.ArrGraphReports.begin(), saved.ArrGraphReports.end(),
                          [](const GraphReports &report) { return report.BuiltIn; });
    saved.setUnsaved(false); // its edits are what the file now holds
    EXPECT_EQ(dumpDocument(loaded), dumpDocument(saved));
    EXPECT_EQ(loaded.ArrExpenses.at(1).item, u"first line\nsecond line"_qs);
}

TEST_F(Writing, LinesFollowTheFileFormat)
{
    Document doc;
    fillEveryKind(doc);
    const QStringList lines =
        QString::fromUtf8(TestFiles::readAll(save(doc, u"doc.fdl"_qs))).split(u'\n');
    const auto starting = [&lines](const QString &prefix) {
        QStringList found;
        for (const QString &line : lines) {
            if (line.startsWith(prefix))
                found.append(line);
        }
        return found;
    };
    EXPECT_EQ(starting(u"EXP,"_qs),
              (QStringList {
                  u"EXP,5;11;2009,Food,\"Bread, white\",2.50,0.25,Home,Cash,,Cleared,,"_qs,
                  u"EXP,6;11;2009,Food,first line\u2028second line,1,,Home,Cash,,,a\u2028b,"_qs}));
    EXPECT_EQ(starting(u"GROUP,"_qs),
              (QStringList {u"GROUP,Apple,"_qs, u"GROUP,banana,"_qs, u"GROUP,Bob's,"_qs,
                            u"GROUP,Home,"_qs, u"GROUP,Zed,"_qs}));
    EXPECT_EQ(starting(u"CAT,"_qs),
              (QStringList {u"CAT,,EXP,Food,"_qs, u"CAT,,EXP,drinks,"_qs, u"CAT,,Income,Salary,"_qs,
                            u"CAT,,Accounts,Savings,"_qs}));
    EXPECT_EQ(starting(u"CAT1,"_qs),
              (QStringList {u"CAT1,1,EXP,Food,"_qs, u"CAT1,2,Income,Salary,"_qs,
                            u"CAT1,3,Accounts,Savings,"_qs, u"CAT1,4,EXP,drinks,"_qs,
                            u"CAT1,4,EXP,Food,"_qs}));
    EXPECT_EQ(starting(u"PAYMENT,"_qs),
              (QStringList {u"PAYMENT,Bob's card,"_qs, u"PAYMENT,card,"_qs, u"PAYMENT,Cash,"_qs}));
    // Numbering: Home is group 4, its Food the seventh row of its block (five
    // labels, then drinks and Food); zero totals are empty fields.
    EXPECT_EQ(
        starting(u"YRSUM,GROUP4;CAT6,"_qs),
        QStringList {u"YRSUM,GROUP4;CAT6"_qs + QString(11, u',') + u"2.5"_qs + QString(13, u',')});
    EXPECT_EQ(starting(u"YRSUM,GROUP0;CAT4,"_qs),
              QStringList {u"YRSUM,GROUP0;CAT4"_qs + QString(24, u',') + u"-0.3333"_qs});
    EXPECT_EQ(starting(u"YRSUM,PAY_1;"_qs).size(), 3); // no row for the empty payment
    EXPECT_EQ(starting(u"YRSUM,PAY_1;PAY0,"_qs),
              QStringList {u"YRSUM,PAY_1;PAY0,,,7.25"_qs + QString(21, u',')});
    EXPECT_EQ(starting(u"YRSUM,GROUP5;"_qs).size(), 5); // Zed: labels only, still numbered
    EXPECT_EQ(
        starting(u"GRAPH_SETTINGS,"_qs),
        QStringList {u"GRAPH_SETTINGS,\"Costs, \"\"real\"\" ones\",250,3,2009 - 2010,1,0,2,"_qs});
    // The settings, the two custom reports in their order, the defaults; the
    // older styles line is never written.
    const QStringList graph = starting(u"GRAPH_"_qs);
    ASSERT_EQ(graph.size(), 4);
    EXPECT_TRUE(
        graph.at(1).startsWith(u"GRAPH_REPORTS,GRAPH_REPORT;Settings;Fuel, oil%3B gas;false,"_qs));
    EXPECT_TRUE(graph.at(1).contains(u",Costs%3B per litre%2C 100%,"_qs));
    EXPECT_TRUE(graph.at(1).endsWith(
        u"GRAPH_REPORT;Series;Fuel, oil%3B gas;Bar;0,128,0;-2;-1;Home%3B car;Fuel, oil;-2;"
        "GRAPH_REPORT;Series;Fuel, oil%3B gas;-1;;-1;-2;;-2;;"_qs))
        << graph.at(1).toStdString();
    EXPECT_TRUE(graph.at(2).startsWith(u"GRAPH_REPORTS,GRAPH_REPORT;Settings;Second;"_qs));
    EXPECT_TRUE(graph.at(2).endsWith(u";-30;0;0,0,0;false;false;false;;"_qs));
    EXPECT_TRUE(graph.at(3).startsWith(u"GRAPH_DEFAULTS,GRAPH_REPORT;Settings;;"_qs));
    EXPECT_EQ(starting(u"TAXRATE,"_qs), QStringList {u"TAXRATE,0.175"_qs});
    EXPECT_EQ(starting(u"GRIDCOLSORT,"_qs), QStringList {u"GRIDCOLSORT,-2,1,3,-1,"_qs});
    EXPECT_TRUE(lines.last().isEmpty()); // every line ends with a line break, the last too
}

// The summary's cells are read in whatever order the table holds them: rows
// interleaved, a category name under two types, a cell stored twice (the
// later one counts), cells outside the months and years a line can carry.
TEST_F(Writing, SummaryCellsInAnyOrderGiveEachRowItsLastValues)
{
    Document doc;
    doc.InitDocument({});
    const QSqlDatabase db = doc.db->database();
    exec(db, u"INSERT INTO Group_List VALUES ('Home', 1)"_qs);
    exec(db, u"INSERT INTO Category_List VALUES ('Home', 'Expenses', 'Gifts', 10)"_qs);
    exec(db, u"INSERT INTO Category_List VALUES ('Home', 'Income', 'Gifts', 11)"_qs);
    const auto cell = [&db](const char *type, qint64 year, int month, double total) {
        exec(db, u"INSERT INTO YrSum VALUES ('Home', 'Gifts', ?, ?, ?, ?)"_qs,
             {QString::fromLatin1(type), year, month, qRound64(total * 10000)});
    };
    cell("Expenses", 0, 2, 1);
    cell("Income", 0, 2, 5);
    cell("Expenses", 1, 1, 2);
    cell("Expenses", 0, 2, 3.25);
    cell("Income", 0, 0, 9);
    cell("Income", -1, 3, 9);
    cell("Income", 1, 13, 9);
    const auto homeLines = [&](const QString &name) {
        QStringList found;
        for (const QString &line :
             QString::fromUtf8(TestFiles::readAll(save(doc, name))).split(u'\n')) {
            if (line.startsWith(u"YRSUM,GROUP1;"_qs))
                found.append(line);
        }
        return found;
    };
    const auto row = [](const char *key, int years,
                        std::initializer_list<std::pair<int, const char *>> values) {
        QStringList fields(1 + 12 * years);
        fields[0] = u"YRSUM,"_qs + QString::fromLatin1(key);
        for (const auto &[month, value] : values)
            fields[1 + month] = QString::fromLatin1(value);
        return fields.join(u',');
    };
    EXPECT_EQ(homeLines(u"two-years.fdl"_qs),
              (QStringList {row("GROUP1;CAT5", 2, {{1, "3.25"}, {12, "2"}}),
                            row("GROUP1;CAT6", 2, {{1, "5"}})}));
    // A cell in the last year a file holds gives lines of every year a file
    // can hold; a zero cell beyond them, which carries nothing, changes
    // nothing, even beyond what an int holds.
    constexpr int kLastYear = DocumentFileFormat::kMaxSummaryYears - 1;
    cell("Income", kLastYear, 2, 4);
    cell("Income", qint64(std::numeric_limits<int>::max()) + 1, 1, 0);
    EXPECT_EQ(homeLines(u"every-year.fdl"_qs),
              (QStringList {row("GROUP1;CAT5", DocumentFileFormat::kMaxSummaryYears,
                                {{1, "3.25"}, {12, "2"}}),
                            row("GROUP1;CAT6", DocumentFileFormat::kMaxSummaryYears,
                                {{1, "5"}, {12 * kLastYear + 1, "4"}})}));
}

// Names may hold any character, the one the program once joined keys with
// too: each row keeps its own totals through a read and a save.
TEST_F(Writing, NamesHoldingAnyCharacterKeepTheirOwnRows)
{
    const QString input = folder.filePath(u"input.fdl"_qs);
    TestFiles::write(input,
                     "FB_VERSION,1.8.0\nGROUP,a,\nGROUP,a\x1f"
                     "b,\nCAT1,1,EXP,b\x1f"
                     "c,\nCAT1,2,EXP,c,\nYRSUM,GROUP1;CAT5,1\nYRSUM,GROUP2;CAT5,2\n"
                     "CURRENTREC,1,2010,,0,0,0\n");
    Document doc;
    ASSERT_TRUE(doc.LoadFile(input, {}));
    EXPECT_EQ(rows(doc.db->database(),
                   u"SELECT Grp, Cat, Tot / 10000.0 FROM YrSum WHERE Tot <> 0 ORDER BY Grp"_qs),
              (QStringList {u"a|b\x1f"
                            "c|1"_qs,
                            u"a\x1f"
                            "b|c|2"_qs}));
    const QString text = QString::fromUtf8(TestFiles::readAll(save(doc, u"saved.fdl"_qs)));
    for (const QString &line : {u"\nYRSUM,GROUP1;CAT5,1,,"_qs, u"\nYRSUM,GROUP2;CAT5,2,,"_qs})
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
}

// Categories filed under the Totals group and payments without a name have no
// place in the file: they are left out of every line alike, so a file saved,
// read and saved again is the same.
TEST_F(Writing, WhatTheFileCannotCarryIsLeftOutOfEveryLine)
{
    const QString input = folder.filePath(u"input.fdl"_qs);
    TestFiles::write(input,
                     "FB_VERSION,1.8.0\nCAT1,1,EXP,Odd,\nGROUP,Home,\nCAT1,1,EXP,Food,\n"
                     "PAYMENT,,\nPAYMENT,Cash,\nYRSUM,PAY_1;PAY0,5\nYRSUM,PAY_1;PAY1,6\n"
                     "YRSUM,GROUP0;CAT5,7\nCURRENTREC,1,2010,,0,0,0\n");
    Document doc;
    ASSERT_TRUE(doc.LoadFile(input, {}));
    const QString first = save(doc, u"first.fdl"_qs);
    const QString text = QString::fromUtf8(TestFiles::readAll(first));
    for (const QString &line : {u"CAT,,EXP,Food,"_qs, u"CAT1,1,EXP,Food,"_qs, u"PAYMENT,Cash,"_qs,
                                u"YRSUM,PAY_1;PAY0,6"_qs})
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    for (const QString &absent : {u"Odd"_qs, u"PAYMENT,,"_qs, u"PAY_1;PAY1"_qs, u",5"_qs, u",7"_qs})
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
    Document again;
    ASSERT_TRUE(again.LoadFile(first, {}));
    EXPECT_EQ(TestFiles::readAll(save(again, u"second.fdl"_qs)), TestFiles::readAll(first));
}

TEST_F(Writing, AnUntitledDocumentAsksWhereToSave)
{
    Document doc;
    doc.InitDocument({});
    doc.setUnsaved(true);
    {
        ScriptedPrompter prompter;
        prompter.answerSaveFile(QString());
        EXPECT_FALSE(doc.SaveDocument(QString(), u"untitled 2"_qs));
        ASSERT_EQ(prompter.fileRequests().size(), 1);
        EXPECT_EQ(prompter.fileRequests().at(0).title, u"Save"_qs);
        EXPECT_EQ(prompter.fileRequests().at(0).suggestedName, u"untitled 2"_qs);
        EXPECT_EQ(prompter.fileRequests().at(0).filters,
                  QStringList {u"Fundlark Document (*.fdl)"_qs});
    }
    EXPECT_TRUE(doc.unsaved());
    EXPECT_TRUE(doc.file().isEmpty());

    const QString chosen = folder.filePath(u"chosen.fdl"_qs);
    ScriptedPrompter prompter;
    prompter.answerSaveFile(chosen).answerSaveFile(folder.filePath(u"elsewhere.fdl"_qs));
    EXPECT_TRUE(doc.SaveDocument(QString()));
    EXPECT_EQ(doc.file(), chosen);
    EXPECT_FALSE(doc.unsaved());
    EXPECT_TRUE(QFileInfo::exists(chosen));
    // A file in a folder that cannot take it is asked for again.
    const QString missing = folder.filePath(u"missing/budget.fdl"_qs);
    EXPECT_TRUE(doc.SaveDocument(missing));
    EXPECT_EQ(doc.file(), folder.filePath(u"elsewhere.fdl"_qs));
}

TEST_F(Writing, AFailedSaveKeepsTheOldFileAndIsReported)
{
    Document doc;
    fillEveryKind(doc);
    const QString path = save(doc, u"budget.fdl"_qs);
    const QByteArray before = TestFiles::readAll(path);
    doc.ArrExpenses.removeAt(0);
    doc.setUnsaved(true);

    QSqlDatabase broken = doc.db->database();
    broken.close(); // the database lines cannot be read half-way through the file
    ReportLog reports;
    EXPECT_FALSE(doc.SaveDocument(path));
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.at(0).where, u"SaveDocument method"_qs);
    EXPECT_EQ(taken.at(0).severity, 1);
    EXPECT_EQ(TestFiles::readAll(path), before);
    EXPECT_TRUE(doc.unsaved());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {u"budget.fdl"_qs});
}

// What a file cannot carry fails the save, which says so, and the old file
// stays: a report slot without a colour; a summary total beyond the years a
// file holds (left out, it would be lost with the file), also beyond an int.
TEST_F(Writing, WhatAFileCannotCarryFailsTheSaveAndKeepsTheOldFile)
{
    const auto summaryTotalIn = [](qint64 year) {
        return [year](Document &doc) {
            exec(doc.db->database(),
                 u"INSERT INTO YrSum VALUES ('Home', 'Food', 'Expenses', ?, 1, 4)"_qs, {year});
        };
    };
    const struct
    {
        const char *what;
        std::function<void(Document &)> breakIt;
    } cases[] = {
        {"a report slot without a colour",
         [](Document &doc) {
             doc.ArrGraphReports.last().DefaultGraphColors.append(QColor());
         }},
        {"a summary total beyond the years a file holds",
         summaryTotalIn(DocumentFileFormat::kMaxSummaryYears)},
        {"a summary total beyond an int's years",
         summaryTotalIn(qint64(std::numeric_limits<int>::max()) + 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        fillEveryKind(doc);
        const QString path = save(doc, u"budget.fdl"_qs);
        const QByteArray before = TestFiles::readAll(path);
        c.breakIt(doc);
        doc.setUnsaved(true);
        ReportLog reports;
        EXPECT_FALSE(doc.SaveDocument(path));
        const auto taken = reports.take();
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken.at(0).where, u"SaveDocument method"_qs);
        EXPECT_EQ(TestFiles::readAll(path), before);
        EXPECT_TRUE(doc.unsaved());
    }
}

// A file of an earlier version with the older default-styles line and no
// graph settings or defaults: its styles reach the default look, and the next
// save writes the lines a current file has, not the older one.
TEST_F(Writing, AnOlderFileIsSavedWithTheCurrentGraphLines)
{
    const QString input = folder.filePath(u"old.fdl"_qs);
    TestFiles::write(input,
                     "FB_VERSION,1.4.0\n"
                     "GRAPH_FONTSTYLES,:true;Geneva;false;14;Title;255,0,0;true:\n");
    Document doc;
    ASSERT_TRUE(doc.LoadFile(input, {}));
    EXPECT_EQ(doc.DefaultGraphReport.GraphTitleStyle.Font, u"Geneva"_qs);
    EXPECT_EQ(doc.ArrGraphReports.at(0).GraphTitleStyle.Font, u"Geneva"_qs);
    const QStringList lines =
        QString::fromUtf8(TestFiles::readAll(save(doc, u"saved.fdl"_qs))).split(u'\n');
    QStringList graph;
    for (const QString &line : lines) {
        if (line.startsWith(u"GRAPH_"_qs))
            graph.append(line);
    }
    ASSERT_EQ(graph.size(), 2) << graph.join(u'\n').toStdString();
    EXPECT_EQ(graph.at(0), u"GRAPH_SETTINGS,\"Total Expenses\",157,-1,,0,0,0,"_qs);
    EXPECT_TRUE(graph.at(1).startsWith(u"GRAPH_DEFAULTS,GRAPH_REPORT;Settings;;"_qs + u"false,"_qs
                                       + CommonHelpers::GetSystemFontName() + u",false,"_qs));
    EXPECT_TRUE(graph.at(1).contains(u";true,Geneva,false,14,,255:0:0,true,;"_qs))
        << graph.at(1).toStdString();

    // Read again, the file gives the same look and is written the same.
    Document again;
    ASSERT_TRUE(again.LoadFile(folder.filePath(u"saved.fdl"_qs), {}));
    GraphReports carried = doc.DefaultGraphReport;
    carried.DataCaptions_Style = StyleRun(); // the file does not carry it
    EXPECT_EQ(again.DefaultGraphReport, carried);
    EXPECT_EQ(TestFiles::readAll(save(again, u"again.fdl"_qs)),
              TestFiles::readAll(folder.filePath(u"saved.fdl"_qs)));
}

// A name typed without an extension is saved as a document the Open dialog
// shows; a name with its own extension keeps it.
TEST_F(Writing, ANameWithoutAnExtensionGetsTheDocumentExtension)
{
    const struct
    {
        QString typed;
        QString saved;
    } cases[] = {
        {u"budget"_qs, u"budget.fdl"_qs},
        {u"budget.fdl"_qs, u"budget.fdl"_qs},
        {u"Budget.FDL"_qs, u"Budget.FDL"_qs},
        {u"budget 2026.v2"_qs, u"budget 2026.v2"_qs},
    };
    for (const auto &c : cases) {
        Document doc;
        doc.InitDocument({});
        ScriptedPrompter prompter;
        prompter.answerSaveFile(folder.filePath(c.typed));
        EXPECT_TRUE(doc.SaveDocument(QString(), u"untitled"_qs)) << c.typed.toStdString();
        EXPECT_EQ(doc.file(), folder.filePath(c.saved));
        EXPECT_TRUE(QFileInfo(folder.filePath(c.saved)).isFile()) << c.saved.toStdString();
        EXPECT_EQ(prompter.fileRequests().at(0).defaultExtension, u".fdl"_qs);
        QFile::remove(folder.filePath(c.saved));
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"budget"_qs)));
}

// A document the program may not write to is saved elsewhere: the dialog says
// why and starts in the document's own folder, or the nearest one left.
TEST_F(Writing, SavingALockedDocumentSaysWhyAndStartsInItsFolder)
{
    const QString readOnly = folder.filePath(u"budget.fdl"_qs);
    {
        Document doc;
        doc.InitDocument({});
        save(doc, u"budget.fdl"_qs);
    }
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const struct
    {
        QString path;
        QString folder; // where the dialog starts
        QStringList said;
    } cases[] = {
        {readOnly, folder.path(), {u"\"budget.fdl\""_qs, u"read-only"_qs}},
        // The nearest folder that is still there.
        {folder.filePath(u"gone/away/budget.fdl"_qs),
         folder.path(),
         {u"\"budget.fdl\""_qs, folder.filePath(u"gone/away"_qs), u"no longer exists"_qs}},
    };
    for (const auto &c : cases) {
        if (c.path == readOnly && QFileInfo(readOnly).isWritable()) {
            // The superuser may write any file.
            continue;
        }
        Document doc;
        doc.InitDocument({});
        ScriptedPrompter prompter;
        prompter.answerSaveFile(folder.filePath(u"copy"_qs));
        EXPECT_TRUE(doc.SaveDocument(c.path, u"budget"_qs));
        ASSERT_EQ(prompter.fileRequests().size(), 1);
        const FileRequest &asked = prompter.fileRequests().at(0);
        EXPECT_EQ(asked.folder, c.folder) << c.path.toStdString();
        for (const QString &part : c.said)
            EXPECT_TRUE(asked.explanation.contains(part)) << asked.explanation.toStdString();
        EXPECT_EQ(doc.file(), folder.filePath(u"copy.fdl"_qs));
    }
    // A document that may be written is written without a dialog and without a word.
    Document doc;
    doc.InitDocument({});
    ScriptedPrompter silent;
    EXPECT_TRUE(doc.SaveDocument(folder.filePath(u"plain.fdl"_qs)));
    EXPECT_TRUE(silent.fileRequests().isEmpty());
}

// A write that the disk refuses says what the user can do about it, not
// "Unknown error".
TEST_F(Writing, AWriteTheDiskRefusesSaysTheDiskMayBeFull)
{
    QFile full(u"/dev/full"_qs);
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "this system has no full device";
    DocumentLineWriter lines(full, u"/home/someone/budget.fdl"_qs);
    lines.writeLine(u"EXP,1;2;2007,Food,Bread,2.50,,Home,Cash"_qs);
    try {
        lines.flush();
        FAIL() << "the write should have failed";
    } catch (const std::runtime_error &error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("the disk may be full"), std::string::npos) << text;
        EXPECT_EQ(text.find("Unknown error"), std::string::npos) << text;
        // The user learns which file was not saved.
        EXPECT_NE(text.find("\"/home/someone/budget.fdl\""), std::string::npos) << text;
    }
}

} // namespace

// Each line is encoded on its own, as its UTF-8 text: characters beyond one
// byte, a half of a surrogate pair at a line's end and at the next line's start
// (each written as "?", as files always had it, never joined), line breaks
// inside a text, and lines longer than the writer's room and its flush size.
TEST(LineWriter, EachLineIsItsOwnUtf8TextEndedByALineBreak)
{
    const QString lines[] = {
        QString(5000, u'a') + u"é"_qs,
        u"é"_qs + QString(3 << 19, u'b'),
        u"EXP,1;2;2007,Café,Brötchen €,2.50,,Home,Cash"_qs,
        u"INC,1;2;2007,Salary,\U0001F4B0 bonus,100,,Home,Cash"_qs,
        u"EXP,1;2;2007,Food,half "_qs + QChar(0xD83D),
        QChar(0xDCB0) + u" other half,1,,Home,Cash"_qs,
        u"EXP,1;2;2007,Food,two\r\nlines\nhere,1,,Home,Cash"_qs,
        QString(),
    };
    QByteArray expected;
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    DocumentLineWriter writer(buffer);
    for (const QString &line : lines) {
        writer.writeLine(line);
        expected += DocumentFileFormat::escapeLineBreaks(line).toUtf8() + '\n';
    }
    writer.flush();
    EXPECT_EQ(buffer.data(), expected);
    EXPECT_TRUE(buffer.data().contains("two\xE2\x80\xA8lines\xE2\x80\xA8here"));
    EXPECT_TRUE(buffer.data().contains("half ?\n? other half")) << "each half replaced";
}

// An entry written straight into the file's bytes gives exactly the UTF-8 of
// its file line, whatever its texts hold.
TEST(LineWriter, AnEntryWrittenStraightIsTheUtf8OfItsFileLine)
{
    const auto made = [](std::initializer_list<QString> texts, int fieldCount = 12) {
        EntryRecord e;
        e.tag = u"EXP"_qs;
        e.date = QDate(2007, 2, 1);
        QString *const targets[] = {&e.category,   &e.item,   &e.group,   &e.payment,
                                    &e.sourceCode, &e.status, &e.custom1, &e.custom2};
        auto text = texts.begin();
        for (QString *target : targets) {
            if (text != texts.end())
                *target = *text++;
        }
        e.amount = Money::fromText(u"2.50"_qs);
        e.fieldCount = fieldCount;
        return e;
    };
    const QString high(QChar(0xD83D)), low(QChar(0xDCB0));
    std::vector<EntryRecord> entries = {
        made({u"Food"_qs, u"Bread"_qs, u"Home"_qs, u"Cash"_qs}),
        made({}),
        made({u"Food, drink"_qs, u"12\" pizza"_qs, u"\"quoted\""_qs, u"a\"\"b"_qs}),
        made({u"Café"_qs, u"Brötchen €"_qs, u"\U0001F4B0 bonus"_qs, u"日本"_qs}),
        made({u"two\r\nlines\nhere\r"_qs, u"\r"_qs, u"\n\n"_qs, u"end\r\n"_qs}),
        made({u"half "_qs + high, low + u" other half"_qs, high + u"\""_qs + low, u"\","_qs + high,
              high + low + high}),
        made({u"Food"_qs, u"Bread"_qs}, 8),
        made({u"Food"_qs, u"Bread"_qs, u"Home"_qs, u"Cash"_qs, u"1"_qs, u"R"_qs}, 14),
    };
    entries.back().extraText = u"\"x,y\",é"_qs + high;
    EntryRecord bare = made({u"12\" pizza"_qs, u"a,b"_qs, u"\"q"_qs, u"ok"_qs});
    bare.bareQuotes = true;
    entries.push_back(bare);
    entries.push_back(made({}));
    entries.back().date = QDate(1, 1, 1);
    entries.back().amount = Money::fromText(u"-1,234.50"_qs);

    for (const EntryRecord &e : entries) {
        QBuffer buffer;
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        DocumentLineWriter writer(buffer);
        e.writeFileLine(writer, u"BANK");
        writer.endLine();
        writer.flush();
        const QString line = e.toFileLine(u"BANK"_qs);
        EXPECT_EQ(buffer.data(), DocumentFileFormat::escapeLineBreaks(line).toUtf8() + '\n')
            << line.toStdString();
    }
}
