#include "DocumentDump.h"
#include "DocumentTestSupport.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/document/UnreadLine.h"
#include "core/document/WorkingQueries.h"
#include "core/groups/NameChanges.h"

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
// say so. A damaged file tells what it found: told alerts at its open, and
// toldAgain at the open of its saved copy (what it keeps unread is told at
// every open; what a save mends, never again).
struct GoldenFile
{
    const char *folder;
    bool summaryRefreshed;
    QStringList told = {};
    int toldAgain = 0;
};

void PrintTo(const GoldenFile &file, std::ostream *out)
{
    *out << file.folder;
}

class DocumentFiles : public ::testing::TestWithParam<GoldenFile>
{
protected:
    // Loads the file answering every alert it is expected to show.
    static void load(Document &doc, ScriptedPrompter &prompter, const QString &path, int alerts)
    {
        for (int i = 0; i < alerts; ++i)
            prompter.answerAlert(1);
        ASSERT_TRUE(doc.LoadFile(path, {.DefaultTaxRate = 0.2}));
        EXPECT_TRUE(prompter.finished());
        EXPECT_EQ(prompter.alerts().size(), alerts);
    }
};

TEST_P(DocumentFiles, LoadToTheExpectedContents)
{
    const QString folder = dataDir(QString::fromLatin1(GetParam().folder));
    ScriptedPrompter prompter;
    Document doc;
    load(doc, prompter, folder + u"/input.fdl"_qs,
         int(GetParam().summaryRefreshed) + int(GetParam().told.size()));
    EXPECT_EQ(doc.file(), folder + u"/input.fdl"_qs);
    if (GetParam().summaryRefreshed) {
        ASSERT_FALSE(prompter.alerts().isEmpty());
        EXPECT_EQ(prompter.alerts().front().message, u"Yearly Summary refreshed"_s);
        EXPECT_EQ(prompter.alerts().front().explanation,
                  u"This is the first time you have opened the file \"input.fdl\" and due to "
                  u"changes in Fundlark v1.2 the Yearly Summary has been refreshed."_s);
        EXPECT_TRUE(doc.unsaved());
    }
    // Each alert's text, the file's path shown as "<file>".
    QStringList told;
    for (const auto &alert : prompter.alerts().sliced(int(GetParam().summaryRefreshed)))
        told.append(alert.message + u": "_s
                    + QString(alert.explanation)
                          .replace(QDir::cleanPath(folder + u"/input.fdl"_qs), u"<file>"_s));
    EXPECT_EQ(told, GetParam().told);
    const QString dump = dumpDocument(doc);
    if (qEnvironmentVariableIsSet("FUNDLARK_UPDATE_GOLDEN"))
        TestFiles::write(folder + u"/expected.txt"_qs, dump.toUtf8());
    EXPECT_EQ(dump, QString::fromUtf8(TestFiles::readAll(folder + u"/expected.txt"_qs)));
}

// Open, save, open, save: the second save writes the bytes of the first, the
// lines kept unread are in it as the bytes they were read from (but a CAT1
// line's group number), and what the first save mended is not told again.
TEST_P(DocumentFiles, ASavedFileOpensAgainAndSavesTheSameBytes)
{
    const QString input = dataDir(QString::fromLatin1(GetParam().folder)) + u"/input.fdl"_qs;
    TempFolder folder;
    const QString first = folder.filePath(u"first.fdl"_qs);
    const QString second = folder.filePath(u"second.fdl"_qs);
    {
        ScriptedPrompter prompter;
        Document doc;
        load(doc, prompter, input, int(GetParam().summaryRefreshed) + int(GetParam().told.size()));
        ASSERT_TRUE(doc.SaveDocument(first));
        const QByteArray saved = TestFiles::readAll(first);
        // A kept CAT1 line names its group by the group's number now.
        for (const UnreadLine &line : doc.UnreadLines)
            EXPECT_TRUE(saved.contains(line.unchanged())) << line.bytes.toHex(' ').toStdString();
    }
    ScriptedPrompter prompter;
    Document doc;
    load(doc, prompter, first, GetParam().toldAgain);
    ASSERT_TRUE(doc.SaveDocument(second));
    EXPECT_EQ(TestFiles::readAll(second), TestFiles::readAll(first));
}

const QString kDamaged = u"The file is damaged: "_s;
const QString kUnread = u"Some lines could not be read: "_s;

INSTANTIATE_TEST_SUITE_P(EveryVersionBranch, DocumentFiles,
                         ::testing::Values(GoldenFile {"no_version", true},
                                           GoldenFile {"v1_1", true}, GoldenFile {"v1_3", false},
                                           GoldenFile {"v1_7_1", false}, GoldenFile {"v1_8", false},
                                           GoldenFile {"v1_10", false},
                                           // Older versions wrote Windows-1252.
                                           GoldenFile {"windows_1252", false}));

