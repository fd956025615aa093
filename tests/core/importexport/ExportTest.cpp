/*
 * Checks exporting a budget document to QIF, CSV, tab-separated, OFX and OFC, from choosing
 * entries to the finished file. Dialog answers become ExportOptions; DocumentExport::gather picks
 * the dated entries in range, and the ImportExportData functions turn entries into lines.
 * DocumentExport::writeFile joins these steps and reports how many entries were written and left
 * out. The ExportCommand tests drive DocumentExport::ExportData through queued answers, which must
 * be queued in the order the command asks its questions. Writer tests use hand-made entries, so
 * their expected lines don't depend on the fixture budget.
 */
#include "ExportFixture.h"
#include "RefusalAlert.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/base/FileTypes.h"
#include "core/base/Windows1252.h"
#include "core/document/DocumentProperties.h"
#include "core/importexport/DocumentExport.h"
#include "core/importexport/ExportKind.h"
#include "core/importexport/ExportOptions.h"
#include "core/importexport/ExportWriters.h"
#include "core/importexport/ImportExportData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using ExportFixture::kToday;

// Turns the dialog's five texts into options. An answer that can't be read fails the test through
// EXPECT_TRUE, but value_or still supplies default options, so the test runs on instead of reading
// an empty optional.
ExportOptions options(const QStringList &answer)
{
    const auto read = ExportOptions::fromAnswer(answer);
    EXPECT_TRUE(read);
    return read.value_or(ExportOptions());
}

// Reduces entries to their item texts in the order given, so one list comparison checks both which
// entries were taken and how they are ordered.
QStringList itemsOf(const QList<EntryRecord> &entries)
{
    QStringList items;
    for (const EntryRecord &entry : entries)
        items.append(entry.item);
    return items;
}

// Golden cases: the fixture budget exported with a dialog answer to
// tests/data/importexport/export/<expected>.
struct GoldenCase
{
    // Serves both as the golden file's name and as the name of the file written, so its ending
    // also selects the export kind.
    const char *expected;
    // In dialog order: start date, end date, then a value whose meaning depends on the kind
    // ("true" or "false" for categories in QIF, a text in OFX), the QIF account type and the QIF
    // source list. Kinds without a use for a place leave it empty.
    const char *answer[5];
    qsizetype count;
};

class GoldenExport : public ::testing::TestWithParam<GoldenCase>
{
};

