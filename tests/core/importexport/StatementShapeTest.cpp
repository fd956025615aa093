#include "LocaleScope.h"
#include "NamesDocument.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/importexport/DocumentImport.h"
#include "core/importexport/ImportSetup.h"
#include "core/importexport/ImportText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What a statement's own shape shows the user before and after its import:
// the columns its table has below lines of an account's details, a separator
// the kind does not read, lines of a UTF-8 file that are not UTF-8.
class StatementShape : public ::testing::Test
{
protected:
    void SetUp() override { doc.addCategory(u"Home"_s, u"Accounts"_s, u"Checking"_s); }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        TestFiles::write(path, bytes);
        return path;
    }

    static void intoChecking(ImportSetup &d)
    {
        d.chooseDestination(ImportSetup::BankAccounts);
        d.chooseGroup(ImportSetup::rowOf(d.groupPopup(), u"Home"_s));
        d.chooseBankCategory(ImportSetup::rowOf(d.bankCategoryPopup(), u"Checking"_s));
    }

    // Into Checking, date, item and amount in the first three columns, OK.
    static void intoCheckingByThreeColumns(ImportSetup &d)
    {
        intoChecking(d);
        d.chooseDateColumn(0);
        d.chooseItemColumn(1);
        d.chooseAmountColumn(2);
        d.pressOk();
    }

    NamesDocument doc;
    TempFolder folder;
};

// A Nationwide export: three lines of the account's details and a blank line
// above its header. The options offered the columns of those first lines
// only (Column 1 and Column 2), so its description and amounts could not be
// chosen; now they offer the table's six and preview it from its header.
TEST_F(StatementShape, TheOptionsOfferEveryColumnOfATableBelowItsAccountsDetails)
{
    const QString path = file(
        u"Statement.csv"_s,
        "\"Account Name:\",\"FlexAccount ****12345\"\r\n"
        "\"Account Balance:\",\"\xC2\xA3"
        "1,234.56\"\r\n"
        "\"Available Balance: \",\"\xC2\xA3"
        "1,234.56\"\r\n"
        "\r\n"
        "\"Date\",\"Transaction type\",\"Description\",\"Paid out\",\"Paid in\",\"Balance\"\r\n"
        "\"05 Jan 2024\",\"Contactless Payment\",\"TESCO STORES 1234\",\"\xC2\xA3"
        "12.34\",\"\",\"\xC2\xA3"
        "1,222.22\"\r\n"
        "\"06 Jan 2024\",\"Transfer from\",\"SAVINGS\",\"\",\"\xC2\xA3"
        "50.00\",\"\xC2\xA3"
        "1,272.22\"\r\n");
    ScriptedPrompter prompter;
    prompter.answerImportOptions([](ImportSetup &d) {
        EXPECT_EQ(d.previewColumns(), 6);
        ASSERT_EQ(d.datePopup().rows().size(), 6);
        EXPECT_EQ(d.amountPopup().rows().last(), u"Column 6"_s);
        ASSERT_EQ(d.previewRows().size(), 4);
        EXPECT_EQ(d.previewRows().first(),
                  (QStringList {u"Date"_s, u"Transaction type"_s, u"Description"_s, u"Paid out"_s,
                                u"Paid in"_s, u"Balance"_s}));
        EXPECT_EQ(d.previewRows().at(1).value(2), u"TESCO STORES 1234"_s);
        d.pressCancel();
    });
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end,
              DocumentImport::Outcome::End::Cancelled);

    // Where the first four lines hold the widest, they are the preview.
    EXPECT_EQ(DocumentImport::previewLines(u"a\nb,c\nd\ne,f,g\nh,i\n"_s, u","_s),
              (QStringList {u"a"_s, u"b,c"_s, u"d"_s, u"e,f,g"_s}));
    EXPECT_EQ(DocumentImport::previewLines(u"a\nb,c\nd\n\ne,f,g\nh,i\n"_s, u","_s),
              (QStringList {u"e,f,g"_s, u"h,i"_s, QString(), QString()}));
}

