#include "LocaleScope.h"
#include "NamesDocument.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/base/Windows1252.h"
#include "core/document/NameChange.h"
#include "core/groups/NameChanges.h"
#include "core/importexport/DocumentExport.h"
#include "core/importexport/DocumentImport.h"
#include "core/importexport/ExportOptions.h"
#include "core/importexport/ImportSetup.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An entry as the document holds it: its list (0 expenses, 1 income, 2 bank
// accounts), date, item and signed amount in ten-thousandths.
struct Held
{
    int list = 0;
    QDate date;
    QString item;
    qint64 amount = 0;

    friend bool operator==(const Held &, const Held &) = default;
    friend bool operator<(const Held &a, const Held &b)
    {
        return std::tie(a.list, a.date, a.item, a.amount)
            < std::tie(b.list, b.date, b.item, b.amount);
    }
    friend std::ostream &operator<<(std::ostream &out, const Held &h)
    {
        return out << h.list << ' ' << h.date.toString(Qt::ISODate).toStdString() << ' '
                   << h.item.toStdString() << ' ' << h.amount;
    }
};

// Items with double quotes and commas, refunds filed as negative expenses, a
// negative income, bank movements both ways in two accounts.
const char *const kEntries[] = {
    "EXP,3;2;2024,Food,\"12\"\" tyre\",40.00,,Home,Cash,,,,",
    "EXP,4;2;2024,Food,\"Bread, \"\"white\"\"\",2.50,,Home,Cash,,,,",
    "EXP,6;2;2024,Food,Refund,-5,,Home,Cash,,,,",
    "EXP,14;2;2024,Food,\"\"\"Quoted\"\"\",3,,Home,Cash,,,,",
    "INC,5;2;2024,Salary,Pay,2100.00,,Home,Cash,,,,",
    "INC,9;2;2024,Salary,Correction,-20,,Home,Cash,,,,",
    "INC,20;2;2024,Salary,\"Gift \"\"from Ann\"\"\",50,,Home,Cash,,,,",
    "BANK,7;2;2024,Checking,Transfer,-200,,Home,,,,,",
    "BANK,21;2;2024,Savings,\"Interest \"\"gross\"\"\",1.25,,Home,,,,,",
};

const EntryList &listOf(const DocumentProperties &doc, int list)
{
    return list == 0 ? doc.ArrExpenses : list == 1 ? doc.ArrIncome : doc.ArrBank;
}

QList<Held> heldIn(const DocumentProperties &doc)
{
    QList<Held> held;
    for (int list = 0; list < 3; ++list) {
        for (const EntryRecord &entry : listOf(doc, list))
            held.append({list, entry.date, entry.item, entry.amount.value()});
    }
    std::sort(held.begin(), held.end());
    return held;
}

struct Kind
{
    const char *file;
    bool bankSource; // QIF: the bank-account list rather than expenses and income
};

struct RoundTripCase
{
    const char *locale;
    Kind kind;
};

class OwnExportRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
protected:
    void SetUp() override
    {
        into.addCategory(u"Home"_s, u"Accounts"_s, u"Checking"_s);
        ASSERT_TRUE(
            NameChanges::apply(into, NameChange::add(NameChange::Kind::Payment, u"Cash"_s), false));
        into.setUnsaved(false);
    }

    NamesDocument into;
    TempFolder folder;
};