// Sends the answer through the same steps as a real export, then compares raw bytes, so a
// difference in line ends, encoding or a final newline fails as surely as a wrong amount. The
// count is checked separately from the bytes because it comes from the result, not from the file.
TEST_P(GoldenExport, WritesTheExpectedFile)
{
    const GoldenCase &c = GetParam();
    const QString name = QString::fromLatin1(c.expected);
    QStringList answer;
    // The answers are decoded as UTF-8, whereas the file name needs only Latin-1.
    for (const char *text : c.answer)
        answer.append(QString::fromUtf8(text));
    TempFolder folder;
    const QString path = folder.filePath(name);
    const DocumentProperties doc = ExportFixture::budget();
    const auto done =
        DocumentExport::writeFile(doc, path, ExportKinds::ofFile(name), options(answer), kToday);
    EXPECT_EQ(done.written, c.count);
    EXPECT_EQ(done.leftOut, 0);
    const QByteArray written = TestFiles::readAll(path);
    const QByteArray expected =
        TestFiles::readAll(TestFiles::dataPath(u"importexport/export/"_s + name));
    EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Export, GoldenExport,
    ::testing::Values(
        // January's expenses and income with categories, as a bank account.
        GoldenCase {"expenses_income.qif", {"1/1/24", "1/31/24", "true", "0", "0"}, 4},
        // The bank-account list as a credit card, no categories.
        GoldenCase {"bank.qif", {"1/1/24", "1/31/24", "false", "2", "1"}, 2},
        GoldenCase {"all.csv", {"1/1/24", "12/31/24", "", "", ""}, 8},
        GoldenCase {"all.tsv", {"1/1/24", "12/31/24", "", "", ""}, 8},
        GoldenCase {"january.ofx", {"1/1/24", "1/31/24", "AC-1 & <2>", "", ""}, 4}),
    [](const auto &testCase) {
        // GoogleTest allows only letters, digits and underscores in these names, so "bank.qif"
        // becomes "bank_qif". Keeping the ending also keeps all.csv and all.tsv apart, since names
        // within a suite must be unique.
        std::string name = testCase.param.expected;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST(ExportKind, IsToldByTheEndingInAnyCase)
{
    EXPECT_EQ(ExportKinds::ofFile(u"/a/b.QIF"_s), ExportKind::QIF);
    EXPECT_EQ(ExportKinds::ofFile(u"b.csv"_s), ExportKind::CSV);
    EXPECT_EQ(ExportKinds::ofFile(u"b.Tsv"_s), ExportKind::Tab);
    EXPECT_EQ(ExportKinds::ofFile(u"b.ofx"_s), ExportKind::OFX);
    EXPECT_EQ(ExportKinds::ofFile(u"b.ofc"_s), ExportKind::OFC);
    // The last three show that the dot matters and that the final ending decides: "bqif" has no
    // dot, "b" has no ending, and ".qif.bak" ends in .bak although it contains .qif.
    for (const QString &name : {u"b.qfx"_s, u"b.txt"_s, u"bqif"_s, u"b"_s, u".qif.bak"_s})
        EXPECT_EQ(ExportKinds::ofFile(name), ExportKind::None) << name.toStdString();
    EXPECT_EQ(ExportKinds::optionsTitle(ExportKind::Tab), u"Tab Export Options"_s);
    // The options dialog finds its mode from its title, so the two must agree: a title reworded on
    // one side only would open the dialog in the wrong mode.
    EXPECT_EQ(DateRangeDialogState::modeOf(ExportKinds::optionsTitle(ExportKind::Tab)),
              DateRangeDialogState::Mode::TAB);
}

// Which entries a range takes: both days included, lists in their order.
struct RangeCase
{
    // Shown when a case fails. It contains spaces, so the test's name is made from the case's
    // index instead.
    const char *what;
    const char *start;
    const char *end;
    // In list order; an empty text means that no entry is expected.
    const char *items; // "|" between items
};

class ExportRange : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(ExportRange, TakesTheEntriesDatedInsideIt)
{
    const RangeCase &c = GetParam();
    const DocumentProperties doc = ExportFixture::budget();
    const auto gathered = DocumentExport::gather(
        doc, ExportKind::CSV,
        options({QString::fromUtf8(c.start), QString::fromUtf8(c.end), {}, {}, {}}));
    const QString items = QString::fromUtf8(c.items);
    // Splitting an empty text would give a list holding one empty string, not an empty list, so
    // the case without entries is handled apart.
    EXPECT_EQ(itemsOf(gathered.entries), items.isEmpty() ? QStringList() : items.split(u'|'))
        << c.what;
}

// The first two cases fix the borders: moving the start from 1/15 to 1/16 drops the tyre, and
// moving the end from 2/1 to 1/31 drops February, so these two are dated exactly on the borders.
// The last case shows that entries are not sorted by date: "After the range" lies later than 2/1,
// as the first case leaves it out, yet it comes before February.
INSTANTIATE_TEST_SUITE_P(
    Export, ExportRange,
    ::testing::Values(RangeCase {"both ends are included", "1/15/24", "2/1/24",
                                 "12\" tyre & <valve>|Crème brûlée € ✓|February|Interest"},
                      RangeCase {"the days around are not", "1/16/24", "1/31/24",
                                 "Crème brûlée € ✓|Interest"},
                      RangeCase {"a start after the lists", "3/2/24", "12/31/24", ""},
                      RangeCase {"an end before the lists", "1/1/23", "12/31/23", ""},
                      RangeCase {"a start after the end", "2/1/24", "1/1/24", ""},
                      RangeCase {"an unreadable start leaves that end open", "soon", "1/2/24",
                                 "January|Transfer"},
                      RangeCase {"an unreadable end leaves that end open", "2/1/24", "",
                                 "After the range|February"}),
    [](const auto &testCase) { return std::to_string(testCase.index); });

// Over the whole year the expenses and income give 6 entries and the bank list 2. CSV and
// tab-separated exports take all three lists, 6 + 2 = 8, while OFX and OFC take 6. QIF takes one
// group or the other, as the fifth answer says.
TEST(ExportLists, FollowTheKindAndTheQifSource)
{
    const DocumentProperties doc = ExportFixture::budget();
    const QStringList all {u"1/1/24"_s, u"12/31/24"_s, {}, {}, {}};
    EXPECT_EQ(DocumentExport::gather(doc, ExportKind::OFX, options(all)).entries.size(), 6);
    EXPECT_EQ(DocumentExport::gather(doc, ExportKind::OFC, options(all)).entries.size(), 6);
    EXPECT_EQ(DocumentExport::gather(doc, ExportKind::Tab, options(all)).entries.size(), 8);
    QStringList bank = all;
    // "1" selects the bank list and "0" the expenses and income.
    bank[4] = u"1"_s;
    EXPECT_EQ(itemsOf(DocumentExport::gather(doc, ExportKind::QIF, options(bank)).entries),
              (QStringList {u"Transfer"_s, u"Interest"_s}));
    bank[4] = u"0"_s;
    EXPECT_EQ(DocumentExport::gather(doc, ExportKind::QIF, options(bank)).entries.size(), 6);
}

TEST(ExportLists, LeaveOutAndCountEntriesWithoutADate)
{
    DocumentProperties doc = ExportFixture::budget();
    EntryRecord undated = doc.ArrExpenses.at(0);
    undated.date = QDate();
    undated.item = u"undated"_s;
    doc.ArrExpenses.insert(0, undated);
    // Even a range open at both ends does not take it, nor give it another
    // entry's date.
    const auto gathered =
        DocumentExport::gather(doc, ExportKind::OFX, options({u"?"_s, u"?"_s, {}, {}, {}}));
    EXPECT_EQ(gathered.leftOut, 1);
    EXPECT_FALSE(itemsOf(gathered.entries).contains(u"undated"_s));
    EXPECT_EQ(gathered.entries.size(), 6);
}

// Builds an entry for the writer tests. The date and category are the same for each one, so
// expected lines can name 1/5/2024 and Food; a test that needs another date sets it afterwards.
EntryRecord entry(const QString &tag, const QString &item, const QString &amount)
{
    EntryRecord e;
    e.tag = tag;
    e.date = QDate(2024, 1, 5);
    e.item = item;
    e.category = u"Food"_s;
    e.amount = Money::fromText(amount);
    return e;
}

// The sign follows the tag, not the amount: EXP is negated, while INC and BANK keep what they
// hold, so -3.50 stays negative.
TEST(QifWriter, NegatesExpensesOnlyAndWritesOneHeader)
{
    const QList<EntryRecord> entries {entry(u"EXP"_s, u"a, b"_s, u"40.00"_s),
                                      entry(u"INC"_s, u"pay"_s, u"40.00"_s),
                                      entry(u"BANK"_s, u"out"_s, u"-3.50"_s)};
    ExportOptions noCategories;
    // This kind gives the "Oth L" header.
    noCategories.qifKind = u"4"_s;
    const QStringList lines = ImportExportData::ExportLines_QIF(entries, noCategories);
    EXPECT_EQ(lines.first(), u"!Type:Oth L"_s);
    EXPECT_EQ(lines.count(u"!Type:Oth L"_s), 1);
    // An amount that is not negated keeps its text, 40.00, while the negated one is formed anew
    // and loses its zeros, giving -40.
    EXPECT_EQ(lines.filter(QRegularExpression(u"^T"_s)),
              (QStringList {u"T-40"_s, u"T40.00"_s, u"T-3.50"_s}));
    EXPECT_TRUE(lines.contains(u"Pa, b"_s));
    // Default options leave categories out, so no L line appears although each entry has the
    // category Food.
    EXPECT_TRUE(lines.filter(QRegularExpression(u"^L"_s)).isEmpty());
    // Each entry writes six lines holding just "A", and 3 x 6 = 18.
    EXPECT_EQ(lines.count(u"A"_s), 18);
    ExportOptions noKind;
    // A kind without a header: the output starts straight away with the first entry's date line.
    noKind.qifKind = u"5"_s;
    EXPECT_EQ(ImportExportData::ExportLines_QIF(entries, noKind).first(), u"D1/5/2024"_s);
}

// QIF and OFX put every text on one line; CSV and tab-separated text keep a
// line break inside the text's quoted field.
TEST(Writers, PutEveryTextOnOneLineOrInQuotes)
{
    const QList<EntryRecord> entries {entry(u"EXP"_s, u"two\nlines\r\nhere"_s, u"1"_s)};
    const ExportOptions none;
    // The pair \r\n becomes one space, not two, just like the single \n before it.
    EXPECT_TRUE(ImportExportData::ExportLines_QIF(entries, none).contains(u"Ptwo lines here"_s));
    for (const QString &separator : {u","_s, u"\t"_s}) {
        const QStringList rows = ImportExportData::ExportLines_Delimited(entries, separator);
        // One header and one entry: the line breaks within the quoted field don't split the row
        // into further list elements.
        ASSERT_EQ(rows.size(), 2);
        EXPECT_TRUE(rows.at(1).contains(separator + u"\"two\nlines\r\nhere\""_s + separator))
            << rows.at(1).toStdString();
    }
    const QStringList ofx =
        ImportExportData::ExportCreateFile_OFX(entries, kToday, kToday, {}, kToday, u"EUR"_s);
    EXPECT_TRUE(ofx.contains(u"<MEMO>two lines here"_s));
}

TEST(OfxWriter, HasTheFrameLinesAroundSevenPerEntry)
{
    const QList<EntryRecord> none;
    const QStringList empty = ImportExportData::ExportCreateFile_OFX(
        none, QDate(2024, 1, 1), QDate(2024, 1, 31), u"1"_s, kToday, QString());
    // Without entries only the frame is left, 48 lines. An empty currency falls back to USD, and
    // DTASOF, having no entry to take a date from, uses the day passed in as today.
    EXPECT_EQ(empty.size(), 48);
    EXPECT_TRUE(empty.contains(u"<CURDEF>USD"_s));
    EXPECT_TRUE(empty.contains(u"<DTASOF>20240210"_s));
    EXPECT_TRUE(empty.contains(u"<DTSTART>20240101"_s));
    EXPECT_TRUE(empty.contains(u"<DTEND>20240131"_s));

    // Dated outside the range passed below, yet still written: the writer puts the range in the
    // frame but doesn't filter by it. Choosing entries is left to gather.
    EntryRecord late = entry(u"INC"_s, u"late"_s, u"100"_s);
    late.date = QDate(2024, 3, 9);
    const QList<EntryRecord> entries {late, entry(u"EXP"_s, u"x"_s, u"12.5"_s),
                                      entry(u"WISH"_s, u"y"_s, u"-1"_s)};
    const QStringList three = ImportExportData::ExportCreateFile_OFX(
        entries, QDate(2024, 1, 1), QDate(2024, 1, 31), u"1"_s, kToday, u"EUR"_s);
    // Seven lines for each of three entries, 3 x 7 = 21, on top of the frame.
    EXPECT_EQ(three.size(), 48 + 21);
    EXPECT_TRUE(three.contains(u"<CURDEF>EUR"_s));
    // The ids are positions in the list, starting at 0.
    EXPECT_EQ(three.filter(QRegularExpression(u"^<FITID>"_s)),
              (QStringList {u"<FITID>0"_s, u"<FITID>1"_s, u"<FITID>2"_s}));
    // The type follows the tag as the sign does: only EXP is a debit, so the WISH entry of -1 is
    // still a credit with a negative amount.
    EXPECT_EQ(three.filter(QRegularExpression(u"^<TRNTYPE>"_s)),
              (QStringList {u"<TRNTYPE>CREDIT"_s, u"<TRNTYPE>DEBIT"_s, u"<TRNTYPE>CREDIT"_s}));
    EXPECT_EQ(three.filter(QRegularExpression(u"^<TRNAMT>"_s)),
              (QStringList {u"<TRNAMT>100"_s, u"<TRNAMT>-12.5"_s, u"<TRNAMT>-1"_s}));
    // Each transaction has its own entry's date; DTASOF is the last one's.
    EXPECT_EQ(
        three.filter(QRegularExpression(u"^<DTPOSTED>"_s)),
        (QStringList {u"<DTPOSTED>20240309"_s, u"<DTPOSTED>20240105"_s, u"<DTPOSTED>20240105"_s}));
    // The last in list order, not the latest: January 5 is used although the first entry is dated
    // March 9.
    EXPECT_TRUE(three.contains(u"<DTASOF>20240105"_s));
}

TEST(OfxFile, IsWrittenInTheCharacterSetItsHeaderNames)
{
    // Characters that Windows-1252 lacks become one question mark each. The emoji takes two UTF-16
    // units but must still give a single mark.
    EXPECT_EQ(Windows1252::encode(u"é€✓😀A"_s), QByteArray("\xE9\x80??A"));
    // Byte 0x81 has no character assigned in Windows-1252; it decodes to the control character
    // with the same number instead of being dropped.
    EXPECT_EQ(Windows1252::decode("\xE9\x80\x81"), u"é€\u0081"_s);

    TempFolder folder;
    const QString path = folder.filePath(u"a.ofc"_s);
    // Start and end are the same day, which still takes that day's entries because both ends
    // count.
    DocumentExport::writeFile(ExportFixture::budget(), path, ExportKind::OFC,
                              options({u"1/31/24"_s, u"1/31/24"_s, u"1"_s, {}, {}}), kToday);
    const QByteArray bytes = TestFiles::readAll(path);
    // The literal is split after \xE9 because a hex escape takes in as many hex digits as follow,
    // and the next letter, e, is one.
    EXPECT_TRUE(bytes.contains("<MEMO>Cr\xE8me br\xFBl\xE9"
                               "e \x80 ?\n"));
    EXPECT_TRUE(bytes.contains("CHARSET:1252\n"));
}

// The item holds a comma, a quote and a tab, so it is quoted with either separator and its inner
// quotes are doubled. The other separator within it stays as it is. After 40.00 come seven empty
// fields, whose separators are still written.
TEST(CsvWriter, QuotesFieldsThatHoldTheSeparatorOrAQuote)
{
    const QList<EntryRecord> entries {entry(u"EXP"_s, u"a, \"b\"\tc"_s, u"40.00"_s)};
    const QStringList csv = ImportExportData::ExportLines_Delimited(entries, u","_s);
    EXPECT_EQ(csv.first(), u"I,Type,Date,Category,Item,Cost,Tax,Group,Payment,Display_Icon"_s);
    EXPECT_EQ(csv.at(1), u"D,EXP,1/5/2024,Food,\"a, \"\"b\"\"\tc\",40.00,,,,,,,"_s);
    const QStringList tsv = ImportExportData::ExportLines_Delimited(entries, u"\t"_s);
    EXPECT_EQ(tsv.first(),
              u"I\tType\tDate\tCategory\tItem\tCost\tTax\tGroup\tPayment\tDisplay_Icon"_s);
    EXPECT_EQ(tsv.at(1), u"D\tEXP\t1/5/2024\tFood\t\"a, \"\"b\"\"\tc\"\t40.00\t\t\t\t\t\t\t"_s);
}

// Reads entries from document lines of differing length, with quoted fields, a stray quote, an
// amount that is no number and a tab inside a field. The file must then equal the rows that the
// delimited writer gives for the same records.
TEST(CsvWriter, WritesEveryShapeOfEntryAsItsRecordsRow)
{
    DocumentProperties doc;
    for (const char16_t *line : {u"EXP,1;3;2024,Food,Tea,2.50,,Home,Cash", u"EXP,2;3;2024,Food",
                                 u"EXP,2;3;2024,\"A, b\",\"say \"\"hi\"\"\",-3,0.10,G,P,,",
                                 u"EXP,3;3;2024,12\" pizza,Item,abc,,G,P,8,R,c\tone,c2",
                                 u"INC,4;3;2024,Work,Pay,100,0.5,Job,Bank,3,R,first,second",
                                 u"BANK,5;3;2024,,,,,,,,,,,x,\"y, z\""})
        ASSERT_TRUE((line[0] == u'E'       ? doc.ArrExpenses
                         : line[0] == u'I' ? doc.ArrIncome
                                           : doc.ArrBank)
                        .appendFileLine(QStringView(line)));
    // Line breaks are set on a copied record instead of being read from a line; they include the
    // Unicode line and paragraph separators.
    EntryRecord broken = doc.ArrIncome.at(0);
    broken.item = u"two\nlines\r\nhere\u2028"_s;
    broken.custom2 = u"\u2029"_s;
    doc.ArrIncome.append(broken);
    // Expenses, income, bank: the order in which the file holds them. Another order here would
    // fail the comparison even with correct rows. Six lines read and one copy make 7 records.
    QList<EntryRecord> records;
    for (const EntryList *list : {&doc.ArrExpenses, &doc.ArrIncome, &doc.ArrBank})
        records += list->entries();
    TempFolder folder;
    for (const QString &separator : {u","_s, u"\t"_s}) {
        const QString path = folder.filePath(separator == u","_s ? u"a.csv"_s : u"a.tsv"_s);
        // Default options set no range, so nothing is filtered out by date.
        const auto done = DocumentExport::writeFile(doc, path, ExportKinds::ofFile(path),
                                                    ExportOptions(), kToday);
        EXPECT_EQ(done.written, records.size());
        const QStringList rows = ImportExportData::ExportLines_Delimited(records, separator);
        // The file is UTF-8 with \n between rows and one more at the end.
        EXPECT_EQ(QString::fromUtf8(TestFiles::readAll(path)), rows.join(u'\n') + u'\n');
    }
}

// The whole command, answered by a script.
class ExportCommand : public ::testing::Test
{
protected:
    DocumentProperties doc = ExportFixture::budget();
    TempFolder folder;
    // ExportData isn't handed the prompter, yet its questions arrive here. Queue the answers
    // before calling the command.
    ScriptedPrompter prompter;

    // Accepts the options dialog untouched. The preset range runs from the document's first date
    // to its last, so no dated entry is lost to it.
    static ScriptedPrompter::DateSelectorActs ok()
    {
        return [](DateRangeDialogState &dialog) {
            dialog.pressOk();
        };
    }
};

// Follows a QIF export through its three questions: file, options, completion alert. The ending is
// in capitals to show that the kind is still recognised and that the message keeps the name as
// typed.
TEST_F(ExportCommand, AsksForTheFileAndOptionsThenReportsTheCount)
{
    const QString path = folder.filePath(u"out.QIF"_s);
    prompter.answerSaveFile(path)
        .answerDateSelector([](DateRangeDialogState &dialog) {
            // The preset range is the document's first to last date.
            EXPECT_EQ(dialog.start(), QDate(2024, 1, 1));
            EXPECT_EQ(dialog.end(), QDate(2024, 3, 1));
            // For QIF the tick asks for categories, which is why the file opens with a category
            // list.
            dialog.setTicked(true);
            dialog.pressOk();
        })
        .answerAlert(1);
    EXPECT_TRUE(DocumentExport::ExportData(doc, nullptr, kToday));
    // Asserted, not merely expected, because first() must not be called on an empty list.
    ASSERT_EQ(prompter.fileRequests().size(), 1);
    EXPECT_EQ(prompter.fileRequests().first().title, u"Export"_s);
    EXPECT_EQ(prompter.fileRequests().first().filters.size(), 5);
    EXPECT_EQ(prompter.dateSelectorTitles(), QStringList {u"QIF Export Options"_s});
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().first().message, u"Export Complete"_s);
    EXPECT_EQ(prompter.alerts().first().explanation,
              u"6 entries were exported to the file \"out.QIF\""_s);
    EXPECT_EQ(prompter.alerts().first().actionCaption, u"&OK"_s);
    // The category list, then the account's entries.
    EXPECT_TRUE(TestFiles::readAll(path).startsWith("!Type:Cat\nNFood\nE\n^\n"));
    EXPECT_TRUE(TestFiles::readAll(path).contains("\n!Type:Bank\nD1/3/2024\n"));
}

// The save dialog starts beside the document, or where the dialog would
// for a document with no file yet.
TEST_F(ExportCommand, TheSaveDialogStartsBesideTheDocument)
{
    // An empty path stands for a cancelled save dialog, so both calls return false after asking
    // only for the file.
    prompter.answerSaveFile({}).answerSaveFile({});
    // home.fdl is never created; only the folder part of the path matters.
    EXPECT_FALSE(DocumentExport::ExportData(doc, nullptr, kToday, folder.filePath(u"home.fdl"_s)));
    EXPECT_FALSE(DocumentExport::ExportData(doc, nullptr, kToday));
    ASSERT_EQ(prompter.fileRequests().size(), 2);
    EXPECT_EQ(prompter.fileRequests().at(0).folder, QDir(folder.path()).absolutePath());
    EXPECT_TRUE(prompter.fileRequests().at(1).folder.isEmpty());
}

TEST_F(ExportCommand, CancelledOrRefusedWritesNothing)
{
    const QString old = folder.filePath(u"old.csv"_s);
    TestFiles::write(old, "kept");
    const QString qfx = folder.filePath(u"statement.qfx"_s);
    prompter.answerSaveFile({})
        .answerSaveFile(old)
        .answerDateSelector([](DateRangeDialogState &dialog) { dialog.pressCancel(); })
        .answerSaveFile(qfx)
        .answerAlert(1);
    EXPECT_FALSE(DocumentExport::ExportData(doc, nullptr, kToday));
    EXPECT_FALSE(DocumentExport::ExportData(doc, nullptr, kToday));
    EXPECT_FALSE(DocumentExport::ExportData(doc, nullptr, kToday));
    EXPECT_EQ(TestFiles::readAll(old), QByteArray("kept"));
    EXPECT_FALSE(QFile::exists(qfx));
    // The refusal comes before any options are asked for.
    EXPECT_EQ(prompter.dateSelectorTitles(), QStringList {u"CSV Export Options"_s});
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().first().message, u"The file cannot be exported"_s);
    EXPECT_TRUE(prompter.alerts().first().explanation.contains(u"\"statement.qfx\""_s));
}

