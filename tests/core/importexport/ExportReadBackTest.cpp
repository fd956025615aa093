#include "ExportFixture.h"
#include "LocaleScope.h"
#include "TestFiles.h"

#include "core/base/DateTextReader.h"
#include "core/base/StringUtils.h"
#include "core/base/Windows1252.h"
#include "core/document/DocumentProperties.h"
#include "core/document/Money.h"
#include "core/importexport/DocumentExport.h"
#include "core/importexport/ExportOptions.h"
#include "core/importexport/ExportWriters.h"
#include "core/importexport/ImportExportData.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>

#include <algorithm>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using ExportFixture::kToday;

// An entry as it comes back: list tag, date, item, amount in ten-thousandths.
struct Back
{
    QString tag;
    QDate date;
    QString item;
    qint64 amount = 0;

    friend bool operator==(const Back &, const Back &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Back &b)
    {
        return out << b.tag.toStdString() << ' ' << b.date.toString(Qt::ISODate).toStdString()
                   << ' ' << b.item.toStdString() << ' ' << b.amount;
    }
};

QList<Back> imported(const QString &path, const ImportSettings &settings)
{
    const auto result = ImportExportData::ImportParser(QFileInfo(path).fileName(),
                                                       TestFiles::readAll(path), settings, 0.1);
    EXPECT_TRUE(result);
    QList<Back> back;
    for (const QString &line : result ? result->DataArray : QStringList()) {
        const QStringList fields = StringUtils::SplitQuoted(line, u","_s, true);
        QDate date;
        EXPECT_TRUE(DateTextReader::ParseDate_Fix(fields.value(1), date));
        back.append(
            {fields.value(0), date, fields.value(3), Money::fromText(fields.value(4)).value()});
    }
    return back;
}

// What an import into expenses and income should give back for the entries:
// money going out as an expense of its size, the rest as income; item texts
// as the entries hold them, double quotes and all (OFX and OFC files hold
// what Windows-1252 holds).
QList<Back> expected(const QList<EntryRecord> &entries, bool byList, bool ofx)
{
    QList<Back> back;
    for (const EntryRecord &e : entries) {
        const bool out = byList ? e.tag == u"EXP" : e.amount.value() < 0;
        const QString item = ofx ? Windows1252::decode(Windows1252::encode(e.item)) : e.item;
        back.append({out ? u"EXP"_s : u"INC"_s, e.date, item, qAbs(e.amount.value())});
    }
    return back;
}

ImportSettings intoExpensesAndIncome()
{
    ImportSettings settings = ImportSettings::blank();
    settings.setText(ImportSettings::Destination, u"1"_s);
    settings.setText(ImportSettings::Group, u"Home"_s);
    settings.setText(ImportSettings::ExpenseCategory, u"Food"_s);
    settings.setText(ImportSettings::IncomeCategory, u"Salary"_s);
    settings.setFlag(ImportSettings::CalculateTax, false);
    return settings;
}

// The export's rows: D, tag, date, category, item, amount.
ImportSettings delimitedColumns()
{
    ImportSettings settings = intoExpensesAndIncome();
    settings.setText(ImportSettings::DateColumn, ImportSettings::columnEntry(3));
    settings.setText(ImportSettings::ItemColumn, ImportSettings::columnEntry(5));
    settings.setText(ImportSettings::AmountColumn, ImportSettings::columnEntry(6));
    settings.setText(ImportSettings::TaxColumn, u"Calculate Tax"_s);
    return settings;
}

struct RoundTrip
{
    const char *file;
    bool byList; // the kind writes expenses as money going out
    bool ofx;
};

class ExportRoundTrip : public ::testing::TestWithParam<RoundTrip>
{
};

