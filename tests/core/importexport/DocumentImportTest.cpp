#include "../document/DocumentTestSupport.h"
#include "LocaleScope.h"
#include "RecordingDisplay.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/base/FileTypes.h"
#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/document/UndoHistory.h"
#include "core/document/YearSummary.h"
#include "core/groups/NameChanges.h"
#include "core/groups/NameDialogState.h"
#include "core/importexport/DocumentImport.h"
#include "core/importexport/ImportSetup.h"
#include "core/texts/App_Locales.h"
#include "core/undo/UndoReplay.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Outcome = DocumentImport::Outcome;

namespace {

// Everything an import may change, as texts, so two states compare whole.
struct Snapshot
{
    QStringList entries[3];
    QStringList scheduled;
    QStringList names;
    QStringList summary;
    bool unsaved = false;
};

QStringList recordsOf(const EntryList &list)
{
    QStringList texts;
    for (const EntryRecord &entry : list)
        texts.append(entry.toRecordText());
    return texts;
}

Snapshot snapshot(const Document &doc)
{
    Snapshot s;
    for (int list = 0; list < 3; ++list)
        s.entries[list] = recordsOf(doc.entryList(list));
    for (const ScheduledRecord &item : doc.ArrAutoItems)
        s.scheduled.append(item.toRecordText());
    s.names = rows(doc.db->database(),
                   u"SELECT 'G', Grp, SortPriority, '' FROM Group_List UNION ALL "
                   "SELECT Type, Grp, Cat, SortPriority FROM Category_List UNION ALL "
                   "SELECT 'P', Payment, '', '' FROM Payment_List ORDER BY 1, 2, 3"_s);
    // The cells a recalculation stores: an edit may leave a zero month behind.
    s.summary = rows(doc.db->database(),
                     u"SELECT Grp, Cat, Type, Year, Month, round(Tot * 10000) FROM YrSum "
                     "WHERE Tot <> 0 OR (Month = 1 AND Grp = 'Totals') "
                     "ORDER BY Grp, Cat, Type, Year, Month"_s);
    s.unsaved = doc.unsaved();
    return s;
}

void expectSame(const Snapshot &a, const Snapshot &b)
{
    for (int list = 0; list < 3; ++list)
        EXPECT_EQ(a.entries[list], b.entries[list]) << "list " << list;
    EXPECT_EQ(a.scheduled, b.scheduled);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.summary, b.summary);
}

// Records where an import asked the window to show its result.
class RecordingView final : public DocumentImport::ImportView
{
public:
    void showImportResult(int list, qsizetype index) override { shown.append({list, index}); }
    QList<std::pair<int, qsizetype>> shown;
};

// A document with groups Home (expense Food, income Salary, account
// Checking) and Work (expense Travel), the payment Cash, and one entry in
// each list in December 2008, each with its summary cells.
class ImportInto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.InitDocument({});
        using K = NameChange::Kind;
        for (const NameChange &change :
             {NameChange::add(K::Group, u"Home"_s), NameChange::add(K::Group, u"Work"_s),
              NameChange::add(K::Category, u"Food"_s, u"Expenses"_s, u"Home"_s),
              NameChange::add(K::Category, u"Salary"_s, u"Income"_s, u"Home"_s),
              NameChange::add(K::Category, u"Checking"_s, u"Accounts"_s, u"Home"_s),
              NameChange::add(K::Category, u"Travel"_s, u"Expenses"_s, u"Work"_s),
              NameChange::add(K::Payment, u"Cash"_s)})
            ASSERT_TRUE(NameChanges::apply(doc, change, false));
        for (const char *line : {"EXP,2;12;2008,Food,Bread,3.00,,Home,Cash,,,,",
                                 "INC,1;12;2008,Salary,Pay,100.00,,Home,Cash,,,,",
                                 "BANK,2;12;2008,Checking,Opening,50.00,,Home,,,,,"}) {
            const auto entry = EntryRecord::fromFileLine(QString::fromLatin1(line));
            ASSERT_TRUE(entry);
            doc.insertEntryByDate(YearSummary::listOfTag(entry->tag), *entry);
        }
        doc.setUnsaved(false);
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        TestFiles::write(path, bytes);
        return path;
    }

    // The summary as it stands is what a full recalculation gives. Read before
    // the recalculation, which makes it so.
    void expectRecalculatedSummary()
    {
        const QStringList summary = snapshot(doc).summary;
        EXPECT_EQ(summary, recalculated());
    }

    // The summary a full recalculation gives for the entries as they stand.
    QStringList recalculated()
    {
        const Snapshot before = snapshot(doc);
        SummaryCommands::recalculate(doc, false);
        const QStringList summary = snapshot(doc).summary;
        doc.setUnsaved(before.unsaved);
        return summary;
    }

    Document doc;
    TempFolder folder;
};

// Bank accounts, group Home, account Checking.
void chooseBankAccount(ImportSetup &d)
{
    d.chooseDestination(ImportSetup::BankAccounts);
    d.chooseGroup(ImportSetup::rowOf(d.groupPopup(), u"Home"_s));
    d.chooseBankCategory(ImportSetup::rowOf(d.bankCategoryPopup(), u"Checking"_s));
}

void chooseBankColumns(ImportSetup &d)
{
    chooseBankAccount(d);
    d.chooseDateColumn(0);
    d.chooseItemColumn(1);
    d.chooseAmountColumn(2);
}

// A delimited file's options answered with chooseBankColumns, then OK, and
// the completion alert.
void answerIntoBankColumns(ScriptedPrompter &prompter)
{
    prompter
        .answerImportOptions([](ImportSetup &d) {
            chooseBankColumns(d);
            d.pressOk();
        })
        .answerAlert(Prompter::ActionButton);
}

// The options of a statement answered: into the bank account, then OK.
void importIntoBankAccount(ImportSetup &d)
{
    chooseBankAccount(d);
    d.pressOk();
}

TEST_F(ImportInto, CsvEntriesGoAfterTheirDayInFileOrderAndOneUndoTakesThemBack)
{
    const Snapshot before = snapshot(doc);
    const QString path = file(u"statement.csv"_s,
                              "12/02/2008,Coffee,-3.50\n"
                              "12/02/2008,\"Smith, John\",-12.50\n"
                              "12/01/2008,Refund,20.00\n"
                              "13/45/2008,Bad date,1.00\n");
    ScriptedPrompter prompter;
    prompter
        .answerImportOptions([](ImportSetup &d) {
            EXPECT_EQ(d.previewRows().size(), 4);
            chooseBankColumns(d);
            ASSERT_TRUE(d.okEnabled());
            d.pressOk();
        })
        .answerAlert(Prompter::ActionButton);
    RecordingView view;
    const Outcome outcome = DocumentImport::ImportData(doc, path, nullptr, &view);

    EXPECT_EQ(outcome.end, Outcome::End::Imported);
    EXPECT_EQ(outcome.lines, 3);
    EXPECT_EQ(outcome.inserted, 3);
    EXPECT_EQ(outcome.skipped, 1);
    EXPECT_EQ(prompter.importOptionsHeadings(), QStringList {u"CSV Import Options"_s});
    EXPECT_EQ(recordsOf(doc.ArrBank),
              (QStringList {u"#BANK,12/1/08,Checking,Refund,20.00,,Home,,4,,,"_s,
                            u"#BANK,12/2/08,Checking,Opening,50.00,,Home,,,,,"_s,
                            u"#BANK,12/2/08,Checking,Coffee,-3.50,,Home,,4,,,"_s,
                            u"#BANK,12/2/08,Checking,\"Smith, John\",-12.50,,Home,,4,,,"_s}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Import of CSV file complete"_s);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"3 entries were imported from the file \"statement.csv\"\r"
              "No date of the file shows whether its day or its month comes first; they were "
              "read with the month first, as in 12/31/2020.\r"
              "1 line of the file could not be read and was left out.\r"
              "Line 4: the date cannot be read in the file's order of day and month, or names "
              "no calendar date"_s);
    EXPECT_TRUE(doc.unsaved());
    // The last line's list, with the entry stored last in it (Refund).
    EXPECT_EQ(view.shown, (QList<std::pair<int, qsizetype>> {{2, 0}}));
    expectRecalculatedSummary();

    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"Import CSV file"_s);
    ASSERT_TRUE(UndoReplay::undo(doc));
    expectSame(snapshot(doc), before);
    ASSERT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(doc.ArrBank.size(), 4);
    expectRecalculatedSummary();
}