// A statement whose fields are cut at ";" (German, Swiss and French banks,
// Excel on those desktops, "sep=;") or, named .csv, at tabs: every line was
// refused as missing its date, item or amount, and nothing said why. The
// alert now says what the fields seem cut at and what the program reads.
TEST_F(StatementShape, AFileCutAtAnotherSeparatorIsToldSo)
{
    const QString semicolon = u"The fields of the file seem separated by \";\". Fundlark reads "
                              "the fields of a .csv file separated by commas and those of a .tsv "
                              "file separated by tabs: save the file in one of these forms (a "
                              "spreadsheet program can) and import it again."_s;
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *seen; // "" for none
    } cases[] = {
        {"sparkasse.csv",
         "\"Auftragskonto\";\"Buchungstag\";\"Valutadatum\";\"Buchungstext\";"
         "\"Verwendungszweck\";\"Betrag\";\"Waehrung\"\n"
         "\"DE12500105170648489890\";\"01.03.24\";\"01.03.24\";\"LASTSCHRIFT\";\"Miete "
         "M\xC3\xA4rz\";\"-850,00\";\"EUR\"\n"
         "\"DE12500105170648489890\";\"05.03.24\";\"05.03.24\";\"GUTSCHRIFT\";\"Gehalt\";"
         "\"2310,55\";\"EUR\"\n",
         "\";\""},
        {"excel.csv", "sep=;\r\nDatum;Text;Betrag\r\n01.03.2024;Miete;-850\r\n", "\";\""},
        {"boursorama.csv",
         "dateOp;dateVal;label;category;amount\n2024-03-01;2024-03-01;CARTE 28/02 "
         "MONOPRIX;Alimentation;-23,40\n2024-03-04;2024-03-04;VIR SEPA SALAIRE;Revenus;2 "
         "100,00\n",
         "\";\""},
        {"tabs.csv", "Date\tItem\tAmount\n03/01/2024\tRent\t-850.00\n03/05/2024\tPay\t2100\n",
         "tabs"},
        {"semicolons.tsv", "Date;Item;Amount\n2024-03-01;Rent;-850.00\n2024-03-05;Pay;2100\n",
         "\";\""},
        {"commas.tsv", "Date,Item,Amount\n2024-03-01,Rent,-850.00\n2024-03-05,Pay,2100\n", "\",\""},
    };
    for (const char *locale : {"en_US", "en_GB", "de_DE", "fr_FR"}) {
        const LocaleScope scope {QLocale(QString::fromLatin1(locale))};
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.name);
            const QString path = file(QString::fromLatin1(c.name), c.bytes);
            ScriptedPrompter prompter;
            prompter
                .answerImportOptions([](ImportSetup &d) {
                    intoChecking(d);
                    // The one column every line has.
                    d.chooseDateColumn(0);
                    d.chooseItemColumn(0);
                    d.chooseAmountColumn(0);
                    ASSERT_TRUE(d.okEnabled());
                    d.pressOk();
                })
                .answerAlert(Prompter::ActionButton);
            EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end,
                      DocumentImport::Outcome::End::NoEntries);
            ASSERT_EQ(prompter.alerts().size(), 1);
            const QString explanation = prompter.alerts().at(0).explanation;
            const QString told =
                QString(semicolon).replace(u"\";\""_s, QString::fromLatin1(c.seen));
            EXPECT_TRUE(explanation.startsWith(
                u"The file \"%1\" contained errors and could not be imported.\r%2\r"_s.arg(
                    QString::fromLatin1(c.name), told)))
                << explanation.toStdString();
        }
    }
}

// Only a file the kind's separator cuts into fewer fields is told: memos that
// hold ";" are no sign, and a file whose lines are all read says nothing.
TEST_F(StatementShape, OnlyAFileOfAnotherSeparatorIsTold)
{
    const struct
    {
        const char *text;
        const char *separator;
        const char *seen;
    } cases[] = {
        {"Date,Item,Amount\n2024-03-01,Rent; flat 2; March,-850\n", ",", ""},
        {"Date;Item;Amount\n2024-03-01;Rent;-850\n", ",", ";"},
        {"Datum;Text;Betrag\n01.03.2024;Miete;-850,00\n", ",", ";"},
        {"sep=;\nDatum,Text\n", ",", ";"},
        {"sep=\t\nDatum,Text\n", ",", "\t"},
        {"Date\tItem\tAmount\n2024-03-01\tRent\t-850\n", ",", "\t"},
        {"Date\tItem\tAmount\n2024-03-01\tRent\t-850\n", "\t", ""},
        {"Date,Item,Amount\n2024-03-01,Rent,-850\n", "\t", ","},
        {"a;b;c\nd,e,f\ng,h,i\n", ",", ""},
        {"", ",", ""},
        {"\n\n", ",", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ImportText::seemingSeparator(QString::fromLatin1(c.text),
                                               QString::fromLatin1(c.separator)),
                  QString::fromLatin1(c.seen))
            << c.text;
    }

    const QString path = file(u"memos.csv"_s,
                              "Date,Item,Amount\n2024-03-01,Rent; flat 2,-850\n"
                              "2024-03-02,Bad;;;,x\n");
    ScriptedPrompter prompter;
    prompter.answerImportOptions(intoCheckingByThreeColumns).answerAlert(Prompter::ActionButton);
    EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end,
              DocumentImport::Outcome::End::Imported);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_FALSE(prompter.alerts().at(0).explanation.contains(u"seem separated"_s))
        << prompter.alerts().at(0).explanation.toStdString();
}

