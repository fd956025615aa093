/*
 * Drives the graph customising dialog through its popups, fields, check boxes and colour wells,
 * without a window, and checks the report it edits. A test builds a report, opens a GraphCustomise
 * on it and the fixture's document, makes choices and reads both the controls and dialog.report().
 * Loading a series is itself an edit: names without a row become Any, and the month is adjusted to
 * the category or payment. Choices then go to the series or font style currently selected, so that
 * selection has to come first. The last tests cover the save format, the pages, and Setup, which
 * shows the dialog and hands back a report or nothing.
 */
#include "NamesDocument.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"

#include "core/document/DocumentFileFormat.h"
#include "core/document/GraphReportText.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/texts/App_Locales.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Popup = GraphCustomise::Popup;
using Field = GraphCustomise::Field;
using Check = GraphCustomise::Check;
using Well = GraphCustomise::Well;

QString qs(const char *text)
{
    return QString::fromUtf8(text);
}

// The parameters follow the order of the page, type, group, category, payment, year, month, while
// the constructor wants month and year before the group. The empty optional is the series' own
// colour, so a series made here takes its colour from the palette.
GraphSettings series(const char *type, const char *group, const char *category, const char *payment,
                     const char *year, const char *month)
{
    return GraphSettings(qs(type), std::nullopt, qs(month), qs(year), qs(group), qs(category),
                         qs(payment));
}

// A series with Any everywhere. The payment is "-2" and not "-1" because category and payment
// share one popup: "-2" in one of them says that the choice lies in the other.
GraphSettings anySeries()
{
    return series("-1", "-1", "-1", "-2", "-1", "-1");
}

int rowOf(const GraphPopup &popup, const QString &text)
{
    // Gives -1 for a text that is not in the popup; several tests use the sign of the result to
    // ask whether a row exists. The match is exact, including case.
    return int(popup.rows.rows.indexOf(text));
}

// A document with the group Household (expenses Fuel, Groceries and Rent,
// income Bonus and Salary, accounts Cheque and Savings), the payments Card and
// Cash, two financial years, months from January, the twelve built-in reports
// and the custom report "Mine".
class Customise : public ::testing::Test
{
protected:
    // The texts are needed once for the whole suite, before any dialog or validation message is
    // read.
    static void SetUpTestSuite() { App_Locales::Init_Locales(); }

    void SetUp() override
    {
        doc.GenerateFinYear(1);
        // The financial years are one comma-separated string; each part becomes a row of the year
        // popup.
        doc.FinYearList = qs("2009 - 2009,2010 - 2010");
        doc.addGroup(qs("Household"));
        // Names are added out of alphabetical order on purpose, so the popup checks also prove
        // that the rows come out sorted within each type.
        for (const auto &[type, name] :
             {std::pair {"Expenses", "Rent"}, std::pair {"Expenses", "Fuel"},
              std::pair {"Expenses", "Groceries"}, std::pair {"Income", "Salary"},
              std::pair {"Income", "Bonus"}, std::pair {"Accounts", "Savings"},
              std::pair {"Accounts", "Cheque"}})
            doc.addCategory(qs("Household"), qs(type), qs(name));
        for (const char *payment : {"Cash", "Card"}) {
            // Payments are written straight into the table, Cash before Card, and are expected in
            // the popup as Card, Cash.
            QSqlQuery add(doc.db->database());
            ASSERT_TRUE(add.prepare(qs("INSERT INTO Payment_List VALUES (?)")));
            add.bindValue(0, qs(payment));
            ASSERT_TRUE(add.exec());
        }
        GraphReports mine = GraphReports::withLookOf(doc.DefaultGraphReport);
        // The custom report is appended last, so its index is the size of the list minus one; the
        // name tests rely on that.
        mine.Name = qs("Mine");
        mine.ArrGraph = {anySeries()};
        doc.ArrGraphReports.append(mine);
    }

    GraphReports reportWith(const QList<GraphSettings> &list) const
    {
        // Takes over the look of the document's default report, so fonts, colours and titles have
        // ordinary values and a test sets only what it is about.
        GraphReports report = GraphReports::withLookOf(doc.DefaultGraphReport);
        report.Name = qs("untitled");
        report.ArrGraph = list;
        return report;
    }

    NamesDocument doc;
};

// ---- The category and payment popup ----

