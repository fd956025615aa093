// The graph tab's state kept for the document file: what a save records, how
// a reopened document restores it, and what files of older versions mean by
// their line.
#include "GraphTabFixture.h"

#include "core/document/DocumentFileFormat.h"
#include "core/graphs/reports/GraphTabState.h"

#include <QtGlobal>

#include <ostream>

void PrintTo(const GraphTabState &s, std::ostream *out)
{
    *out << '"' << s.report.toStdString() << "\" splitter " << s.splitter << " month " << s.month
         << " year \"" << s.year.toStdString() << "\" group " << s.group << " catPay " << s.catPay
         << " type " << s.type;
}

namespace {

using namespace Qt::StringLiterals;

class GraphTabSaved : public GraphTabFixture
{
protected:
    static void choose(PopupRows &popup, const QString &text)
    {
        const int row = int(popup.rows.indexOf(text));
        ASSERT_GE(row, 0) << qPrintable(text);
        popup.chosen = row;
    }

    // The tab of the same document opened again from a file of that version
    // holding state: a fresh controller shown over it.
    GraphTabState reopened(const GraphTabState &state, const QString &version,
                           std::optional<int> *splitter = nullptr)
    {
        doc.setGraphTabState(state);
        doc.LoadedVersion = FileVersion::parse(version);
        // What the tab showed before must not stand in for what is restored.
        doc.popups.Graph_YearPopupMenu.chosen = 0;
        std::optional<int> position = again.documentShown();
        if (splitter != nullptr)
            *splitter = position;
        return again.savedState(position.value_or(-1));
    }

