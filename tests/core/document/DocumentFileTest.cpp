#include "DocumentDump.h"
#include "DocumentTestSupport.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/document/Document.h"
#include "core/document/FLK_Query.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QString dataDir(const QString &name)
{
    return TestFiles::dataPath(QStringLiteral("document/") + name);
}

// One folder per kind of file under tests/data/document: input.fdl and
// expected.txt, the document's contents after loading it (see dumpDocument).
// FUNDLARK_UPDATE_GOLDEN=1 writes expected.txt afresh, to be read over before
// it is committed. Files below 1.2 get their yearly summary recalculated and
// say so.
struct GoldenFile
{
    const char *folder;
    bool summaryRefreshed;
};

void PrintTo(const GoldenFile &file, std::ostream *out)
{
    *out << file.folder;
}

class DocumentFiles : public ::testing::TestWithParam<GoldenFile>
{
};

TEST_P(DocumentFiles, LoadToTheExpectedContents)
{
    const QString folder = dataDir(QString::fromLatin1(GetParam().folder));
    ScriptedPrompter prompter;
    if (GetParam().summaryRefreshed)
        prompter.answerAlert(1);
    Document doc;
    ASSERT_TRUE(doc.LoadFile(folder + u"/input.fdl"_qs, {.DefaultTaxRate = 0.2}));
    EXPECT_EQ(doc.file(), folder + u"/input.fdl"_qs);
    EXPECT_TRUE(prompter.finished());
    if (GetParam().summaryRefreshed) {
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().front().message, u"Yearly Summary refreshed"_s);
        EXPECT_EQ(prompter.alerts().front().explanation,
                  u"This is the first time you have opened the file \"input.fdl\" and due to "
                  u"changes in Fundlark v1.2 the Yearly Summary has been refreshed."_s);
        EXPECT_TRUE(doc.unsaved());
    }
    const QString dump = dumpDocument(doc);
    if (qEnvironmentVariableIsSet("FUNDLARK_UPDATE_GOLDEN"))
        TestFiles::write(folder + u"/expected.txt"_qs, dump.toUtf8());
    EXPECT_EQ(dump, QString::fromUtf8(TestFiles::readAll(folder + u"/expected.txt"_qs)));
}

INSTANTIATE_TEST_SUITE_P(EveryVersionBranch, DocumentFiles,
                         ::testing::Values(GoldenFile {"no_version", true},
                                           GoldenFile {"v1_1", true}, GoldenFile {"v1_3", false},
                                           GoldenFile {"v1_7_1", false}, GoldenFile {"v1_8", false},
                                           GoldenFile {"v1_10", false}));

TEST(DocumentFile, ACurrentFileIsWrittenBackByteForByte)
{
    const QString input = dataDir(u"v1_8/input.fdl"_qs);
    Document doc;
    ASSERT_TRUE(doc.LoadFile(input, {}));
    TempFolder folder;
    const QString output = folder.filePath(u"copy.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(output));
    EXPECT_EQ(TestFiles::readAll(output), TestFiles::readAll(input));
}

// The file's summary holds one year, but an entry lies a year before it: the
// years run from the first entry and every total lands in its own year.
TEST(DocumentFile, EntriesBeforeTheStoredYearsGetTheirYearsAndTotals)
{
    TempFolder folder;
    const QString path = folder.filePath(u"early.fdl"_s);
    TestFiles::write(path,
                     "TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT\n"
                     "FB_VERSION,1.8.0\n"
                     "EXP,3;3;2008,Food,Early,10,,Home,Cash,\n"
                     "EXP,5;11;2009,Food,Bread,2.50,,Home,Cash,\n"
                     "GROUP,Home,\n"
                     "CAT1,1,EXP,Food,\n"
                     "PAYMENT,Cash,\n"
                     "YRSUM,GROUP1;CAT5,,,,,,,,,,,2.5,\n"
                     "CURRENTREC,11,2009,,0,0,0\n");
    Document doc;
    ASSERT_TRUE(doc.LoadFile(path, {.FinYearStarts = 1}));
    EXPECT_EQ(doc.FinYearList, u"2008 - 2009,2009 - 2010"_s);
    EXPECT_EQ(doc.TotalMonths, 24);
    const QSqlDatabase db = doc.db->database();
    const auto food = [&](int month, int year) {
        return FLK_Query::Temp_GetYrSumRow(db, month, year, u"Home"_s, u"Food"_s, u"Expenses"_s);
    };
    EXPECT_EQ(food(3, 0), 10.0);
    EXPECT_EQ(food(11, 0), 0.0) << "the stored November belongs to 2009";
    EXPECT_EQ(food(11, 1), 2.5);
    EXPECT_TRUE(doc.unsaved());
}

} // namespace