TEST_F(Customise, CategoryAndPaymentRowsFollowTheGroupWithPaymentsFromPaymentStart)
{
    struct Case
    {
        const char *group; // the row chosen in the group popup
        int paymentStart;
        QStringList categoryRows; // from row 8 to PaymentStart
    };
    // The separator is a row of its own and counts in every row number used below.
    const QString sep = PopupRows::separator();
    const QStringList totals = {qs("Total Expenses"), qs("Total Income"), qs("Total Bank Accounts"),
                                qs("Total Taxes"), qs("Total Balance")};
    // PaymentStart follows from the rows before it. Seven labels and a separator take rows 0 to 7.
    // For Household come 5 totals, a separator, 3 expenses, a separator, 2 incomes, a separator, 2
    // accounts and a separator, 16 rows, so payments begin at 24. All Groups adds 5 + 1 and begins
    // at 14; Any adds one separator and begins at 9.
    const Case cases[] = {
        {"Household", 24,
         totals
             + QStringList {sep, qs("Fuel"), qs("Groceries"), qs("Rent"), sep, qs("Bonus"),
                            qs("Salary"), sep, qs("Cheque"), qs("Savings"), sep}},
        {"All Groups", 14, totals + QStringList {sep}},
        {"Any", 9, {sep}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        // The series names a group the document does not have, so the dialog opens with the group
        // on Any, and each case then makes its own choice.
        GraphCustomise dialog(reportWith({series("-1", "Work", "-1", "-2", "-1", "-1")}), false,
                              false, doc);
        dialog.choose(Popup::Group, rowOf(dialog.popup(Popup::Group), qs(c.group)));
        const GraphPopup &catPay = dialog.popup(Popup::CatPay);
        EXPECT_EQ(dialog.PaymentStart(), c.paymentStart);
        EXPECT_EQ(catPay.rows.rows.mid(0, 8),
                  GraphCustomise::Labels_AllCatPay() + QStringList {sep});
        // The slice ends where the payments begin, so a row too many or too few shows up here as
        // well as in PaymentStart.
        EXPECT_EQ(catPay.rows.rows.mid(8, c.paymentStart - 8), c.categoryRows);
        EXPECT_EQ(catPay.rows.rows.mid(c.paymentStart), (QStringList {qs("Card"), qs("Cash")}));
        EXPECT_EQ(catPay.rows.chosen, -1) << "a refill chooses nothing";
        EXPECT_EQ(dialog.report().ArrGraph.at(0).Category, qs("-1")) << "nor writes the series";
    }
}

TEST_F(Customise, ACategoryOrPaymentChoiceWritesItsCodesAndReshapesTheMonthPopup)
{
    struct Case
    {
        const char *row;
        const char *category;
        const char *payment;
        // True for the rows that draw several curves, All Expenses to All Payments. These leave
        // the month popup enabled; a single choice disables it and fixes the month at All Months.
        bool wholeKind;
    };
    // The codes are a pair. A category row writes its code or name and sets the payment to "-2"; a
    // payment row does the reverse. All Payments is the odd one, stored as an empty payment, not
    // as a number.
    const Case cases[] = {
        {"Any Category", "-1", "-2", false},
        {"Any Payment", "-2", "-1", false},
        {"All Expenses", "-3", "-2", true},
        {"All Income", "-4", "-2", true},
        {"All Bank Accounts", "-5", "-2", true},
        {"All Totals", "-6", "-2", true},
        {"All Payments", "-2", "", true},
        {"Groceries", "Groceries", "-2", false},
        {"Total Income", "Total Income", "-2", false},
        {"Cash", "-2", "Cash", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        // A whole kind first, with a month chosen, so that a single choice
        // visibly takes the month away and a whole kind keeps it.
        GraphCustomise dialog(reportWith({series("-1", "Household", "-3", "-2", "-1", "March")}),
                              false, false, doc);
        ASSERT_EQ(dialog.popup(Popup::Month).text(), qs("March"));
        // The row is looked up by text, since its number depends on the group's categories and
        // would shift with the fixture.
        dialog.choose(Popup::CatPay, rowOf(dialog.popup(Popup::CatPay), qs(c.row)));
        const GraphSettings &s = dialog.report().ArrGraph.at(0);
        EXPECT_EQ(s.Category, qs(c.category));
        EXPECT_EQ(s.Payment, qs(c.payment));
        const GraphPopup &month = dialog.popup(Popup::Month);
        EXPECT_EQ(month.enabled, c.wholeKind);
        // All Months is offered only to a single choice, so its row has to vanish for a whole kind
        // and come back afterwards.
        EXPECT_EQ(rowOf(month, qs("All Months")) >= 0, !c.wholeKind);
        EXPECT_EQ(month.text(), c.wholeKind ? qs("March") : qs("All Months"));
        // The stored month has to move with the popup: "-2" for All Months, or the untouched
        // "March" for a whole kind.
        EXPECT_EQ(s.Month, c.wholeKind ? qs("March") : qs("-2"));
    }
}

TEST_F(Customise, AWholeKindAfterAllMonthsShowsAny)
{
    GraphCustomise dialog(reportWith({series("-1", "Household", "Fuel", "-2", "-1", "-2")}), false,
                          false, doc);
    // Confirms the starting point: a single category with month "-2" shows All Months, the row
    // that the next choice removes.
    ASSERT_EQ(dialog.popup(Popup::Month).text(), qs("All Months"));
    dialog.choose(Popup::CatPay, rowOf(dialog.popup(Popup::CatPay), qs("All Expenses")));
    EXPECT_EQ(dialog.popup(Popup::Month).text(), qs("Any"));
    // With All Months gone, the separator directly follows Any at row 0.
    EXPECT_EQ(dialog.popup(Popup::Month).rows.rows.at(1), PopupRows::separator());
    // The chosen row no longer exists, so the month falls back to "-1". Leaving "-2" in the report
    // would store a month that the popup cannot show.
    EXPECT_EQ(dialog.report().ArrGraph.at(0).Month, qs("-1"));
}

// ---- Loading a series into the page ----

TEST_F(Customise, ASeriesShowsInThePopupsAndWhatMatchesNoRowBecomesAny)
{
    struct Case
    {
        const char *name;
        GraphSettings stored;
        QStringList shown; // type, group, category or payment, year, month
        // What the report holds after loading alone, with no choice made. It differs from the
        // stored series where loading had to correct something.
        GraphSettings after;
        bool colourWell;
    };
    // Two cases change on loading. Fuel is a single category, so its month goes from "-1" to "-2";
    // the series with vanished names loses group, category and year to "-1" and gets month "-2"
    // too. In the other four the codes already fit and have to survive unchanged, such as group
    // "Totals", shown as All Groups.
    const Case cases[] = {
        {"a category of a group",
         series("Bar", "Household", "Fuel", "-2", "2010 - 2010", "-1"),
         {qs("Bar"), qs("Household"), qs("Fuel"), qs("2010 - 2010"), qs("All Months")},
         series("Bar", "Household", "Fuel", "-2", "2010 - 2010", "-2"),
         true},
        {"names no longer there",
         series("-1", "Gone", "Nothing", "-2", "1999", "-1"),
         {qs("Any"), qs("Any"), qs("Any Category"), qs("Any"), qs("All Months")},
         series("-1", "-1", "-1", "-2", "-1", "-2"),
         true},
        {"a pie of any payment over compared years",
         series("Pie", "-1", "-2", "-1", "-2", "-2"),
         {qs("Pie"), qs("Any"), qs("Any Payment"), qs("Compare Years"), qs("All Months")},
         series("Pie", "-1", "-2", "-1", "-2", "-2"),
         false},
        {"all income of all groups in one month",
         series("Line", "Totals", "-4", "-2", "-1", "March"),
         {qs("Line"), qs("All Groups"), qs("All Income"), qs("Any"), qs("March")},
         series("Line", "Totals", "-4", "-2", "-1", "March"),
         true},
        {"every payment",
         series("Area", "-1", "-2", "", "-1", "-1"),
         {qs("Area"), qs("Any"), qs("All Payments"), qs("Any"), qs("Any")},
         series("Area", "-1", "-2", "", "-1", "-1"),
         true},
        {"one payment",
         series("Stacked Bar", "-1", "-2", "Card", "2009 - 2009", "-2"),
         {qs("Stacked Bar"), qs("Any"), qs("Card"), qs("2009 - 2009"), qs("All Months")},
         series("Stacked Bar", "-1", "-2", "Card", "2009 - 2009", "-2"),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GraphCustomise dialog(reportWith({c.stored}), false, false, doc);
        const QStringList shown = {
            dialog.popup(Popup::GraphType).text(), dialog.popup(Popup::Group).text(),
            dialog.popup(Popup::CatPay).text(), dialog.popup(Popup::Year).text(),
            dialog.popup(Popup::Month).text()};
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(dialog.report().ArrGraph.at(0), c.after);
        // The well is off for the pie and on for the other types, Any among them.
        EXPECT_EQ(dialog.well(Well::SeriesColour).enabled, c.colourWell);
    }
}

// The well shows the colour the chart draws the series in: its own, else the
// palette's, the palette taken round again past its end (black when empty).
TEST_F(Customise, TheColourWellShowsTheSeriesColourTheChartDraws)
{
    // Three series against a palette of two colours, with an own colour on the first only, cover
    // own colour, palette and wrap in one report.
    GraphReports report = reportWith({anySeries(), anySeries(), anySeries()});
    report.ArrGraph[0].GraphColor = QColor(1, 2, 3);
    report.DefaultGraphColors = {QColor(10, 10, 10), QColor(20, 20, 20)};
    GraphCustomise dialog(report, false, false, doc);
    EXPECT_EQ(dialog.well(Well::SeriesColour).colour, QColor(1, 2, 3));
    dialog.choose(Popup::DataSeries, 1);
    EXPECT_EQ(dialog.well(Well::SeriesColour).colour, QColor(20, 20, 20));
    dialog.choose(Popup::DataSeries, 2);
    // Index 2 with two colours gives 2 % 2 = 0, the first palette colour again.
    EXPECT_EQ(dialog.well(Well::SeriesColour).colour, QColor(10, 10, 10));
    // Showing a palette colour in the well must not store it; the series goes on following the
    // palette until the well is pressed.
    EXPECT_FALSE(dialog.report().ArrGraph.at(2).GraphColor);
    // A press fixes the colour shown, also after a cancelled picker.
    dialog.wellPressed(Well::SeriesColour, dialog.well(Well::SeriesColour).colour);
    EXPECT_EQ(dialog.report().ArrGraph.at(2).GraphColor, QColor(10, 10, 10));

    // Choosing Pie writes the type and disables the well; going back to row 0, Any, enables it
    // again.
    dialog.choose(Popup::GraphType, rowOf(dialog.popup(Popup::GraphType), qs("Pie")));
    EXPECT_FALSE(dialog.well(Well::SeriesColour).enabled);
    EXPECT_EQ(dialog.report().ArrGraph.at(2).GraphType, qs("Pie"));
    dialog.choose(Popup::GraphType, 0);
    EXPECT_TRUE(dialog.well(Well::SeriesColour).enabled);
    EXPECT_EQ(dialog.report().ArrGraph.at(2).GraphType, qs("-1"));

    // The thirteenth series of the twelve-colour palette is drawn in its first.
    GraphReports thirteen = reportWith(QList<GraphSettings>(13, anySeries()));
    // Checks the palette size the example depends on: series index 12 with twelve colours gives 12
    // % 12 = 0.
    ASSERT_EQ(thirteen.DefaultGraphColors.size(), 12);
    GraphCustomise many(thirteen, false, false, doc);
    many.choose(Popup::DataSeries, 12);
    EXPECT_EQ(many.well(Well::SeriesColour).colour, thirteen.DefaultGraphColors.at(0));

    GraphReports empty = reportWith({anySeries()});
    // An empty palette leaves no index to wrap to, so black has to be used before any remainder is
    // taken.
    empty.DefaultGraphColors.clear();
    GraphCustomise none(empty, false, false, doc);
    EXPECT_EQ(none.well(Well::SeriesColour).colour, QColor(0, 0, 0));
}

// ---- Adding and removing series ----

TEST_F(Customise, NewDataSeriesAppendsOneAndShowsIt)
{
    GraphCustomise dialog(reportWith({series("Bar", "Household", "Fuel", "-2", "-2", "-2")}), false,
                          false, doc);
    const QString sep = PopupRows::separator();
    // Series rows come first, so the row number equals the series index; the commands follow after
    // a separator. With one series, New is row 2 and Remove is not offered.
    EXPECT_EQ(dialog.popup(Popup::DataSeries).rows.rows,
              (QStringList {qs("Data Series 1"), sep, qs("New Data Series")}));
    // Row 2 is New Data Series here. It is a command and not a series, so the popup must end on
    // the new series' row and not on this one.
    dialog.choose(Popup::DataSeries, 2);
    ASSERT_EQ(dialog.report().ArrGraph.size(), 2);
    EXPECT_EQ(dialog.popup(Popup::DataSeries).rows.rows,
              (QStringList {qs("Data Series 1"), qs("Data Series 2"), sep, qs("New Data Series"),
                            qs("Remove Data Series")}));
    EXPECT_EQ(dialog.popup(Popup::DataSeries).rows.chosen, 1);
    EXPECT_EQ(dialog.CurrentDSselected(), 1);
    EXPECT_EQ(dialog.popup(Popup::GraphType).text(), qs("Any"));
    EXPECT_EQ(dialog.popup(Popup::Group).text(), qs("Any"));
    EXPECT_EQ(dialog.popup(Popup::CatPay).text(), qs("Any Category"));
    // The month is "-2" and not "-1" because the new series is loaded into the page at once, and
    // Any Category counts as a single choice.
    EXPECT_EQ(dialog.report().ArrGraph.at(1), series("-1", "-1", "-1", "-2", "-1", "-2"));
    // The first series was selected until then; switching away must not carry the new values over
    // to it.
    EXPECT_EQ(dialog.report().ArrGraph.at(0), series("Bar", "Household", "Fuel", "-2", "-2", "-2"));
}

TEST_F(Customise, RemovingASeriesSelectsTheOneBeforeIt)
{
    struct Case
    {
        int count;
        int removed;
        int selectedAfter;
        // Each series gets a different year, which serves as its label, so the years left tell
        // which one was removed.
        QStringList yearsLeft;
    };
    // Removing index 2 of four selects 1. Removing index 0 has no series before it, so the
    // selection stays at 0. Removing index 1 of two leaves one series at 0.
    const Case cases[] = {
        {4, 2, 1, {qs("-1"), qs("-2"), qs("2010 - 2010")}},
        {4, 0, 0, {qs("-2"), qs("2009 - 2009"), qs("2010 - 2010")}},
        {2, 1, 0, {qs("-1")}},
    };
    const char *years[] = {"-1", "-2", "2009 - 2009", "2010 - 2010"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.removed);
        QList<GraphSettings> list;
        for (int i = 0; i < c.count; ++i)
            list.append(series("-1", "-1", "-1", "-2", years[i], "-2"));
        GraphCustomise dialog(reportWith(list), false, false, doc);
        dialog.choose(Popup::DataSeries, c.removed);
        // Remove acts on the series selected by the choice before it. Its row is looked up, as it
        // moves with the number of series.
        dialog.choose(Popup::DataSeries,
                      rowOf(dialog.popup(Popup::DataSeries), qs("Remove Data Series")));
        QStringList left;
        for (const GraphSettings &s : dialog.report().ArrGraph)
            left.append(s.Year);
        EXPECT_EQ(left, c.yearsLeft);
        EXPECT_EQ(dialog.CurrentDSselected(), c.selectedAfter);
        const GraphPopup &popup = dialog.popup(Popup::DataSeries);
        EXPECT_EQ(popup.rows.chosen, c.selectedAfter);
        // The remaining series are numbered again without a gap. With 4 series before, the last
        // one now stands at row 2 and reads "Data Series 3".
        EXPECT_EQ(popup.rows.rows.at(c.count - 2), qs("Data Series %1").arg(c.count - 1));
        // Remove disappears once a single series is left, so this command cannot empty the report.
        EXPECT_EQ(rowOf(popup, qs("Remove Data Series")) >= 0, c.count - 1 >= 2);
    }
}

TEST_F(Customise, AReportWithoutSeriesLoadsNoneAndItsPopupsWriteNothing)
{
    GraphCustomise dialog(reportWith({}), false, false, doc);
    EXPECT_EQ(dialog.popup(Popup::DataSeries).rows.rows,
              (QStringList {PopupRows::separator(), qs("New Data Series")}));
    // No series is selected, so the choices that follow have nothing to write to; they must
    // neither fail nor create a series.
    EXPECT_EQ(dialog.popup(Popup::DataSeries).rows.chosen, -1);
    dialog.choose(Popup::GraphType, rowOf(dialog.popup(Popup::GraphType), qs("Bar")));
    dialog.choose(Popup::CatPay, 2);
    dialog.wellPressed(Well::SeriesColour, QColor(1, 1, 1));
    EXPECT_TRUE(dialog.report().ArrGraph.isEmpty());
    // Without series rows the separator is row 0 and New Data Series row 1.
    dialog.choose(Popup::DataSeries, 1);
    ASSERT_EQ(dialog.report().ArrGraph.size(), 1);
    EXPECT_EQ(dialog.CurrentDSselected(), 0);
}

// ---- The check on OK ----

TEST_F(Customise, TheNameMustDifferFromTheOtherReportsOnly)
{
    // The index of "Mine", passed to the dialog when editing so that the report is not compared
    // with itself.
    const int mine = int(doc.ArrGraphReports.size() - 1);
    const QString clash = App_Locales::kDialogValidationFailedText1();
    struct Case
    {
        const char *name;
        bool adding;
        QStringList typed; // typed into the name field, one text after another
        QString expected;
    };
    // Names are compared without regard to case, against the other reports only. "total EXPENSES"
    // clashes with a built-in report, whereas "MINE" passes when the report edited is Mine itself.
    // An empty name passes, since no report has it.
    const Case cases[] = {
        {"a built-in report's name in other letter case", true, {qs("total EXPENSES")}, clash},
        {"a name no report has", true, {qs("Fresh")}, QString()},
        {"the proposed name, untouched", true, {}, QString()},
        {"editing, untouched", false, {}, QString()},
        {"editing, another report's name", false, {qs("Total Income")}, clash},
        {"editing, typed back to its own", false, {qs("Mine 2"), qs("Mine")}, QString()},
        {"editing, its own in other letter case", false, {qs("MINE")}, QString()},
        {"an empty name", true, {qs("")}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GraphReports report = c.adding ? reportWith({anySeries()}) : doc.ArrGraphReports.at(mine);
        // For a new report the index is -1: it is not in the document yet, so there is no entry to
        // leave out of the comparison.
        GraphCustomise dialog(report, false, c.adding, doc, nullptr, c.adding ? -1 : mine);
        // Texts are typed one after another, so "Mine 2" followed by "Mine" ends as a touched
        // field holding the original name.
        for (const QString &text : c.typed)
            dialog.setText(Field::ReportName, text);
        EXPECT_EQ(dialog.validationText(), c.expected);
        if (!c.typed.isEmpty()) {
            EXPECT_EQ(dialog.report().Name, c.typed.last());
        }
    }
}

TEST_F(Customise, AnEditedReportWhoseNameAnotherAlreadyHasPassesUntilTheNameIsTyped)
{
    GraphReports copy = doc.ArrGraphReports.last();
    // Produces two reports of the same name, which a document may already contain; the edited one
    // has to stay usable as long as its name is left alone.
    copy.Name = doc.ArrGraphReports.at(0).Name;
    GraphCustomise dialog(copy, false, false, doc, nullptr, int(doc.ArrGraphReports.size() - 1));
    // The flag says whether the name has to be checked, not whether it passed: false here goes
    // with an empty message, and true below goes with the clash.
    EXPECT_FALSE(dialog.ValidateReportName());
    EXPECT_EQ(dialog.validationText(), QString());
    // Types a different text and then the old one, so the field counts as edited although its
    // final text is the same as at the start.
    dialog.setText(Field::ReportName, copy.Name + u'x');
    dialog.setText(Field::ReportName, copy.Name);
    EXPECT_TRUE(dialog.ValidateReportName());
    EXPECT_EQ(dialog.validationText(), App_Locales::kDialogValidationFailedText1());
}

TEST_F(Customise, TheSeriesAreAllAnyOrNoneAny)
{
    const QString mixed = App_Locales::kDialogValidationFailedText2();
    struct Case
    {
        QStringList types;
        QString expected;
    };
    // Only the mixture fails. No series, one series, all Any, or all with types of their own pass.
    // An empty type is not Any, so it clashes with "-1" as well.
    const Case cases[] = {
        {{}, QString()},
        {{qs("Bar")}, QString()},
        {{qs("-1")}, QString()},
        {{qs("-1"), qs("-1"), qs("-1")}, QString()},
        {{qs("Bar"), qs("Line"), qs("Pie")}, QString()},
        {{qs("-1"), qs("Bar")}, mixed},
        {{qs("Bar"), qs("-1"), qs("-1"), qs("-1")}, mixed},
        {{qs("-1"), qs("")}, mixed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.types.join(u'|').toStdString());
        QList<GraphSettings> list;
        for (const QString &type : c.types) {
            GraphSettings s = anySeries();
            s.GraphType = type;
            list.append(s);
        }
        GraphCustomise dialog(reportWith(list), false, false, doc);
        EXPECT_EQ(dialog.validationText(), c.expected);
    }
}

TEST_F(Customise, OKWithBothRulesBrokenShowsOneAlertAndStaysOpenUntilFixed)
{
    // Breaks both rules at once: one series is Any beside a Bar, and the name typed next differs
    // from "Mine" only in case.
    GraphSettings bar = anySeries();
    bar.GraphType = qs("Bar");
    GraphCustomise dialog(reportWith({anySeries(), bar}), false, true, doc);
    dialog.setText(Field::ReportName, qs("mine"));
    const GraphReports before = dialog.report();
    ScriptedPrompter prompter;
    // One answer is queued for one alert; both messages have to arrive together, joined by a line
    // break.
    prompter.answerAlert(1);
    EXPECT_FALSE(dialog.pressOK());
    EXPECT_FALSE(dialog.isClosed());
    // A refused OK must leave the edited report as it was, so the user can go on from there.
    EXPECT_EQ(dialog.report(), before);
    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &alert = prompter.alerts().first();
    EXPECT_EQ(alert.icon, 0);
    EXPECT_EQ(alert.message, qs("Validation Failed!"));
    EXPECT_EQ(alert.explanation,
              App_Locales::kDialogValidationFailedText1() + u'\n'
                  + App_Locales::kDialogValidationFailedText2());
    EXPECT_EQ(alert.actionCaption, qs("&OK"));
    EXPECT_TRUE(alert.cancelCaption.isEmpty());
    EXPECT_TRUE(alert.alternateCaption.isEmpty());
    EXPECT_EQ(alert.parentWindow, nullptr);

    // Repairs both faults: a name no other report has, and a type for the first series, which
    // leaves Line and Bar with no Any among them.
    dialog.setText(Field::ReportName, qs("Mine too"));
    dialog.choose(Popup::DataSeries, 0);
    dialog.choose(Popup::GraphType, rowOf(dialog.popup(Popup::GraphType), qs("Line")));
    EXPECT_TRUE(dialog.pressOK());
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_TRUE(dialog.accepted());
}

// ---- Rotation, titles and sizes ----

TEST_F(Customise, RotationFieldsTheirArrowsAndWhatTheyStore)
{
    struct Case
    {
        const char *before;
        // The typed text is entered in every case; for 1 or -1 the arrow is pressed after it.
        int act; // 0 typed, 1 Up, -1 Down
        const char *after;
        int stored;
    };
    // Text is read up to the first character that is no number, so "12abc" is 12 and "abc" is 0.
    // Up adds 1 without wrapping, 359 to 360. Down gives 359 for a result below zero: 0 and -10
    // both end there. The stored value drops the fraction, 45.7 to 45, while a typed text stays as
    // written.
    const Case cases[] = {
        {"45", 1, "46", 46},     {"359", 1, "360", 360}, {"0", -1, "359", 359},
        {"1", -1, "0", 0},       {"abc", 1, "1", 1},     {"abc", -1, "359", 359},
        {"-10", -1, "359", 359}, {"-10", 1, "-9", -9},   {"45.5", 1, "46.5", 46},
        {"45.7", 0, "45.7", 45}, {"-30", 0, "-30", -30}, {"12abc", 0, "12abc", 12},
        {"", 0, "", 0},          {"0.5", -1, "0", 0},
    };
    for (const Field field : {Field::XRotation, Field::YRotation}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.before) + " " + std::to_string(c.act));
            GraphReports report = reportWith({anySeries()});
            // Both rotations start at 7, a value no case produces, so a write to the wrong axis is
            // seen in the last check.
            report.X_Rotation = 7;
            report.Y_Rotation = 7;
            GraphCustomise dialog(report, false, false, doc);
            dialog.setText(field, qs(c.before));
            if (c.act > 0)
                dialog.arrowUp(field);
            else if (c.act < 0)
                dialog.arrowDown(field);
            EXPECT_EQ(dialog.text(field), qs(c.after));
            const GraphReports &r = dialog.report();
            EXPECT_EQ(field == Field::XRotation ? r.X_Rotation : r.Y_Rotation, c.stored);
            EXPECT_EQ(field == Field::XRotation ? r.Y_Rotation : r.X_Rotation, 7);
        }
    }
}

