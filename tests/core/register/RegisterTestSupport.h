#pragma once

#include "../controls/FixedGridMeasure.h"
#include "../undo/UndoTestSupport.h"

#include "core/register/RegisterModel.h"
#include "core/register/RegisterView.h"
#include "core/register/ScheduledItemsModel.h"

#include <QAbstractItemModelTester>

#include <memory>

// A window's part for the register's commands, over the two grid models alone.
class TestRegisterView final : public RegisterView
{
public:
    explicit TestRegisterView(const Document &doc)
        : grid(doc, look, currency), scheduled(doc, currency)
    {
        grid.setTextMeasure(std::make_unique<FixedGridMeasure>());
        scheduled.setTextMeasure(std::make_unique<FixedGridMeasure>());
    }

    RegisterModel &registerGrid() override { return grid; }
    GridModel &scheduledGrid() override { return scheduled; }
    void updateStatusLine() override
    {
        ++statusUpdates;
        if (const std::optional<QString> text = grid.SelectedItems())
            statusLine = *text;
    }

    void show(ListKind list, int month, int year)
    {
        grid.UpdateColsAndHeaders_FundbookGrid(list);
        grid.AddDataToTable(month, year);
    }
    // The list indexes the register's rows show, in row order.
    QList<qint64> tags() const
    {
        QList<qint64> result;
        for (int r = 1; r <= grid.Rows(); ++r)
            result << grid.row(r).tag;
        return result;
    }

    CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    RegisterLook look;
    RegisterModel grid;
    ScheduledItemsModel scheduled;
    QAbstractItemModelTester gridTester {&grid,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester scheduledTester {
        &scheduled, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QString statusLine;
    int statusUpdates = 0;
};

// An expense of the budget of setUpBudget with its own item text.
inline EntryRecord expense(const QDate &date, const QString &item, const QString &amount,
                           const QString &category = u"Food"_s)
{
    EntryRecord e = entry(u"EXP"_s, date, category, amount);
    e.item = item;
    return e;
}

// The item texts of a list, in list order.
inline QStringList itemsOf(const EntryList &list)
{
    QStringList result;
    for (const EntryRecord &e : list)
        result << e.item;
    return result;
}
