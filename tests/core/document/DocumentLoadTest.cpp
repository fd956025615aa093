// Loading what is not quite a document of this version: files that are no
// document at all, entry lines that cannot be read, quotes older versions
// wrote bare, text in another code page, hostile sizes, and the fuzz
// target's promise on its seed files.
#include "DocumentDump.h"
#include "DocumentRoundTrip.h"
#include "DocumentTestSupport.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/Document.h"
#include "core/document/DocumentFileFormat.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

class Loading : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        TestFiles::write(path, bytes);
        return path;
    }
    // The document saved to a new file, as bytes.
    QByteArray saved(const QString &name = u"saved.fdl"_qs)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(doc.SaveDocument(path));
        return TestFiles::readAll(path);
    }
    // A good document loaded first, so a refused file shows it stays as it was.
    void loadGood()
    {
        good = write(u"good.fdl"_qs,
                     "FB_VERSION,1.8.0\nEXP,1;2;2010,Food,Tea,1,,Home,Cash\n"
                     "GROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n");
        ASSERT_TRUE(doc.LoadFile(good, {}));
        before = dumpDocument(doc);
    }

    TempFolder folder;
    Document doc;
    QString good;
    QString before;
};

struct Refused
{
    const char *name;
    QByteArray bytes;
};

class NotADocument : public Loading, public ::testing::WithParamInterface<Refused>
{
};

// Another program's file would open as an empty document that a save then
// writes over: it is refused in a plain alert naming it, no error report, and
// the open document stays as it was.
TEST_P(NotADocument, IsRefusedInAnAlertNamingItAndChangesNothing)
{
    loadGood();
    const QString path = write(u"other.fdl"_qs, GetParam().bytes);
    ReportLog reports;
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);

    EXPECT_FALSE(doc.LoadFile(path, {}));

    EXPECT_TRUE(reports.take().isEmpty());
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, u"The file cannot be opened"_qs);
    EXPECT_EQ(prompter.alerts().front().explanation,
              u"\""_qs + QDir::cleanPath(path)
                  + u"\" is not a Fundlark document: none of its lines could be read. Nothing "
                    u"was opened."_qs);
    EXPECT_EQ(dumpDocument(doc), before);
    EXPECT_EQ(doc.file(), good);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotADocument,
    ::testing::Values(
        Refused {"picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR" + TestFiles::noise(7, 2000)},
        Refused {"noise", TestFiles::noise(3, 5000)},
        Refused {
            "document_in_UTF_16",
            TestFiles::utf16WithMark(u"FB_VERSION,1.8.0\nEXP,1;2;2010,Food,Tea,1,,Home,Cash\n"_qs)},
        Refused {"another_programs_table", "Date,Payee,Amount\n2024-01-01,Shop,5.00\n"},
        Refused {"only_unreadable_entries", "EXP,x;y;z,Food,Tea,1,,Home,Cash\n"}),
    [](const ::testing::TestParamInfo<Refused> &param) { return std::string(param.param.name); });

TEST_F(Loading, AnOldDocumentWithoutVersionLineAndAnEmptyFileStillOpen)
{
    // Without a version line a file counts as older than 1.2: its summary is
    // rebuilt, and the user told so.
    ScriptedPrompter prompter;
    prompter.answerAlert(1).answerAlert(1);
    ASSERT_TRUE(doc.LoadFile(
        write(u"old.fdl"_qs,
              "EXP,1;2;2007,Food,Tea,1,,Home,Cash\nGROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n"),
        {}));
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_EQ(doc.LoadedVersion, FileVersion {});
    ASSERT_TRUE(doc.LoadFile(write(u"empty.fdl"_qs, "\n\n"), {}));
    EXPECT_TRUE(doc.ArrExpenses.isEmpty());
    EXPECT_TRUE(prompter.finished());
}

