// What keeps a document's file safe where the file system and other programs
// meet it: saves the machine refuses, a file another program saved meanwhile,
// files cut short or naming what they never list, lines of no known kind.
#include "DocumentDump.h"
#include "DocumentTestSupport.h"
#include "FullDisk.h"
#include "RefusalAlert.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/Document.h"
#include "core/document/EntryRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

class FileSafety : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        TestFiles::write(path, bytes);
        return path;
    }

    // Loads the file with prompter answering the one alert the load should
    // raise, no fault reported; gives that alert.
    std::optional<AlertRequest> loadTellingOnce(ScriptedPrompter &prompter, Document &doc,
                                                const QString &path)
    {
        prompter.answerAlert(Prompter::ActionButton);
        const bool loaded = doc.LoadFile(path, {});
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(reports.take().isEmpty());
        EXPECT_EQ(prompter.alerts().size(), 1);
        if (!loaded || prompter.alerts().size() != 1)
            return std::nullopt;
        return prompter.alerts().front();
    }

    TempFolder folder;
    ReportLog reports;
};

// ---- Saves the machine refuses ----

struct Refusal
{
    const char *name;
    // The place the save is sent to, made in the test's folder; it truly
    // fails for every user, root included.
    QString (*place)(TempFolder &folder);
    const char *reason;
};

