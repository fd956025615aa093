// The graph tab's state kept for the document file: what a save records, how
// a reopened document restores it, and what files of older versions mean by
// their line.
#include "GraphTabFixture.h"

#include "core/document/DocumentFileFormat.h"
#include "core/document/GraphTabState.h"

#include <QtGlobal>

#include <memory>
#include <ostream>

void PrintTo(const GraphTabState &s, std::ostream *out)
{
    *out << '"' << s.report.toStdString() << "\" splitter " << s.splitter << " month " << s.month
         << " year \"" << s.year.toStdString() << "\" group " << s.group << " catPay " << s.catPay
         << " type " << s.type;
}

namespace {

using namespace Qt::StringLiterals;

// A window's tab opened again over the fixture's document: a controller and
// chart of its own.
struct ShownAgain
{
    explicit ShownAgain(Document &doc) : tab {doc, chart} { }
    GraphChart chart;
    GraphTabController tab;
    std::optional<int> splitter; // as documentShown restored it
};

class GraphTabSaved : public GraphTabFixture
{
protected:
    static void choose(PopupRows &popup, const QString &text)
    {
        const int row = int(popup.rows.indexOf(text));
        ASSERT_GE(row, 0) << qPrintable(text);
        popup.chosen = row;
    }

    // The document as read from a file of that version whose graph tab line
    // has those fields, shown on that tab.
    void show(ShownAgain &shown, const QStringList &fields, const QString &version)
    {
        doc.Graph_Sett = fields;
        doc.LoadedVersion = FileVersion::parse(version);
        shown.splitter = shown.tab.documentShown();
    }

    // The same document opened again from such a file: a fresh tab shown over
    // it.
    std::unique_ptr<ShownAgain> reopened(const QStringList &fields, const QString &version)
    {
        // What the tab showed before must not stand in for what is restored.
        doc.popups.Graph_YearPopupMenu.chosen = 0;
        auto again = std::make_unique<ShownAgain>(doc);
        show(*again, fields, version);
        return again;
    }
    std::unique_ptr<ShownAgain> reopened(const GraphTabState &state, const QString &version)
    {
        return reopened(state.toFields(), version);
    }

    // A custom report with every popup open to the user, selected.
    void addOpenReport()
    {
        addReport(
            u"Chosen"_s,
            {GraphSettings(u"-1"_s, std::nullopt, u"-1"_s, u"-1"_s, u"-1"_s, u"-1"_s, u"-2"_s)});
    }
};

// A save records the report and every popup as chosen; the document reopens
// showing exactly those, for a custom report with every popup open to the
// user, a payment report and a report of one month of every category.
TEST_F(GraphTabSaved, AReopenedDocumentShowsTheReportAndPopupsItWasSavedWith)
{
    addOpenReport();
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
        tab.Graph_Create();
        const GraphTabState saved = tab.savedState(230);
        EXPECT_EQ(saved.report, QString::fromLatin1(c.report));
        EXPECT_EQ(saved.year, QString::fromLatin1(c.year));

        const std::unique_ptr<ShownAgain> again = reopened(saved, version);
        const GraphTabController &shown = again->tab;
        EXPECT_EQ(shown.savedState(again->splitter.value_or(-1)), saved);
        EXPECT_EQ(again->splitter, 230);
        EXPECT_EQ(shown.Graph_ReportList.Text(), QString::fromLatin1(c.report));
        if (c.month != nullptr) {
            EXPECT_EQ(shown.Graph_MonthPopupMenu.text(), QString::fromLatin1(c.month));
        }
        EXPECT_EQ(shown.Graph_YearPopupMenu().text(), QString::fromLatin1(c.year));
        if (c.group != nullptr) {
            EXPECT_EQ(shown.Graph_GroupPopupMenu.text(), QString::fromLatin1(c.group));
        }
        if (c.catPay != nullptr) {
            EXPECT_EQ(shown.Graph_CatPayPopupMenu.text(), QString::fromLatin1(c.catPay));
        }
        EXPECT_EQ(shown.Graph_TypePopupMenu.text(), QString::fromLatin1(c.type));
        EXPECT_FALSE(shown.DontUpdate);
        // The chart is drawn from the restored popups.
        EXPECT_EQ(again->chart.model().Title_Main.Text, chart.model().Title_Main.Text);
    }
}