TEST_P(ExportRoundTrip, ImportGivesBackItemsAmountsAndDates)
{
    const RoundTrip &c = GetParam();
    TempFolder folder;
    const QString path = folder.filePath(QString::fromLatin1(c.file));
    const auto options =
        ExportOptions::fromAnswer({u"1/1/24"_s, u"12/31/24"_s, u"A1"_s, u"0"_s, u"0"_s});
    ASSERT_TRUE(options);
    const ExportKind kind = ExportKinds::ofFile(path);
    const DocumentProperties doc = ExportFixture::budget();
    const auto done = DocumentExport::writeFile(doc, path, kind, *options, kToday);
    const auto gathered = DocumentExport::gather(doc, kind, *options);
    EXPECT_EQ(done.written, gathered.entries.size());
    const bool delimited = !c.byList;
    EXPECT_EQ(imported(path, delimited ? delimitedColumns() : intoExpensesAndIncome()),
              expected(gathered.entries, c.byList, c.ofx));
}

INSTANTIATE_TEST_SUITE_P(Export, ExportRoundTrip,
                         ::testing::Values(RoundTrip {"a.qif", true, false},
                                           RoundTrip {"a.ofx", true, true},
                                           RoundTrip {"a.ofc", true, true},
                                           RoundTrip {"a.csv", false, false},
                                           RoundTrip {"a.tsv", false, false}),
                         [](const auto &testCase) { return std::string(testCase.param.file + 2); });

// What an export of each kind, written in the locale, gives back when read
// in that locale into bank accounts: every entry's date, item and amount
// (money going out negated, except in the delimited files, which carry each
// amount as held). lines: document entry lines.
void expectReadBack(const char *localeName, const char *fileName, const QStringList &lines)
{
    const LocaleScope scope(QLocale(QString::fromLatin1(localeName)));
    const QString file = QString::fromLatin1(fileName);
    const ExportKind kind = ExportKinds::ofFile(file);
    const bool delimited = kind == ExportKind::CSV || kind == ExportKind::Tab;
    const bool bankKept = delimited; // only the delimited kinds write bank entries
    DocumentProperties doc;
    QList<Back> written;
    for (const QString &line : lines) {
        const auto entry = EntryRecord::fromFileLine(line);
        ASSERT_TRUE(entry) << line.toStdString();
        (entry->tag == u"EXP"       ? doc.ArrExpenses
             : entry->tag == u"INC" ? doc.ArrIncome
                                    : doc.ArrBank)
            .append(*entry);
        const qint64 value = entry->amount.value();
        if (entry->tag != u"BANK" || bankKept)
            written.append({u"BANK"_s, entry->date, entry->item,
                            !delimited && entry->tag == u"EXP" ? -value : value});
    }
    const auto byDate = [](const Back &a, const Back &b) {
        return std::tie(a.date, a.item, a.amount) < std::tie(b.date, b.item, b.amount);
    };
    std::sort(written.begin(), written.end(), byDate);

    TempFolder folder;
    const QString path = folder.filePath(file);
    ExportOptions options;
    options.qifKind = u"0"_s;
    DocumentExport::writeFile(doc, path, kind, options, kToday);

    ImportSettings settings = delimited ? delimitedColumns() : intoExpensesAndIncome();
    settings.setText(ImportSettings::Destination, u"0"_s);
    const auto result =
        ImportExportData::ImportParser(file, TestFiles::readAll(path), settings, 0.1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->refusals.isEmpty());
    QList<Back> back;
    for (const QString &line : result->DataArray) {
        const QStringList fields = StringUtils::SplitQuoted(line, u","_s, true);
        QDate date;
        EXPECT_TRUE(DateTextReader::ParseDate_Fix(fields.value(1), date)) << line.toStdString();
        back.append(
            {fields.value(0), date, fields.value(3), Money::fromText(fields.value(4)).value()});
    }
    std::sort(back.begin(), back.end(), byDate);
    EXPECT_EQ(back, written);
}

struct LocaleKind
{
    const char *locale;
    const char *file;
};

