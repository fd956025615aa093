// A file read ahead of its window (Document::stageFile): taken over, it is the
// very document a plain load gives; a file that changed since, or a load under
// other settings, is read again; a file that fails or has something to tell
// is not staged at all, and staging says nothing.
#include "DocumentDump.h"
#include "RecordingDisplay.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/Document.h"
#include "core/document/UndoHistory.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TestFiles::currentDocument;

// What a loaded document is: its contents and the file a save writes.
struct Loaded
{
    QString dump;
    QByteArray saved;
    bool unsaved = false;
    qsizetype undoGroups = 0;
};

Loaded loaded(Document &doc, const QString &savePath)
{
    Loaded result {
        dumpDocument(doc), {}, doc.unsaved(), qsizetype(doc.undoHistory().UndoItems().size())};
    EXPECT_TRUE(doc.SaveDocument(savePath));
    result.saved = TestFiles::readAll(savePath);
    return result;
}

struct Fixture
{
    const char *file; // under tests/data
    DocumentSettings settings;
};

void PrintTo(const Fixture &fixture, std::ostream *out)
{
    *out << fixture.file << (fixture.settings.FillInAutoItems ? " filled in" : "");
}

class StagedFiles : public ::testing::TestWithParam<Fixture>
{
};

TEST_P(StagedFiles, GiveTheSameDocumentAndFileAsAPlainLoad)
{
    const TempFolder folder;
    const QString path = folder.filePath(u"budget.fdl"_s);
    TestFiles::write(path,
                     TestFiles::readAll(TestFiles::dataPath(QString::fromLatin1(GetParam().file))));
    const DocumentSettings &settings = GetParam().settings;

    RecordingDisplay progress;
    std::unique_ptr<StagedFile> staged = Document::stageFile(path, settings);
    ASSERT_NE(staged, nullptr);
    EXPECT_TRUE(progress.calls.isEmpty());

    Document plain;
    ASSERT_TRUE(plain.LoadFile(path, settings, nullptr, nullptr, ScheduledFillIn::atOpen));
    const Loaded expected = loaded(plain, folder.filePath(u"plain.fdl"_s));
    Document taken;
    ASSERT_TRUE(
        taken.LoadFile(path, settings, std::move(staged), nullptr, ScheduledFillIn::atOpen));
    EXPECT_EQ(taken.file(), path);
    const Loaded actual = loaded(taken, folder.filePath(u"taken.fdl"_s));

    EXPECT_EQ(actual.dump, expected.dump);
    EXPECT_EQ(actual.saved, expected.saved);
    EXPECT_EQ(actual.unsaved, expected.unsaved);
    EXPECT_EQ(actual.undoGroups, expected.undoGroups);
}

// Files of each version that need no summary recalculation (below 1.8 the
// Total Balance rows are added and the document comes in changed), and the
// scheduled items filled in up to today after the take-over.
INSTANTIATE_TEST_SUITE_P(
    EveryQuietVersion, StagedFiles,
    ::testing::Values(Fixture {"document/v1_3/input.fdl", {.DefaultTaxRate = 0.2}},
                      Fixture {"document/v1_7_1/input.fdl", {.FinYearStarts = 7}},
                      Fixture {"document/v1_8/input.fdl", {}},
                      Fixture {"document/v1_10/input.fdl", {.FinYearStarts = 4}},
                      Fixture {"app/Household.fdl", {}},
                      Fixture {"app/Household.fdl", {.FillInAutoItems = true}}));