    GraphChart otherChart;
    GraphReportsClass again {doc, otherChart};
};

// A save records the report and every popup as chosen; the document reopens
// showing exactly those, for a custom report with every popup open to the
// user, a payment report and a report of one month of every category.
TEST_F(GraphTabSaved, AReopenedDocumentShowsTheReportAndPopupsItWasSavedWith)
{
    addReport(u"Chosen"_s,
              {GraphSettings(u"-1"_s, std::nullopt, u"-1"_s, u"-1"_s, u"-1"_s, u"-1"_s, u"-2"_s)});
    const QString version = DocumentFileFormat::writerVersion();
    struct Case
    {
        const char *report;
        const char *month;
        const char *year;
        const char *group;
        const char *catPay;
        const char *type;
    };
    const Case cases[] = {
        {"Chosen", "October", "2010 - 2011", "Household", "Fuel", "Bar"},
        {"Payment by Month", nullptr, "2011 - 2012", nullptr, "Cash", "Stacked Bar"},
        {"Monthly Expenses", "February", "2009 - 2010", "Work", nullptr, "Area"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.report);
        tab.Graph_ReportList_SelectItem(QString::fromLatin1(c.report));
        ASSERT_EQ(tab.Graph_ReportList.Text(), QString::fromLatin1(c.report));
        if (c.month != nullptr)
            choose(tab.Graph_MonthPopupMenu.rows, QString::fromLatin1(c.month));
        choose(tab.Graph_YearPopupMenu(), QString::fromLatin1(c.year));
        if (c.group != nullptr) {
            choose(tab.Graph_GroupPopupMenu.rows, QString::fromLatin1(c.group));
            tab.Graph_GroupPopupMenu_Change();
        }
        if (c.catPay != nullptr)
            choose(tab.Graph_CatPayPopupMenu.rows, QString::fromLatin1(c.catPay));
        choose(tab.Graph_TypePopupMenu.rows, QString::fromLatin1(c.type));
        const GraphTabState saved = tab.savedState(230);
        EXPECT_EQ(saved.report, QString::fromLatin1(c.report));
        EXPECT_EQ(saved.year, QString::fromLatin1(c.year));

        std::optional<int> splitter;
        EXPECT_EQ(reopened(saved, version, &splitter), saved);
        EXPECT_EQ(splitter, 230);
        EXPECT_EQ(again.Graph_ReportList.Text(), QString::fromLatin1(c.report));
        if (c.month != nullptr) {
            EXPECT_EQ(again.Graph_MonthPopupMenu.text(), QString::fromLatin1(c.month));
        }
        EXPECT_EQ(again.Graph_YearPopupMenu().text(), QString::fromLatin1(c.year));
        if (c.group != nullptr) {
            EXPECT_EQ(again.Graph_GroupPopupMenu.text(), QString::fromLatin1(c.group));
        }
        if (c.catPay != nullptr) {
            EXPECT_EQ(again.Graph_CatPayPopupMenu.text(), QString::fromLatin1(c.catPay));
        }
        EXPECT_EQ(again.Graph_TypePopupMenu.text(), QString::fromLatin1(c.type));
        EXPECT_FALSE(again.DontUpdate);
    }
    // The chart is drawn from the restored popups.
    EXPECT_EQ(otherChart.model().Title_Main.Text, chart.model().Title_Main.Text);
}

// The report field names a report by its index up to 1.7.1 and by its name
// after; files before 1.5, and lines of fewer than eight fields, restore
// nothing and show the first built-in report.
TEST_F(GraphTabSaved, OlderFilesNameTheReportByIndexOrAreNotRestored)
{
    struct Case
    {
        const char *version;
        const char *report;
        qsizetype fields;
        const char *shown; // nullptr: nothing restored
    };
    const Case cases[] = {
        {"1.4.9", "Total Income", 9, nullptr},
        {"", "Total Income", 9, nullptr},
        {"1.5.0", "5", 9, "Category by Month"},
        {"1.6", "11", 9, "Monthly Payments"},
        {"1.6", "40", 9, "40"},
        {"1.6", "-1", 9, "-1"},
        {"1.7.0", "0", 9, "Total Expenses"},
        {"1.7.1", "3", 9, "Total Taxes"},
        {"1.7.2", "3", 9, "3"},
        {"1.7.2", "Total Income", 9, "Total Income"},
        {"1.8.0", "Monthly Income", 9, "Monthly Income"},
        {"1.8.0", "Monthly Income", 8, "Monthly Income"},
        {"1.8.0", "Monthly Income", 7, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.report);
        QStringList fields = {u"GRAPH_SETTINGS"_s,
                              QString::fromLatin1(c.report),
                              u"240"_s,
                              u"2"_s,
                              u"2010 - 2011"_s,
                              u"1"_s,
                              u"0"_s,
                              u"1"_s,
                              QString()};
        fields.resize(c.fields);
        const std::optional<GraphTabState> state = GraphTabState::fromFields(
            fields, FileVersion::parse(QString::fromLatin1(c.version)), doc.ArrGraphReports);
        doc.Graph_Sett = fields;
        doc.LoadedVersion = FileVersion::parse(QString::fromLatin1(c.version));
        const std::optional<int> splitter = again.documentShown();
        if (c.shown == nullptr) {
            EXPECT_FALSE(state.has_value());
            EXPECT_FALSE(splitter.has_value());
            EXPECT_EQ(again.Graph_ReportList.ListIndex(), 1);
            EXPECT_EQ(again.Graph_ReportList.Text(), u"Total Expenses"_s);
            continue;
        }
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->report, QString::fromLatin1(c.shown));
        EXPECT_EQ(state->splitter, 240);
        EXPECT_EQ(state->month, 2);
        EXPECT_EQ(state->year, u"2010 - 2011"_s);
        EXPECT_EQ(state->group, 1);
        EXPECT_EQ(state->catPay, 0);
        EXPECT_EQ(state->type, 1);
        EXPECT_EQ(splitter, 240);
        // A name no report has selects the first built-in one.
        const bool known = doc.ArrGraphReports.end()
            != std::find_if(doc.ArrGraphReports.begin(), doc.ArrGraphReports.end(),
                            [&](const GraphReports &r) { return r.Name == state->report; });
        EXPECT_EQ(again.Graph_ReportList.Text(), known ? state->report : u"Total Expenses"_s);
        EXPECT_EQ(again.Graph_YearPopupMenu().text(), u"2010 - 2011"_s);
    }
}

// Rows a damaged file names beyond a popup's rows leave the popup's choice;
// a year no row has chooses the first.
TEST_F(GraphTabSaved, RowsBeyondThePopupsLeaveTheirChoice)
{
    GraphTabState state;
    state.report = u"Monthly Expenses"_s;
    state.splitter = 10;
    state.month = 99;
    state.year = u"1999 - 2000"_s;
    state.group = -7;
    state.catPay = 500;
    state.type = 5;
    const GraphTabState shown = reopened(state, u"1.8.0"_s);
    EXPECT_EQ(again.Graph_ReportList.Text(), u"Monthly Expenses"_s);
    EXPECT_EQ(shown.month, 0);
    EXPECT_EQ(shown.year, u"2008 - 2009"_s);
    EXPECT_EQ(shown.group, 0);
    EXPECT_EQ(shown.type, 0);
}

} // namespace