TEST_F(Customise, RotationsAndTitlesLoadIntoTheirFields)
{
    GraphReports report = reportWith({anySeries()});
    report.X_Rotation = -45;
    report.Y_Rotation = 90;
    // Holds characters that also act as separators or escapes in the saved text; in the field they
    // have to appear as they are.
    report.GraphTitleStyle.Text = qs("Main; title, 100%");
    report.XaxisTitle.Text = qs("Months");
    GraphCustomise dialog(report, false, false, doc);
    EXPECT_EQ(dialog.text(Field::XRotation), qs("-45"));
    EXPECT_EQ(dialog.text(Field::YRotation), qs("90"));
    EXPECT_EQ(dialog.text(Field::MainTitle), qs("Main; title, 100%"));
    EXPECT_EQ(dialog.text(Field::XaxisTitle), qs("Months"));
    EXPECT_EQ(dialog.text(Field::YaxisTitle), report.YaxisTitle.Text);
    dialog.setText(Field::YaxisTitle, qs("Dollars"));
    // Clearing a title stores an empty text; the title is not put back to its default.
    dialog.setText(Field::MainTitle, QString());
    EXPECT_EQ(dialog.report().YaxisTitle.Text, qs("Dollars"));
    EXPECT_EQ(dialog.report().GraphTitleStyle.Text, QString());
    EXPECT_EQ(dialog.report().X_Rotation, -45);
}