INSTANTIATE_TEST_SUITE_P(
    Damaged, DocumentFiles,
    ::testing::Values(
        // The fill-in at open makes entries of them: they are listed before it.
        GoldenFile {"unlisted_scheduled_names",
                    false,
                    {kDamaged
                     + u"The entries or scheduled entries of \"<file>\" use names the file does "
                       u"not list, so the file is damaged. They have been added to the document: "
                       u"groups \"Garden\"; categories \"Seeds\" in \"Garden\", \"Bonus\" in "
                       u"\"Home\"; payments \"Cheque\"."_s}},
        // No GROUP, CAT1 or PAYMENT line can hold a ",", no scheduled item's a ";".
        GoldenFile {"refused_names",
                    false,
                    {kUnread
                     + u"6 lines of \"<file>\" name groups, categories or payments holding \",\" "
                       u"or \";\", which no name in a Fundlark document may hold (lines 5, 6, 10, "
                       u"15, 24, 27). The lines are not read and are kept as they are: saving the "
                       u"document writes them back in their place. The Yearly Summary counts only "
                       u"the entries shown."_s},
                    1},
        // A file that lost its lists: the first few names of each kind.
        GoldenFile {"many_unlisted_names",
                    false,
                    {kDamaged
                     + u"The entries or scheduled entries of \"<file>\" use names the file does "
                       u"not list, so the file is damaged. They have been added to the document: "
                       u"groups \"G02\", \"G03\", \"G04\", \"G05\", \"G06\", \"G07\", "
                       u"\"G08\", \"G09\", \"G10\", \"G11\" and 1 more; categories \"Cat01\" "
                       u"in \"G01\", \"Cat02\" in \"G02\", \"Cat03\" in \"G03\", \"Cat04\" in "
                       u"\"G04\", \"Cat05\" in \"G05\", \"Cat06\" in \"G06\", \"Cat07\" in "
                       u"\"G07\", \"Cat08\" in \"G08\", \"Cat09\" in \"G09\", \"Cat10\" in "
                       u"\"G10\" and 20 more."_s}},
        // Its last byte opens a character: the bytes come back as they were.
        GoldenFile {"cut_in_character",
                    false,
                    {kDamaged
                     + u"\"<file>\" ends in the middle of line 5: the file was cut short, and "
                       u"whatever followed is lost. The cut line is not read and is kept as it "
                       u"is: saving the document writes it back at the end.\n\nThe entries or "
                       u"scheduled entries of \"<file>\" use names the file does not list, so the "
                       u"file is damaged. They have been added to the document: groups \"Home\", "
                       u"\"Car\"; categories \"Food\" in \"Home\", \"Fuel\" in \"Car\"; payments "
                       u"\"Cash\", \"Card\"."_s},
                    1},
        // Quoted names split as every line is; those that hold "," stay among
        // their lines, a category with the group it was read under.
        GoldenFile {"refused_names_keep_their_place",
                    false,
                    {kUnread
                     + u"4 lines of \"<file>\" name groups, categories or payments holding \",\" "
                       u"or \";\", which no name in a Fundlark document may hold (lines 7, 12, 14, "
                       u"18). The lines are not read and are kept as they are: saving the "
                       u"document writes them back in their place. The Yearly Summary counts only "
                       u"the entries shown."_s},
                    1},
        // A character cut in two in a UTF-8 file, a Windows-1252 byte among
        // UTF-8 lines: both lines kept as they were, where their kinds go.
        GoldenFile {"not_utf8_lines",
                    false,
                    {kUnread
                     + u"2 lines of \"<file>\" are not UTF-8 text, though the rest of the file is "
                       u"(lines 4, 8): they may be damaged, characters cut in two. The lines are "
                       u"not read and are kept as they are: saving the document writes them back "
                       u"unchanged. The Yearly Summary counts only the entries shown."_s},
                    1},
        // A group listed twice: the categories under the second join the
        // first, and the summary is counted afresh from the entries.
        GoldenFile {"repeated_group",
                    false,
                    {kUnread
                     + u"Line 9 of \"<file>\" lists a group a second time: the categories listed "
                       u"under it join the first group of that name, and saving the document "
                       u"lists them there."_s}},
        // A category under a negative group number names no group: kept as
        // it is, told at every open, the rest of the file read.
        GoldenFile {"negative_group_number",
                    false,
                    {kUnread
                     + u"Line 6 of \"<file>\" is damaged: the category line has a negative group "
                       u"number. The line is not read and is kept as it is: saving the document "
                       u"writes it back."_s},
                    1},
        GoldenFile {"unreadable_graph_report",
                    false,
                    {kDamaged
                     + u"Line 68 of \"<file>\" holds a graph report that could not be read, so "
                       u"the file is damaged. The report is not shown and is kept as it is: "
                       u"saving the document writes it back in its place."_s},
                    1}));