// More rows than the yearly summary takes as records at once (65,536), in
// the held entries' month and in years the document gains: every entry
// stands where one-by-one storing puts it, after the entries of its day
// already held, the summary is a recalculation's, and undo and redo take
// them back and put them back exactly.
TEST_F(ImportInto, ManyRowsStoreEveryEntryInPlaceAcrossBlocks)
{
    constexpr int kRows = 70000;
    constexpr int kDays = 28;
    const auto amount = [](int i) {
        return u"-%1.%2"_s.arg(1 + i % 100).arg(i * 7 % 100, 2, 10, QChar(u'0'));
    };
    const auto dayOf = [](int i) {
        return 1 + i * 11 % kDays;
    };
    for (const int year : {2008, 2031}) {
        SCOPED_TRACE(year);
        const auto row = [&](int i) {
            return u"#BANK,12/%1/%2,Checking,Row %3,%4,,Home,,4,,,"_s.arg(dayOf(i))
                .arg(year % 100, 2, 10, QChar(u'0'))
                .arg(i)
                .arg(amount(i));
        };
        QByteArray lines;
        for (int i = 0; i < kRows; ++i)
            lines +=
                u"12/%1/%2,Row %3,%4\n"_s.arg(dayOf(i)).arg(year).arg(i).arg(amount(i)).toLatin1();
        // By day; within a day the entry held first, then the rows in file order.
        QStringList expected;
        QList<int> rowsOfDay[kDays + 1];
        for (int i = 0; i < kRows; ++i)
            rowsOfDay[dayOf(i)].append(i);
        for (int day = 1; day <= kDays; ++day) {
            if (year == 2008 ? day == 2 : day == 1)
                expected.append(u"#BANK,12/2/08,Checking,Opening,50.00,,Home,,,,,"_s);
            for (const int i : rowsOfDay[day])
                expected.append(row(i));
        }
        const Snapshot before = snapshot(doc);
        const QString path = file(u"many%1.csv"_s.arg(year), lines);
        ScriptedPrompter prompter;
        answerIntoBankColumns(prompter);
        RecordingView view;
        ASSERT_EQ(DocumentImport::ImportData(doc, path, nullptr, &view).inserted, kRows);
        EXPECT_EQ(recordsOf(doc.ArrBank), expected);
        expectRecalculatedSummary();
        // The last row, where it stands.
        EXPECT_EQ(view.shown,
                  (QList<std::pair<int, qsizetype>> {{2, expected.indexOf(row(kRows - 1))}}));

        ASSERT_TRUE(UndoReplay::undo(doc));
        expectSame(snapshot(doc), before);
        ASSERT_TRUE(UndoReplay::redo(doc));
        EXPECT_EQ(recordsOf(doc.ArrBank), expected);
        expectRecalculatedSummary();
        ASSERT_TRUE(UndoReplay::undo(doc));
        expectSame(snapshot(doc), before);
    }
}

TEST_F(ImportInto, QifCategoriesGoToAGroupAddedInTheOptions)
{
    const Snapshot before = snapshot(doc);
    const QString path = file(u"Statement.QIF"_s,
                              "!Type:Cat\nNFood\nE\n^\nNGifts\nI\n^\n"
                              "!Type:Bank\n"
                              "D12/3'08\nPCorner Shop\nT-12.50\nLFood\n^\n"
                              "D12/2'08\nPAunt\nT40.00\nLGifts\n^\n");
    ScriptedPrompter prompter;
    prompter
        .answerImportOptions([](ImportSetup &d) {
            ASSERT_EQ(d.destinationRows().size(), 4);
            d.chooseDestination(ImportSetup::FileCategories);
            // The add row: the name dialog asks for the group.
            d.chooseGroup(int(d.groupPopup().rows().size()) - 1);
            EXPECT_EQ(d.groupPopup().text(), u"Imported"_s);
            d.chooseExpensePayment(ImportSetup::rowOf(d.expensePaymentPopup(), u"Cash"_s));
            ASSERT_TRUE(d.okEnabled());
            d.pressOk();
        })
        .answerNameDialog([](NameDialogState &d) {
            d.setName(u"Imported"_s);
            d.pressOk();
        })
        // Two dates show no course: the order is asked.
        .answerAlert(Prompter::AlternateButton)
        .answerAlert(Prompter::ActionButton);
    const Outcome outcome = DocumentImport::ImportData(doc, path, nullptr, nullptr);

    EXPECT_EQ(outcome.end, Outcome::End::Imported);
    EXPECT_EQ(outcome.format, u"QIF"_s);
    EXPECT_EQ(outcome.categoriesAdded, 2);
    EXPECT_EQ(recordsOf(doc.ArrExpenses),
              (QStringList {u"#EXP,12/2/08,Food,Bread,3.00,,Home,Cash,,,,"_s,
                            u"#EXP,12/3/08,Food,Corner Shop,12.5,.00,Imported,Cash,3,,,"_s}));
    EXPECT_EQ(recordsOf(doc.ArrIncome),
              (QStringList {u"#INC,12/1/08,Salary,Pay,100.00,,Home,Cash,,,,"_s,
                            u"#INC,12/2/08,Gifts,Aunt,40,,Imported,Cash,3,,,"_s}));
    const QStringList names = snapshot(doc).names;
    EXPECT_TRUE(names.contains(u"G|Imported|1|"_s));
    EXPECT_TRUE(names.contains(u"Expenses|Imported|Food|10"_s));
    EXPECT_TRUE(names.contains(u"Income|Imported|Gifts|11"_s));
    ASSERT_EQ(prompter.alerts().size(), 2);
    EXPECT_EQ(prompter.alerts().at(0).message, App_Locales::kAlertImportDateOrderTitle());
    EXPECT_EQ(prompter.alerts().at(1).message, u"Import of QIF file complete"_s);
    EXPECT_EQ(prompter.alerts().at(1).explanation,
              u"2 entries were imported from the file \"Statement.QIF\"\r"
              "The file's dates were read with the month first, as you chose."_s);
    expectRecalculatedSummary();

    ASSERT_TRUE(UndoReplay::undo(doc));
    expectSame(snapshot(doc), before);
}

