#include "core/controls/CStyleGridExtras.h"
#include "core/document/Document.h"
#include "core/register/ColumnWidths.h"
#include "core/register/ScheduledItemsModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

ScheduledRecord item(const QString &name, const QString &amount, const QString &tax,
                     const QString &frequency)
{
    QStringList fields {u"Expenses"_qs, QString(),  u"Food"_qs, name,      amount,    tax,
                        u"Home"_qs,     u"Visa"_qs, frequency,  QString(), QString(), QString(),
                        QString(),      QString(),  u"0"_qs,    u"0"_qs,   u"15"_qs};
    return ScheduledRecord::fromFields(fields);
}

class ScheduledGrid : public testing::Test
{
protected:
    ScheduledGrid()
    {
        doc.InitDocument({});
        doc.ArrAutoItems = {item(u"Rent"_qs, u"500"_qs, u"0"_qs, u"1"_qs),
                            item(u"Carried"_qs, u"12"_qs, u"3"_qs, u"2"_qs),
                            item(u"Gym"_qs, u"0"_qs, u"1.5"_qs, u"1"_qs)};
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 1; r <= model.Rows(); ++r)
            texts << model.CellText(c, r);
        return texts;
    }

    Document doc;
    CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    ScheduledItemsModel model {doc, currency};
    QAbstractItemModelTester tester {&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ScheduledGrid, EveryItemInItsOwnOrderWithMoneyCells)
{
    model.AddDataToTable();
    EXPECT_EQ(column(1), (QStringList {u"Rent"_qs, u"Carried"_qs, u"Gym"_qs}));
    EXPECT_EQ(column(5), (QStringList {u"$500.00"_qs, QString(), u"$0.00"_qs}));
    EXPECT_EQ(column(6), (QStringList {QString(), QString(), u"$1.50"_qs}));
    EXPECT_EQ(column(8), (QStringList {u"Home"_qs, u"Home"_qs, u"Home"_qs}));
    EXPECT_FALSE(model.CellText(2, 1).isEmpty());
    EXPECT_EQ(model.column(5).header, u"Amount"_qs);
}

TEST_F(ScheduledGrid, StoredSortAndBackToTheItemsOrder)
{
    doc.AutoItemsLayout.sortColumn = -1;
    model.AddDataToTable();
    EXPECT_EQ(column(1), (QStringList {u"Rent"_qs, u"Gym"_qs, u"Carried"_qs}));
    doc.AutoItemsLayout.sortColumn = 0;
    model.UpdateGridSort();
    EXPECT_EQ(column(1), (QStringList {u"Rent"_qs, u"Carried"_qs, u"Gym"_qs}));
    EXPECT_FALSE(model.SortedBackwardsFlag);
}

TEST_F(ScheduledGrid, ChangedScheduledItemsRebuildTheRows)
{
    model.AddDataToTable();
    doc.ArrAutoItems.removeFirst();
    emit doc.changed({DocumentChange::Entries, ListKind::Expenses, {}, {}});
    EXPECT_EQ(model.Rows(), 3);
    emit doc.changed({DocumentChange::ScheduledItems, std::nullopt, {}, {}});
    EXPECT_EQ(column(1), (QStringList {u"Carried"_qs, u"Gym"_qs}));
}

TEST(ColumnWidthsReset, ResetAllGivesTheDefaultsAndAppliesTheTwoGrids)
{
    Document doc;
    doc.InitDocument({});
    doc.ExpensesLayout.widths[1] = 200;
    doc.YearlySummaryLayout.widths[0] = 300;
    doc.ExpensesLayout.sortColumn = -2;
    CStyleGridExtras yearly(13);
    CStyleGridExtras scheduled(8);
    ColumnWidths::SetupColWidths(doc, -1, false, &yearly, &scheduled);
    EXPECT_EQ(doc.ExpensesLayout.widths[1], 200);
    EXPECT_EQ(yearly.column(1).width, 300);

    ColumnWidths::SetupColWidths(doc, -1, true, &yearly, &scheduled);
    EXPECT_EQ(doc.ExpensesLayout.widths, QList<int>(10, 80));
    EXPECT_EQ(doc.ExpensesLayout.sortColumn, -2);
    EXPECT_EQ(doc.IncomeLayout.widths, QList<int>(9, 80));
    EXPECT_EQ(doc.BankAccountLayout.widths, QList<int>(5, 80));
    EXPECT_EQ(yearly.column(1).width, 110);
    EXPECT_EQ(yearly.column(13).width, 65);
    EXPECT_EQ(scheduled.column(8).width, 80);
    EXPECT_FALSE(doc.unsaved());
}

TEST(ColumnWidthsReset, OneListResetLeavesTheOthersAndTheSavedState)
{
    Document doc;
    doc.InitDocument({});
    doc.IncomeLayout.widths[0] = 99;
    doc.AutoItemsLayout.widths[0] = 99;
    doc.setUnsaved(true);
    ColumnWidths::SetupColWidths(doc, 5, true);
    EXPECT_EQ(doc.IncomeLayout.widths[0], 99);
    EXPECT_EQ(doc.AutoItemsLayout.widths[0], 80);
    EXPECT_TRUE(doc.unsaved());
}

} // namespace