// A name typed without an extension takes the one of the kind chosen beside it.
TEST_F(ExportCommand, ABareNameTakesTheChosenKindsExtension)
{
    // The save dialog's filters, in the order it offers them.
    const QStringList filters = FileTypes::filters(FileTypes::ExportTypes());
    const QStringList written {u"bare.qif"_s, u"bare.csv"_s, u"bare.tsv"_s, u"bare.ofx"_s,
                               u"bare.ofc"_s};
    // Guards the lookup by index below, and fails when a kind is added to the filters without an
    // expected name here.
    ASSERT_EQ(filters.size(), written.size());
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const struct
        {
            QString filter;
            QString written;
        } c {filters.at(i), written.at(i)};
        // A new prompter for each round takes over from the fixture's own, so the alert count
        // starts at zero each time.
        ScriptedPrompter script;
        script.answerSaveFile(folder.filePath(u"bare"_s), c.filter)
            .answerDateSelector(ok())
            .answerAlert(1);
        EXPECT_TRUE(DocumentExport::ExportData(doc, nullptr, kToday)) << c.written.toStdString();
        EXPECT_TRUE(QFile::exists(folder.filePath(c.written))) << c.written.toStdString();
        ASSERT_EQ(script.alerts().size(), 1);
        EXPECT_TRUE(script.alerts().first().explanation.endsWith(u"\""_s + c.written + u'"'));
    }
    // After five exports nothing may exist under the bare name: the extension is added before
    // writing, not by a later copy.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"bare"_s)));
}