TEST_F(ImportInto, OwnDocumentAddsOnlyMissingNamesAndItsScheduledItems)
{
    const Snapshot before = snapshot(doc);
    const QString path = file(u"other.fdl"_s,
                              "TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT\n"
                              "FB_VERSION,1.8.0\n"
                              "EXP,2;12;2008,Food,Lunch,12.50,,Home,Card,,,,\n"
                              "EXP,2;12;2008,Rent,Flat,500,,Garden,Cash,,,,\n"
                              "BANK,5;12;2008,Checking,Transfer,-20,,Home,,,,,\n"
                              "AUTO;Expenses;Every Mon;Food;Milk;1.20;;Home;Cash;0;"
                              "true;false;false;false;false;false;false;;\n"
                              "GROUP,Home,\nGROUP,Garden,\n"
                              "CAT1,1,EXP,Food,\nCAT1,1,Income,food,\nCAT1,2,EXP,Rent,\n"
                              "PAYMENT,Cash,\nPAYMENT,Card,\n");
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    const Outcome outcome = DocumentImport::ImportData(doc, path, nullptr, nullptr);

    EXPECT_EQ(outcome.end, Outcome::End::Imported);
    // Food is there already; "food" as income, Rent in the new group Garden are not.
    EXPECT_EQ(outcome.categoriesAdded, 2);
    const QStringList names = snapshot(doc).names;
    EXPECT_EQ(names.count(u"G|Home|1|"_s), 1);
    EXPECT_TRUE(names.contains(u"G|Garden|1|"_s));
    EXPECT_EQ(names.count(u"Expenses|Home|Food|10"_s), 1);
    EXPECT_TRUE(names.contains(u"Income|Home|food|11"_s));
    EXPECT_TRUE(names.contains(u"Expenses|Garden|Rent|10"_s));
    EXPECT_EQ(names.count(u"P|Cash||"_s), 1);
    EXPECT_TRUE(names.contains(u"P|Card||"_s));
    ASSERT_EQ(doc.ArrAutoItems.size(), 1);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(4), u"Milk"_s);
    EXPECT_EQ(doc.ArrExpenses.size(), 3);
    EXPECT_EQ(doc.ArrExpenses.at(1).item, u"Lunch"_s);
    EXPECT_EQ(doc.ArrExpenses.at(2).item, u"Flat"_s);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Import of Fundlark file complete"_s);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"3 entries, 2 groups, 2 categories, 2 payments, 1 Scheduled Entries were imported "
              "from the file \"other.fdl\""_s);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"Import Fundlark file"_s);
    expectRecalculatedSummary();

    ASSERT_TRUE(UndoReplay::undo(doc));
    expectSame(snapshot(doc), before);
}

// Imported twice, a document brings its scheduled items once: those the
// document holds already are skipped and counted. Its entries carry the
// source mark "1" in their source-code field, however often they travel.
TEST_F(ImportInto, OwnDocumentTwiceAddsItsScheduledItemsOnceAndMarksEachEntryOnce)
{
    const QString path = file(u"other.fdl"_s,
                              "TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT\n"
                              "FB_VERSION,1.8.0\n"
                              "EXP,2;12;2008,Food,Lunch,12.50,,Home,Cash,,,,\n"
                              "EXP,3;12;2008,Food,Tea,2,,Home,Cash\n"
                              "AUTO;Expenses;Every Mon;Food;Milk;1.20;;Home;Cash;0;"
                              "true;false;false;false;false;false;false;;\n");
    const QStringList marked {u"#EXP,12/2/08,Food,Lunch,12.50,,Home,Cash,1,,,"_s,
                              u"#EXP,12/3/08,Food,Tea,2,,Home,Cash,1,,,"_s};
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton).answerAlert(Prompter::ActionButton);
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).skipped, 0);
    const Outcome again = DocumentImport::ImportData(doc, path, nullptr, nullptr);
    EXPECT_EQ(again.end, Outcome::End::Imported);
    EXPECT_EQ(again.skipped, 1) << "the scheduled item held already";
    ASSERT_EQ(doc.ArrAutoItems.size(), 1);
    ASSERT_EQ(prompter.alerts().size(), 2);
    EXPECT_TRUE(prompter.alerts().at(1).explanation.contains(u", 0 Scheduled Entries"_s))
        << prompter.alerts().at(1).explanation.toStdString();
    const QStringList expenses = recordsOf(doc.ArrExpenses);
    EXPECT_EQ(expenses.mid(1),
              (QStringList {marked.at(0), marked.at(0), marked.at(1), marked.at(1)}));

    // Saved and imported into another document: still one mark each.
    const QString saved = folder.filePath(u"saved.fdl"_s);
    ASSERT_TRUE(doc.SaveDocument(saved));
    Document other;
    other.InitDocument({});
    prompter.answerAlert(Prompter::ActionButton);
    DocumentImport::ImportData(other, saved, nullptr, nullptr);
    EXPECT_EQ(recordsOf(other.ArrExpenses).mid(1),
              (QStringList {marked.at(0), marked.at(0), marked.at(1), marked.at(1)}));
}

TEST_F(ImportInto, CancelInTheOptionsChangesNothingAndLeavesNoUndoGroup)
{
    const Snapshot before = snapshot(doc);
    const QString path = file(u"data.Csv"_s, "12/02/2008,Coffee,-3.50\n");
    ScriptedPrompter prompter;
    prompter.answerImportOptions([](ImportSetup &d) {
        chooseBankColumns(d);
        d.pressCancel();
    });
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, Outcome::End::Cancelled);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    expectSame(snapshot(doc), before);
    EXPECT_FALSE(doc.unsaved());
}

// The open dialog starts where the document is.
TEST_F(ImportInto, TheOpenDialogStartsInTheDocumentsFolder)
{
    const QString budget = folder.filePath(u"statements/home.fdl"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(budget).path()));
    ASSERT_TRUE(doc.SaveDocument(budget));
    ScriptedPrompter prompter;
    prompter.answerOpenFile(QString());
    EXPECT_EQ(DocumentImport::ImportData(doc, QString(), nullptr, nullptr).end,
              Outcome::End::NoFile);
    ASSERT_EQ(prompter.fileRequests().size(), 1);
    EXPECT_EQ(prompter.fileRequests().front().folder, QFileInfo(budget).absolutePath());
}

TEST_F(ImportInto, NoFileOrAFileOfNoKindChangesNothing)
{
    {
        ScriptedPrompter prompter;
        prompter.answerOpenFile(QString());
        EXPECT_EQ(DocumentImport::ImportData(doc, QString(), nullptr, nullptr).end,
                  Outcome::End::NoFile);
        ASSERT_EQ(prompter.fileRequests().size(), 1);
        // Every kind the import reads at once first, then each kind.
        const QStringList filters = prompter.fileRequests().at(0).filters;
        ASSERT_EQ(filters.size(), 8);
        EXPECT_EQ(
            filters.at(0),
            QStringLiteral("All supported files (*.fdl *.qif *.csv *.tsv *.ofx *.ofc *.qfx)"));
        EXPECT_EQ(filters.mid(1), FileTypes::filters(FileTypes::ImportTypes()));
    }
    for (const char *name : {"notes.txt", "statement.ofx.bak", "qif"}) {
        ScriptedPrompter refusal;
        refusal.answerAlert(Prompter::ActionButton);
        EXPECT_EQ(DocumentImport::ImportData(doc, folder.filePath(QString::fromLatin1(name)),
                                             nullptr, nullptr)
                      .end,
                  Outcome::End::Refused);
        ASSERT_EQ(refusal.alerts().size(), 1);
        EXPECT_EQ(refusal.alerts().at(0).message, u"File Import Error"_s);
        EXPECT_EQ(
            refusal.alerts().at(0).explanation,
            u"The file \"%1\" cannot be imported by Fundlark."_s.arg(QString::fromLatin1(name)));
    }
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_FALSE(doc.unsaved());
}