// A save numbers the groups afresh (by name) and each kept line goes back
// among the lines of its kind, after the ones it followed: the kept CAT1
// line names its refused group's new number, never a live group's, and the
// summary rows after a kept line keep their names.
TEST(DocumentFile, KeptNameLinesAreWrittenAmongTheirKindWithTheirGroupsNumber)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(1);
    Document doc;
    ASSERT_TRUE(doc.LoadFile(dataDir(u"refused_names_keep_their_place/input.fdl"_s), {}));
    TempFolder folder;
    const QString path = folder.filePath(u"saved.fdl"_s);
    ASSERT_TRUE(doc.SaveDocument(path));
    QList<QByteArray> names;
    for (const QByteArray &line : TestFiles::readAll(path).split('\n')) {
        for (const char *key : {"GROUP,", "CAT1,", "PAYMENT,", "YRSUM,GROUP1;CAT5,",
                                "YRSUM,GROUP3;CAT6,", "YRSUM,GROUP4;CAT5,", "YRSUM,PAY_1"}) {
            if (line.startsWith(key))
                names.append(line);
        }
    }
    const QList<QByteArray> expected = {"GROUP,Car,",
                                        "GROUP,\"Home, Garden\",",
                                        "GROUP,Home,",
                                        "GROUP,Work,",
                                        "CAT1,1,EXP,Fuel,",
                                        "CAT1,2,EXP,Rent,",
                                        "CAT1,3,EXP,\"Food, fresh\",",
                                        "CAT1,3,EXP,Food,",
                                        "CAT1,4,EXP,Tools,",
                                        "PAYMENT,12\" card,",
                                        "PAYMENT,Card,",
                                        "PAYMENT,\"Cash, coins\",",
                                        "PAYMENT,Cash,",
                                        "YRSUM,GROUP1;CAT5,,,,,,,,,,,3,",
                                        "YRSUM,GROUP3;CAT6,,,,,,,,,,,2.5,",
                                        "YRSUM,GROUP4;CAT5,,,,,,,,,,,40,",
                                        "YRSUM,PAY_1;PAY0,,,,,,,,,,,3,",
                                        "YRSUM,PAY_1;PAY1,,,,,,,,,,,40,",
                                        "YRSUM,PAY_1;PAY3,,,,,,,,,,,2.5,"};
    EXPECT_EQ(names, expected);
}

// A group renamed takes its kept category with it, however often (an undo
// renames it back the same way); a group deleted leaves it in no group
// (number 0), never in another.
TEST(DocumentFile, AKeptCategoryFollowsItsGroupsRename)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(1);
    Document doc;
    ASSERT_TRUE(doc.LoadFile(dataDir(u"refused_names_keep_their_place/input.fdl"_s), {}));
    TempFolder folder;
    const auto keptCategoryLine = [&] {
        const QString path = folder.filePath(u"saved.fdl"_s);
        EXPECT_TRUE(doc.SaveDocument(path));
        for (const QByteArray &line : TestFiles::readAll(path).split('\n')) {
            if (line.endsWith("\"Food, fresh\","))
                return line;
        }
        return QByteArray();
    };
    using Kind = NameChange::Kind;
    // Car 1, the kept group 2, then Garden 3 (Home renamed), Work 4.
    ASSERT_TRUE(
        NameChanges::apply(doc, NameChange::edit(Kind::Group, u"Garden"_s, u"Home"_s), false));
    EXPECT_EQ(keptCategoryLine(), "CAT1,3,EXP,\"Food, fresh\",");
    ASSERT_TRUE(
        NameChanges::apply(doc, NameChange::edit(Kind::Group, u"Alder"_s, u"Garden"_s), false));
    EXPECT_EQ(keptCategoryLine(), "CAT1,1,EXP,\"Food, fresh\",");
    ASSERT_TRUE(NameChanges::apply(doc, NameChange::remove(Kind::Group, u"Alder"_s), false));
    EXPECT_EQ(keptCategoryLine(), "CAT1,0,EXP,\"Food, fresh\",");
}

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
        return WorkingQueries::summaryCellValue(db, month, year, u"Home"_s, u"Food"_s,
                                                u"Expenses"_s);
    };
    EXPECT_EQ(food(3, 0), 10.0);
    EXPECT_EQ(food(11, 0), 0.0) << "the stored November belongs to 2009";
    EXPECT_EQ(food(11, 1), 2.5);
    EXPECT_TRUE(doc.unsaved());
}

} // namespace
