#include "LocaleScope.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/base/StringUtils.h"
#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/groups/NameChanges.h"
#include "core/importexport/DocumentImport.h"
#include "core/importexport/ImportSetup.h"
#include "core/texts/App_Locales.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Statements shaped as banks and finance programs write them
// (tests/data/importexport/statements, README.md there): each file, imported
// through the whole command into a bank account on each desktop the program
// is tried on, gives the entries its writer meant, [date, item, amount], the
// amount signed as money into or out of the account. Where no date of a file
// settles the order of day and month the import asks, and the test answers
// as the file's note says its writer meant.
const QString kFolder = u"importexport/statements"_s;

// The expectation files: expected.json and any expected-*.json beside it.
QStringList expectationFiles()
{
    return QDir(TestFiles::dataPath(kFolder))
        .entryList({u"expected.json"_s, u"expected-*.json"_s}, QDir::Files);
}

QJsonObject expectations()
{
    QJsonObject all;
    for (const QString &name : expectationFiles()) {
        const QJsonObject one =
            QJsonDocument::fromJson(TestFiles::readAll(TestFiles::dataPath(kFolder + u'/' + name)))
                .object();
        for (auto it = one.begin(); it != one.end(); ++it)
            all.insert(it.key(), it.value());
    }
    return all;
}

struct CorpusCase
{
    QString file;
    QString locale;
};

class StatementCorpus : public ::testing::TestWithParam<CorpusCase>
{
protected:
    void SetUp() override
    {
        doc.InitDocument({});
        using K = NameChange::Kind;
        for (const NameChange &change :
             {NameChange::add(K::Group, u"Home"_s),
              NameChange::add(K::Category, u"Checking"_s, u"Accounts"_s, u"Home"_s)})
            ASSERT_TRUE(NameChanges::apply(doc, change, false));
    }

    Document doc;
    TempFolder folder;
};

// "2024-03-01|Item|-45.1000": one entry as the expectation writes it.
QString entryKey(const QString &date, const QString &item, qint64 tenThousandths)
{
    return date + u'|' + item + u'|' + QString::number(tenThousandths);
}

TEST_P(StatementCorpus, GivesTheEntriesItsWriterMeant)
{
    const QJsonObject all = expectations();
    const QJsonObject expectation = all.value(GetParam().file).toObject();
    ASSERT_FALSE(expectation.isEmpty()) << GetParam().file.toStdString();
    const LocaleScope locale {QLocale(GetParam().locale)};
    // Copied, so the file's name is the corpus's and nothing writes beside it.
    const QString path = folder.filePath(GetParam().file);
    TestFiles::write(path,
                     TestFiles::readAll(TestFiles::dataPath(kFolder + u'/' + GetParam().file)));

    const QJsonArray cols = expectation.value(u"cols"_s).toArray();
    const QString note = expectation.value(u"note"_s).toString();
    ScriptedPrompter prompter;
    prompter.answerImportOptions([&cols](ImportSetup &d) {
        d.chooseDestination(ImportSetup::BankAccounts);
        d.chooseGroup(ImportSetup::rowOf(d.groupPopup(), u"Home"_s));
        d.chooseBankCategory(ImportSetup::rowOf(d.bankCategoryPopup(), u"Checking"_s));
        if (d.columnsShown()) {
            d.chooseDateColumn(cols.at(0).toInt() - 1);
            d.chooseItemColumn(cols.at(1).toInt() - 1);
            d.chooseAmountColumn(cols.at(2).toInt() - 1);
        }
        ASSERT_TRUE(d.okEnabled());
        d.pressOk();
    });
    const bool asks = note.contains(u"the import asks"_s);
    if (asks)
        prompter.answerAlert(note.contains(u"answered month first"_s) ? Prompter::AlternateButton
                                                                      : Prompter::ActionButton);
    prompter.answerAlert(Prompter::ActionButton);
    const DocumentImport::Outcome outcome = DocumentImport::ImportData(doc, path, nullptr, nullptr);
    ASSERT_EQ(outcome.end, DocumentImport::Outcome::End::Imported);

    QStringList got;
    for (const EntryRecord &entry : doc.ArrBank)
        got.append(entryKey(entry.date.toString(Qt::ISODate), StringUtils::StripQuotes(entry.item),
                            entry.amount.value()));
    QStringList expected;
    for (const QJsonValue &value : expectation.value(u"expected"_s).toArray()) {
        const QJsonArray entry = value.toArray();
        expected.append(entryKey(entry.at(0).toString(), entry.at(1).toString(),
                                 qRound64(entry.at(2).toDouble() * 10000)));
    }
    // The order of the file's lines is no part of the expectation.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << note.toStdString();
    // A line the file cannot mean as an entry is refused, and the alert says why;
    // lines that hold no transaction (above a table's header) are left out.
    const QJsonArray refused = expectation.value(u"refused"_s).toArray();
    EXPECT_EQ(outcome.skipped, refused.size() + expectation.value(u"left_out"_s).toInt(0));
    ASSERT_FALSE(prompter.alerts().isEmpty());
    for (const QJsonValue &line : refused)
        EXPECT_TRUE(prompter.alerts().last().explanation.contains(line.toString()))
            << prompter.alerts().last().explanation.toStdString();

    // The question only where no date settles the order, then the completion,
    // which tells what the file shows of itself.
    ASSERT_EQ(prompter.alerts().size(), asks ? 2 : 1);
    if (asks) {
        EXPECT_EQ(prompter.alerts().at(0).message, App_Locales::kAlertImportDateOrderTitle());
    }
    EXPECT_TRUE(
        prompter.alerts().last().explanation.contains(expectation.value(u"told"_s).toString()))
        << prompter.alerts().last().explanation.toStdString();
}

std::vector<CorpusCase> corpusCases()
{
    std::vector<CorpusCase> cases;
    const QStringList files = expectations().keys();
    for (const QString &file : files) {
        for (const QString &locale : {u"en_US"_s, u"en_GB"_s, u"de_DE"_s, u"fr_FR"_s})
            cases.push_back({file, locale});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryDesktop, StatementCorpus, ::testing::ValuesIn(corpusCases()),
                         [](const auto &testCase) {
                             QString name = testCase.param.file.section(u'-', 0, 0) + u'_'
                                 + testCase.param.locale;
                             return name.toStdString();
                         });

// Every file of the folder has its expectation, so a file added without one
// is not silently passed over.
TEST(StatementCorpusFiles, EachFileHasItsExpectation)
{
    const QDir dir(TestFiles::dataPath(kFolder));
    QStringList files = dir.entryList(QDir::Files);
    for (const QString &name : expectationFiles())
        files.removeAll(name);
    files.removeAll(u"README.md"_s);
    QStringList expected = expectations().keys();
    std::sort(files.begin(), files.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);
    EXPECT_EQ(files.size(), 34);
}

} // namespace