TEST_F(ImportInto, AFileWithoutEntriesKeepsItsNamesAndItemsUndoably)
{
    const Snapshot before = snapshot(doc);
    const QString path = file(u"items.fdl"_s,
                              "GROUP,Garden,\nCAT1,1,EXP,Seeds,\n"
                              "AUTO;Expenses;Every Mon;Seeds;Bulbs;2;;Garden;"
                              "Cash;0;true;false;false;false;false;false;false;;\n");
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, Outcome::End::NoEntries);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Error in Fundlark file import"_s);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"The file \"items.fdl\" contained errors and could not be imported."_s);
    EXPECT_EQ(doc.ArrAutoItems.size(), 1);
    EXPECT_TRUE(snapshot(doc).names.contains(u"Expenses|Garden|Seeds|10"_s));
    ASSERT_TRUE(UndoReplay::undo(doc));
    expectSame(snapshot(doc), before);
}

// The completion alert counts one entry, line or transaction in the singular.
TEST_F(ImportInto, TheCountsOfTheCompletionAlertSaySingularForOne)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        QStringList said; // the explanation's lines that count
    } cases[] = {
        {"one.csv",
         "12/22/2008,Coffee,-3.50\n",
         {u"1 entry was imported from the file \"one.csv\""_s}},
        {"two.csv",
         "12/22/2008,Coffee,-3.50\n12/23/2008,Tea,-1.50\n13/45/2008,Bad,1\n"
         "14/45/2008,Bad,1\n",
         {u"2 entries were imported from the file \"two.csv\""_s,
          u"2 lines of the file could not be read and were left out."_s}},
        {"refused.csv",
         "12/22/2008,Coffee,-3.50\n13/45/2008,Bad,1\n",
         {u"1 entry was imported from the file \"refused.csv\""_s,
          u"1 line of the file could not be read and was left out."_s}},
        {"refused.qif",
         "!Type:Bank\nD12/22/2008\nPShop\nT-1\n^\n!Type:Invst\nD12/23/2008\nNBuy\n"
         "T3.00\n^\n",
         {u"1 entry was imported from the file \"refused.qif\""_s,
          u"1 investment transaction of the file was left out: a budget does not import the "
          "trades of an investment account."_s}},
        {"refused.ofx",
         "<STMTTRN><DTPOSTED>20081202<TRNAMT>-1<NAME>Shop</STMTTRN>"
         "<STMTTRN><DTPOSTED>2008XX03<TRNAMT>-1<NAME>Bad</STMTTRN>",
         {u"1 entry was imported from the file \"refused.ofx\""_s,
          u"1 transaction of the file could not be read and was left out."_s}},
        {"one.fdl",
         "FB_VERSION,1.8.0\nEXP,2;12;2008,Food,Lunch,12.50,,Home,Cash,,,,\n"
         "GROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n",
         {u"1 entry, 1 groups, 0 categories, 1 payments, 0 Scheduled Entries were imported from "
          "the file \"one.fdl\""_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        ScriptedPrompter prompter;
        // A statement asks where its entries go; a document of the program does not.
        if (!path.endsWith(u".fdl"_s)) {
            const bool columns = path.endsWith(u".csv"_s);
            prompter.answerImportOptions([columns](ImportSetup &d) {
                columns ? chooseBankColumns(d) : chooseBankAccount(d);
                d.pressOk();
            });
        }
        prompter.answerAlert(Prompter::ActionButton);
        EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end,
                  Outcome::End::Imported);
        ASSERT_EQ(prompter.alerts().size(), 1);
        // The lines that count, whatever else the alert tells.
        QStringList counts;
        for (const QString &line : prompter.alerts().at(0).explanation.split(u'\r')) {
            if (!line.isEmpty() && line.front().isDigit())
                counts << line;
        }
        EXPECT_EQ(counts, c.said);
    }
}

// A statement's lines above its table's header are told as no transactions,
// apart from what could not be read; amounts marked "DR" and "CR" are stored
// as money out and in, and an amount grouped otherwise than in threes is
// refused for what it is.
TEST_F(ImportInto, TheAlertTellsThePreambleApartAndWhyAnAmountWasRefused)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        QStringList added; // to the bank account, in its order
        const char *explanation;
    } cases[] = {
        {"preamble.csv",
         "Account: 12345678\r\nFrom: 01/12/2008 To: 31/12/2008\r\n\r\n"
         "Date,Description,Amount,Balance\r\n14/12/2008,Shop,-4.50,45.50\r\n"
         "15/12/2008,Refund,\"2,450.00 CR\",2495.50\r\n16/12/2008,Card,23.45 DR,2472.05\r\n"
         "32/12/2008,Bad,1.00,2473.05\r\n",
         {u"#BANK,12/14/08,Checking,Shop,-4.50,,Home,,4,,,"_s,
          u"#BANK,12/15/08,Checking,Refund,2450,,Home,,4,,,"_s,
          u"#BANK,12/16/08,Checking,Card,-23.45,,Home,,4,,,"_s},
         "3 entries were imported from the file \"preamble.csv\"\r"
         "2 lines above the file's header line hold no transactions and were passed over.\r"
         "1 line of the file could not be read and was left out.\r"
         "Line 8: the date cannot be read in the file's order of day and month, or names no "
         "calendar date"},
        {"one-line-above.csv",
         "Statement of account\nDate,Description,Amount\n14/12/2008,Shop,-5.00\n",
         {u"#BANK,12/14/08,Checking,Shop,-5.00,,Home,,4,,,"_s},
         "1 entry was imported from the file \"one-line-above.csv\"\r"
         "1 line above the file's header line holds no transaction and was passed over."},
        {"grouped.ofx",
         "<STMTTRN><DTPOSTED>20081214<TRNAMT>1,850.00<NAME>Salary</STMTTRN>"
         "<STMTTRN><DTPOSTED>20081215<TRNAMT>-1,23,456.00<NAME>Lakh</STMTTRN>",
         {u"#BANK,12/14/08,Checking,Salary,1850,,Home,,6,,,"_s},
         "1 entry was imported from the file \"grouped.ofx\"\r"
         "1 transaction of the file could not be read and was left out.\r"
         "Transaction 2: the amount groups its digits otherwise than in threes before one "
         "decimal mark, so its value cannot be told for sure"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = recordsOf(doc.ArrBank);
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        ScriptedPrompter prompter;
        const bool columns = QString::fromLatin1(c.name).endsWith(u".csv"_s);
        prompter
            .answerImportOptions([columns](ImportSetup &d) {
                columns ? chooseBankColumns(d) : chooseBankAccount(d);
                d.pressOk();
            })
            .answerAlert(Prompter::ActionButton);
        EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end,
                  Outcome::End::Imported);
        QStringList added = recordsOf(doc.ArrBank);
        for (const QString &held : before)
            added.removeOne(held);
        EXPECT_EQ(added, c.added);
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().at(0).explanation, QString::fromUtf8(c.explanation));
    }
}