// Whether the load takes the staged document: only while the file keeps its
// size and modification time and the load asks for the same path and settings.
TEST(StagedLoad, IsTakenOnlyWhileTheFileAndSettingsAreThoseItWasStagedFrom)
{
    struct Case
    {
        const char *name;
        QByteArray after; // the file's bytes at the load
        qint64 secondsLater; // its modification time moved on by
        DocumentSettings settings; // of the load
        bool otherPath; // the load asks for a copy of the file
        bool taken;
    };
    const Case cases[] = {
        {"unchanged", currentDocument(), 0, {}, false, true},
        // Same size and time: nothing tells the change, so the staged one stands.
        {"same size and time", currentDocument("Novembre"), 0, {}, false, true},
        {"same size, newer", currentDocument("Novembre"), 1, {}, false, false},
        {"other size", currentDocument("Novembers"), 0, {}, false, false},
        {"other settings", currentDocument(), 0, {.FillInAutoItems = true}, false, false},
        {"other file", currentDocument(), 0, {}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const QString path = folder.filePath(u"budget.fdl"_s);
        const QDateTime stamp = QDateTime::currentDateTime().addSecs(-60);
        TestFiles::write(path, currentDocument(), stamp);
        std::unique_ptr<StagedFile> staged = Document::stageFile(path, {});
        ASSERT_NE(staged, nullptr);

        TestFiles::write(path, c.after, stamp.addSecs(c.secondsLater));
        QString loadPath = path;
        if (c.otherPath) {
            loadPath = folder.filePath(u"copy.fdl"_s);
            ASSERT_TRUE(QFile::copy(path, loadPath));
        }
        Document doc;
        ASSERT_TRUE(doc.LoadFile(loadPath, c.settings, std::move(staged), nullptr,
                                 ScheduledFillIn::atOpen));
        EXPECT_EQ(doc.file(), loadPath);

        // A plain load of what was staged (the file as it stood then) or of the file now.
        const QString expectedPath = folder.filePath(u"expected.fdl"_s);
        TestFiles::write(expectedPath, c.taken ? currentDocument() : c.after);
        Document expected;
        ASSERT_TRUE(
            expected.LoadFile(expectedPath, c.settings, nullptr, nullptr, ScheduledFillIn::atOpen));
        EXPECT_EQ(doc.entryList(1).first().toRecordText(),
                  expected.entryList(1).first().toRecordText());
        EXPECT_EQ(doc.entryList(0).size(), expected.entryList(0).size());
    }
}

// Nothing is staged from a file that fails to load or whose completion shows
// something (the summary of a file before 1.2 recalculated with its progress
// window): the load after the splash reads it and says so. Staging itself
// reports nothing and shows nothing.
TEST(StagedLoad, NothingIsStagedOrSaidForAFileThatFailsOrHasSomethingToTell)
{
    const TempFolder folder;
    struct Case
    {
        const char *name;
        QString path;
    };
    const auto file = [&](const char *name, const QByteArray &bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        TestFiles::write(path, bytes);
        return path;
    };
    const Case cases[] = {
        {"before 1.2", TestFiles::dataPath(u"document/v1_1/input.fdl"_s)},
        {"no version", TestFiles::dataPath(u"document/no_version/input.fdl"_s)},
        {"no document", file("picture.fdl", TestFiles::noise(7, 4000))},
        {"missing", folder.filePath(u"missing.fdl"_s)},
        {"folder", folder.path()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter; // any alert fails the test
        ReportLog reports;
        RecordingDisplay progress;
        EXPECT_EQ(Document::stageFile(c.path, {}), nullptr);
        EXPECT_TRUE(reports.take().isEmpty());
        EXPECT_TRUE(progress.calls.isEmpty());
    }
    // A damaged line is kept, and told when the load takes the file over.
    ScriptedPrompter prompter;
    ReportLog reports;
    const QString damaged = file("damaged.fdl", "FB_VERSION,1.8.0\nGROUP\n");
    auto staged = Document::stageFile(damaged, {});
    ASSERT_NE(staged, nullptr);
    EXPECT_TRUE(prompter.alerts().isEmpty());
    prompter.answerAlert(Prompter::ActionButton);
    Document doc;
    EXPECT_TRUE(doc.LoadFile(damaged, {}, std::move(staged)));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, u"Some lines could not be read"_s);
    EXPECT_TRUE(reports.take().isEmpty());
}

// A file whose completion recalculates its summary quietly (a line kept
// unread, a summary short of the entries' years, none at all as generated
// or hand-written files have) is staged completed, without a word, and taken
// over as the very document a plain load gives, marked changed; what the
// load has to tell it tells once taken over.
TEST(StagedLoad, AFileWhoseSummaryIsRecalculatedIsStagedCompleted)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        int alerts; // told at the load
    } cases[] = {
        {"unread line", "FB_VERSION,1.8.0\nEXP,31;2;2010,Food,Tea,1,,Home,Cash\n", 1},
        {"summary short of the entries' years",
         "FB_VERSION,1.8.0\nEXP,3;3;2008,Food,Early,10,,Home,Cash\n"
         "EXP,5;11;2009,Food,Bread,2.50,,Home,Cash\nGROUP,Home,\n"
         "CAT1,1,EXP,Food,\nPAYMENT,Cash,\nYRSUM,GROUP1;CAT5,,,,,,,,,,,2.5,\n"
         "CURRENTREC,11,2009,,0,1,0,2009\n",
         0},
        {"no summary lines",
         "FB_VERSION,1.8.0\nEXP,5;11;2009,Food,Bread,2.50,,Home,Cash\n"
         "INC,1;11;2009,Salary,November,1500.00,,Home,Card,\nGROUP,Home,\n"
         "CAT1,1,EXP,Food,\nCAT1,1,Income,Salary,\nPAYMENT,Card,\nPAYMENT,Cash,\n"
         "CURRENTREC,11,2009,,0,1,0,2009\n",
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const QString path = folder.filePath(u"budget.fdl"_s);
        TestFiles::write(path, c.bytes);
        std::unique_ptr<StagedFile> staged;
        {
            ScriptedPrompter silent; // any alert fails the test
            ReportLog reports;
            RecordingDisplay progress;
            staged = Document::stageFile(path, {});
            ASSERT_NE(staged, nullptr);
            EXPECT_TRUE(reports.take().isEmpty());
            EXPECT_TRUE(progress.calls.isEmpty());
        }
        ScriptedPrompter prompter;
        for (int i = 0; i < 2 * c.alerts; ++i)
            prompter.answerAlert(1);
        Document plain;
        ASSERT_TRUE(plain.LoadFile(path, {}));
        const Loaded expected = loaded(plain, folder.filePath(u"plain.fdl"_s));
        Document taken;
        ASSERT_TRUE(taken.LoadFile(path, {}, std::move(staged)));
        const Loaded actual = loaded(taken, folder.filePath(u"taken.fdl"_s));
        EXPECT_TRUE(actual.unsaved);
        EXPECT_EQ(actual.dump, expected.dump);
        EXPECT_EQ(actual.saved, expected.saved);
        EXPECT_EQ(actual.unsaved, expected.unsaved);
        EXPECT_EQ(prompter.alerts().size(), 2 * c.alerts);
    }
}

} // namespace