// A file without its saved position opens on the month of its last entry,
// in the list that holds it, and names the lists whose widths it lacks; a
// file that keeps its view opens where it was saved.
TEST_F(Loading, AFileWithoutItsSavedViewOpensOnItsLastEntry)
{
    const QByteArray names = "FB_VERSION,1.8.0\nGROUP,Home,\nCAT1,1,EXP,Food,\nCAT1,1,Income,Pay,\n"
                             "CAT1,1,Accounts,Save,\nPAYMENT,Cash,\n";
    const QByteArray entries = "EXP,9;5;2011,Food,Tea,1,,Home,Cash\n"
                               "INC,2;4;2011,Pay,April,9,,Home,Cash\n"
                               "BANK,30;6;2010,Save,Old,5,,Home,\n";
    ASSERT_TRUE(doc.LoadFile(write(u"lost.fdl"_qs, names + entries), {}));
    EXPECT_EQ(doc.CurrentRec.list, ListKind::Expenses);
    EXPECT_EQ(doc.CurrentRec.month, 5);
    EXPECT_EQ(doc.CurrentRec.year, 2011);
    EXPECT_EQ(doc.widthsToFit(), (QList<int> {0, 1, 2, 4, 5}));

    ASSERT_TRUE(doc.LoadFile(write(u"bank.fdl"_qs,
                                   names + entries + "BANK,1;8;2012,Save,New,5,,Home,\n"
                                       + "INCOMECOL,90,90,90,90,90,90\n"),
                             {}));
    EXPECT_EQ(doc.CurrentRec.list, ListKind::BankAccounts);
    EXPECT_EQ(doc.CurrentRec.month, 8);
    EXPECT_EQ(doc.CurrentRec.year, 2012);
    EXPECT_EQ(doc.widthsToFit(), (QList<int> {0, 2, 4, 5}));

    ASSERT_TRUE(
        doc.LoadFile(write(u"kept.fdl"_qs, names + entries + "CURRENTREC,3,2009,,1,0,0\n"), {}));
    EXPECT_EQ(doc.CurrentRec.list, ListKind::Income);
    EXPECT_EQ(doc.CurrentRec.month, 3);
    EXPECT_EQ(doc.CurrentRec.year, 2009);
}

// What is no regular file (a pipe would wait for a writer, a device never
// end) or is larger than any document is refused before it is read.
TEST_F(Loading, WhatIsNoFileOrTooLargeIsRefusedBeforeItIsRead)
{
    loadGood();
    const QString pipe = folder.filePath(u"pipe.fdl"_qs);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString subfolder = folder.filePath(u"folder.fdl"_qs);
    ASSERT_TRUE(QDir().mkpath(subfolder));
    QFile large(folder.filePath(u"large.fdl"_qs));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(Document::kMaxFileSize + 1)); // sparse: no disk used
    large.close();

    const struct
    {
        QString path;
        QString says;
    } cases[] = {
        {pipe,
         u"\" is not a file that can hold a document: it is a folder, a device or another "
         u"special file. Nothing was opened."_qs},
        {subfolder, u"\" is not a file that can hold a document"_qs},
        {large.fileName(),
         u"\" is larger than 1 GB, far more than any Fundlark document holds. Nothing was "
         u"opened."_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ReportLog reports;
        ScriptedPrompter prompter;
        prompter.answerAlert(Prompter::ActionButton);
        EXPECT_FALSE(doc.LoadFile(c.path, {}));
        EXPECT_TRUE(reports.take().isEmpty());
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().front().message, u"The file cannot be opened"_qs);
        const QString explanation = prompter.alerts().front().explanation;
        EXPECT_TRUE(explanation.startsWith(u"\""_qs + QDir::cleanPath(c.path) + c.says))
            << explanation.toStdString();
        EXPECT_EQ(dumpDocument(doc), before);
    }
}