// When every transaction is refused the error alert still says which and why.
TEST_F(ImportInto, AFileWhoseEveryTransactionIsRefusedSaysWhy)
{
    QByteArray records = "!Type:Bank\n";
    for (int day = 1; day <= 7; ++day)
        records += "D01/0" + QByteArray::number(day) + "/2018\nPShop\nT-1\n";
    records += "^\n!Type:Invst\nD01/08/2018\nNBuy\nT3,500.00\n^\n";
    const QString path = file(u"statement.qif"_s, records);
    ScriptedPrompter prompter;
    prompter.answerImportOptions(importIntoBankAccount).answerAlert(Prompter::ActionButton);
    const Snapshot before = snapshot(doc);
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, Outcome::End::NoEntries);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Error in QIF file import"_s);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"The file \"statement.qif\" contained errors and could not be imported.\r"
              "1 investment transaction of the file was left out: a budget does not import the "
              "trades of an investment account.\r"
              "1 transaction of the file could not be read and was left out.\r"
              "Transaction 1: no \"^\" line ends it, so it runs on into the next"_s);
    expectSame(snapshot(doc), before);
}

// A statement of an investment account holds trades, no entries: the alert
// says so, whether the file holds trades alone or beside bank transactions.
TEST_F(ImportInto, InvestmentTransactionsAreNamedAndCounted)
{
    const QByteArray trade = "<BUYSTOCK><INVBUY><INVTRAN><FITID>1<DTTRADE>20240105"
                             "</INVTRAN><TOTAL>-350.00</INVBUY></BUYSTOCK>";
    const QByteArray income = "<INCOME><INVTRAN><FITID>2<DTTRADE>20240115"
                              "</INVTRAN><TOTAL>4.20</INCOME>";
    const struct
    {
        const char *name;
        QByteArray bytes;
        Outcome::End end;
        const char *explanation;
    } cases[] = {
        {"trades.ofx", "<OFX><INVTRANLIST>" + trade + income + "</INVTRANLIST></OFX>",
         Outcome::End::NoEntries,
         "The file \"trades.ofx\" holds only investment transactions, which a budget does not "
         "import."},
        {"trades.qfx",
         "<OFX><BANKTRANLIST><STMTTRN><DTPOSTED>20240103<TRNAMT>-12.50<NAME>Shop</STMTTRN>"
         "</BANKTRANLIST><INVTRANLIST>"
             + trade + "</INVTRANLIST></OFX>",
         Outcome::End::Imported,
         "1 entry was imported from the file \"trades.qfx\"\r1 investment transaction of the file "
         "was left out: a budget does not import the trades of an investment account."},
        {"trades.qif", "!Type:Invst\nD01/05/2024\nNBuy\nT350.00\n^\n", Outcome::End::NoEntries,
         "The file \"trades.qif\" holds only investment transactions, which a budget does not "
         "import."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        ScriptedPrompter prompter;
        prompter.answerImportOptions(importIntoBankAccount).answerAlert(Prompter::ActionButton);
        EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, c.end);
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().at(0).explanation, QString::fromUtf8(c.explanation));
    }
}

// A CSV whose header names 200,000 columns (1.3 MB): the options offer the
// columns a line may have, the header is refused with its reason, and the
// lines under it are imported.
TEST_F(ImportInto, AHeaderOfVeryManyColumnsIsRefusedWithItsReason)
{
    QByteArray header;
    for (int j = 1; j <= 200000; ++j)
        header += (j > 1 ? "," : "") + QByteArray::number(j);
    const QString path =
        file(u"wide.csv"_s, header + "\n12/05/2008,Bakery,-4.50\n12/06/2008,Toys,-30.00\n");
    ScriptedPrompter prompter;
    prompter
        .answerImportOptions([](ImportSetup &d) {
            EXPECT_EQ(d.previewColumns(), ImportSettings::kMaxColumns);
            EXPECT_EQ(d.datePopup().rows().size(), ImportSettings::kMaxColumns);
            chooseBankColumns(d);
            d.pressOk();
        })
        // Two dates show no course: the order is asked.
        .answerAlert(Prompter::AlternateButton)
        .answerAlert(Prompter::ActionButton);
    const Outcome outcome = DocumentImport::ImportData(doc, path, nullptr, nullptr);
    EXPECT_EQ(outcome.end, Outcome::End::Imported);
    EXPECT_EQ(outcome.inserted, 2);
    EXPECT_EQ(outcome.skipped, 1);
    ASSERT_EQ(prompter.alerts().size(), 2);
    EXPECT_TRUE(prompter.alerts().at(1).explanation.endsWith(
        u"Line 1: the line has more than 50 fields, more columns than a statement has"_s))
        << prompter.alerts().at(1).explanation.toStdString();
}

// A US statement whose days are all 12 or less, imported on a desktop that
// writes the day first: the dates run in file order only when read month
// first, and the completion alert says that this order was taken.
class ImportUndecidedDates : public ImportInto, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ImportUndecidedDates, AreReadInTheOrderTheyRunAndTheAlertSaysWhich)
{
    const LocaleScope locale {QLocale(QString::fromLatin1(GetParam()))};
    const QString path = file(u"statement.qif"_s,
                              "!Type:Bank\nD01/05'2020\nPBakery\nT-4.50\n^\n"
                              "D01/12'2020\nPToys\nT-30.00\n^\nD02/03'2020\nPRent\nT-500\n^\n");
    ScriptedPrompter prompter;
    prompter.answerImportOptions(importIntoBankAccount).answerAlert(Prompter::ActionButton);
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, Outcome::End::Imported);
    QList<QDate> dates;
    for (const EntryRecord &entry : doc.ArrBank) {
        if (entry.sourceCode == u"3"_s)
            dates.append(entry.date);
    }
    EXPECT_EQ(dates, (QList<QDate> {QDate(2020, 1, 5), QDate(2020, 1, 12), QDate(2020, 2, 3)}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"3 entries were imported from the file \"statement.qif\"\r"
              "No date of the file shows whether its day or its month comes first; they were "
              "read with the month first, as in 12/31/2020."_s);
}

INSTANTIATE_TEST_SUITE_P(DayFirstDesktops, ImportUndecidedDates,
                         ::testing::Values("en_GB", "de_DE", "fr_FR"));

// One file of each kind with an entry dated 1950 and one dated in the year
// 208 (a typo for 2008, which no budget holds and so settles nothing of the
// order of day and month: where the dates are written in numbers, the import
// asks, and is answered month first); refusal: where the alert says the
// second is.
struct FarDateCase
{
    const char *name;
    const char *bytes;
    const char *refusal;
};

class ImportFarDates : public ImportInto, public ::testing::WithParamInterface<FarDateCase>
{
};

