/*
 * Checks sorting in GridModel: the order each sort kind gives, the triggers that start a sort, and
 * what must survive it, such as selection, drawing lock and ties. SortedGrid tags the rows in fill
 * order, so tags() shows which row went where even when cells are equal. Direction is state held
 * in SortedBackwardsFlag: it stays set between sorts, and header clicks, the corner button and
 * stored sorts change it. The last tests check the money keys against the formatter that writes
 * the cells, and that a sort with nothing to do moves nothing.
 */
#include "core/controls/GridModel.h"
#include "core/controls/GridSortKeys.h"
#include "core/document/CurrencyFormatter.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A grid of one or two text columns whose rows are tagged 0, 1, 2, … in the
// order given.
class SortedGrid : public testing::Test
{
protected:
    // Rows are written from row 1 on, and existing rows beyond the list stay, so a shorter refill
    // needs the grid emptied first. A missing second text reads as an empty string.
    void fill(const QStringList &first, const QStringList &second = {})
    {
        grid.setCols(2);
        for (qsizetype i = 0; i < first.size(); ++i) {
            GridRow row;
            row.tag = i;
            row.cells.resize(2);
            row.cells[0].text = first.at(i);
            row.cells[1].text = second.value(i);
            grid.setRow(int(i) + 1, row);
        }
    }
    // Reads the column's settings, changes the two sort fields and writes them back, so the other
    // settings stay. The kinds used here are 0 text, 1 number, 2 money, 3 by another column, 4
    // date and 5 tag; other matters for kind 3.
    void setKind(int column, int kind, int other = 0)
    {
        GridColumn settings = grid.column(column);
        settings.sortType = kind;
        settings.sortByOtherColumn = other;
        grid.setColumn(column, settings);
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 1; r <= grid.Rows(); ++r)
            texts << grid.CellText(c, r);
        return texts;
    }
    QList<qint64> tags() const
    {
        QList<qint64> result;
        for (int r = 1; r <= grid.Rows(); ++r)
            result << grid.row(r).tag;
        return result;
    }

    GridModel grid {2};
    QAbstractItemModelTester tester {&grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

struct SortCase
{
    const char *name;
    // The sort kind as setKind takes it.
    int kind;
    QStringList cells;
    QStringList ascending;
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
};

class SortKinds : public SortedGrid, public testing::WithParamInterface<SortCase>
{
};

TEST_P(SortKinds, SortAscendingThenDescending)
{
    const SortCase &c = GetParam();
    grid.locale = c.locale;
    fill(c.cells);
    setKind(1, c.kind);
    grid.Sort(1);
    EXPECT_EQ(column(1), c.ascending);
    // The flag alone changes nothing; it takes effect with the next Sort.
    grid.SortedBackwardsFlag = true;
    grid.Sort(1);
    QStringList descending = c.ascending;
    // A plain reversal is the right expectation only while a case has no equal cells, since ties
    // keep their order in both directions.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(column(1), descending);
    EXPECT_EQ(grid.SortIndicatorColumn(), 1);
}

const QLocale german(QLocale::German, QLocale::Germany);

// The cells are chosen so that comparing them as text would fail: by character codes "10" and
// "100" come before "9.5", and "1/2/24" before "12/31/23". The names become parts of test names,
// so they must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Grid, SortKinds,
    testing::Values(
        SortCase {"Text", 0, {u"b"_qs, u"a"_qs, u"c"_qs}, {u"a"_qs, u"b"_qs, u"c"_qs}},
        SortCase {"TextIgnoresCaseFirst",
                  0,
                  {u"banana"_qs, u"Apple"_qs, u"cherry"_qs},
                  {u"Apple"_qs, u"banana"_qs, u"cherry"_qs}},
        SortCase {"Number", 1, {u"10"_qs, u"9.5"_qs, u"100"_qs}, {u"9.5"_qs, u"10"_qs, u"100"_qs}},
        SortCase {"Money",
                  2,
                  {u"$10.00"_qs, u"$9.50"_qs, u"$100.00"_qs},
                  {u"$9.50"_qs, u"$10.00"_qs, u"$100.00"_qs}},
        SortCase {"MoneyNegativeForms",
                  2,
                  {u"$1.00"_qs, u"-$5.00"_qs, u"($6.00)"_qs, u"$1,250.00"_qs},
                  {u"($6.00)"_qs, u"-$5.00"_qs, u"$1.00"_qs, u"$1,250.00"_qs}},
        SortCase {"MoneySymbolBehind",
                  2,
                  {u"12,50 €"_qs, u"5,00 €"_qs, u"-5,00 €"_qs},
                  {u"-5,00 €"_qs, u"5,00 €"_qs, u"12,50 €"_qs},
                  german},
        SortCase {"Date",
                  4,
                  {u"3/5/24"_qs, u"12/31/23"_qs, u"1/2/24"_qs},
                  {u"12/31/23"_qs, u"1/2/24"_qs, u"3/5/24"_qs}}),
    [](const testing::TestParamInfo<SortCase> &param) { return std::string(param.param.name); });