// An entry whose date cannot be read is not shown, but kept byte for byte and
// written back in its place; the yearly summary, which the file's lines made
// with that entry, counts only the entries shown.
TEST_F(Loading, UnreadableEntryLinesAreKeptAndWrittenBackInTheirPlace)
{
    const QByteArray text = "FB_VERSION,1.8.0\n"
                            "EXP,1;1;2010,Food,Tea,1,,Home,Cash\n"
                            "EXP,31;2;2010,Food,Lost \xE2\x82\xAC,5,,Home,Cash,,,x,y,extra\n"
                            "EXP,2;1;2010,Food,Cake,2,,Home,Cash\n"
                            "INC,x;y;z,Salary,Odd,100,,Home,Cash\n"
                            "INC,3;1;2010,Salary,Pay,50,,Home,Cash\n"
                            "GROUP,Home,\n"
                            "CAT1,1,EXP,Food,\n"
                            "CAT1,1,Income,Salary,\n"
                            "PAYMENT,Cash,\n"
                            "YRSUM,GROUP1;CAT5,8\n"
                            "YRSUM,GROUP1;CAT6,150\n"
                            "YRSUM,PAY_1;PAY0,-58\n";
    const QString path = write(u"kept.fdl"_qs, text);
    ReportLog reports;
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);

    ASSERT_TRUE(doc.LoadFile(path, {.FinYearStarts = 1}));

    EXPECT_TRUE(reports.take().isEmpty()) << "an alert, not an error report";
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, u"Some lines could not be read"_qs);
    EXPECT_EQ(prompter.alerts().front().explanation,
              u"2 lines of \""_qs + QDir::cleanPath(path)
                  + u"\" hold entries whose dates could not be read (lines 3, 5). The entries are "
                    u"not shown and are kept as they are: saving the document writes them back "
                    u"in their place. The Yearly Summary counts only the entries shown."_qs);
    ASSERT_EQ(doc.ArrExpenses.size(), 2);
    EXPECT_EQ(doc.ArrExpenses.at(1).item, u"Cake"_qs);
    ASSERT_EQ(doc.ArrIncome.size(), 1);
    EXPECT_TRUE(doc.unsaved()) << "the summary no longer is the file's";
    EXPECT_EQ(rows(doc.db->database(),
                   u"SELECT Grp, Cat, Year, Month, Tot / 10000.0 FROM YrSum WHERE Cat IN ('Food', "
                   u"'Salary') AND Tot <> 0 ORDER BY Cat"_qs),
              (QStringList {u"Home|Food|0|1|3"_qs, u"Home|Salary|0|1|50"_qs}));

    const QList<QByteArray> lines = linesOf(saved());
    const QList<QByteArray> original = linesOf(text);
    const qsizetype first = lines.indexOf(original.at(1));
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines.mid(first, 5), original.mid(1, 5)) << "in their places, byte for byte";

    // Entries taken away since: the kept line stays, after what is left.
    doc.removeEntry(0, 1);
    doc.removeEntry(0, 0);
    const QList<QByteArray> after = linesOf(saved(u"after.fdl"_qs));
    EXPECT_TRUE(after.contains(original.at(2)));
    EXPECT_TRUE(after.contains(original.at(4)));
}

