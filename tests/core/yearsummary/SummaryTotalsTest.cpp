#include "YearSummaryTestSupport.h"

#include "../controls/FixedGridMeasure.h"

#include "TestFiles.h"

#include "core/document/CurrencyFormatter.h"
#include "core/document/TotalLabels.h"
#include "core/register/EntryLines.h"
#include "core/yearsummary/SummaryCommands.h"
#include "core/yearsummary/YearSummaryModel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTemporaryDir>

#include <map>
#include <memory>

// Month totals near and past what 64 bits of ten-thousandths hold
// (922,337,203,685,477.5807): every road that sums them gives the exact sum
// of the entries, shown, saved and read back to the cent.

namespace {

__extension__ typedef __int128 Cents;

constexpr auto kLargest = u"99999999999999.99";

// The entries: one list, date, category and amount each, in date order per
// list. January holds ten of the largest amount the editor takes (beyond 64
// bits), February nine (the most that fits), March an amount a double cannot
// hold to the cent, April a total of 15 digits, May ten refunds.
struct Planned
{
    int list;
    QDate date;
    QString category;
    QString amount;
};

QList<Planned> planned()
{
    QList<Planned> entries;
    for (int i = 0; i < 10; ++i)
        entries.append({0, QDate(2030, 1, 1 + i), u"Food"_s, QString::fromUtf16(kLargest)});
    for (int i = 0; i < 9; ++i)
        entries.append({0, QDate(2030, 2, 1 + i), u"Fuel"_s, QString::fromUtf16(kLargest)});
    entries.append({0, QDate(2030, 4, 2), u"Food"_s, QString::fromUtf16(kLargest)});
    entries.append({0, QDate(2030, 4, 3), u"Food"_s, QString::fromUtf16(kLargest)});
    entries.append({0, QDate(2030, 4, 4), u"Fuel"_s, u"46540145932304.07"_s});
    for (int i = 0; i < 10; ++i)
        entries.append(
            {0, QDate(2030, 5, 1 + i), u"Food"_s, u"-"_s + QString::fromUtf16(kLargest)});
    entries.append({1, QDate(2030, 3, 5), u"Salary"_s, u"48323496105048.18"_s});
    return entries;
}

// An amount text "-12345.67" as cents, read here digit by digit.
Cents centsOf(const QString &amount)
{
    Cents cents = 0;
    for (const QChar c : amount) {
        if (c.isDigit())
            cents = cents * 10 + (c.unicode() - u'0');
    }
    return amount.startsWith(u'-') ? -cents : cents;
}

QString digitsOf(Cents value)
{
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// The cents as en_US writes money: "$1,234.50", and a negative amount in the
// form the locale gives -1 ("($1.00)").
QString moneyText(Cents cents)
{
    const bool negative = cents < 0;
    const Cents magnitude = negative ? -cents : cents;
    QString whole = digitsOf(magnitude / 100);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u',');
    const QString fraction = digitsOf(magnitude % 100).rightJustified(2, u'0');
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QString form = us.toCurrencyString(negative ? -1.0 : 1.0);
    return form.replace(u"1.00"_s, whole + u'.' + fraction);
}

// The cents as the document file writes a total: "999999999999999.9", "-3".
QString fileText(Cents cents)
{
    const bool negative = cents < 0;
    const Cents magnitude = negative ? -cents : cents;
    QString text = digitsOf(magnitude / 100);
    QString fraction = digitsOf(magnitude % 100).rightJustified(2, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return (negative ? u"-"_s : QString()) + text;
}

// What every shown line must hold, month by month (1 to 12), recalculated
// from the planned amounts by the summary's rules.
struct Expected
{
    std::map<int, Cents> totalExpenses, totalIncome, totalBalance, food, fuel, salary;
};

Expected expected()
{
    Expected e;
    for (const Planned &p : planned()) {
        const Cents cents = centsOf(p.amount);
        const int month = p.date.month();
        if (p.list == 0) {
            e.totalExpenses[month] += cents;
            e.totalBalance[month] -= cents;
            (p.category == u"Food" ? e.food : e.fuel)[month] += cents;
        } else {
            e.totalIncome[month] += cents;
            e.totalBalance[month] += cents;
            e.salary[month] += cents;
        }
    }
    return e;
}

EntryRecord recordOf(const Planned &p)
{
    return entry(p.list == 0 ? u"EXP"_s : u"INC"_s, p.date, p.category, p.amount);
}

enum class Road { OneByOne, Together, Recalculated };

void fill(Document &doc, Road road)
{
    setUpBudget(doc, 1);
    doc.BuildFinYearMenu();
    switch (road) {
    case Road::OneByOne:
        for (const Planned &p : planned())
            ASSERT_GE(EntryLines::insert(doc, recordOf(p), -1, u"Add Entry"_s, false), 0);
        break;
    case Road::Together:
        for (int list = 0; list < 2; ++list) {
            QList<std::pair<qsizetype, EntryRecord>> placed;
            QList<Planned> ofList;
            for (const Planned &p : planned()) {
                if (p.list == list)
                    ofList.append(p);
            }
            std::stable_sort(ofList.begin(), ofList.end(),
                             [](const Planned &a, const Planned &b) { return a.date < b.date; });
            for (const Planned &p : ofList)
                placed.append({placed.size(), recordOf(p)});
            doc.insertEntriesAt(list, placed);
        }
        break;
    case Road::Recalculated: {
        QList<std::pair<int, EntryRecord>> entries;
        for (const Planned &p : planned())
            entries.append({p.list, recordOf(p)});
        store(doc, entries);
        SummaryCommands::recalculate(doc, false);
        break;
    }
    }
}

// The grid's texts of the lines the entries move, against the recalculation.
void expectGrid(Document &doc, const char *where)
{
    SCOPED_TRACE(where);
    const CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    YearSummaryModel model(doc, currency);
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTextMeasure(std::make_unique<FixedGridMeasure>());
    // The entries' year, 2030, among the financial years (January starts them).
    const int year = 2030 - doc.FinYearList.left(4).toInt();
    ASSERT_GE(year, 0);
    model.UpdateYrSum({year, false, u"Home"_s});
    const Expected e = expected();
    const auto rowOf = [&](const QString &name) {
        for (int r = 1; r <= model.Rows(); ++r) {
            if (model.CellText(1, r) == name)
                return r;
        }
        ADD_FAILURE() << "no line " << name.toStdString();
        return 0;
    };
    const std::pair<QString, const std::map<int, Cents> *> lines[] = {
        {TotalLabels::shownLabel(0), &e.totalExpenses},
        {TotalLabels::shownLabel(1), &e.totalIncome},
        {TotalLabels::shownLabel(4), &e.totalBalance},
        {u"Home - "_s + TotalLabels::shownLabel(0), &e.totalExpenses},
        {u"Home - "_s + TotalLabels::shownLabel(4), &e.totalBalance},
        {u"Food"_s, &e.food},
        {u"Fuel"_s, &e.fuel},
        {u"Salary"_s, &e.salary}};
    for (const auto &[name, months] : lines) {
        const int row = rowOf(name);
        for (int month = 1; month <= 12; ++month) {
            const auto found = months->find(month);
            const QString want =
                found == months->end() || found->second == 0 ? QString() : moneyText(found->second);
            EXPECT_EQ(model.CellText(month + 1, row), want) << name.toStdString() << " " << month;
        }
    }
}

// The saved YRSUM line of the group Totals' Total Expenses, field by month.
void expectSavedLine(const QByteArray &file, int year)
{
    QString line;
    for (const QByteArray &l : file.split('\n')) {
        if (l.startsWith("YRSUM,GROUP0;CAT0,"))
            line = QString::fromUtf8(l);
    }
    ASSERT_FALSE(line.isEmpty());
    const QStringList fields = line.split(u',');
    ASSERT_GE(fields.size(), 12 * year + 14);
    const Expected e = expected();
    for (int month = 1; month <= 12; ++month) {
        const auto found = e.totalExpenses.find(month);
        const QString want = found == e.totalExpenses.end() || found->second == 0
            ? QString()
            : fileText(found->second);
        EXPECT_EQ(fields.at(12 * year + month + 1), want) << month;
    }
}

class SummaryTotals : public testing::TestWithParam<Road>
{
};

TEST_P(SummaryTotals, AreExactPastSixtyFourBitsShownSavedAndReadBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"large.fdl"_s);
    int year = 0;
    {
        Document doc;
        fill(doc, GetParam());
        expectGrid(doc, "as summed");
        year = 2030 - doc.FinYearList.left(4).toInt();
        ASSERT_TRUE(doc.SaveDocument(path));
    }
    const QByteArray saved = TestFiles::readAll(path);
    expectSavedLine(saved, year);

    Document reopened;
    ASSERT_TRUE(reopened.LoadFile(path, {}));
    reopened.GenerateFinYear(1);
    reopened.BuildFinYearMenu();
    expectGrid(reopened, "reopened");
    // The totals read back are the ones a recalculation makes, and they save
    // as they were read.
    const QStringList read = summaryRows(reopened);
    SummaryCommands::recalculate(reopened, false);
    EXPECT_EQ(summaryRows(reopened), read);
    const QString again = folder.filePath(u"again.fdl"_s);
    ASSERT_TRUE(reopened.SaveDocument(again));
    EXPECT_EQ(TestFiles::readAll(again), saved);
}

INSTANTIATE_TEST_SUITE_P(Roads, SummaryTotals,
                         testing::Values(Road::OneByOne, Road::Together, Road::Recalculated));

// Taking every entry away again leaves every cell at zero: no total wrapped
// on the way up or down.
TEST(SummaryTotalsRemoved, TakingTheEntriesAwayLeavesZero)
{
    Document doc;
    fill(doc, Road::OneByOne);
    for (int list = 0; list < 2; ++list) {
        while (!listOf(doc, list).isEmpty())
            doc.removeEntry(list, 0);
    }
    QSqlQuery query(doc.db->database());
    ASSERT_TRUE(query.exec(u"SELECT count(*) FROM YrSum WHERE Tot <> 0"_s));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
}

} // namespace