TEST_F(SortedGrid, TagKindOrdersByTagWhateverTheCellsShow)
{
    fill({u"z"_qs, u"y"_qs, u"x"_qs});
    setKind(1, 0);
    grid.Sort(1);
    // Sorting z, y, x as text puts x, filled last with tag 2, on top.
    EXPECT_EQ(tags(), (QList<qint64> {2, 1, 0}));
    // The cells of column 2 are empty, so only the tags can bring the fill order back.
    setKind(2, 5);
    grid.Sort(2);
    EXPECT_EQ(tags(), (QList<qint64> {0, 1, 2}));
    EXPECT_EQ(column(1), (QStringList {u"z"_qs, u"y"_qs, u"x"_qs}));
}

TEST_F(SortedGrid, ColumnZeroSortsByTagsThroughItsOwnSettings)
{
    fill({u"b"_qs, u"a"_qs});
    grid.Sort(1);
    setKind(0, 5);
    grid.Sort(0);
    EXPECT_EQ(tags(), (QList<qint64> {0, 1}));
}

TEST_F(SortedGrid, OtherColumnKindSortsByThatColumnAndShowsItsOwn)
{
    fill({u"a"_qs, u"b"_qs, u"c"_qs}, {u"30"_qs, u"4"_qs, u"200"_qs});
    // Column 1 hands its sort to column 2, which is compared by its own kind. As numbers 4 < 30 <
    // 200 gives b, a, c; as text "200" would come first and give c, a, b.
    setKind(1, 3, 2);
    setKind(2, 1);
    grid.Sort(1);
    EXPECT_EQ(column(1), (QStringList {u"b"_qs, u"a"_qs, u"c"_qs}));
    // The indicator stays on the column asked for, not on the one that supplied the keys.
    EXPECT_EQ(grid.SortIndicatorColumn(), 1);
    EXPECT_EQ(grid.lastSortedColumn(), 1);
}

TEST_F(SortedGrid, DatesThatDoNotReadStillEndTheSort)
{
    fill({u"3/5/24"_qs, u"someday"_qs, u"1/2/24"_qs});
    setKind(1, 4);
    grid.Sort(1);
    // Where the unreadable date ends up is left open; only that the sort ends and loses no row is
    // fixed.
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_TRUE(column(1).contains(u"someday"_qs));
}

TEST_F(SortedGrid, SelectionFollowsItsRows)
{
    fill({u"e"_qs, u"d"_qs, u"c"_qs, u"b"_qs, u"a"_qs});
    grid.setSelectedRows({2, 5}); // "d" and "a"
    grid.Sort(1);
    QStringList selected;
    for (const int row : grid.selectedRows())
        selected << grid.CellText(1, row);
    EXPECT_EQ(selected, (QStringList {u"a"_qs, u"d"_qs}));
    // Row numbers change with the sort: "d" goes from row 2 to 4 and "a" from 5 to 1, and the list
    // comes back in ascending order.
    EXPECT_EQ(grid.selectedRows(), (QList<int> {1, 4}));
}

TEST_F(SortedGrid, EmptyGridChangesNothing)
{
    setKind(2, 0);
    grid.Sort(2);
    // Column 1 is the indicator's starting value; a sort without rows must not move it to column
    // 2.
    EXPECT_EQ(grid.SortIndicatorColumn(), 1);
    EXPECT_EQ(grid.Rows(), 0);
}