// A place the system refuses is the machine's doing, not the program's: the
// ordinary alert naming the file and the reason, no error report, no
// completion alert and no file.
TEST_F(ExportCommand, APlaceThatCannotBeWrittenIsToldAsTheMachinesRefusal)
{
    const struct
    {
        const char *place;
        const char *reason;
    } cases[] = {{"missing/folder/out.ofx", "No such file or directory"},
                 {"taken.csv", "directory"}};
    // A folder already has the second case's name, so no file can be opened there.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"taken.csv"_s)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.place);
        // Made afresh for each case, before the command runs, so that it holds only that case's
        // reports.
        ReportLog log;
        ScriptedPrompter script;
        const QString path = folder.filePath(QString::fromLatin1(c.place));
        script.answerSaveFile(path).answerDateSelector(ok()).answerAlert(Prompter::CancelButton);
        EXPECT_FALSE(DocumentExport::ExportData(doc, nullptr, kToday));
        EXPECT_TRUE(log.take().isEmpty()) << "no error report";
        ASSERT_EQ(script.alerts().size(), 1);
        expectRefusalAlert(script.alerts().first(), u"The entries cannot be exported"_s, path,
                           QString::fromLatin1(c.reason));
        // In the second case the path does exist, but must still be the folder made above.
        EXPECT_TRUE(QFileInfo(path).isDir() || !QFileInfo::exists(path));
    }
    // Lists files only, so the taken.csv folder doesn't count; this would also show a partial file
    // left behind under another name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Choose Another Place asks for a file of the same kind, saying why, and