// A UTF-8 statement with a byte that is not UTF-8 was read wholly as
// Windows-1252 ("Café" became "CafÃ©" on every line) with no word. Now each
// line is read as UTF-8 where it is, the stray bytes alone as Windows-1252,
// and the alert names the lines, the first few of many.
TEST_F(StatementShape, LinesNotUtf8AreReadWhereTheyAreAndTold)
{
    QByteArray bytes = "Date,Item,Amount\n";
    for (int day = 1; day <= 14; ++day)
        bytes += QByteArray("2024-02-") + (day < 10 ? "0" : "") + QByteArray::number(day)
            + (day % 2 ? ",Caf\xC3\xA9" : ",Cr\xE8me") + ",-1.00\n";
    const QString path = file(u"damaged.csv"_s, bytes);
    ScriptedPrompter prompter;
    prompter.answerImportOptions(intoCheckingByThreeColumns).answerAlert(Prompter::ActionButton);
    ASSERT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).inserted, 14);
    QStringList items;
    for (const EntryRecord &entry : doc.ArrBank)
        items.append(entry.item);
    EXPECT_EQ(items.count(u"Café"_s), 7);
    EXPECT_EQ(items.count(u"Crème"_s), 7);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"14 entries were imported from the file \"damaged.csv\"\r"
              "7 lines of the file are not UTF-8 text, though the rest of the file is (lines 3, "
              "5, 7, 9, 11 and 2 more): they may be damaged, or written by another program. Their "
              "bytes that "
              "are not UTF-8 were read as Windows-1252 characters; check what they gave."_s);

    // A file with no character written in UTF-8 is Windows-1252 as a whole,
    // and one that is UTF-8 throughout tells nothing.
    const struct
    {
        QByteArray bytes;
        QString text;
        QList<qsizetype> broken;
    } cases[] = {
        {"Cr\xE8me\r\nCaf\xE9", u"Crème\r\nCafé"_s, {}},
        {"Caf\xC3\xA9\rCr\xE8me\r\n\nCr\xE8me", u"Café\rCrème\r\n\nCrème"_s, {2, 4}},
        {"\xEF\xBB\xBF"
         "Cr\xE8me\n",
         u"Crème\n"_s,
         {1}},
        {"Caf\xC3\xA9\n", u"Café\n"_s, {}},
    };
    for (const auto &c : cases) {
        const ImportText::DecodedText decoded = ImportText::decodeTelling(c.bytes);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.brokenLines, c.broken) << c.bytes.toStdString();
    }
}

// The program's own delimited export says, in its options, which
// destination keeps its lists.
TEST_F(StatementShape, TheOptionsOfTheProgramsOwnExportSayWhichDestinationKeepsItsLists)
{
    ImportSetup own(u"CSV Import Options"_s,
                    {u"I,Type,Date,Category,Item,Cost,Tax,Group,Payment,Display_Icon"_s,
                     u"D,EXP,1/3/2024,Food,Bread,2.50,,Home,Cash,,,,"_s},
                    doc);
    EXPECT_EQ(own.note(),
              u"This file is an export of Fundlark: with the destination "
              "\"Expenses/Income/Bank\" each entry goes back into its own list, "
              "expenses, income and bank accounts, with its own sign."_s);
    ImportSetup tab(u"Tab Import Options"_s,
                    {u"I\tType\tDate\tCategory\tItem\tCost\tTax\tGroup\tPayment\tDisplay_Icon"_s},
                    doc);
    EXPECT_FALSE(tab.note().isEmpty());
    const ImportSetup statement(u"CSV Import Options"_s, {u"Date,Item,Amount"_s}, doc);
    EXPECT_TRUE(statement.note().isEmpty());
}

} // namespace