TEST_F(Customise, FontSizeTextsAndArrowsAndWhatTheyStore)
{
    struct Case
    {
        const char *before;
        int act; // 0 typed, 1 Up, -1 Down
        const char *after;
        int stored;
    };
    // The lower limit of 6 belongs to the Down arrow alone: 7, 6, 3 and "abc" all end at 6. Up
    // from "abc" gives 1, and a typed 1 or empty text is stored as 1 or 0. Down also drops the
    // fraction, 12.5 - 1 = 11.5 to 11, while Up keeps it in the text and stores the whole part,
    // 13.
    const Case cases[] = {
        {"12.9", 0, "12.9", 12}, {"9pt", 0, "9pt", 9},    {"", 0, "", 0},     {"1", 0, "1", 1},
        {"12", 1, "13", 13},     {"12.5", 1, "13.5", 13}, {"7", -1, "6", 6},  {"6", -1, "6", 6},
        {"12.5", -1, "11", 11},  {"abc", -1, "6", 6},     {"abc", 1, "1", 1}, {"3", -1, "6", 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + std::to_string(c.act));
        GraphReports report = reportWith({anySeries()});
        report.LegendStyle.Size = 10;
        GraphCustomise dialog(report, false, false, doc);
        // Row 1 is the legend's style. It has to be chosen before the size is typed, as the font
        // controls write to the style selected at that moment.
        dialog.choose(Popup::FontStyleType, 1);
        dialog.setText(Field::FontSize, qs(c.before));
        if (c.act > 0)
            dialog.arrowUp(Field::FontSize);
        else if (c.act < 0)
            dialog.arrowDown(Field::FontSize);
        EXPECT_EQ(dialog.text(Field::FontSize), qs(c.after));
        EXPECT_EQ(dialog.report().LegendStyle.Size, c.stored);
        // Another style's size has to stay as it was, which shows that the change went to the
        // selected one only.
        EXPECT_EQ(dialog.report().GraphTitleStyle.Size, report.GraphTitleStyle.Size);
    }
}