// writes the same export there.
TEST_F(ExportCommand, ARefusedExportGoesToAnotherPlaceOfTheSameKind)
{
    const QString refused = folder.filePath(u"gone/out.qif"_s);
    const QString elsewhere = folder.filePath(u"elsewhere.qif"_s);
    // The options are answered once for two save dialogs: after the refusal the command goes back
    // to the file question only. The last answer closes the completion alert.
    prompter.answerSaveFile(refused)
        .answerDateSelector([](DateRangeDialogState &dialog) {
            dialog.setTicked(true);
            dialog.pressOk();
        })
        .answerAlert(Prompter::ActionButton)
        .answerSaveFile(elsewhere)
        .answerAlert(Prompter::ActionButton);
    EXPECT_TRUE(DocumentExport::ExportData(doc, nullptr, kToday));
    ASSERT_EQ(prompter.fileRequests().size(), 2);
    const FileRequest &again = prompter.fileRequests().at(1);
    // The first request offered five filters; this one offers just the QIF filter, because the
    // options already given belong to that kind.
    EXPECT_EQ(again.filters, QStringList {FileTypes::QuickenFiles().filter()});
    EXPECT_EQ(again.suggestedName, u"out.qif"_s);
    EXPECT_EQ(again.defaultExtension, u".qif"_s);
    // The folder "gone" doesn't exist, so the dialog starts in its parent.
    EXPECT_EQ(again.folder, QDir::cleanPath(folder.path())) << "the nearest folder still there";
    EXPECT_EQ(again.explanation, prompter.alerts().first().explanation);
    ASSERT_EQ(prompter.alerts().size(), 2);
    EXPECT_EQ(prompter.alerts().at(1).message, u"Export Complete"_s);
    EXPECT_EQ(prompter.alerts().at(1).explanation,
              u"6 entries were exported to the file \"elsewhere.qif\""_s);
    EXPECT_TRUE(TestFiles::readAll(elsewhere).startsWith("!Type:Cat\n"));
    EXPECT_TRUE(TestFiles::readAll(elsewhere).contains("\n!Type:Bank\nD1/3/2024\n"));
    EXPECT_TRUE(TestFiles::readAll(elsewhere).contains("\nL"))
        << "the options chosen first hold for the other place";
}