// A year no budget holds (a two-digit year typed badly, a digit left out)
// would spread the yearly summary over centuries: such an entry line is kept
// unread like one without a date, and the summary covers the others.
TEST_F(Loading, EntriesDatedBefore1900OrAfter2199AreKeptUnread)
{
    const QByteArray text = "FB_VERSION,1.8.0\n"
                            "EXP,1;1;2010,Food,Tea,1,,Home,Cash\n"
                            "EXP,5;11;208,Food,Typo,5,,Home,Cash\n"
                            "EXP,5;11;2,Food,Short,6,,Home,Cash\n"
                            "INC,1;1;2200,Salary,Far,7,,Home,Cash\n"
                            "INC,31;12;2199,Salary,Last,8,,Home,Cash\n"
                            "BANK,1;1;1900,Accounts,First,9,,Home,Cash\n"
                            "GROUP,Home,\n"
                            "CAT1,1,EXP,Food,\n"
                            "CAT1,1,Income,Salary,\n"
                            "CAT1,1,Accounts,Accounts,\n"
                            "PAYMENT,Cash,\n";
    const QString path = write(u"far.fdl"_qs, text);
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(doc.LoadFile(path, {.FinYearStarts = 7}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.startsWith(u"3 lines of"_qs))
        << prompter.alerts().front().explanation.toStdString();
    EXPECT_EQ(doc.UnreadLines.size(), 3);
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_EQ(doc.ArrIncome.size(), 1);
    EXPECT_EQ(doc.ArrBank.size(), 1);
    // 1899-1900 to 2199-2200, every year's cells written back.
    EXPECT_EQ(doc.summaryYears(), 301);

    const QList<QByteArray> lines = linesOf(saved());
    for (const int i : {2, 3, 4})
        EXPECT_TRUE(lines.contains(linesOf(text).at(i))) << i;
    Document again;
    ScriptedPrompter more;
    more.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(again.LoadFile(folder.filePath(u"saved.fdl"_qs), {.FinYearStarts = 7}));
    EXPECT_EQ(again.summaryYears(), 301);
    EXPECT_EQ(again.ArrIncome.size(), 1);
}

TEST_F(Loading, OneUnreadableLineIsToldAsOne)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    const QString path =
        write(u"one.fdl"_qs, "FB_VERSION,1.8.0\nGROUP,Home,\nBANK,1;1,Accounts,Odd,1,,Home,Cash\n");
    ASSERT_TRUE(doc.LoadFile(path, {}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.startsWith(
        u"Line 3 of \""_qs + QDir::cleanPath(path)
        + u"\" holds an entry whose date could not be read. The entry is not shown and is kept "
          u"as it is"_qs))
        << prompter.alerts().front().explanation.toStdString();
    EXPECT_TRUE(doc.ArrBank.isEmpty());
    EXPECT_EQ(doc.UnreadLines.size(), 1);
}

// Older versions wrote a double quote inside a field bare: it is the
// character itself, and such a line reads and writes back unchanged.
TEST_F(Loading, ALoneDoubleQuoteIsACharacterAndTheLineWritesBackUnchanged)
{
    const QByteArray lines[] = {
        "EXP,1;2;2007,Food,12\" pizza,5,,Home,Cash",
        "EXP,2;2;2007,Food,\"Bread, white\",2.50,,Home,Cash",
        "EXP,3;2;2007,Food,a \"b\" c,1,,Home,Cash,,,x\"y,",
        "EXP,4;2;2007,Food,\"12\"\" tyre\",40,,Car,Card",
    };
    QByteArray text = "FB_VERSION,1.8.0\n";
    for (const QByteArray &line : lines)
        text += line + '\n';
    text += "GROUP,Car,\nGROUP,Home,\nCAT1,1,EXP,Food,\nCAT1,2,EXP,Food,\nPAYMENT,Card,\n"
            "PAYMENT,Cash,\n";
    ASSERT_TRUE(doc.LoadFile(write(u"quotes.fdl"_qs, text), {}));
    ASSERT_EQ(doc.ArrExpenses.size(), 4);
    const EntryRecord &pizza = doc.ArrExpenses.at(0);
    EXPECT_EQ(pizza.item, u"12\" pizza"_qs);
    EXPECT_EQ(pizza.amount.value(), 50000);
    EXPECT_EQ(pizza.group, u"Home"_qs);
    EXPECT_EQ(pizza.payment, u"Cash"_qs);
    EXPECT_EQ(doc.ArrExpenses.at(2).item, u"a \"b\" c"_qs);
    EXPECT_EQ(doc.ArrExpenses.at(2).custom1, u"x\"y"_qs);
    EXPECT_EQ(doc.ArrExpenses.at(3).item, u"12\" tyre"_qs);

    const QList<QByteArray> written = linesOf(saved());
    for (const QByteArray &line : lines)
        EXPECT_TRUE(written.contains(line)) << line.constData();
}

// Files of older versions hold text in the system's western code page: a
// file that holds no character written in UTF-8 reads as Windows-1252, and
// the text survives the next save and load.
TEST_F(Loading, LinesInTheOlderCodePageKeepTheirCharacters)
{
    const QByteArray text = "FB_VERSION,1.8.0\n"
                            "EXP,1;2;2007,Caf\xE9,\x80 5 \x93quoted\x94,5,,Home,Cash\n"
                            "EXP,2;2;2007,Food,Cr\xE8me,1,,Home,Cash\n"
                            "GROUP,Home \xFC,\n"
                            "GROUP,Home,\n"
                            "CAT1,2,EXP,Caf\xE9,\n"
                            "CAT1,2,EXP,Food,\n"
                            "PAYMENT,Cash,\n"
                            "GRAPH_SETTINGS,\"Total Expenses\",157,-1,,0,0,0,\n";
    ASSERT_TRUE(doc.LoadFile(write(u"old.fdl"_qs, text), {}));
    ASSERT_EQ(doc.ArrExpenses.size(), 2);
    EXPECT_EQ(doc.ArrExpenses.at(0).category, u"Café"_qs);
    EXPECT_EQ(doc.ArrExpenses.at(0).item, u"€ 5 “quoted”"_qs);
    EXPECT_EQ(doc.ArrExpenses.at(1).item, u"Crème"_qs);
    EXPECT_TRUE(doc.UnreadLines.isEmpty());
    EXPECT_EQ(rows(doc.db->database(),
                   u"SELECT Grp FROM Group_List WHERE Grp <> 'Totals' ORDER BY Grp"_qs),
              (QStringList {u"Home"_qs, u"Home ü"_qs}));
    const QString loaded = dumpDocument(doc);
    // The file held no yearly summary: its entries gave it one, unsaved.
    EXPECT_TRUE(doc.unsaved());

    const QByteArray bytes = saved();
    EXPECT_TRUE(
        bytes.contains("EXP,1;2;2007,Caf\xC3\xA9,\xE2\x82\xAC 5 \xE2\x80\x9Cquoted\xE2\x80\x9D,"));
    Document again;
    ASSERT_TRUE(again.LoadFile(folder.filePath(u"saved.fdl"_qs), {}));
    EXPECT_FALSE(again.unsaved());
    EXPECT_EQ(dumpDocument(again).section(u'\n', 1), loaded.section(u'\n', 1));
}

// In a file written in UTF-8 a line that is not (a stray byte, a character
// cut short) is damage: it is told, kept unread where its kind goes, and
// written back byte for byte through a save and a second load, while every
// valid character of the lines around it, of one to four bytes, stays as it
// was.
TEST_F(Loading, AStrayByteInAUtf8FileKeepsItsLineUnreadAsItWas)
{
    const QString valid = u"Café crème ü € ✓ 😀 \u00A0\uFEFF\U0010FFFF"_qs;
    const QByteArray stray =
        "EXP,1;2;2007,Food," + valid.toUtf8() + " \xE9,5,,Home \xC3\xA9,Cash\xE2\x82";
    const QByteArray cut = "PAYMENT,Cash\xE2\x82,";
    const QByteArray text = "FB_VERSION,1.8.0\n" + stray + "\nEXP,2;2;2007,Food," + valid.toUtf8()
        + ",5,,Home \xC3\xA9,Cash\nGROUP,Home \xC3\xA9,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n" + cut
        + "\n";
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(doc.LoadFile(write(u"stray.fdl"_qs, text), {}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, u"Some lines could not be read"_qs);
    EXPECT_EQ(prompter.alerts().front().explanation,
              u"2 lines of \""_qs + folder.filePath(u"stray.fdl"_qs)
                  + u"\" are not UTF-8 text, though the rest of the file is (lines 2, 7): they "
                    u"may be damaged, characters cut in two. The lines are not read and are kept "
                    u"as they are: saving the document writes them back unchanged. The Yearly "
                    u"Summary counts only the entries shown."_qs);
    ASSERT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_EQ(doc.ArrExpenses.at(0).item, valid);
    EXPECT_EQ(doc.ArrExpenses.at(0).group, u"Home é"_qs);
    EXPECT_EQ(rows(doc.db->database(), u"SELECT Payment FROM Payment_List"_qs),
              QStringList {u"Cash"_qs});
    const QList<UnreadLine> kept = {UnreadLine::at(UnreadLine::Place::Expenses, 0),
                                    UnreadLine::at(UnreadLine::Place::Payments, 1)};
    ASSERT_EQ(doc.UnreadLines.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(doc.UnreadLines.at(i).place, kept.at(i).place);
        EXPECT_EQ(doc.UnreadLines.at(i).position, kept.at(i).position);
    }
    EXPECT_EQ(doc.UnreadLines.at(0).bytes, stray);
    EXPECT_EQ(doc.UnreadLines.at(1).bytes, cut);

    const QByteArray bytes = saved();
    const QList<QByteArray> lines = linesOf(bytes);
    EXPECT_EQ(lines.mid(2, 2), (QList<QByteArray> {stray, text.split('\n').at(2)}));
    ASSERT_TRUE(lines.contains(cut));
    EXPECT_EQ(lines.at(lines.indexOf(cut) - 1), "PAYMENT,Cash,") << "after the payment before it";
    Document again;
    ScriptedPrompter prompterAgain;
    prompterAgain.answerAlert(Prompter::ActionButton);
    ASSERT_TRUE(again.LoadFile(folder.filePath(u"saved.fdl"_qs), {}));
    EXPECT_EQ(again.UnreadLines, doc.UnreadLines);
    ASSERT_TRUE(again.SaveDocument(folder.filePath(u"again.fdl"_qs)));
    EXPECT_EQ(TestFiles::readAll(folder.filePath(u"again.fdl"_qs)), bytes);
}

// Scheduled items filled in on opening move the yearly summary by the
// financial years the preferences give: a document saved under them, opened
// with the fill-in on and shown in its window (which sets the years up
// again), holds the summary a full recalculation gives, and once nothing more
// falls due it saves to the same file.
TEST_F(Loading, TheFillInOnOpeningMovesTheSummaryByTheChosenFinancialYears)
{
    const QByteArray text = "FB_VERSION,1.8.0\n"
                            "EXP,3;3;2008,Food,Bread,2.50,,Home,Cash\n"
                            "INC,1;3;2008,Salary,March,100,,Home,Cash\n"
                            "AUTO;Expenses;x;Food;Rest;0;;Home;Cash;2;Totals;Total "
                            "Expenditure;false;;;;;28;\n"
                            "GROUP,Home,\nCAT1,1,EXP,Food,\nCAT1,1,Income,Salary,\nPAYMENT,Cash,\n";
    const QString summary = u"SELECT Grp, Cat, Type, Year, Month, Tot FROM YrSum "
                            u"ORDER BY Grp, Cat, Type, Year, Month"_qs;
    for (const int yearStarts : {1, 5, 12}) {
        SCOPED_TRACE(yearStarts);
        DocumentSettings settings;
        settings.FinYearStarts = yearStarts;
        // As the window opens a document: the load, then its financial years.
        const auto open = [&](Document &opened, const QString &path) {
            ASSERT_TRUE(opened.LoadFile(path, settings, nullptr, nullptr, ScheduledFillIn::atOpen));
            opened.GenerateFinYear(yearStarts);
            opened.BuildFinYearMenu();
        };
        Document saved;
        open(saved, write(u"old.fdl"_qs, text));
        ASSERT_TRUE(saved.SaveDocument(folder.filePath(u"saved.fdl"_qs)));

        settings.FillInAutoItems = true;
        Document first;
        open(first, folder.filePath(u"saved.fdl"_qs));
        ASSERT_GT(first.ArrExpenses.size(), 100);
        const QStringList shown = rows(first.db->database(), summary);
        SummaryCommands::recalculate(first, false);
        EXPECT_EQ(shown, rows(first.db->database(), summary));
        ASSERT_TRUE(first.SaveDocument(folder.filePath(u"first.fdl"_qs)));

        Document second;
        open(second, folder.filePath(u"first.fdl"_qs));
        EXPECT_EQ(second.ArrExpenses.size(), first.ArrExpenses.size());
        ASSERT_TRUE(second.SaveDocument(folder.filePath(u"second.fdl"_qs)));
        EXPECT_EQ(TestFiles::readAll(folder.filePath(u"second.fdl"_qs)),
                  TestFiles::readAll(folder.filePath(u"first.fdl"_qs)));
    }
}

// A line costs only the fields its kind reads: fields past an entry's twelfth
// or a scheduled item's seventeenth stay one text and are written back as
// they were, lines of unknown kinds are not split at all, and the yearly
// summary keeps at most kMaxSummaryYears years of month totals.
TEST_F(Loading, HostileSizesCostOnlyWhatTheLineKindReads)
{
    const QByteArray entry =
        "EXP,1;2;2010,Food,Tea,1,,Home,Cash,,,,," + QByteArray(200000, ',') + "\"a,b\",end";
    const QByteArray scheduled = "AUTO;" + QByteArray(17, ';') + QByteArray(200000, ';');
    QByteArray summary = "YRSUM,GROUP1;CAT5";
    for (int k = 0; k < 12 * (DocumentFileFormat::kMaxSummaryYears + 100); ++k)
        summary += ",1";
    const QByteArray text = "FB_VERSION,1.8.0\n" + entry + '\n' + scheduled
        + "\nGROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n" + summary + "\nZZZ"
        + QByteArray(5000000, ',') + "\nSELECTION_EXPENSES" + QByteArray(100000, ',') + '\n';
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton); // the ZZZ line is of no known kind
    ASSERT_TRUE(doc.LoadFile(write(u"hostile.fdl"_qs, text), {}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.startsWith(u"Line 8 of"_qs));

    ASSERT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_EQ(doc.ArrExpenses.at(0).fieldCount, 12 + 200000 + 2);
    ASSERT_EQ(doc.ArrAutoItems.size(), 1);
    EXPECT_EQ(doc.ArrAutoItems.at(0).fields.size(), 18);
    EXPECT_EQ(rows(doc.db->database(),
                   u"SELECT count(*), max(Year) FROM YrSum WHERE Cat = 'Food' AND Tot = 10000"_qs),
              QStringList {u"%1|%2"_qs.arg(12 * DocumentFileFormat::kMaxSummaryYears)
                               .arg(DocumentFileFormat::kMaxSummaryYears - 1)});
    EXPECT_EQ(doc.Selection_Expenses.size(), 12 * DocumentFileFormat::kMaxSummaryYears + 1);

    const QList<QByteArray> written = linesOf(saved());
    EXPECT_TRUE(written.contains(entry));
    EXPECT_TRUE(written.contains(scheduled));
    EXPECT_TRUE(written.contains("ZZZ" + QByteArray(5000000, ',')));
}

// The fuzz target's check, run on its seeds in every build: the whole load,
// then save, load and save again to the same bytes, no line kept unread lost.
TEST(DocumentRoundTrip, HoldsForEverySeedFile)
{
    QList<QByteArray> seeds = {
        "FB_VERSION,1.8.0\nEXP,31;2;2010,Food,Lost,5,,Home,Cash\nEXP,1;1;2010,Food,Tea,1,,Home,"
        "Cash\nINC,1;13;2010,Pay\n",
        "FB_VERSION,1.7.3\nEXP,1;2;2007,Food,12\" pizza,5,,Home,Cash\nGROUP,Home,\n"
        "CAT1,1,EXP,Food,\nYRSUM,GROUP1;CAT4,5\n",
        "EXP,1;2;2007,Caf\xE9,\x80,5,,Home,Cash\nAUTO;a;b\n",
        "FB_VERSION,1.8.0\nEXP,1;2;2010,F,T,1,,H,C,,,,,\"x,y\",\"\n",
    };
    const QDir data(TestFiles::dataPath(u"document"_qs));
    for (const QString &kind : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        seeds.append(TestFiles::readAll(data.filePath(kind + u"/input.fdl"_qs)));
    ASSERT_GT(seeds.size(), 6);
    ScriptedPrompter noQuestions;
    for (const QByteArray &seed : seeds) {
        SCOPED_TRACE(seed.left(80).constData());
        EXPECT_EQ(documentRoundTripFailure(seed), QString());
    }
}

} // namespace