// ---- Backgrounds, legend and gridlines ----

TEST_F(Customise, BackgroundKindsSizeTheColourListAndEnableItsWells)
{
    const QColor a(200, 0, 0);
    const QColor b(0, 0, 200);
    const QColor black(0, 0, 0);
    struct Case
    {
        QList<QColor> stored;
        // The kind is the number of colours: row 0 none, row 1 one, row 2 two. Loading takes it
        // from the length of the stored list.
        int loadedKind;
        int chosenKind; // -1: none chosen
        QList<QColor> after;
        bool well1;
        bool well2;
    };
    // Three stored colours load as kind 2 and are cut to the first two. Going from two to one
    // keeps the first. Going up fills from the wells, which are black if nothing was loaded into
    // them, so {a} becomes {a, black}.
    const Case cases[] = {
        {{}, 0, -1, {}, false, false},       {{a}, 1, -1, {a}, true, false},
        {{a, b}, 2, -1, {a, b}, true, true}, {{a, b, a}, 2, -1, {a, b}, true, true},
        {{a, b}, 2, 1, {a}, true, false},    {{a}, 1, 2, {a, black}, true, true},
        {{a, b}, 2, 0, {}, false, false},    {{}, 0, 2, {black, black}, true, true},
    };
    // The chart background and the legend background follow the same rules, so the table runs once
    // for each with its own popup and wells.
    for (const bool legend : {false, true}) {
        const Popup kind = legend ? Popup::LegendBackgroundType : Popup::BackgroundType;
        const Well first = legend ? Well::LegendBackground1 : Well::Background1;
        const Well second = legend ? Well::LegendBackground2 : Well::Background2;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(legend) + " " + std::to_string(c.stored.size()) + " "
                         + std::to_string(c.chosenKind));
            GraphReports report = reportWith({anySeries()});
            (legend ? report.LegendBackgroundColor : report.BackgroundColor) = c.stored;
            // The legend has to be shown, because its background controls are disabled otherwise
            // and the well checks would fail for that reason.
            report.LegendShow = true;
            GraphCustomise dialog(report, false, false, doc);
            EXPECT_EQ(dialog.popup(kind).rows.chosen, c.loadedKind);
            if (c.chosenKind >= 0)
                dialog.choose(kind, c.chosenKind);
            EXPECT_EQ(legend ? dialog.report().LegendBackgroundColor
                             : dialog.report().BackgroundColor,
                      c.after);
            EXPECT_EQ(dialog.well(first).enabled, c.well1);
            EXPECT_EQ(dialog.well(second).enabled, c.well2);
            if (!c.stored.isEmpty()) {
                // Even with kind 0 the first well keeps showing the loaded colour, although the
                // list in the report is empty.
                EXPECT_EQ(dialog.well(first).colour, c.stored.at(0)) << "the wells keep theirs";
            }
            // A well writes only the element the kind gave the list.
            dialog.wellPressed(second, QColor(1, 2, 3));
            const QList<QColor> &now =
                legend ? dialog.report().LegendBackgroundColor : dialog.report().BackgroundColor;
            // Pressing the second well must not lengthen the list when the kind allows fewer than
            // two colours; otherwise the kind and the list would disagree.
            EXPECT_EQ(now.size(), c.after.size());
            if (c.well2) {
                EXPECT_EQ(now.at(1), QColor(1, 2, 3));
            }
        }
    }
}