// The first keeps its century; the second is refused with its reason, never
// moved to 2008.
TEST_P(ImportFarDates, DatesABudgetCannotHoldAreRefusedWithTheirReason)
{
    const QString path = file(QString::fromLatin1(GetParam().name), GetParam().bytes);
    ScriptedPrompter prompter;
    if (!path.endsWith(u".fdl"_s)) {
        prompter.answerImportOptions([](ImportSetup &d) {
            d.columnsShown() ? chooseBankColumns(d) : chooseBankAccount(d);
            ASSERT_TRUE(d.okEnabled());
            d.pressOk();
        });
    }
    const bool asks = !path.endsWith(u".fdl"_s) && !path.endsWith(u".ofx"_s);
    if (asks)
        prompter.answerAlert(Prompter::AlternateButton);
    prompter.answerAlert(Prompter::ActionButton);
    const Outcome outcome = DocumentImport::ImportData(doc, path, nullptr, nullptr);
    EXPECT_EQ(outcome.end, Outcome::End::Imported);
    EXPECT_EQ(outcome.inserted, 1);
    EXPECT_EQ(outcome.skipped, 1);
    QList<QDate> dates;
    for (int list = 0; list < 3; ++list) {
        for (const EntryRecord &entry : doc.entryList(list)) {
            if (entry.item == u"Old"_s || entry.item == u"Typo"_s)
                dates.append(entry.date);
        }
    }
    EXPECT_EQ(dates, QList<QDate> {QDate(1950, 1, 5)});
    ASSERT_EQ(prompter.alerts().size(), asks ? 2 : 1);
    const QString explanation = prompter.alerts().last().explanation;
    EXPECT_TRUE(explanation.endsWith(
        QString::fromLatin1(GetParam().refusal)
        + u": the date is before 1900 or after 2199, which a budget cannot hold"_s))
        << explanation.toStdString();
    expectRecalculatedSummary();
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, ImportFarDates,
    ::testing::Values(
        FarDateCase {"statement.qif",
                     "!Type:Bank\nD01/05/1950\nPOld\nT-1\n^\nD01/15/0208\nPTypo\nT-2\n^\n",
                     "Transaction 2"},
        FarDateCase {"statement.ofx",
                     "<OFX><BANKTRANLIST>"
                     "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>19500105<TRNAMT>-1<NAME>Old</STMTTRN>"
                     "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>02080105<TRNAMT>-2<NAME>Typo</STMTTRN>"
                     "</BANKTRANLIST></OFX>\n",
                     "Transaction 2"},
        FarDateCase {"statement.csv", "01/05/1950,Old,-1\n01/15/0208,Typo,-2\n", "Line 2"},
        FarDateCase {"statement.tsv", "01/05/1950\tOld\t-1\n01/15/0208\tTypo\t-2\n", "Line 2"},
        FarDateCase {"budget.fdl",
                     "EXP,5;1;1950,Food,Old,1,,Home,Cash,,,,\n"
                     "EXP,5;1;208,Food,Typo,2,,Home,Cash,,,,\n",
                     "Line 2"}),
    [](const auto &testCase) {
        return QString::fromLatin1(testCase.param.name).replace(u'.', u'_').toStdString();
    });

TEST_F(ImportInto, AFileGoneWhileTheOptionsAreChosenStopsBeforeAnythingIsStored)
{
    const Snapshot before = snapshot(doc);
    const QString path = file(u"gone.csv"_s, "12/02/2008,Coffee,-3.50\n");
    ScriptedPrompter prompter;
    prompter
        .answerImportOptions([&path](ImportSetup &d) {
            chooseBankColumns(d);
            d.chooseExpensePayment(int(d.expensePaymentPopup().rows().size()) - 1);
            d.pressOk();
            // The file goes while the options are chosen.
            QFile::remove(path);
        })
        .answerNameDialog([](NameDialogState &d) {
            d.setName(u"Card"_s);
            d.pressOk();
        });
    ReportLog reports;
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, Outcome::End::Failed);
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.at(0).where, u"ImportData Method"_s);
    EXPECT_TRUE(taken.at(0).refused);
    // The file is read before the names the options ask for are added, as
    // the question of its dates' order may still cancel the import.
    EXPECT_FALSE(snapshot(doc).names.contains(u"P|Card||"_s));
    EXPECT_FALSE(doc.unsaved());
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    expectSame(snapshot(doc), before);
}

// A pipe would wait for a writer and a device never end: only regular files
// are read, and none larger than a document may be. Each is the machine's
// refusal, told in the plain alert that names the file and why (FileFailure),
// never the program-fault report; so is a file that went while the options
// were chosen.
TEST_F(ImportInto, OnlyARegularFileUpToTheCapIsRead)
{
    const QString fifo = folder.filePath(u"pipe.csv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = folder.filePath(u"zero.qif"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, device));
    const QString large = folder.filePath(u"large.ofx"_s);
    const QString largeCsv = folder.filePath(u"large.csv"_s);
    for (const QString &path : {large, largeCsv}) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(out.resize(Document::kMaxFileSize + 1)); // sparse: nothing is written
    }
    const QString directory = folder.filePath(u"statements.qif"_s);
    ASSERT_TRUE(QDir().mkpath(directory));
    const QString missing = folder.filePath(u"missing.tsv"_s);
    const QString notAFile =
        u"\"%1\" is not a file that can be imported: it is a folder, a device or another "
        "special file. Nothing was imported."_s;
    const QString tooLarge =
        u"\"%1\" is larger than 1 GB, far more than any statement holds. Nothing was imported."_s;
    const struct
    {
        QString path;
        QString explanation;
    } cases[] = {{fifo, notAFile.arg(fifo)},
                 {device, notAFile.arg(device)},
                 {directory, notAFile.arg(directory)},
                 {large, tooLarge.arg(large)},
                 {largeCsv, tooLarge.arg(largeCsv)},
                 {missing,
                  u"\"%1\" cannot be read: No such file or directory. Nothing was "
                  "imported."_s.arg(missing)}};
    const Snapshot before = snapshot(doc);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ScriptedPrompter prompter;
        // A delimited file is read for its preview; the statement kinds ask
        // for their options before the file is read.
        if (!c.path.endsWith(u".csv"_s) && !c.path.endsWith(u".tsv"_s)) {
            prompter.answerImportOptions(importIntoBankAccount);
        }
        ReportLog reports;
        EXPECT_EQ(DocumentImport::ImportData(doc, c.path, nullptr, nullptr).end,
                  Outcome::End::Failed);
        const QList<ReportLog::Report> taken = reports.take();
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken.at(0).where, u"ImportData Method"_s);
        EXPECT_TRUE(taken.at(0).refused) << "told as the machine's refusal";
        EXPECT_EQ(taken.at(0).error, c.explanation);
        expectSame(snapshot(doc), before);
    }
}

TEST_F(ImportInto, ProgressNamesTheKindAndItsSteps)
{
    QByteArray lines;
    for (int i = 0; i < 45; ++i)
        lines += "12/1" + QByteArray::number(1 + i % 9) + "/2008,Item,-1.00\n";
    const QString path = file(u"many.tsv"_s, lines.replace(',', '\t'));
    ScriptedPrompter prompter;
    prompter
        .answerImportOptions([](ImportSetup &d) {
            EXPECT_EQ(d.previewColumns(), 3);
            chooseBankColumns(d);
            d.pressOk();
        })
        .answerAlert(Prompter::ActionButton);
    RecordingDisplay display;
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).inserted, 45);
    ASSERT_FALSE(display.calls.isEmpty());
    EXPECT_EQ(display.calls.first().state.message, u"Importing Tab file..."_s);
    QStringList details;
    for (const RecordingDisplay::Call &call : display.calls) {
        if (call.kind == u"refresh"_s && (details.isEmpty() || details.last() != call.state.detail))
            details.append(call.state.detail);
    }
    EXPECT_EQ(details,
              (QStringList {u"Loading data..."_s, u"Processing data..."_s,
                            u"Inserting Groups, Categories and Payments..."_s,
                            u"Inserting entries..."_s}));
    EXPECT_EQ(display.kinds().last(), u"close"_s);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"Import Tab file"_s);
}