std::vector<LocaleKind> everyLocaleAndKind()
{
    std::vector<LocaleKind> cases;
    for (const char *locale : {"en_US", "en_GB", "de_DE", "fr_FR"}) {
        for (const char *file : {"a.qif", "a.csv", "a.tsv", "a.ofx", "a.ofc"})
            cases.push_back({locale, file});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<LocaleKind> &info)
{
    return std::string(info.param.locale) + "_" + (info.param.file + 2);
}

// Amounts with three decimals or a leading zero, and dates whose two-digit
// years would fall on the wrong side of the century window.
class LocaleRoundTrip : public ::testing::TestWithParam<LocaleKind>
{
};

TEST_P(LocaleRoundTrip, GivesBackEveryDateAndAmount)
{
    QStringList lines;
    int n = 0;
    for (const char *date : {"31;12;1979", "29;2;2000", "1;1;2081"}) {
        for (const char *amount : {"7.125", "0.125", "-5", "1234.5"}) {
            for (const char *tag : {"EXP", "INC"}) {
                lines << QString::fromLatin1("%1,%2,Food,Item %3,%4,,Home,Cash,,,,")
                             .arg(QLatin1StringView(tag), QLatin1StringView(date))
                             .arg(++n)
                             .arg(QLatin1StringView(amount));
            }
        }
    }
    expectReadBack(GetParam().locale, GetParam().file, lines);
}

INSTANTIATE_TEST_SUITE_P(Export, LocaleRoundTrip, ::testing::ValuesIn(everyLocaleAndKind()),
                         caseName);

// The largest amounts a budget holds, with cents and negative, come back to
// the cent from every kind of export in every locale.
class LargestAmountsRoundTrip : public ::testing::TestWithParam<LocaleKind>
{
};

TEST_P(LargestAmountsRoundTrip, GiveBackEveryCent)
{
    QStringList lines;
    int n = 0;
    for (const char *amount : {"12345678901234.56", "99999999999999.49", "99999999999999.95",
                               "-99999999999999.99", "-12345678901234.01", "0.01"}) {
        for (const char *tag : {"EXP", "INC"}) {
            lines << QString::fromLatin1("%1,5;3;2024,Food,Item %2,%3,,Home,Cash,,,,")
                         .arg(QLatin1StringView(tag))
                         .arg(++n)
                         .arg(QLatin1StringView(amount));
        }
    }
    expectReadBack(GetParam().locale, GetParam().file, lines);
}

INSTANTIATE_TEST_SUITE_P(Export, LargestAmountsRoundTrip, ::testing::ValuesIn(everyLocaleAndKind()),
                         caseName);

// The tax an import calculates is the amount's share to the cent, at the
// largest amounts too.
// The tax an imported expense takes at the document's rate: the table's
// amounts, half of which a reckoning through double puts on another cent.
TEST(ImportedTax, IsTheShareOfTheAmountToTheCent)
{
    const QString table =
        QString::fromUtf8(TestFiles::readAll(TestFiles::dataPath(u"amounts/tax_shares.tsv"_s)));
    QMap<QString, QList<QStringList>> byRate;
    for (const QString &line : table.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList row = line.split(u'\t');
        ASSERT_EQ(row.size(), 3) << line.toStdString();
        byRate[row.at(0)].append(row);
    }
    ASSERT_GE(byRate.size(), 3);
    for (auto rate = byRate.cbegin(); rate != byRate.cend(); ++rate) {
        QByteArray qif = "!Type:Bank\n";
        for (const QStringList &row : rate.value())
            qif += "D01/02/2024\nT-" + row.at(1).toLatin1() + "\nPTyres\n^\n";
        ImportSettings settings = intoExpensesAndIncome();
        settings.setFlag(ImportSettings::CalculateTax, true);
        const auto result =
            ImportExportData::ImportParser(u"a.qif"_s, qif, settings, rate.key().toDouble());
        ASSERT_TRUE(result) << rate.key().toStdString();
        ASSERT_EQ(result->DataArray.size(), rate.value().size()) << rate.key().toStdString();
        for (qsizetype i = 0; i < rate.value().size(); ++i) {
            const QStringList &row = rate.value().at(i);
            const qint64 cents = row.at(2).toLongLong();
            // "-#.00": no digit before the point when the whole part is 0.
            const QString whole = cents >= 100 ? QString::number(cents / 100) : QString();
            const QString tax = whole + u'.' + u"%1"_s.arg(cents % 100, 2, 10, QLatin1Char('0'));
            const QStringList fields =
                StringUtils::SplitQuoted(result->DataArray.at(i), u","_s, true);
            EXPECT_EQ(Money::fromText(fields.value(4)).value(), Money::fromText(row.at(1)).value())
                << rate.key().toStdString();
            EXPECT_EQ(fields.value(5), tax)
                << rate.key().toStdString() << " of " << row.at(1).toStdString();
        }
    }
}

// Entries whose days are all 12 or less, so that no date says whether the day
// or the month comes first, each list written after the other as the export
// writes them.
class SparseRoundTrip : public ::testing::TestWithParam<LocaleKind>
{
protected:
    // Rent on the 1st, pay on the 5th and a transfer on the 10th of January
    // to June: read the other way round, such an export runs steadily (1-6
    // January, then 5-10 May), where its own order starts again at each list.
    static QStringList listsOnOneDayOfEachMonth()
    {
        QStringList lines;
        for (int month = 1; month <= 6; ++month) {
            lines << QString::fromLatin1("EXP,1;%1;2024,Housing,Rent,650.00,,Home,Transfer,,,,")
                         .arg(month);
            lines << QString::fromLatin1("INC,5;%1;2024,Salary,Pay,2100.00,,Home,Transfer,,,,")
                         .arg(month);
            lines << QString::fromLatin1("BANK,10;%1;2024,Savings,Standing order,200,,Home,,,,,")
                         .arg(month);
        }
        return lines;
    }
};

TEST_P(SparseRoundTrip, GivesBackListsOnOneDayOfEachMonth)
{
    expectReadBack(GetParam().locale, GetParam().file, listsOnOneDayOfEachMonth());
}

TEST_P(SparseRoundTrip, GivesBackEveryEntryOnItsDay)
{
    QStringList lines = listsOnOneDayOfEachMonth();
    for (const char *line : {"EXP,3;2;2024,Food,Bakery,4.20,,Home,Cash,,,,",
                             "EXP,12;3;2024,Food,Grocer,31.75,,Home,Cash,,,,",
                             "INC,7;4;2024,Gifts,Birthday,50,,Home,Cash,,,,",
                             "BANK,2;11;2024,Savings,Interest,1.25,,Home,,,,,"})
        lines << QString::fromLatin1(line);
    expectReadBack(GetParam().locale, GetParam().file, lines);
}

INSTANTIATE_TEST_SUITE_P(Export, SparseRoundTrip, ::testing::ValuesIn(everyLocaleAndKind()),
                         caseName);

// The program's own exports read back exactly, on every desktop: a QIF
// export through "Import Categories from File" gives each entry back in its
// own list with its own sign (a refund filed as a negative expense, a zero
// amount, a negative income), as its category list says which list each
// category is of; the CSV and tab-separated exports give back an item's line
// break, written inside its quoted field.
class OwnExportReadBack : public ::testing::TestWithParam<LocaleKind>
{
};

TEST_P(OwnExportReadBack, GivesBackEachEntryInItsListWithItsSignAndItsLines)
{
    const LocaleScope scope(QLocale(QString::fromLatin1(GetParam().locale)));
    const QString file = QString::fromLatin1(GetParam().file);
    const ExportKind kind = ExportKinds::ofFile(file);
    DocumentProperties doc;
    for (const char *line : {"EXP,3;2;2024,Food,Refund,-5,,Home,Cash,,,,",
                             "EXP,4;2;2024,Food,Free sample,0,,Home,Cash,,,,",
                             "EXP,6;2;2024,Food,Bakery,4.20,,Home,Cash,,,,",
                             "INC,5;2;2024,Salary,Correction,-20,,Home,Cash,,,,",
                             "INC,6;2;2024,Salary,Nothing due,0,,Home,Cash,,,,",
                             "INC,9;2;2024,Salary,Pay,2100.00,,Home,Cash,,,,"}) {
        const auto entry = EntryRecord::fromFileLine(QString::fromLatin1(line));
        ASSERT_TRUE(entry) << line;
        (entry->tag == u"EXP" ? doc.ArrExpenses : doc.ArrIncome).append(*entry);
    }
    auto twoLines = EntryRecord::fromFileLine(u"EXP,7;2;2024,Food,x,12.50,,Home,Cash,,,,"_s);
    ASSERT_TRUE(twoLines);
    twoLines->item = u"CARD PAYMENT\nSUPERMARKET 123, BERLIN"_s;
    doc.ArrExpenses.append(*twoLines);

    TempFolder folder;
    const QString path = folder.filePath(file);
    ExportOptions options;
    options.qifKind = u"0"_s;
    options.includeCategories = true;
    DocumentExport::writeFile(doc, path, kind, options, kToday);

    const bool qif = kind == ExportKind::QIF;
    ImportSettings settings = qif ? intoExpensesAndIncome() : delimitedColumns();
    settings.setText(ImportSettings::Destination, qif ? u"3"_s : u"0"_s);
    settings.setText(ImportSettings::ExpensePayment, u"Cash"_s);
    const auto result =
        ImportExportData::ImportParser(file, TestFiles::readAll(path), settings, 0.1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->refusals.isEmpty());

    QList<Back> written;
    for (const EntryList *list : {&doc.ArrExpenses, &doc.ArrIncome}) {
        for (const EntryRecord &entry : *list) {
            // QIF carries each text on one line.
            QString item = qif ? QString(entry.item).replace(u'\n', u' ') : entry.item;
            if (item.contains(u','))
                item = u'"' + item + u'"';
            written.append({qif ? entry.tag : u"BANK"_s, entry.date, item, entry.amount.value()});
        }
    }
    QList<Back> back;
    for (const QString &line : result->DataArray) {
        const QStringList fields = StringUtils::SplitQuoted(line, u","_s, false);
        QDate date;
        EXPECT_TRUE(DateTextReader::ParseDate_Fix(fields.value(1), date)) << line.toStdString();
        back.append(
            {fields.value(0), date, fields.value(3), Money::fromText(fields.value(4)).value()});
        if (qif) {
            EXPECT_EQ(fields.value(2), fields.value(0) == u"EXP"_s ? u"Food"_s : u"Salary"_s);
        }
    }
    const auto byDate = [](const Back &a, const Back &b) {
        return std::tie(a.date, a.tag, a.item, a.amount)
            < std::tie(b.date, b.tag, b.item, b.amount);
    };
    std::sort(written.begin(), written.end(), byDate);
    std::sort(back.begin(), back.end(), byDate);
    EXPECT_EQ(back, written);
}

INSTANTIATE_TEST_SUITE_P(Export, OwnExportReadBack, ::testing::ValuesIn([] {
                             std::vector<LocaleKind> cases;
                             for (const LocaleKind &c : everyLocaleAndKind()) {
                                 if (!QByteArray(c.file).endsWith("ofx")
                                     && !QByteArray(c.file).endsWith("ofc"))
                                     cases.push_back(c);
                             }
                             return cases;
                         }()),
                         caseName);

#ifndef FUNDLARK_PYTHON3
#define FUNDLARK_PYTHON3 ""
#endif

// Other programs read the files: ofxparse the OFX statement, Python's csv
// module the CSV and tab-separated rows.
TEST(ExportReadBack, WidelyUsedParsersReadTheFiles)
{
    const QString python = QString::fromUtf8(FUNDLARK_PYTHON3);
    if (python.isEmpty() || !QFileInfo(python).isExecutable())
        GTEST_SKIP() << "python3 is not installed";
    TempFolder folder;
    const DocumentProperties doc = ExportFixture::budget();
    const auto range = [](const QString &account) {
        return *ExportOptions::fromAnswer({u"1/1/24"_s, u"1/31/24"_s, account, {}, {}});
    };
    const QString ofx = folder.filePath(u"a.ofx"_s);
    const QString csv = folder.filePath(u"a.csv"_s);
    const QString tsv = folder.filePath(u"a.tsv"_s);
    DocumentExport::writeFile(doc, ofx, ExportKind::OFX, range(u"AC-1 & <2>"_s), kToday);
    DocumentExport::writeFile(doc, csv, ExportKind::CSV, range({}), kToday);
    const auto rows = DocumentExport::gather(doc, ExportKind::CSV, range({}));
    DocumentExport::writeFile(doc, tsv, ExportKind::Tab, range({}), kToday);

    QProcess process;
    process.start(python, {QString::fromUtf8(FUNDLARK_EXPORT_CHECK_SCRIPT), ofx, csv, tsv});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QByteArray errors = process.readAllStandardError();
    ASSERT_EQ(process.exitCode(), 0) << errors.toStdString();
    QJsonParseError error;
    const QJsonObject seen =
        QJsonDocument::fromJson(process.readAllStandardOutput(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    EXPECT_EQ(seen[u"account"].toString(), u"AC-1 & <2>"_s);
    EXPECT_EQ(seen[u"currency"].toString().toUpper(), u"USD"_s);
    EXPECT_EQ(seen[u"start"].toString(), u"2024-01-01"_s);
    EXPECT_EQ(seen[u"end"].toString(), u"2024-01-31"_s);
    const QJsonArray transactions = seen[u"transactions"].toArray();
    const QStringList expected[] = {
        {u"0"_s, u"debit"_s, u"2024-01-03"_s, u"-2.5"_s, u"Bread, white"_s},
        {u"1"_s, u"debit"_s, u"2024-01-15"_s, u"-40"_s, u"12\" tyre & <valve>"_s},
        {u"2"_s, u"debit"_s, u"2024-01-31"_s, u"-12.5"_s, u"Crème brûlée € ?"_s},
        {u"3"_s, u"credit"_s, u"2024-01-01"_s, u"1500.00"_s, u"January"_s},
    };
    ASSERT_EQ(transactions.size(), std::size(expected));
    for (qsizetype i = 0; i < transactions.size(); ++i) {
        QStringList got;
        for (const QJsonValue &v : transactions.at(i).toArray())
            got.append(v.toString());
        EXPECT_EQ(got, expected[i]);
    }

    // Every row reads back as the fields written, the header first.
    for (const char *kind : {"csv", "tsv"}) {
        const QJsonArray table = seen[QLatin1StringView(kind)].toArray();
        ASSERT_EQ(table.size(), rows.entries.size() + 1) << kind;
        EXPECT_EQ(table.at(0).toArray().size(), 10);
        for (qsizetype i = 0; i < rows.entries.size(); ++i) {
            const EntryRecord &e = rows.entries.at(i);
            QStringList fields = e.fields().mid(0, e.fieldCount < 12 ? e.fieldCount : 12);
            fields[0] = e.tag;
            fields[1] = ImportExportData::exportDate(e.date);
            fields.prepend(u"D"_s);
            QStringList got;
            for (const QJsonValue &v : table.at(i + 1).toArray())
                got.append(v.toString());
            EXPECT_EQ(got, fields) << kind << " row " << i;
        }
    }
}

} // namespace