// The report field names a report by its index up to 1.7.1 and by its name
// after; files before 1.5, and lines of fewer than eight fields, restore
// nothing and show the first built-in report, as does a name no report has.
TEST_F(GraphTabSaved, OlderFilesNameTheReportByIndexOrAreNotRestored)
{
    struct Case
    {
        const char *version;
        const char *report;
        qsizetype fields;
        const char *restored; // the report the state names; nullptr: nothing restored
        const char *listed; // the report the list shows
    };
    const Case cases[] = {
        {"1.4.9", "Total Income", 9, nullptr, "Total Expenses"},
        {"", "Total Income", 9, nullptr, "Total Expenses"},
        {"1.5.0", "5", 9, "Category by Month", "Category by Month"},
        {"1.6", "11", 9, "Monthly Payments", "Monthly Payments"},
        {"1.6", "40", 9, "40", "Total Expenses"},
        {"1.6", "-1", 9, "-1", "Total Expenses"},
        {"1.7.0", "0", 9, "Total Expenses", "Total Expenses"},
        {"1.7.1", "3", 9, "Total Taxes", "Total Taxes"},
        {"1.7.2", "3", 9, "3", "Total Expenses"},
        {"1.7.2", "Total Income", 9, "Total Income", "Total Income"},
        {"1.8.0", "Monthly Income", 9, "Monthly Income", "Monthly Income"},
        {"1.8.0", "Monthly Income", 8, "Monthly Income", "Monthly Income"},
        {"1.8.0", "Monthly Income", 7, nullptr, "Total Expenses"},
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
        const std::unique_ptr<ShownAgain> again = reopened(fields, QString::fromLatin1(c.version));
        const GraphTabController &shown = again->tab;
        EXPECT_EQ(shown.Graph_ReportList.Text(), QString::fromLatin1(c.listed));
        if (c.restored == nullptr) {
            EXPECT_FALSE(state.has_value());
            EXPECT_FALSE(again->splitter.has_value());
            EXPECT_EQ(shown.Graph_ReportList.ListIndex(), 1);
            continue;
        }
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->report, QString::fromLatin1(c.restored));
        EXPECT_EQ(state->splitter, 240);
        EXPECT_EQ(state->month, 2);
        EXPECT_EQ(state->year, u"2010 - 2011"_s);
        EXPECT_EQ(state->group, 1);
        EXPECT_EQ(state->catPay, 0);
        EXPECT_EQ(state->type, 1);
        EXPECT_EQ(again->splitter, 240);
        EXPECT_EQ(shown.Graph_YearPopupMenu().text(), u"2010 - 2011"_s);
    }
}

// Rows a damaged file names beyond a popup's rows (the row after the last, or
// below -1) leave the popup's choice; -1 is taken: nothing chosen, the type
// stays so and the others show their first row offered. A year no row has
// chooses the first. Every showing fills the month and type popups afresh, so
// the choice they keep is their first row; the group and category keep the
// rows the tab showed before.
TEST_F(GraphTabSaved, RowsBeyondThePopupsLeaveTheirChoice)
{
    addOpenReport();
    enum class Row { AfterTheLast, BelowNone, None };
    struct Case
    {
        const char *name;
        Row row;
        // The popups' texts shown after ("" for no row).
        const char *month;
        const char *group;
        const char *catPay;
        const char *type;
    };
    const Case cases[] = {
        {"after the last", Row::AfterTheLast, "July", "Household", "Fuel", "Line"},
        {"below none", Row::BelowNone, "July", "Household", "Fuel", "Line"},
        {"none", Row::None, "July", "All Groups", "Total Expenses", ""},
    };
    const QString version = DocumentFileFormat::writerVersion();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The tab shown first on other rows than the first.
        tab.Graph_ReportList_SelectItem(u"Chosen"_s);
        choose(tab.Graph_MonthPopupMenu.rows, u"October"_s);
        choose(tab.Graph_YearPopupMenu(), u"2010 - 2011"_s);
        choose(tab.Graph_GroupPopupMenu.rows, u"Household"_s);
        tab.Graph_GroupPopupMenu_Change();
        choose(tab.Graph_CatPayPopupMenu.rows, u"Fuel"_s);
        choose(tab.Graph_TypePopupMenu.rows, u"Bar"_s);
        const GraphTabState before = tab.savedState(230);
        const std::unique_ptr<ShownAgain> again = reopened(before, version);
        GraphTabController &shown = again->tab;
        ASSERT_EQ(shown.savedState(230), before);
        ASSERT_EQ(shown.Graph_GroupPopupMenu.text(), u"Household"_s);
        ASSERT_EQ(shown.Graph_CatPayPopupMenu.text(), u"Fuel"_s);

        const auto row = [&c](const GraphPopup &popup) {
            switch (c.row) {
            case Row::AfterTheLast:
                return popup.count();
            case Row::BelowNone:
                return -2;
            case Row::None:
                return -1;
            }
            return 0;
        };
        GraphTabState damaged;
        damaged.report = u"Chosen"_s;
        damaged.splitter = 10;
        damaged.month = row(shown.Graph_MonthPopupMenu);
        damaged.year = u"1999 - 2000"_s;
        damaged.group = row(shown.Graph_GroupPopupMenu);
        damaged.catPay = row(shown.Graph_CatPayPopupMenu);
        damaged.type = row(shown.Graph_TypePopupMenu);
        show(*again, damaged.toFields(), version);
        EXPECT_EQ(again->splitter, 10);
        EXPECT_EQ(shown.Graph_ReportList.Text(), u"Chosen"_s);
        EXPECT_EQ(shown.Graph_MonthPopupMenu.text(), QString::fromLatin1(c.month));
        EXPECT_EQ(shown.Graph_YearPopupMenu().text(), u"2008 - 2009"_s);
        EXPECT_EQ(shown.Graph_GroupPopupMenu.text(), QString::fromLatin1(c.group));
        EXPECT_EQ(shown.Graph_CatPayPopupMenu.text(), QString::fromLatin1(c.catPay));
        EXPECT_EQ(shown.Graph_TypePopupMenu.text(), QString::fromLatin1(c.type));
    }
}

} // namespace