// The program's own export of every kind, imported through the whole command
// on the desktop it was written on, gives back the entries it holds: with
// "Expenses/Income/Bank" a delimited export's list column puts each entry in
// its own list with its own sign, and the dialog says so; a QIF export's
// category and account lists do the same through "Import Categories from
// File"; OFX and OFC carry no lists, so their money decides (a refund comes
// back as income), and their texts are what Windows-1252 holds. Every item
// keeps its double quotes.
TEST_P(OwnExportRoundTrip, GivesBackEachEntryInItsListWithItsItemAndSign)
{
    const LocaleScope scope(QLocale(QString::fromLatin1(GetParam().locale)));
    const Kind kind = GetParam().kind;
    const QString path = folder.filePath(QString::fromLatin1(kind.file));
    const ExportKind exportKind = ExportKinds::ofFile(path);
    const bool qif = exportKind == ExportKind::QIF;
    const bool delimited = exportKind == ExportKind::CSV || exportKind == ExportKind::Tab;
    const bool ofx = !qif && !delimited;

    DocumentProperties from;
    for (const char *line : kEntries) {
        const auto entry = EntryRecord::fromFileLine(QString::fromLatin1(line));
        ASSERT_TRUE(entry) << line;
        (entry->tag == u"EXP"       ? from.ArrExpenses
             : entry->tag == u"INC" ? from.ArrIncome
                                    : from.ArrBank)
            .append(*entry);
    }
    ExportOptions options;
    options.qifKind = u"0"_s;
    options.includeCategories = true;
    options.bankSource = kind.bankSource;
    ASSERT_EQ(DocumentExport::writeFile(from, path, exportKind, options, {2024, 3, 1}).written,
              DocumentExport::gather(from, exportKind, options).entries.size());

    // What comes back, taken from the entries exported.
    QList<Held> expected;
    for (const Held &entry : heldIn(from)) {
        if ((qif || ofx) && (entry.list == 2) != kind.bankSource)
            continue;
        Held back = entry;
        if (ofx) {
            const qint64 money = entry.list == 0 ? -entry.amount : entry.amount;
            back.list = money < 0 ? 0 : 1;
            back.amount = qAbs(money);
            back.item = Windows1252::decode(Windows1252::encode(entry.item));
        }
        expected.append(back);
    }
    std::sort(expected.begin(), expected.end());
    const QList<Held> before = heldIn(into);

    ScriptedPrompter prompter;
    prompter
        .answerImportOptions([&](ImportSetup &d) {
            using D = ImportSetup;
            d.chooseDestination(qif ? D::FileCategories : ofx ? D::ExpensesIncome : D::All);
            EXPECT_EQ(d.note().contains(u"\"Expenses/Income/Bank\""_s), delimited)
                << d.note().toStdString();
            d.chooseGroup(D::rowOf(d.groupPopup(), u"Home"_s));
            d.chooseExpensePayment(D::rowOf(d.expensePaymentPopup(), u"Cash"_s));
            if (!qif) {
                d.chooseExpenseCategory(D::rowOf(d.expenseCategoryPopup(), u"Food"_s));
                d.chooseIncomeCategory(D::rowOf(d.incomeCategoryPopup(), u"Salary"_s));
                d.chooseIncomePayment(D::rowOf(d.incomePaymentPopup(), u"Cash"_s));
            }
            if (delimited) {
                d.chooseBankCategory(D::rowOf(d.bankCategoryPopup(), u"Checking"_s));
                // D, list, date, category, item, amount, tax.
                d.chooseDateColumn(2);
                d.chooseItemColumn(4);
                d.chooseAmountColumn(5);
                d.chooseTaxColumn(0);
            }
            ASSERT_TRUE(d.okEnabled()) << d.okReason().toStdString();
            d.pressOk();
        })
        .answerAlert(Prompter::ActionButton);
    const DocumentImport::Outcome outcome =
        DocumentImport::ImportData(into, path, nullptr, nullptr);
    ASSERT_EQ(outcome.end, DocumentImport::Outcome::End::Imported);
    // Only a delimited export's header line is passed over.
    EXPECT_EQ(outcome.skipped, 0);

    QList<Held> back = heldIn(into);
    for (const Held &held : before)
        back.removeOne(held);
    EXPECT_EQ(back, expected);
}

std::vector<RoundTripCase> everyLocaleAndKind()
{
    std::vector<RoundTripCase> cases;
    for (const char *locale : {"en_US", "en_GB", "de_DE", "fr_FR"}) {
        for (const Kind kind :
             {Kind {"a.csv", false}, Kind {"a.tsv", false}, Kind {"a.qif", false},
              Kind {"bank.qif", true}, Kind {"a.ofx", false}, Kind {"a.ofc", false}})
            cases.push_back({locale, kind});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OwnExportRoundTrip, ::testing::ValuesIn(everyLocaleAndKind()),
                         [](const auto &testCase) {
                             QString name = QString::fromLatin1(testCase.param.kind.file);
                             name.replace(u'.', u'_');
                             return std::string(testCase.param.locale) + "_" + name.toStdString();
                         });

} // namespace