TEST_F(SortedGrid, SortLocksDrawingOnlyWhileItRuns)
{
    fill({u"b"_qs, u"a"_qs});
    QSignalSpy locks(&grid, &GridModel::drawingLockChanged);
    grid.Sort(1);
    // One change to locked and one back.
    ASSERT_EQ(locks.size(), 2);
    EXPECT_FALSE(grid.LockDrawing());
    // With the lock already held, Sort must restore the state it found instead of simply
    // unlocking.
    grid.setLockDrawing(true);
    grid.Sort(1);
    EXPECT_TRUE(grid.LockDrawing()); // the caller's lock stays
}

TEST_F(SortedGrid, HeaderClickSortsAndTheSameHeaderAgainReverses)
{
    grid.HeaderClick_Sort = true;
    fill({u"b"_qs, u"a"_qs, u"c"_qs}, {u"2"_qs, u"3"_qs, u"1"_qs});
    QSignalSpy sorted(&grid, &GridModel::ColumnSorted);
    grid.headerClicked(2, GridModel::HeaderClick::Plain);
    EXPECT_EQ(column(2), (QStringList {u"1"_qs, u"2"_qs, u"3"_qs}));
    grid.headerClicked(2, GridModel::HeaderClick::Plain);
    EXPECT_EQ(column(2), (QStringList {u"3"_qs, u"2"_qs, u"1"_qs}));
    // Another column keeps the direction shown.
    grid.headerClicked(1, GridModel::HeaderClick::Plain);
    // The second click on column 2 left the direction descending, and a click on a different
    // header sorts by that one without turning it round.
    EXPECT_EQ(column(1), (QStringList {u"c"_qs, u"b"_qs, u"a"_qs}));
    EXPECT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted.last().at(0).toInt(), 1);
    EXPECT_EQ(grid.SortIndicatorColumn(), 1);
    EXPECT_FALSE(grid.LockDrawing());
}

TEST_F(SortedGrid, ModifierClickWithoutItsSettingSorts)
{
    grid.HeaderClick_Sort = true;
    fill({u"a"_qs, u"b"_qs}, {u"2"_qs, u"1"_qs});
    QSignalSpy resized(&grid, &GridModel::ColumnResized);
    // HeaderOptionClick_ColumnResize is not set here, so the click falls back to sorting and no
    // width is fitted.
    grid.headerClicked(2, GridModel::HeaderClick::FitWidth);
    EXPECT_EQ(column(2), (QStringList {u"1"_qs, u"2"_qs}));
    EXPECT_TRUE(resized.isEmpty());
}

TEST_F(SortedGrid, CornerButtonReversesUnlessTheOwnerTakesIt)
{
    fill({u"b"_qs, u"a"_qs, u"c"_qs});
    grid.cornerClicked();
    // Not the rows turned upside down, which would give c, a, b, but column 1 sorted in the other
    // direction.
    EXPECT_EQ(column(1), (QStringList {u"c"_qs, u"b"_qs, u"a"_qs}));
    QObject owner;
    // The slot answers through the reference, so it must run during the emit; both objects live in
    // one thread, which makes the connection direct. The owner as context ends the connection when
    // it is destroyed.
    QObject::connect(&grid, &GridModel::CornerBtnClick, &owner,
                     [](bool &handled) { handled = true; });
    grid.cornerClicked();
    EXPECT_EQ(column(1), (QStringList {u"c"_qs, u"b"_qs, u"a"_qs}));
}

TEST_F(SortedGrid, ColumnWithoutSettingsIsReportedNotThrown)
{
    fill({u"a"_qs});
    QSignalSpy failures(&grid, &GridModel::ExceptionHandler);
    // The grid has two columns, so 7 has no settings. The error arrives as a signal carrying a
    // fixed text, and the indicator stays where it was.
    grid.Sort(7);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first().at(0).toString(), u"Sort method in CStyleGridExtras class"_qs);
    EXPECT_EQ(grid.SortIndicatorColumn(), 1);
}