TEST_F(ImportInto, PreviewLinesAreTheFirstFourPaddedWithEmptyLines)
{
    EXPECT_EQ(DocumentImport::previewLines(u"a,b\r\nc\rd\ne\nf"_s, u","_s),
              (QStringList {u"a,b"_s, u"c"_s, u"d"_s, u"e"_s}));
    EXPECT_EQ(DocumentImport::previewLines(u"a,b\n1,2\n"_s, u","_s),
              (QStringList {u"a,b"_s, u"1,2"_s, QString(), QString()}));
    // A quoted field's line break stays in its record.
    EXPECT_EQ(DocumentImport::previewLines(u"d,\"two\nlines\",1\nx\ty\n"_s, u","_s),
              (QStringList {u"d,\"two\nlines\",1"_s, u"x\ty"_s, QString(), QString()}));
    EXPECT_EQ(DocumentImport::previewLines(u"d\t\"a\r\nb\"\t1\n"_s, u"\t"_s),
              (QStringList {u"d\t\"a\r\nb\"\t1"_s, QString(), QString(), QString()}));
}

// Storing many entries at once gives what storing them one by one gives.
TEST(EntryBatch, InsertingAtOnceEqualsInsertingOneByOne)
{
    Document one;
    Document batch;
    one.InitDocument({});
    batch.InitDocument({});
    QList<EntryRecord> existing;
    QList<EntryRecord> added;
    for (int i = 0; i < 40; ++i) {
        EntryRecord entry;
        entry.tag = i % 3 == 0 ? u"EXP"_s : i % 3 == 1 ? u"INC"_s : u"BANK"_s;
        entry.date = QDate(2008, 1 + (i * 7) % 12, 1 + (i * 5) % 28);
        entry.item = u"Item %1"_s.arg(i);
        entry.amount = Money::fromText(QString::number(i + 1));
        (i % 2 == 0 ? existing : added).append(entry);
    }
    for (const EntryRecord &entry : existing) {
        one.insertEntryByDate(YearSummary::listOfTag(entry.tag), entry);
        batch.insertEntryByDate(YearSummary::listOfTag(entry.tag), entry);
    }
    QList<qsizetype> positions;
    for (const EntryRecord &entry : added)
        one.insertEntryByDate(YearSummary::listOfTag(entry.tag), entry);
    positions = batch.insertEntriesByDate(added);
    for (int list = 0; list < 3; ++list)
        EXPECT_EQ(recordsOf(batch.entryList(list)), recordsOf(one.entryList(list)));
    for (qsizetype i = 0; i < added.size(); ++i)
        EXPECT_EQ(batch.entryList(YearSummary::listOfTag(added.at(i).tag)).at(positions.at(i)),
                  added.at(i));
    EXPECT_EQ(snapshot(batch).summary, snapshot(one).summary);

    std::array<QList<std::pair<qsizetype, EntryRecord>>, 3> placed;
    for (qsizetype i = 0; i < added.size(); ++i)
        placed[std::size_t(YearSummary::listOfTag(added.at(i).tag))].append(
            {positions.at(i), added.at(i)});
    for (int list = 0; list < 3; ++list) {
        auto &places = placed[std::size_t(list)];
        std::sort(places.begin(), places.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        batch.removeEntriesAt(list, places);
    }
    for (const EntryRecord &entry : added)
        one.removeEntry(YearSummary::listOfTag(entry.tag),
                        one.findEntry(YearSummary::listOfTag(entry.tag), entry));
    for (int list = 0; list < 3; ++list)
        EXPECT_EQ(recordsOf(batch.entryList(list)), recordsOf(one.entryList(list)));
    EXPECT_EQ(snapshot(batch).summary, snapshot(one).summary);
}

// A statement whose dates no evidence settles (interest on the 1st of each
// month): the import asks once, showing the file's first such date both
// ways, and takes the answer; the completion alert says what was taken.
class ImportAsksDateOrder : public ImportInto, public ::testing::WithParamInterface<const char *>
{
protected:
    QList<QDate> importedDates() const
    {
        QList<QDate> dates;
        for (const EntryRecord &entry : doc.ArrBank) {
            if (entry.sourceCode == u"3"_s)
                dates.append(entry.date);
        }
        return dates;
    }

    const QByteArray monthlyInterest = "!Type:Bank\nD01/01/2024\nPInterest\nT3.10\n^\n"
                                       "D01/02/2024\nPInterest\nT3.12\n^\n"
                                       "D01/03/2024\nPInterest\nT3.14\n^\n";
};

TEST_P(ImportAsksDateOrder, AndTakesTheAnswer)
{
    const LocaleScope locale {QLocale(QString::fromLatin1(GetParam()))};
    const struct
    {
        int button;
        QList<QDate> dates;
        const char *taken;
    } answers[] = {
        {Prompter::ActionButton,
         {QDate(2024, 1, 1), QDate(2024, 2, 1), QDate(2024, 3, 1)},
         "The file's dates were read with the day first, as you chose."},
        {Prompter::AlternateButton,
         {QDate(2024, 1, 1), QDate(2024, 1, 2), QDate(2024, 1, 3)},
         "The file's dates were read with the month first, as you chose."},
    };
    // Both answers in the desktop's own long form of a date.
    const QHash<QString, std::pair<QString, QString>> buttons {
        {u"en_US"_s, {u"Thursday, February 1, 2024"_s, u"Tuesday, January 2, 2024"_s}},
        {u"en_GB"_s, {u"Thursday, 1 February 2024"_s, u"Tuesday, 2 January 2024"_s}},
        {u"de_DE"_s, {u"Donnerstag, 1. Februar 2024"_s, u"Dienstag, 2. Januar 2024"_s}},
        {u"fr_FR"_s, {u"jeudi 1 f\u00E9vrier 2024"_s, u"mardi 2 janvier 2024"_s}},
    };
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.button);
        const QString path = file(u"interest.qif"_s, monthlyInterest);
        ScriptedPrompter prompter;
        prompter.answerImportOptions(importIntoBankAccount)
            .answerAlert(answer.button)
            .answerAlert(Prompter::ActionButton);
        EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end,
                  Outcome::End::Imported);
        EXPECT_EQ(importedDates(), answer.dates);
        ASSERT_EQ(prompter.alerts().size(), 2);
        const AlertRequest &question = prompter.alerts().at(0);
        EXPECT_EQ(question.message,
                  u"Which comes first in the file's dates, the day or the month?"_s);
        EXPECT_EQ(question.explanation,
                  u"No date of the file \"interest.qif\" shows whether its day or its month "
                  "comes first. Which day is its date \"01/02/2024\"?"_s);
        // Its first date that the orders read differently, both ways.
        const auto &[dayFirst, monthFirst] = buttons.value(QString::fromLatin1(GetParam()));
        EXPECT_EQ(question.actionCaption, dayFirst);
        EXPECT_EQ(question.alternateCaption, monthFirst);
        EXPECT_EQ(question.cancelCaption, u"&Cancel"_s);
        EXPECT_EQ(question.defaultButton,
                  QString::fromLatin1(GetParam()) == u"en_US"_s ? Prompter::AlternateButton
                                                                : Prompter::ActionButton);
        // The answer taken is the user's, not the program's guess.
        EXPECT_EQ(prompter.alerts().at(1).explanation,
                  u"3 entries were imported from the file \"interest.qif\"\r"_s
                      + QString::fromLatin1(answer.taken));
        ASSERT_TRUE(UndoReplay::undo(doc));
    }
}