TEST_F(Customise, TheLegendBoxesEnableTheLegendControls)
{
    GraphReports report = reportWith({anySeries()});
    report.LegendShow = true;
    report.LegendBorderShow = false;
    report.LegendLocation = 4;
    // A single colour, so the second background well stays off even when the legend controls are
    // enabled again.
    report.LegendBackgroundColor = {QColor(9, 9, 9)};
    GraphCustomise dialog(report, false, false, doc);
    EXPECT_EQ(dialog.popup(Popup::LegendLocation).text(), qs("Bottom Left"));
    // Ticked at loading, the legend box enabled the border well whatever
    // the border box shows.
    EXPECT_TRUE(dialog.well(Well::LegendBorder).enabled);
    EXPECT_TRUE(dialog.labelEnabled(13));

    dialog.setChecked(Check::LegendShow, false);
    EXPECT_FALSE(dialog.report().LegendShow);
    // Unticking the legend box disables the whole group: location, border box and well, background
    // popup and wells, and the labels 13, 14 and 15.
    EXPECT_FALSE(dialog.popup(Popup::LegendLocation).enabled);
    EXPECT_FALSE(dialog.labelEnabled(14));
    EXPECT_FALSE(dialog.check(Check::LegendShowBorder).enabled);
    EXPECT_FALSE(dialog.well(Well::LegendBorder).enabled);
    EXPECT_FALSE(dialog.labelEnabled(13));
    EXPECT_FALSE(dialog.labelEnabled(15));
    EXPECT_FALSE(dialog.popup(Popup::LegendBackgroundType).enabled);
    EXPECT_FALSE(dialog.well(Well::LegendBackground1).enabled);
    // Tried while the box is disabled; neither the tick nor the report may change.
    dialog.setChecked(Check::LegendShowBorder, true);
    EXPECT_FALSE(dialog.report().LegendBorderShow) << "a disabled box takes no click";

    dialog.setChecked(Check::LegendShow, true);
    EXPECT_TRUE(dialog.well(Well::LegendBackground1).enabled);
    EXPECT_FALSE(dialog.well(Well::LegendBackground2).enabled) << "a single colour";
    // Ticked and then unticked, so the border box itself now decides about the border well; the
    // state set at loading no longer counts.
    dialog.setChecked(Check::LegendShowBorder, true);
    dialog.setChecked(Check::LegendShowBorder, false);
    EXPECT_FALSE(dialog.well(Well::LegendBorder).enabled);
    EXPECT_FALSE(dialog.labelEnabled(13));
    // Label 14 goes with the legend location, so turning the border off leaves it enabled; label
    // 13 goes with the border well.
    EXPECT_TRUE(dialog.labelEnabled(14));

    // The row number is stored directly as the location, just as the stored 4 selected its row at
    // loading.
    dialog.choose(Popup::LegendLocation, 7);
    EXPECT_EQ(dialog.report().LegendLocation, 7);
}

