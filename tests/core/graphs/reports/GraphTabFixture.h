#pragma once

#include "NamesDocument.h"

#include "core/document/FinYearMenu.h"
#include "core/document/WorkingQueries.h"
#include "core/graphs/drawing/BarSeries.h"
#include "core/graphs/drawing/GraphChart.h"
#include "core/graphs/drawing/LineGraph.h"
#include "core/graphs/reports/GraphTabController.h"
#include "core/texts/App_Locales.h"
#include "core/undo/UndoView.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

// A document whose yearly summary is made up rather than added up: four
// financial years from July 2008, the names document's groups Home and Work
// and the group Household (expenses Fuel and Groceries, income Bonus and
// Salary, account Savings), payments Card and Cash, and in every summary cell a
// value that tells its year, group, month and row apart (cell()).
class GraphTabFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { App_Locales::Init_Locales(); }

    void SetUp() override
    {
        doc.GenerateFinYear(7);
        doc.FinYearList = QStringLiteral("2008 - 2009,2009 - 2010,2010 - 2011,2011 - 2012");
        doc.addGroup(QStringLiteral("Household"));
        for (const auto &[type, name] :
             {std::pair {"Expenses", "Groceries"}, std::pair {"Expenses", "Fuel"},
              std::pair {"Income", "Salary"}, std::pair {"Income", "Bonus"},
              std::pair {"Accounts", "Savings"}})
            doc.addCategory(QStringLiteral("Household"), QString::fromLatin1(type),
                            QString::fromLatin1(name));
        const QSqlDatabase db = doc.db->database();
        for (const char *payment : {"Cash", "Card"}) {
            QSqlQuery add(db);
            ASSERT_TRUE(add.prepare(QStringLiteral("INSERT INTO Payment_List VALUES (?)")));
            add.bindValue(0, QString::fromLatin1(payment));
            ASSERT_TRUE(add.exec());
        }
        for (int year = 0; year < 4; ++year)
            WorkingQueries::holdSummaryYear(db, year);
        // Every month of each listed row's years gets a total, so none is
        // left out.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DELETE FROM YrSum")));
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral(
            "WITH RECURSIVE m(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM m WHERE n < 12), "
            "y(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM y WHERE n < 3) "
            "INSERT INTO YrSum SELECT r.Grp, r.Cat, r.Type, y.n, m.n, 0 FROM (SELECT DISTINCT "
            "Grp, Cat, Type FROM Category_List UNION SELECT 'Payment', Payment, 'Payment' "
            "FROM Payment_List) AS r, y, m")));
        ASSERT_TRUE(QSqlQuery(db).exec(
            QStringLiteral("UPDATE YrSum SET Tot = ((Year + 1) * 10000 + length(Grp) * 1000 "
                           "+ Month * 10 + length(Cat)) * 10000")));
        FinYearMenu::PopYearMenu(doc, doc.popups.Graph_YearPopupMenu);
        tab.documentShown();
    }

    // The made-up total of one summary cell.
    static double cell(int year, const QString &group, int month, const QString &name)
    {
        return (year + 1) * 10000 + group.size() * 1000 + month * 10 + name.size();
    }

    // Appends a custom report and shows it selected; its index.
    int addReport(const QString &name, const QList<GraphSettings> &series)
    {
        GraphReports report = GraphReports::withLookOf(doc.DefaultGraphReport);
        report.Name = name;
        report.ArrGraph = series;
        doc.ArrGraphReports.append(report);
        tab.Graph_RefreshReportList(name);
        return int(doc.ArrGraphReports.size() - 1);
    }

    int reportIndex(const QString &name) const
    {
        for (qsizetype i = 0; i < doc.ArrGraphReports.size(); ++i) {
            if (doc.ArrGraphReports.at(i).Name == name)
                return int(i);
        }
        return -1;
    }

    const ChartModel &model() const { return chart.model(); }
    const ChartSeries &series(std::size_t i) const { return *model().DataSeriesList.at(i); }
    // The colour of a bar or line series.
    QColor seriesColour(std::size_t i) const
    {
        if (const auto *bar = dynamic_cast<const BarSeries *>(&series(i)))
            return bar->BarColorStart;
        if (const auto *line = dynamic_cast<const LineGraph *>(&series(i)))
            return line->LineColor;
        return QColor();
    }

    // Every report row's tag names the report whose name it shows.
    void expectTagsMatchReports() const
    {
        const GraphReportList &list = tab.Graph_ReportList;
        for (int row = 0; row < list.ListCount(); ++row) {
            if (list.isFolder(row))
                continue;
            const qint64 tag = list.CellTag(row);
            ASSERT_GE(tag, 0) << row;
            ASSERT_LT(tag, doc.ArrGraphReports.size()) << row;
            EXPECT_EQ(doc.ArrGraphReports.at(tag).Name, list.List(row)) << "row " << row;
        }
    }

    NamesDocument doc;
    GraphChart chart;
    GraphTabController tab {doc, chart};
};

// The window's side of undo for the graph tab.
class GraphTabView final : public UndoView
{
public:
    explicit GraphTabView(GraphTabController &tab) : m_tab(tab) { }
    void refreshAfterUndo() override { }
    void refreshAfterRedo() override { }
    GraphTabController *graphReports() override { return &m_tab; }

private:
    GraphTabController &m_tab;
};