TEST_F(ExportCommand, AnnouncesEntriesLeftOutForWantOfADate)
{
    // Each test has its own fixture object, so changing doc here doesn't reach the others.
    EntryRecord undated = doc.ArrIncome.at(0);
    undated.date = QDate();
    doc.ArrIncome.append(undated);
    prompter.answerSaveFile(folder.filePath(u"a.tsv"_s)).answerDateSelector(ok()).answerAlert(1);
    EXPECT_TRUE(DocumentExport::ExportData(doc, nullptr, kToday));
    ASSERT_EQ(prompter.alerts().size(), 1);
    // The 8 counts only what was written; the undated ninth entry is reported in a second
    // sentence, set off by \r.
    EXPECT_EQ(prompter.alerts().first().explanation,
              u"8 entries were exported to the file \"a.tsv\"\r1 entry without a valid date "
              "was left out."_s);
}

TEST_F(ExportCommand, ACountOfOneSaysEntry)
{
    // Both entries are copied before the lists are replaced; references into the lists would be
    // left dangling by the loop below.
    const EntryRecord expense = doc.ArrExpenses.at(0);
    EntryRecord undated = doc.ArrIncome.at(0);
    undated.date = QDate();
    for (EntryList *list : {&doc.ArrExpenses, &doc.ArrIncome, &doc.ArrBank})
        *list = EntryList();
    doc.ArrExpenses.append(expense);
    doc.ArrIncome.append(undated);
    prompter.answerSaveFile(folder.filePath(u"one.tsv"_s)).answerDateSelector(ok()).answerAlert(1);
    EXPECT_TRUE(DocumentExport::ExportData(doc, nullptr, kToday));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().first().explanation,
              u"1 entry was exported to the file \"one.tsv\"\r1 entry without a valid date was "
              "left out."_s);
}

} // namespace