TEST_F(Customise, EitherGridlineBoxEnablesTheGridlineColour)
{
    GraphCustomise dialog(reportWith({anySeries()}), false, false, doc);
    // The report starts without gridlines, so the colour well and its label 22 begin disabled.
    EXPECT_FALSE(dialog.well(Well::Gridline).enabled);
    EXPECT_FALSE(dialog.labelEnabled(22));
    dialog.setChecked(Check::GridlineX, true);
    EXPECT_TRUE(dialog.report().GridLines_X);
    EXPECT_TRUE(dialog.well(Well::Gridline).enabled);
    EXPECT_TRUE(dialog.labelEnabled(22));
    dialog.setChecked(Check::GridlineY, true);
    // X is switched off while Y is still on: the well depends on either box, so it must stay
    // enabled until the second one is cleared.
    dialog.setChecked(Check::GridlineX, false);
    EXPECT_TRUE(dialog.well(Well::Gridline).enabled);
    dialog.setChecked(Check::GridlineY, false);
    EXPECT_FALSE(dialog.well(Well::Gridline).enabled);
    EXPECT_FALSE(dialog.labelEnabled(22));
    EXPECT_FALSE(dialog.report().Gridlines_Y);
}

// ---- Font styles and the palette ----

TEST_F(Customise, AStyleChosenShowsInTheFontControlsAndTheirChangesGoToItAlone)
{
    GraphReports report = reportWith({anySeries()});
    // Written in lower case to show that the lookup in the font list ignores case.
    report.LegendStyle.Font = qs("courier");
    report.LegendStyle.Size = 15;
    report.LegendStyle.Bold = true;
    report.LegendStyle.TextColor = QColor(0, 128, 0);
    // The first installed font, which the popup leaves out, so this style names a font without a
    // row.
    report.AxisLabelStyle.Font = qs("System");
    report.AxisLabelStyle.Size = 12;
    const GraphReports before = report;
    GraphCustomise dialog(report, false, false, doc);
    // The fonts have to be set before a style is chosen, since choosing one looks its font up in
    // this list.
    dialog.setInstalledFonts({qs("System"), qs("Arial"), qs("Courier"), qs("Times")});
    EXPECT_EQ(dialog.popup(Popup::Font).rows.rows,
              (QStringList {qs("Arial"), qs("Courier"), qs("Times")}));

    dialog.choose(Popup::FontStyleType, 1);
    EXPECT_TRUE(dialog.check(Check::Bold).ticked);
    EXPECT_FALSE(dialog.check(Check::Italic).ticked);
    EXPECT_EQ(dialog.text(Field::FontSize), qs("15"));
    // A size between the offered ones selects no row, but the text field still shows it and the
    // report keeps it.
    EXPECT_EQ(dialog.popup(Popup::FontSize).rows.chosen, -1) << "15 is not offered";
    EXPECT_EQ(dialog.popup(Popup::Font).text(), qs("Courier"));
    EXPECT_EQ(dialog.well(Well::FontText).colour, QColor(0, 128, 0));
    // Choosing the style alone rewrites its font name to the spelling of the list, from "courier"
    // to "Courier".
    EXPECT_EQ(dialog.report().LegendStyle.Font, qs("Courier")) << "as the font list writes it";

    dialog.setChecked(Check::Italic, true);
    dialog.wellPressed(Well::FontText, QColor(5, 5, 5));
    EXPECT_TRUE(dialog.report().LegendStyle.Italic);
    EXPECT_EQ(dialog.report().LegendStyle.TextColor, QColor(5, 5, 5));
    // The italic and colour changes above belong to the legend; the other styles are compared
    // whole, so a stray write to any part of them is caught.
    EXPECT_EQ(dialog.report().GraphTitleStyle, before.GraphTitleStyle);
    EXPECT_EQ(dialog.report().AxisLabelStyle, before.AxisLabelStyle);

    // The first font of the list is never offered: the popup keeps its row.
    dialog.choose(Popup::FontStyleType, 4);
    EXPECT_EQ(dialog.popup(Popup::Font).text(), qs("Courier"));
    // The popup still reads Courier from the previous style, but that leftover must not be written
    // to this one, whose font stays System.
    EXPECT_EQ(dialog.report().AxisLabelStyle.Font, qs("System"));
    EXPECT_EQ(dialog.popup(Popup::FontSize).text(), qs("12"));
    // Choosing a size from the popup sets the text field and the report together.
    dialog.choose(Popup::FontSize, rowOf(dialog.popup(Popup::FontSize), qs("30")));
    EXPECT_EQ(dialog.text(Field::FontSize), qs("30"));
    EXPECT_EQ(dialog.report().AxisLabelStyle.Size, 30);
    dialog.choose(Popup::Font, 2);
    EXPECT_EQ(dialog.report().AxisLabelStyle.Font, qs("Times"));
}

TEST_F(Customise, PaletteEditsChangeOnlyColoursThePaletteHas)
{
    GraphReports report = reportWith({anySeries()});
    report.DefaultGraphColors = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3)};
    GraphCustomise dialog(report, false, false, doc);
    dialog.setPaletteColour(2, QColor(255, 0, 0));
    // The palette has indexes 0 to 2, so -1, 3 and 100 lie outside. They are ignored: the list
    // neither grows nor changes.
    for (const int outside : {-1, 3, 100})
        dialog.setPaletteColour(outside, QColor(0, 255, 0));
    EXPECT_EQ(dialog.report().DefaultGraphColors,
              (QList<QColor> {QColor(1, 1, 1), QColor(2, 2, 2), QColor(255, 0, 0)}));
    // Labels count from 1 and rows from 0, so row 11 is the twelfth series.
    EXPECT_EQ(GraphCustomise::paletteRowLabel(11), qs("Data Series 12"));
}