// A save the file system refuses is the machine's doing, not the program's:
// an ordinary alert naming the file and the reason, offering another place,
// and no error report. The old file there stays as it was.
class SaveRefusals : public FileSafety, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(SaveRefusals, AreToldInAnAlertThatOffersAnotherPlace)
{
    Document doc;
    ASSERT_TRUE(doc.LoadFile(write(u"doc.fdl"_qs, TestFiles::currentDocument()), {}));
    doc.removeEntry(0, 0);
    const QString refused = GetParam().place(folder);
    const QString elsewhere = folder.filePath(u"elsewhere.fdl"_qs);

    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "another place chosen" : "cancelled");
        ScriptedPrompter prompter;
        prompter.answerAlert(choose ? Prompter::ActionButton : Prompter::CancelButton);
        if (choose)
            prompter.answerSaveFile(elsewhere);

        EXPECT_EQ(doc.SaveDocument(refused), choose);

        EXPECT_TRUE(reports.take().isEmpty()) << "no error report";
        ASSERT_EQ(prompter.alerts().size(), 1);
        const AlertRequest &alert = prompter.alerts().front();
        expectRefusalAlert(alert, u"The document cannot be saved"_qs, refused,
                           QString::fromLatin1(GetParam().reason));
        EXPECT_EQ(doc.unsaved(), !choose);
        if (choose) {
            ASSERT_EQ(prompter.fileRequests().size(), 1);
            EXPECT_EQ(prompter.fileRequests().front().explanation, alert.explanation);
            EXPECT_EQ(prompter.fileRequests().front().folder, QDir(folder.path()).absolutePath())
                << "beside the refused file";
            EXPECT_EQ(doc.file(), elsewhere);
            EXPECT_EQ(linesOf(TestFiles::readAll(elsewhere)).size(),
                      linesOf(TestFiles::currentDocument()).size() - 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SaveRefusals,
    ::testing::Values(Refusal {"a_folder_in_the_way",
                               [](TempFolder &folder) {
                                   const QString path = folder.filePath(u"taken.fdl"_qs);
                                   EXPECT_TRUE(QDir().mkpath(path));
                                   return path;
                               },
                               "directory"},
                      Refusal {"a_name_longer_than_the_file_system_takes",
                               [](TempFolder &folder) {
                                   return folder.filePath(QString(300, u'n') + u".fdl"_qs);
                               },
                               "too long"}),
    [](const ::testing::TestParamInfo<Refusal> &param) { return std::string(param.param.name); });

// A save onto a full disk: the document file stays byte for byte, no
// temporary file is left, and the user is told which file and why. A small
// document goes to the disk in one piece at the very end, which the disk
// refuses as surely as the pieces of a large one.
TEST_F(FileSafety, ASaveOntoAFullDiskLeavesTheFileAsItWas)
{
    FullDisk disk;
    if (disk.ranInChild())
        return;
    const QByteArray old = TestFiles::currentDocument();
    disk.place(u"doc.fdl"_qs, old);
    const QString path = disk.filePath(u"doc.fdl"_qs);
    for (const int added : {3000, 0}) {
        if (added == 0 && !disk.refusesEveryWrite())
            continue;
        SCOPED_TRACE(added);
        Document doc;
        ASSERT_TRUE(doc.LoadFile(path, {}));
        for (int i = 0; i < added; ++i)
            doc.insertEntryByDate(0,
                                  *EntryRecord::fromFileLine(
                                      u"EXP,5;11;2009,Food,Bread %1,2.50,,Home,Cash"_qs.arg(i)));
        doc.removeEntry(0, 0);
        ScriptedPrompter prompter;
        prompter.answerAlert(Prompter::CancelButton);

        EXPECT_FALSE(doc.SaveDocument(path));

        EXPECT_TRUE(reports.take().isEmpty()) << "no error report";
        ASSERT_EQ(prompter.alerts().size(), 1);
        expectRefusalAlert(prompter.alerts().front(), u"The document cannot be saved"_qs, path,
                           u": "_qs + disk.reason() + u". "_qs);
        EXPECT_TRUE(doc.unsaved());
        EXPECT_EQ(TestFiles::readAll(path), old);
        EXPECT_EQ(disk.files(), QStringList {u"doc.fdl"_qs});
    }
}

// ---- A file another program saved meanwhile ----

struct ConflictAnswer
{
    const char *name;
    int button;
    bool saved;
    bool fileIsOurs; // the document file holds this document's save afterwards
};

class SaveConflicts : public FileSafety, public ::testing::WithParamInterface<ConflictAnswer>
{
};

// Two programs have one file open; the second saves first. The first's save
// finds the file no longer the one it read and asks before replacing it.
TEST_P(SaveConflicts, AskBeforeReplacingAFileAnotherProgramSaved)
{
    const QString path = write(u"shared.fdl"_qs, TestFiles::currentDocument());
    Document first;
    Document second;
    ASSERT_TRUE(first.LoadFile(path, {}));
    ASSERT_TRUE(second.LoadFile(path, {}));
    second.removeEntry(1, 0); // the only income: the file keeps its size only by chance
    ASSERT_TRUE(second.SaveDocument(path));
    const QByteArray theirs = TestFiles::readAll(path);
    first.removeEntry(0, 0);

    const ConflictAnswer &c = GetParam();
    const QString other = folder.filePath(u"mine.fdl"_qs);
    ScriptedPrompter prompter;
    prompter.answerAlert(c.button);
    if (c.button == Prompter::AlternateButton)
        prompter.answerSaveFile(other);

    EXPECT_EQ(first.SaveDocument(path), c.saved);

    EXPECT_TRUE(reports.take().isEmpty());
    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &alert = prompter.alerts().front();
    EXPECT_EQ(alert.message, u"The file was changed by another program"_qs);
    EXPECT_TRUE(
        alert.explanation.startsWith(u"\""_qs + QDir::cleanPath(path) + u"\" has changed"_qs))
        << alert.explanation.toStdString();
    EXPECT_EQ(alert.actionCaption, u"&Replace"_qs);
    EXPECT_EQ(alert.cancelCaption, u"&Cancel"_qs);
    EXPECT_EQ(alert.alternateCaption, u"Save As"_qs);
    EXPECT_EQ(alert.defaultButton, Prompter::AlternateButton)
        << "Return must not replace the other program's work";
    EXPECT_EQ(TestFiles::readAll(path) == theirs, !c.fileIsOurs);
    EXPECT_EQ(first.unsaved(), !c.saved);
    if (c.button == Prompter::AlternateButton) {
        ASSERT_EQ(prompter.fileRequests().size(), 1);
        EXPECT_EQ(prompter.fileRequests().front().suggestedName, u"shared.fdl"_qs);
        EXPECT_EQ(prompter.fileRequests().front().folder, QDir(folder.path()).absolutePath());
        EXPECT_EQ(first.file(), other);
        EXPECT_EQ(linesOf(TestFiles::readAll(other)).size(), linesOf(theirs).size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveConflicts,
    ::testing::Values(ConflictAnswer {"replace", Prompter::ActionButton, true, true},
                      ConflictAnswer {"save_under_another_name", Prompter::AlternateButton, true,
                                      false},
                      ConflictAnswer {"cancel", Prompter::CancelButton, false, false}),
    [](const ::testing::TestParamInfo<ConflictAnswer> &param) {
        return std::string(param.param.name);
    });

// Save As starts where the document is; an untitled document's is the
// dialog's own choice.
TEST_F(FileSafety, SaveAsStartsInTheDocumentsFolder)
{
    const QString path = write(u"budgets/2026/doc.fdl"_qs, TestFiles::currentDocument());
    Document doc;
    ASSERT_TRUE(doc.LoadFile(path, {}));
    Document untitled;
    untitled.InitDocument({});
    ScriptedPrompter prompter;
    prompter.answerSaveFile(QString()).answerSaveFile(QString());

    EXPECT_FALSE(doc.SaveDocument(QString(), u"doc.fdl"_qs));
    EXPECT_FALSE(untitled.SaveDocument(QString(), u"untitled"_qs));

    ASSERT_EQ(prompter.fileRequests().size(), 2);
    EXPECT_EQ(prompter.fileRequests().at(0).folder, QFileInfo(path).absolutePath());
    EXPECT_EQ(prompter.fileRequests().at(0).suggestedName, u"doc.fdl"_qs);
    EXPECT_TRUE(prompter.fileRequests().at(1).folder.isEmpty());
}

// The document's own saves, and a rewrite of the file to the same bytes and
// time in place (as a backup tool might), are nothing to ask about; a rewrite
// that keeps size and time but replaces the file is.
TEST_F(FileSafety, OnlyAFileThatIsNoLongerTheOneReadOrWrittenIsAskedAbout)
{
    const QString path = write(u"own.fdl"_qs, TestFiles::currentDocument());
    Document doc;
    ASSERT_TRUE(doc.LoadFile(path, {}));
    {
        ScriptedPrompter nothingAsked;
        ASSERT_TRUE(doc.SaveDocument(path));
        doc.removeEntry(0, 0);
        ASSERT_TRUE(doc.SaveDocument(path));
        ASSERT_TRUE(doc.SaveDocument(path));
    }
    const QByteArray saved = TestFiles::readAll(path);
    const QDateTime stamp = QFileInfo(path).lastModified();
    // Another program writes the same size under a new file, back-dated.
    QFile::remove(path);
    QByteArray same = saved;
    same.replace("November", "Novembex");
    TestFiles::write(path, same, stamp);
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::CancelButton);
    EXPECT_FALSE(doc.SaveDocument(path));
    EXPECT_EQ(TestFiles::readAll(path), same);
}

// ---- Files cut short or naming what they never list ----

// A document cut in the middle (a copy interrupted): the load says the file is
// damaged, where it ends and which names its entries use without its listing
// them; the cut line is kept unread and goes back as the file's end, so a
// save loses nothing the file held, and the names are added, so the entries
// stand in the document like any other.
TEST_F(FileSafety, ADocumentCutShortIsToldAsDamagedAndLosesNothing)
{
    const QByteArray whole = TestFiles::currentDocument();
    const qsizetype cutAt = whole.indexOf("INC,1;11;2009,Salary,Nov") + 20;
    const QByteArray cut = whole.first(cutAt);
    const QList<QByteArray> complete = linesOf(cut.first(cut.lastIndexOf('\n') + 1));
    const QByteArray cutLine = cut.sliced(cut.lastIndexOf('\n') + 1);
    const QString path = write(u"damaged.fdl"_qs, cut);
    ScriptedPrompter prompter;
    Document doc;

    const auto alert = loadTellingOnce(prompter, doc, path);

    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, u"The file is damaged"_qs);
    const QString file = QDir::cleanPath(path);
    EXPECT_EQ(alert->explanation,
              u"\""_qs + file
                  + u"\" ends in the middle of line %1: the file was cut short, and "
                    u"whatever followed is lost. The cut line is not read and is "
                    u"kept as it is: saving the document writes it back at the end."
                    u"\n\nThe entries or scheduled entries of \""_qs.arg(complete.size() + 1)
                  + file
                  + u"\" use names the file does not list, so the file is damaged. They have "
                    u"been added to the document: groups \"Home\", \"Car\"; categories \"Food\" "
                    u"in \"Home\", \"Fuel\" in \"Car\"; payments \"Cash\", \"Card\"."_qs);
    EXPECT_EQ(doc.ArrExpenses.size(), 2);
    EXPECT_TRUE(doc.ArrIncome.isEmpty()) << "the cut line is no entry";
    EXPECT_EQ(
        rows(doc.db->database(),
             u"SELECT Grp, Cat, Tot / 10000.0 FROM YrSum WHERE Type = 'Expenses' AND Tot <> 0 "
             u"ORDER BY Grp"_qs),
        (QStringList {u"Car|Fuel|40"_qs, u"Home|Food|2.5"_qs}))
        << "the summary counts the entries under the names added";

    const QString copy = folder.filePath(u"copy.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(copy));
    const QByteArray saved = TestFiles::readAll(copy);
    for (const QByteArray &line : complete) {
        if (!line.startsWith("TYPE")) {
            EXPECT_TRUE(linesOf(saved).contains(line)) << line.toStdString();
        }
    }
    EXPECT_TRUE(saved.endsWith("\n" + cutLine)) << "the cut line ends the file, still cut";
    for (const char *listed : {"GROUP,Car,", "GROUP,Home,", "CAT1,1,EXP,Fuel,", "CAT1,2,EXP,Food,",
                               "PAYMENT,Card,", "PAYMENT,Cash,"})
        EXPECT_TRUE(linesOf(saved).contains(listed)) << listed;

    // Saved again from the copy: the same bytes, and only the cut is told.
    ScriptedPrompter again;
    Document reopened;
    const auto toldAgain = loadTellingOnce(again, reopened, copy);
    ASSERT_TRUE(toldAgain);
    EXPECT_FALSE(toldAgain->explanation.contains(u"names"_qs));
    const QString copyAgain = folder.filePath(u"again.fdl"_qs);
    ASSERT_TRUE(reopened.SaveDocument(copyAgain));
    EXPECT_EQ(TestFiles::readAll(copyAgain), saved);
}

// A whole file whose entries use a group, a category and a payment it never
// lists (a line lost, a file edited by hand) is damaged all the same: the load
// names them, adds them, and the next save lists them.
TEST_F(FileSafety, NamesTheEntriesUseButTheFileNeverListsAreToldAndAdded)
{
    const QString path = write(u"unlisted.fdl"_qs,
                               "FB_VERSION,1.8.0\n"
                               "EXP,1;2;2010,Food,Tea,1,,Home,Cash\n"
                               "EXP,2;2;2010,Fuel,Oil,9,,Car,Card\n"
                               "INC,3;2;2010,Salary,Pay,50,,Home,Cash\n"
                               "GROUP,Home,\n"
                               "CAT1,1,EXP,Food,\n"
                               "PAYMENT,Cash,\n");
    ScriptedPrompter prompter;
    Document doc;

    const auto alert = loadTellingOnce(prompter, doc, path);

    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, u"The file is damaged"_qs);
    EXPECT_EQ(alert->explanation,
              u"The entries or scheduled entries of \""_qs + QDir::cleanPath(path)
                  + u"\" use names the file does not list, so the file is damaged. They have been "
                    u"added to the document: groups \"Car\"; categories \"Fuel\" in \"Car\", "
                    u"\"Salary\" in \"Home\"; payments \"Card\"."_qs);
    EXPECT_TRUE(doc.unsaved()) << "the document now differs from its file";
    EXPECT_EQ(
        rows(doc.db->database(),
             u"SELECT Grp, Cat, Tot / 10000.0 FROM YrSum WHERE Type IN ('Expenses', 'Income') AND "
             u"Tot <> 0 ORDER BY Grp, Cat"_qs),
        (QStringList {u"Car|Fuel|9"_qs, u"Home|Food|1"_qs, u"Home|Salary|50"_qs}));

    const QString copy = folder.filePath(u"copy.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(copy));
    const QList<QByteArray> saved = linesOf(TestFiles::readAll(copy));
    for (const char *listed :
         {"GROUP,Car,", "CAT1,1,EXP,Fuel,", "CAT1,2,Income,Salary,", "PAYMENT,Card,"})
        EXPECT_TRUE(saved.contains(listed)) << listed;
    ScriptedPrompter nothingAsked;
    Document again;
    ASSERT_TRUE(again.LoadFile(copy, {}));
}

// Names only a scheduled item uses are listed before the fill-in at open
// makes entries of it: the entries it fills in stand in the yearly summary
// under their own rows, the group rows add up to the totals, and the saved
// file opens again without a word.
TEST_F(FileSafety, NamesOnlyAScheduledItemUsesAreListedBeforeItIsFilledIn)
{
    const QDate yesterday = QDate::currentDate().addDays(-1);
    const QByteArray day = QByteArray::number(yesterday.day()) + ';'
        + QByteArray::number(yesterday.month()) + ';' + QByteArray::number(yesterday.year());
    const QString path = write(u"scheduled.fdl"_qs,
                               "FB_VERSION,1.8.0\n"
                               "EXP,"
                                   + day
                                   + ",Food,Tea,1,,Home,Cash\n"
                                     "AUTO;Expenses;Every day;Seeds;Tulips;3;;Garden;Cheque;0;"
                                     "true;true;true;true;true;true;true;;\n"
                                     "GROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n");
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    Document doc;
    ASSERT_TRUE(
        doc.LoadFile(path, {.FillInAutoItems = true}, nullptr, nullptr, ScheduledFillIn::atOpen));
    EXPECT_TRUE(reports.take().isEmpty());
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.endsWith(
        u"groups \"Garden\"; categories \"Seeds\" in \"Garden\"; payments \"Cheque\"."_qs))
        << prompter.alerts().front().explanation.toStdString();
    ASSERT_EQ(doc.ArrExpenses.size(), 2) << "today's entry filled in";
    EXPECT_EQ(doc.ArrExpenses.at(1).group, u"Garden"_qs);

    const QString copy = folder.filePath(u"copy.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(copy));
    ScriptedPrompter nothingAsked;
    Document again;
    ASSERT_TRUE(again.LoadFile(copy, {}));
    EXPECT_TRUE(reports.take().isEmpty());
    const QString expenses =
        u"SELECT Grp, Cat, SUM(Tot) / 10000.0 FROM YrSum WHERE Type IN ('Expenses', 'Totals') AND "
        u"Cat IN "
        u"('Seeds', 'Food', 'Total Expenses') AND Tot <> 0 GROUP BY Grp, Cat ORDER BY Grp, Cat"_qs;
    EXPECT_EQ(rows(again.db->database(), expenses),
              (QStringList {u"Garden|Seeds|3"_qs, u"Garden|Total Expenses|3"_qs, u"Home|Food|1"_qs,
                            u"Home|Total Expenses|1"_qs, u"Totals|Total Expenses|4"_qs}));
}

// A file that lists everything its entries use and ends with a line break, or
// on its TAXRATE line (the last the writer writes), has nothing to tell.
TEST_F(FileSafety, AWholeFileIsNotToldAsDamaged)
{
    QByteArray whole = TestFiles::currentDocument();
    ASSERT_TRUE(whole.endsWith("TAXRATE,0.175\n")) << "the fixture's last line";
    for (const QByteArray &bytes : {whole, whole.chopped(1)}) {
        ScriptedPrompter nothingAsked;
        Document doc;
        ASSERT_TRUE(doc.LoadFile(write(u"whole.fdl"_qs, bytes), {}));
        EXPECT_TRUE(doc.UnreadLines.isEmpty());
        EXPECT_FALSE(doc.unsaved());
    }
}

// ---- Lines of no known kind ----

// A line whose key is damaged (a NUL byte after EXP) or names no kind a
// document holds is kept unread, byte for byte, counted in the alert and
// written back in its place: among the entries after the entry it followed,
// or after the last line the writer writes.
TEST_F(FileSafety, LinesOfNoKnownKindAreKeptCountedAndWrittenBack)
{
    const QByteArray damaged("EXP\0,5;11;2009,Food,Lost,2.50,,Home,Cash,,,,", 44);
    QByteArray text = TestFiles::currentDocument();
    const QByteArray income = "INC,1;11;2009,";
    text.insert(text.indexOf(income), damaged + "\nFUTURE_KIND,1,2\n");
    text.append("NOTES,kept after all\n");
    const QString path = write(u"unknown.fdl"_qs, text);
    ScriptedPrompter prompter;
    Document doc;

    const auto alert = loadTellingOnce(prompter, doc, path);

    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, u"Some lines could not be read"_qs);
    const qsizetype first = linesOf(text).indexOf(damaged) + 1;
    EXPECT_EQ(alert->explanation,
              u"3 lines of \"%1\" are of no kind a Fundlark document holds (lines %2, %3, %4): "
              u"they may be damaged. They are not read and are kept as they are: saving the "
              u"document writes them back in their place."_qs.arg(QDir::cleanPath(path))
                  .arg(first)
                  .arg(first + 1)
                  .arg(linesOf(text).size()));
    EXPECT_EQ(doc.ArrExpenses.size(), 2);

    const QString copy = folder.filePath(u"copy.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(copy));
    const QList<QByteArray> saved = linesOf(TestFiles::readAll(copy));
    const qsizetype at = saved.indexOf(damaged);
    ASSERT_GE(at, 1) << "byte for byte, NUL and all";
    EXPECT_TRUE(saved.at(at - 1).startsWith("EXP,6;11;2009")) << "after the entry it followed";
    EXPECT_EQ(saved.at(at + 1), "FUTURE_KIND,1,2");
    EXPECT_TRUE(saved.at(at + 2).startsWith("INC,1;11;2009"));
    EXPECT_EQ(saved.last(), "NOTES,kept after all");
}

} // namespace