TEST_F(SortedGrid, StoredSortNegativeIsDescending)
{
    fill({u"b"_qs, u"a"_qs, u"c"_qs});
    // The stored number holds both parts: its absolute value is the column, its sign the
    // direction. Either sign sets the flag, so a positive value also undoes an earlier descending
    // sort.
    grid.sortByStored(-1);
    EXPECT_EQ(column(1), (QStringList {u"c"_qs, u"b"_qs, u"a"_qs}));
    EXPECT_TRUE(grid.SortedBackwardsFlag);
    grid.sortByStored(1);
    EXPECT_EQ(column(1), (QStringList {u"a"_qs, u"b"_qs, u"c"_qs}));
    EXPECT_FALSE(grid.SortedBackwardsFlag);
}

} // namespace

namespace {

// A money cell reads back as the amount the document's formatter wrote, in
// the locales' own signs, grouping and decimal marks.
TEST(GridSortKeys, AmountsReadAsTheFormatterWroteThem)
{
    const QList<QLocale> locales {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::German, QLocale::Switzerland),
                                  QLocale(QLocale::Dutch, QLocale::Netherlands),
                                  QLocale(QLocale::Hindi, QLocale::India),
                                  QLocale()};
    for (const QLocale &locale : locales) {
        const CurrencyFormatter money(locale);
        // The form is built once per locale and used for several amounts; the overload taking the
        // locale itself must give the same result.
        const GridSortKeys::NumberForm form(locale);
        for (const double amount : {0.0, 1.5, -2.25, 1234.56, -9999999.99}) {
            const QString text = money.Format(amount);
            // Keys count ten-thousandths: 1234.56 becomes 12345600. Rounding is needed because the
            // product of doubles may fall just short of the whole number, and 64 bits because
            // -9999999.99 becomes -99999999900.
            const qint64 exact = qRound64(amount * 10000);
            EXPECT_EQ(qint64(GridSortKeys::amountOf(text, form, locale.currencySymbol())), exact)
                << qPrintable(text) << " in " << qPrintable(locale.name());
            EXPECT_EQ(qint64(GridSortKeys::amountOf(text, locale, locale.currencySymbol())), exact)
                << qPrintable(text) << " in " << qPrintable(locale.name());
        }
    }
}

} // namespace

namespace {

// Rows already in the order asked for stay where they are, ties included,
// and the grid announces no move: a refill sorted by list order, or a sort
// asked again, must not shuffle equal rows or lay the view out again.
TEST_F(SortedGrid, RowsAlreadyInOrderStayPut)
{
    const struct
    {
        int kind;
        // With the descending cases, sorting upwards and then reversing would fail: the two
        // "$2.00" rows, tags 0 and 1, would come out as 1, 0.
        bool descending;
        QStringList cells;
    } cases[] = {
        {2, false, {u"$1.00"_qs, u"$1.00"_qs, u"$1.00"_qs, u"$2.00"_qs, u"$2.00"_qs}},
        {2, true, {u"$2.00"_qs, u"$2.00"_qs, u"$1.00"_qs, u"$1.00"_qs, u"$1.00"_qs}},
        {1, false, {u"3"_qs, u"3"_qs, u"3"_qs, u"3"_qs}},
        {0, false, {u"a"_qs, u"a"_qs, u"b"_qs, u"b"_qs, u"b"_qs, u"c"_qs}},
        {0, true, {u"c"_qs, u"b"_qs, u"b"_qs, u"a"_qs, u"a"_qs}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cells.join(u' ').toStdString());
        grid.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        // One grid serves all the cases, so rows of a longer earlier case would otherwise remain
        // below the new ones.
        grid.setRowCount(0);
        fill(c.cells);
        setKind(1, c.kind);
        QList<qint64> before = tags();
        // Connected after filling, so that only what Sort announces is counted.
        QSignalSpy moved(&grid, &QAbstractItemModel::layoutAboutToBeChanged);
        grid.SortedBackwardsFlag = c.descending;
        grid.Sort(1);
        EXPECT_EQ(tags(), before);
        EXPECT_EQ(column(1), c.cells);
        EXPECT_EQ(moved.count(), 0);
    }
}

} // namespace
