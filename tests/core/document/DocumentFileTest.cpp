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

namespace {

QString dataDir(const QString &name)
{
    return TestFiles::dataPath(QStringLiteral("document/") + name);
}

// One folder per kind of file under tests/data/document: input.fdl and
// expected.txt, the document's contents after loading it (see dumpDocument).
// FUNDLARK_UPDATE_GOLDEN=1 writes expected.txt afresh, to be read over before
// it is committed.
class DocumentFiles : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DocumentFiles, LoadToTheExpectedContents)
{
    const QString folder = dataDir(QString::fromLatin1(GetParam()));
    Document doc;
    ASSERT_TRUE(doc.LoadFile(folder + u"/input.fdl"_qs, {.DefaultTaxRate = 0.2}));
    EXPECT_EQ(doc.file(), folder + u"/input.fdl"_qs);
    const QString dump = dumpDocument(doc);
    if (qEnvironmentVariableIsSet("FUNDLARK_UPDATE_GOLDEN"))
        TestFiles::write(folder + u"/expected.txt"_qs, dump.toUtf8());
    EXPECT_EQ(dump, QString::fromUtf8(TestFiles::readAll(folder + u"/expected.txt"_qs)));
}

INSTANTIATE_TEST_SUITE_P(EveryVersionBranch, DocumentFiles,
                         ::testing::Values("no_version", "v1_1", "v1_3", "v1_7_1", "v1_8",
                                           "v1_10"));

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

} // namespace
