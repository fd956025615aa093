/*
 * Checks how a document maps the five total lines, and the word for totals itself, between the
 * names stored in the tables and the labels shown. The first test runs without a translation,
 * where both sides are the same English text. The fixture then installs translated labels for as
 * long as a test runs, and its tests follow them both ways through the mapping and into the
 * working database. That second path depends on the translation being in place before InitDocument
 * writes the labels.
 */
#include "DocumentTestSupport.h"

#include "core/document/Document.h"
#include "core/document/WorkingQueries.h"

namespace {

// The order is a rule of the tests: the index is the line's SortPriority in Category_List, and
// kShown in the fixture below pairs with it index by index.
const QString kStored[] = {u"Total Expenses"_qs, u"Total Income"_qs, u"Total Bank Accounts"_qs,
                           u"Total Taxes"_qs, u"Total Balance"_qs};

TEST(TotalLabels, EnglishNamesMapIgnoringCaseAndAlwaysGiveTheTablesLetters)
{
    // No InitDocument here: the mapping needs no working database.
    const Document doc;
    EXPECT_EQ(doc.Translate_Cat(u"total expenses"_qs), u"Total Expenses"_qs);
    EXPECT_EQ(doc.TranslateReverse_Cat(u"TOTAL TAXES"_qs), u"Total Taxes"_qs);
    EXPECT_EQ(doc.Translate_Total(u"TOTALS"_qs), u"Totals"_qs);
    EXPECT_EQ(doc.TranslateReverse_Total(u"totals"_qs), u"Totals"_qs);
    // Anything but a whole total label comes back as it was, so a null string, a bare prefix or a
    // trailing space must not match.
    for (const QString &other : {u"Food"_qs, QString(), u"Total"_qs, u"Totals "_qs}) {
        EXPECT_EQ(doc.Translate_Cat(other), other);
        EXPECT_EQ(doc.TranslateReverse_Cat(other), other);
        EXPECT_EQ(doc.Translate_Total(other), other);
        EXPECT_EQ(doc.TranslateReverse_Total(other), other);
    }
    // Each function knows only its own labels: the word for totals is no category line, and a
    // category line is not that word.
    EXPECT_EQ(doc.Translate_Cat(u"Totals"_qs), u"Totals"_qs);
    EXPECT_EQ(doc.Translate_Total(u"Total Expenses"_qs), u"Total Expenses"_qs);
}

// Under a translation every total line keeps one stored name and one shown
// label, and each maps to the other; a label holding an apostrophe is no
// different (the working database never takes it as SQL).
class TranslatedTotals : public ::testing::Test
{
protected:
    // Must stay declared before texts, since members are initialised in declaration order and
    // texts reads these strings.
    const QString kShown[5] = {u"Summe Ausgaben"_qs, u"Summe Einnahmen"_qs, u"Summe Konten"_qs,
                               u"Summe Steuern"_qs, u"Total de l'épargne"_qs};
    ScopedTranslation texts {{"App_Locales.kLabelTotalExpenses", kShown[0]},
                             {"App_Locales.kLabelTotalIncome", kShown[1]},
                             {"App_Locales.kLabelTotalBankAccounts", kShown[2]},
                             {"App_Locales.kLabelTotalTaxes", kShown[3]},
                             {"App_Locales.kLabelTotalBalance", kShown[4]},
                             {"App_Locales.kLabelTotals", u"Summen"_qs}};
};

TEST_F(TranslatedTotals, MapBothWays)
{
    const Document doc;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(doc.Translate_Cat(kShown[i]), kStored[i]);
        // Upper case also turns the é of the last label into É, so ignoring case has to reach
        // beyond ASCII.
        EXPECT_EQ(doc.Translate_Cat(kShown[i].toUpper()), kStored[i]);
        EXPECT_EQ(doc.TranslateReverse_Cat(kStored[i]), kShown[i]);
        EXPECT_EQ(doc.TranslateReverse_Cat(doc.Translate_Cat(kShown[i])), kShown[i]);
        // A stored name is not a shown label under this translation.
        EXPECT_EQ(doc.Translate_Cat(kStored[i]), kStored[i]);
    }
    EXPECT_EQ(doc.Translate_Total(u"summen"_qs), u"Totals"_qs);
    EXPECT_EQ(doc.TranslateReverse_Total(u"Totals"_qs), u"Summen"_qs);
}

TEST_F(TranslatedTotals, EveryTotalLineReachesTheWorkingDatabase)
{
    Document doc;
    doc.InitDocument({});
    const QSqlDatabase db = doc.db->database();
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected.append(kShown[i] + u'|' + QString::number(i));
    EXPECT_EQ(rows(db, u"SELECT Cat, SortPriority FROM Category_List ORDER BY SortPriority"_qs),
              expected);
    EXPECT_EQ(WorkingQueries::Generate_GroupCatPayArray(u"Categories"_qs, db, u"Totals"_qs,
                                                        u"Totals"_qs, {}),
              QStringList(std::begin(kShown), std::end(kShown)));
    // Each line has year 0 by its January cell, under its translated label.
    QStringList januaries;
    // No zero is stored for the other months, so five rows are the whole table.
    for (const QString &label : kShown)
        januaries.append(label + u"|0|1|0"_qs);
    // The labels differ within their ASCII letters, so this sort and the query's ORDER BY agree.
    januaries.sort();
    EXPECT_EQ(rows(db, u"SELECT Cat, Year, Month, Tot FROM YrSum ORDER BY Cat"_qs), januaries);

    // Balances are found and written under the translated labels.
    WorkingQueries::resetSummaryYears(db, 0);
    // The reset to 0 years has emptied YrSum, so this income cell is its one row. With no expenses
    // stored the balance is 300000 - 0 = 300000, and it can only be found under the translated
    // balance label.
    QSqlQuery put(db);
    put.prepare(u"INSERT INTO YrSum VALUES ('Totals', ?, 'Totals', 0, 1, ?)"_qs);
    put.bindValue(0, kShown[1]);
    put.bindValue(1, 300000);
    ASSERT_TRUE(put.exec());
    WorkingQueries::addTotalBalances(db);
    EXPECT_EQ(scalar(db, u"SELECT Tot FROM YrSum WHERE Cat = ?"_qs, {kShown[4]}).toLongLong(),
              300000);
}

} // namespace