TEST_P(ImportAsksDateOrder, CancelLeavesTheDocumentAsItWas)
{
    const LocaleScope locale {QLocale(QString::fromLatin1(GetParam()))};
    const Snapshot before = snapshot(doc);
    const QString path = file(u"interest.qif"_s, monthlyInterest);
    ScriptedPrompter prompter;
    // A payment added in the options is not added either.
    prompter
        .answerImportOptions([](ImportSetup &d) {
            chooseBankAccount(d);
            d.chooseExpensePayment(int(d.expensePaymentPopup().rows().size()) - 1);
            d.pressOk();
        })
        .answerNameDialog(ScriptedPrompter::typed(u"Card"_s))
        .answerAlert(Prompter::CancelButton);
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, Outcome::End::Cancelled);
    ASSERT_EQ(prompter.alerts().size(), 1);
    expectSame(snapshot(doc), before);
    EXPECT_FALSE(doc.unsaved());
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
}

// Files whose dates settle the order themselves are imported without the
// question, alike on every desktop.
TEST_P(ImportAsksDateOrder, NotWhereTheFileSettlesIt)
{
    const LocaleScope locale {QLocale(QString::fromLatin1(GetParam()))};
    const struct
    {
        const char *name;
        const char *bytes;
        QList<QDate> dates;
    } cases[] = {
        // A dense French statement: the shorter span.
        {"dense.csv",
         "06/08/2021,Card,-12.80\n06/08/2021,Web,-1.00\n05/08/2021,Gas,-50.00\n",
         {QDate(2021, 8, 5), QDate(2021, 8, 6), QDate(2021, 8, 6)}},
        // A German standing order: dots are written day first.
        {"dotted.csv",
         "01.02.2024,Rent,-500\n01.03.2024,Rent,-500\n01.04.2024,Rent,-500\n",
         {QDate(2024, 2, 1), QDate(2024, 3, 1), QDate(2024, 4, 1)}},
        // A day over 12.
        {"uk.csv",
         "01/02/2024,Rent,-500\n13/02/2024,Shop,-5\n",
         {QDate(2024, 2, 1), QDate(2024, 2, 13)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        ScriptedPrompter prompter;
        answerIntoBankColumns(prompter);
        EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end,
                  Outcome::End::Imported);
        QList<QDate> dates;
        for (const EntryRecord &entry : doc.ArrBank) {
            if (entry.sourceCode == u"4"_s)
                dates.append(entry.date);
        }
        EXPECT_EQ(dates, c.dates);
        ASSERT_EQ(prompter.alerts().size(), 1);
        ASSERT_TRUE(UndoReplay::undo(doc));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDesktop, ImportAsksDateOrder,
                         ::testing::Values("en_US", "en_GB", "de_DE", "fr_FR"));

// The tax of a CSV or tab-separated import: the chosen column, read with the
// amounts' number rules, or calculated from the document's rate.
struct TaxCase
{
    const char *label;
    const char *name;
    const char *bytes;
    int taxRow; // of the tax popup: 0 "Calculate Tax", n "Column n"
    QStringList expenses; // the imported expense records
    const char *refusal; // the completion alert's last line, "" for none
};

class ImportTax : public ImportInto, public ::testing::WithParamInterface<TaxCase>
{
};

TEST_P(ImportTax, IsReadFromTheChosenColumnOrCalculated)
{
    doc.TaxRate = 0.2;
    const QString path = file(QString::fromLatin1(GetParam().name), GetParam().bytes);
    ScriptedPrompter prompter;
    prompter
        .answerImportOptions([](ImportSetup &d) {
            d.chooseDestination(ImportSetup::ExpensesIncome);
            d.chooseGroup(ImportSetup::rowOf(d.groupPopup(), u"Home"_s));
            d.chooseExpenseCategory(ImportSetup::rowOf(d.expenseCategoryPopup(), u"Food"_s));
            d.chooseExpensePayment(ImportSetup::rowOf(d.expensePaymentPopup(), u"Cash"_s));
            d.chooseIncomeCategory(ImportSetup::rowOf(d.incomeCategoryPopup(), u"Salary"_s));
            d.chooseIncomePayment(ImportSetup::rowOf(d.incomePaymentPopup(), u"Cash"_s));
            d.chooseDateColumn(0);
            d.chooseItemColumn(1);
            d.chooseAmountColumn(2);
            ASSERT_TRUE(d.taxColumnShown());
            d.chooseTaxColumn(GetParam().taxRow);
            ASSERT_TRUE(d.okEnabled()) << d.okReason().toStdString();
            d.pressOk();
        })
        .answerAlert(Prompter::ActionButton);
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, Outcome::End::Imported);
    QStringList expenses = recordsOf(doc.ArrExpenses);
    expenses.removeAll(u"#EXP,12/2/08,Food,Bread,3.00,,Home,Cash,,,,"_s);
    EXPECT_EQ(expenses, GetParam().expenses);
    // The income entry carries no tax.
    EXPECT_TRUE(recordsOf(doc.ArrIncome)
                    .contains(QString::fromLatin1(GetParam().name).endsWith(u".tsv"_s)
                                  ? u"#INC,12/19/08,Salary,Refund,2,,Home,Cash,5,,,"_s
                                  : u"#INC,12/19/08,Salary,Refund,2.00,,Home,Cash,4,,,"_s));
    ASSERT_EQ(prompter.alerts().size(), 1);
    if (*GetParam().refusal) {
        EXPECT_TRUE(
            prompter.alerts().at(0).explanation.endsWith(QString::fromLatin1(GetParam().refusal)))
            << prompter.alerts().at(0).explanation.toStdString();
    }
    expectRecalculatedSummary();
}

INSTANTIATE_TEST_SUITE_P(
    Delimited, ImportTax,
    ::testing::Values(
        TaxCase {"column",
                 "tax.csv",
                 "12/15/2008,Bakery,-4.50,-0.41\n12/16/2008,Toys,-30.00,5\n"
                 "12/17/2008,Stamp,-1.00,\n12/18/2008,Odd,-2.00,none\n"
                 "12/19/2008,Refund,2.00,0.18\n",
                 4,
                 {u"#EXP,12/15/08,Food,Bakery,4.5,0.41,Home,Cash,4,,,"_s,
                  u"#EXP,12/16/08,Food,Toys,30,5,Home,Cash,4,,,"_s,
                  u"#EXP,12/17/08,Food,Stamp,1,,Home,Cash,4,,,"_s},
                 "Line 4: the tax is not a number written with the file's decimal point"},
        TaxCase {"column_with_comma_decimals",
                 "tax.tsv",
                 "12/15/2008\tBakery\t-4,50\t0,41\n12/16/2008\tToys\t-1.030,00\t1.005,00\n"
                 "12/19/2008\tRefund\t2,00\t0,18\n",
                 4,
                 {u"#EXP,12/15/08,Food,Bakery,4.5,0.41,Home,Cash,5,,,"_s,
                  u"#EXP,12/16/08,Food,Toys,1030,1005,Home,Cash,5,,,"_s},
                 ""},
        TaxCase {"calculated",
                 "tax.csv",
                 "12/15/2008,Bakery,-4.80,9\n12/19/2008,Refund,2.00,9\n",
                 0,
                 {u"#EXP,12/15/08,Food,Bakery,4.8,.80,Home,Cash,4,,,"_s},
                 ""}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

} // namespace