TEST_F(Customise, AnyNameOrTitleTypedComesBackFromTheDocumentFile)
{
    GraphCustomise dialog(reportWith({anySeries()}), false, true, doc);
    // Collects what could upset the reader: separators, a bare percent sign, words that look like
    // the format's own, and a literal %3B, which has to come back as those three characters and
    // not as a semicolon.
    const QString name = qs("Fuel; car, van 100% %3B ;GRAPH_REPORT;Series;x");
    // The line break matters most here: unescaped, it would split the report over two lines of the
    // file.
    const QString title = qs("Costs, per; month\nsecond line %2C");
    dialog.setText(Field::ReportName, name);
    dialog.setText(Field::MainTitle, title);
    dialog.setText(Field::XaxisTitle, qs("a,b;c:d"));
    ASSERT_TRUE(dialog.pressOK());

    // Writing builds the report text first and escapes line breaks last; reading goes the other
    // way, decoding the line, restoring its breaks and only then taking it apart.
    const QString line = DocumentFileFormat::escapeLineBreaks(
        qs("GRAPH_REPORTS,") + GraphReportText::Graph_GraphReportToString(dialog.report()));
    const QByteArray bytes = line.toUtf8();
    // The views point into bytes, which therefore has to stay alive and unchanged until the line
    // has been decoded.
    const QList<QByteArrayView> lines = DocumentFileFormat::splitLines(bytes);
    ASSERT_EQ(lines.size(), 1);
    DocumentFileFormat::LineDecoder decoder(bytes);
    const std::optional<GraphReports> read = GraphReportText::Graph_StringToGraphReport(
        DocumentFileFormat::unescapeLineBreaks(decoder.decode(lines.first()).toString()), false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name, name);
    EXPECT_EQ(read->GraphTitleStyle.Text, title);
    EXPECT_EQ(read->XaxisTitle.Text, qs("a,b;c:d"));
    ASSERT_EQ(read->ArrGraph.size(), 1);
    // Compared with the dialog's series and not with anySeries(), because loading turned its month
    // from "-1" to "-2".
    EXPECT_EQ(read->ArrGraph.first(), dialog.report().ArrGraph.first());
}

// ---- Set-up, pages and the result ----

TEST_F(Customise, AReportOpensOnFivePagesTheDefaultsOnThreeWithTheGeneralPageEmpty)
{
    GraphCustomise report(reportWith({anySeries()}), false, true, doc);
    EXPECT_EQ(report.ListLabels(), GraphCustomise::Labels_GraphCustomList());
    EXPECT_EQ(report.pageListRow(), 0);
    EXPECT_EQ(report.page(), GraphCustomise::GeneralPage);
    EXPECT_EQ(report.text(Field::ReportName), qs("untitled"));
    // A new report has its name checked from the start, whereas an edited one waits until the name
    // is typed.
    EXPECT_TRUE(report.ValidateReportName());
    EXPECT_EQ(report.popup(Popup::Year).rows.rows,
              (QStringList {qs("Any"), qs("Compare Years"), PopupRows::separator(),
                            qs("2009 - 2009"), qs("2010 - 2010")}));

    GraphCustomise defaults(doc.DefaultGraphReport, true, false, doc);
    // The first two pages are missing for the defaults, so a row of the list is two less than the
    // page it opens: row 0 is the third page.
    EXPECT_EQ(defaults.ListLabels(), GraphCustomise::Labels_GraphCustomList().mid(2));
    EXPECT_EQ(defaults.pageListRow(), 0);
    EXPECT_EQ(defaults.page(), GraphCustomise::BackgroundLegendPage);
    // The defaults have no series and no name, so the controls of the missing pages stay empty and
    // must not be expected to hold rows.
    EXPECT_EQ(defaults.popup(Popup::GraphType).count(), 0);
    EXPECT_EQ(defaults.popup(Popup::DataSeries).count(), 0);
    EXPECT_EQ(defaults.text(Field::ReportName), QString());
    // Clearing the list selection does not leave the dialog without a page; it goes to the last
    // row, 2.
    defaults.choosePageRow(-1);
    EXPECT_EQ(defaults.pageListRow(), 2);
    EXPECT_EQ(defaults.page(), GraphCustomise::DefaultColorsPage);
    defaults.choosePageRow(1);
    EXPECT_EQ(defaults.page(), GraphCustomise::FontStylesPage);
}

TEST_F(Customise, SetupHandsBackTheEditedReportOnOKAndNothingOnCancel)
{
    const GraphReports original = reportWith({anySeries()});
    ScriptedPrompter prompter;
    prompter
        .answerGraphCustomise([](GraphCustomise &dialog) {
            dialog.setText(Field::ReportName, qs("Edited"));
            dialog.setChecked(Check::DataCaptions, true);
            dialog.pressOK();
        })
        .answerGraphCustomise([](GraphCustomise &dialog) {
            dialog.setText(Field::ReportName, qs("Dropped"));
            dialog.pressCancel();
        });
    const std::optional<GraphReports> edited = GraphCustomise::Setup(original, false, true, doc);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Name, qs("Edited"));
    EXPECT_TRUE(edited->DataCaptions_Show);
    // Cancel gives an empty optional, even though a name had been typed, so a caller can tell it
    // from an unchanged report.
    EXPECT_FALSE(GraphCustomise::Setup(original, false, true, doc));
    // The dialog works on a copy; the report passed in keeps its name after both showings.
    EXPECT_EQ(original.Name, qs("untitled"));
}

TEST_F(Customise, AFailedShowingIsReportedAndTheNextStartsAfresh)
{
    ReportLog log;
    ScriptedPrompter prompter;
    prompter
        .answerGraphCustomise([](GraphCustomise &dialog) {
            dialog.choose(Popup::DataSeries,
                          rowOf(dialog.popup(Popup::DataSeries), qs("New Data Series")));
            dialog.setText(Field::ReportName, qs("Half done"));
            // Thrown after a series was added and a name typed, so anything kept from the
            // unfinished dialog would show up in the second one.
            throw std::runtime_error("the window could not be shown");
        })
        .answerGraphCustomise([](GraphCustomise &dialog) {
            EXPECT_EQ(dialog.report().ArrGraph.size(), 1);
            EXPECT_EQ(dialog.text(Field::ReportName), qs("untitled"));
            EXPECT_EQ(dialog.CurrentDSselected(), 0);
            dialog.pressOK();
        });
    const GraphReports original = reportWith({anySeries()});
    // The exception does not leave Setup: it is reported, and the caller sees the same empty
    // result as after a cancel.
    EXPECT_FALSE(GraphCustomise::Setup(original, false, true, doc));
    // take() hands over the reports gathered so far, here the single one from the failed showing,
    // with its place and severity.
    const QList<ReportLog::Report> reports = log.take();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first().where, qs("Setup Method in GraphCustomise"));
    EXPECT_EQ(reports.first().severity, 1);
    // Same original, new dialog: the answer queued second checks for one series and the name
    // "untitled" before it presses OK.
    const std::optional<GraphReports> second = GraphCustomise::Setup(original, false, true, doc);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Name, qs("untitled"));
}

} // namespace
