// The Customise Graph dialog on screen over its state: the page list in both
// modes, the controls showing the report and passing the user's acts on, OK
// and Cancel through the real prompter, and pictures of every page.
#include "../../docwindow/DialogDriver.h"
#include "DialogActs.h"
#include "NamesDocument.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/graphs/customise/GraphCustomise.h"
#include "core/texts/App_Locales.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/graphs/customise/GraphCustomiseDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The labels share one object name and are told apart by their controlIndex property. A label
// without the property reads as 0, because toInt() on an invalid variant gives 0. An unknown index
// records a failure and returns null.
QLabel *staticText(const QWidget &dialog, int index)
{
    for (QLabel *label : dialog.findChildren<QLabel *>(u"StaticText1"_s)) {
        if (label->property("controlIndex").toInt() == index)
            return label;
    }
    ADD_FAILURE() << "StaticText1(" << index << ")";
    return nullptr;
}

// Item views take mouse events on their viewport, and visualItemRect is in viewport coordinates.
// The row must be in sight, or its centre lies outside the viewport.
void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// A document with the group Household (expenses Fuel and Rent, income
// Salary), the payments Card and Cash, two financial years and, after the
// built-in reports, the custom report "Mine" with one series.
class CustomiseOnScreen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { App_Locales::Init_Locales(); }

    void SetUp() override
    {
        doc.GenerateFinYear(1);
        // Assigned after GenerateFinYear, so this fixed text stands whatever that call has put in
        // the list.
        doc.FinYearList = u"2009 - 2009,2010 - 2010"_s;
        doc.addGroup(u"Household"_s);
        doc.addCategory(u"Household"_s, u"Expenses"_s, u"Fuel"_s);
        doc.addCategory(u"Household"_s, u"Expenses"_s, u"Rent"_s);
        doc.addCategory(u"Household"_s, u"Income"_s, u"Salary"_s);
        // The payments go straight into the document's database, Cash ahead of Card.
        for (const QString &payment : {u"Cash"_s, u"Card"_s}) {
            QSqlQuery add(doc.db->database());
            ASSERT_TRUE(add.prepare(u"INSERT INTO Payment_List VALUES (?)"_s));
            add.bindValue(0, payment);
            ASSERT_TRUE(add.exec());
        }
        GraphReports mine = newReport();
        mine.Name = u"Mine"_s;
        // "Mine" must stay the last report: the cancel test reaches it with last() and passes its
        // index as the size less one.
        doc.ArrGraphReports.append(mine);
    }

    // A new report as Add gives it: the default look, one series taking
    // everything from the graph tab.
    GraphReports newReport() const
    {
        GraphReports report = GraphReports::withLookOf(doc.DefaultGraphReport);
        report.Name = u"untitled"_s;
        // The type "-1" is shown as "Any" in the popup. The second argument is the colour, left
        // unset here; the picture test passes a QColor in its place.
        report.ArrGraph = {
            GraphSettings(u"-1"_s, std::nullopt, u"-1"_s, u"-1"_s, u"-1"_s, u"-1"_s, u"-2"_s)};
        return report;
    }

    // The states built in the tests are given this document, so it has to outlive them; as a
    // fixture member it does.
    NamesDocument doc;
};

TEST_F(CustomiseOnScreen, ReportModeListsFivePagesChosenByRowAndOpensOnGeneral)
{
    // The first flag selects the mode: false edits a report and lists five pages, true edits the
    // defaults and lists three.
    GraphCustomise state(newReport(), false, true, doc);
    GraphCustomiseDialog dialog(state);
    dialog.show();
    // The rows have no dependable geometry until the window has been shown and laid out, and the
    // clicks below need it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), u"Customise Graph"_s);

    auto *list = child<QListWidget>(dialog, u"GraphSettingsListBox"_s);
    auto *pages = child<QStackedWidget>(dialog, u"PagePanel1"_s);
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(pages->currentIndex(), 0);
    // At this height five equal rows need 5 x 65 = 325 pixels; the scroll bar check at the end
    // makes sure they fit.
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 65);
    EXPECT_EQ(child<QLineEdit>(dialog, u"GraphData_ReportNameField"_s)->text(), u"untitled"_s);

    auto *series = child<QComboBox>(dialog, u"GraphData_DataSeriesPopup"_s);
    EXPECT_EQ(series->currentText(), u"Data Series 1"_s);
    // Two entries stand before this one while there is a single series.
    EXPECT_EQ(series->itemText(2), u"New Data Series"_s);
    EXPECT_EQ(series->findText(u"Remove Data Series"_s), -1) << "one series only";
    EXPECT_EQ(child<QComboBox>(dialog, u"GraphData_GraphTypePopup"_s)->currentText(), u"Any"_s);
    EXPECT_EQ(child<QComboBox>(dialog, u"GraphData_GroupPopup"_s)->currentText(), u"Any"_s);
    // Three entries come before the financial years, so the first year of the fixture's list is at
    // index 3.
    EXPECT_EQ(child<QComboBox>(dialog, u"GraphData_YearPopup"_s)->itemText(3), u"2009 - 2009"_s);
    EXPECT_EQ(child<QComboBox>(dialog, u"Legend_LocationPopupMenu"_s)->count(), 9);
    EXPECT_EQ(child<QComboBox>(dialog, u"FontStyle_TypePopupMenu"_s)->count(), 6);
    EXPECT_EQ(child<QComboBox>(dialog, u"FontStyle_FontSizeComboBox"_s)->count(), 14);

    // Keyed by controlIndex and not by text, since 20 and 21 both read "Rotation:" and only the
    // index tells them apart.
    const struct
    {
        int index;
        const char16_t *caption;
    } captions[] = {
        {0, u"Type:"},
        {1, u"Font:"},
        {2, u"Font Size:"},
        {3, u"Text Color:"},
        {5, u"Name:"},
        {6, u"Data Series:"},
        {7, u"Graph Type:"},
        {8, u"Group:"},
        {9, u"Cat/Pay:"},
        {10, u"Year:"},
        {11, u"Month:"},
        {12, u"Graph Color:"},
        {13, u"Border Color:"},
        {14, u"Location:"},
        {15, u"Background Type:"},
        {16, u"Graph Background Type:"},
        {17, u"Graph Title:"},
        {18, u"X-Axis Title:"},
        {19, u"Y-Axis Title:"},
        {20, u"Rotation:"},
        {21, u"Rotation:"},
        {22, u"Gridline Color:"},
        {4, u"Double-click on a color to change it"},
    };
    for (const auto &c : captions) {
        QLabel *label = staticText(dialog, c.index);
        // Stops the test here, because the next line would dereference a null label.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf16(c.caption)) << c.index;
    }

    // Rows choose pages by name; a click below the last row chooses it.
    for (const int row : {3, 1, 2}) {
        // The list starts on row 0 and each row in 3, 1, 2 differs from the one before, so no
        // check can pass on a page left over from an earlier click.
        clickRow(list, row);
        EXPECT_EQ(pages->currentIndex(), row);
        // In this mode the row number is also the page number, and the state must follow the click
        // along with the widget.
        EXPECT_EQ(state.page(), GraphCustomise::Page(row));
    }
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "every row in sight";
}

TEST_F(CustomiseOnScreen, DefaultsModeListsThreePagesAndOpensOnBackgroundAndLegend)
{
    GraphReports look;
    // Edits a copy of the default look, so the document's own defaults are not the object handed
    // to the dialog.
    look.CopySettings(doc.DefaultGraphReport);
    GraphCustomise state(look, true, false, doc);
    GraphCustomiseDialog dialog(state);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    auto *list = child<QListWidget>(dialog, u"GraphSettingsListBox"_s);
    auto *pages = child<QStackedWidget>(dialog, u"PagePanel1"_s);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(state.ListLabels(),
              (QStringList {u"Background & Legend"_s, u"Font Styles"_s, u"Default Colors"_s}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(pages->currentIndex(), 2) << "row 0 is the Background & Legend page";
    // A look has no series to describe, so the popups for series data stay empty in this mode.
    for (const char16_t *name :
         {u"GraphData_DataSeriesPopup", u"GraphData_GraphTypePopup", u"GraphData_GroupPopup",
          u"GraphData_CatPayPopup", u"GraphData_YearPopup", u"GraphData_MonthPopup"})
        EXPECT_EQ(child<QComboBox>(dialog, QString::fromUtf16(name))->count(), 0);
    // Indexed by row: the first two pages are left out of the list, so row 0 shows page 2 and row
    // 2 shows page 4.
    const int pagesOfRows[] = {2, 3, 4};
    for (const int row : {2, 0, 1}) {
        // The order 2, 0, 1 changes the row each time and ends on row 1, which leaves the click
        // below the rows something to change.
        clickRow(list, row);
        EXPECT_EQ(pages->currentIndex(), pagesOfRows[row]);
    }
    // A click below the last row chooses the last row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(20, list->viewport()->height() - 3));
    // Row 1 was current before, so reaching row 2 is the work of the click in the empty space.
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(pages->currentIndex(), 4);
    // The grid has one row for each colour of the palette.
    EXPECT_EQ(child<QTableWidget>(dialog, u"ColorSelection_StyleGrid"_s)->rowCount(),
              look.DefaultGraphColors.size());
}

TEST_F(CustomiseOnScreen, ControlsFollowTheStateAndPassTheUsersActsOn)
{
    GraphCustomise state(newReport(), false, true, doc);
    GraphCustomiseDialog dialog(state);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // A second series, then a category: the month popup greys out on "All Months".
    auto *series = child<QComboBox>(dialog, u"GraphData_DataSeriesPopup"_s);
    // Choosing this entry appends a series and makes it the current one, so the choices that
    // follow are written to ArrGraph.at(1) and not to the first series.
    choose(series, u"New Data Series"_s);
    EXPECT_EQ(state.report().ArrGraph.size(), 2);
    EXPECT_EQ(series->currentText(), u"Data Series 2"_s);
    // The entry to remove a series is offered now that there are two; with one it was absent.
    EXPECT_GE(series->findText(u"Remove Data Series"_s), 0);
    choose(child<QComboBox>(dialog, u"GraphData_GroupPopup"_s), u"Household"_s);
    // Chosen after the group, because Fuel is a category of Household.
    choose(child<QComboBox>(dialog, u"GraphData_CatPayPopup"_s), u"Fuel"_s);
    auto *month = child<QComboBox>(dialog, u"GraphData_MonthPopup"_s);
    EXPECT_EQ(month->currentText(), u"All Months"_s);
    EXPECT_FALSE(month->isEnabled());
    EXPECT_EQ(state.report().ArrGraph.at(1).Category, u"Fuel"_s);
    // The popup's "All Months" is stored as "-2", so the greyed-out popup and the report agree.
    EXPECT_EQ(state.report().ArrGraph.at(1).Month, u"-2"_s);
    choose(child<QComboBox>(dialog, u"GraphData_GraphTypePopup"_s), u"Pie"_s);
    // A pie takes no single graph colour, so its well is disabled.
    EXPECT_FALSE(child<CustomButton>(dialog, u"GraphData_GraphColorColorWell"_s)->isEnabled());

    // Rotation arrows write the field, and the field the report.
    auto *rotation = child<QLineEdit>(dialog, u"XaxisLabelRotation_EditField"_s);
    retype(rotation, u"359"_s);
    auto *arrows = child<UpDownArrows>(dialog, u"XaxisLabelRotation_UpDownArrows"_s);
    // The arrows are a compound control whose two buttons are found by the names Up and Down.
    QTest::mouseClick(arrows->findChild<QToolButton *>(u"Up"_s), Qt::LeftButton);
    // Up from 359 gives 360 and does not wrap to 0, while Down from 0 below wraps to 359 and not
    // to -1. Both 0 and 360 can therefore stand in the field.
    EXPECT_EQ(rotation->text(), u"360"_s);
    EXPECT_EQ(state.report().X_Rotation, 360);
    retype(rotation, u"0"_s);
    QTest::mouseClick(arrows->findChild<QToolButton *>(u"Down"_s), Qt::LeftButton);
    EXPECT_EQ(rotation->text(), u"359"_s);

    // Gridline boxes enable the colour well and its label.
    auto *gridWell = child<CustomButton>(dialog, u"Gridline_ColorWell"_s);
    auto *gridX = child<QCheckBox>(dialog, u"GridlineX_CheckBox"_s);
    const bool wasTicked = gridX->isChecked();
    // The gridline box is on this page, so the page is brought up before the box is clicked.
    child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->setCurrentRow(1);
    QTest::mouseClick(gridX, Qt::LeftButton);
    EXPECT_EQ(state.report().GridLines_X, !wasTicked);
    // Either box alone keeps the well enabled. The expected value is worked out from both, because
    // the default look decides how the Y box starts.
    const bool anyGridlines =
        gridX->isChecked() || child<QCheckBox>(dialog, u"GridlineY_CheckBox"_s)->isChecked();
    EXPECT_EQ(gridWell->isEnabled(), anyGridlines);
    EXPECT_EQ(staticText(dialog, 22)->isEnabled(), anyGridlines);

    // Clearing Show Legend greys out the legend's controls.
    child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->setCurrentRow(2);
    auto *legend = child<QCheckBox>(dialog, u"Legend_ShowCheckBox"_s);
    // Ticked first if need be, so that the next click surely clears the box.
    if (!legend->isChecked())
        QTest::mouseClick(legend, Qt::LeftButton);
    ASSERT_TRUE(legend->isChecked());
    QTest::mouseClick(legend, Qt::LeftButton);
    EXPECT_FALSE(state.report().LegendShow);
    EXPECT_FALSE(child<QComboBox>(dialog, u"Legend_LocationPopupMenu"_s)->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(dialog, u"Legend_ShowBorderCheckBox"_s)->isEnabled());
    EXPECT_FALSE(child<CustomButton>(dialog, u"Legend_BorderColorWell"_s)->isEnabled());
    // The captions numbered 13, 14 and 15 are "Border Color:", "Location:" and "Background Type:",
    // which belong to the legend's controls.
    for (const int label : {13, 14, 15})
        EXPECT_FALSE(staticText(dialog, label)->isEnabled()) << label;

    // A gradient background enables both wells; no colour neither.
    auto *background = child<QComboBox>(dialog, u"Background_ColorTypePopupMenu"_s);
    choose(background, u"Gradient"_s);
    // The number of colours in the list carries the background type: two for a gradient, none for
    // no colour.
    EXPECT_EQ(state.report().BackgroundColor.size(), 2);
    EXPECT_TRUE(child<CustomButton>(dialog, u"Background_ColorWell2"_s)->isEnabled());
    choose(background, u"No Color"_s);
    EXPECT_TRUE(state.report().BackgroundColor.isEmpty());
    EXPECT_FALSE(child<CustomButton>(dialog, u"Background_ColorWell1"_s)->isEnabled());

    // Font styles: the legend's style shown, Bold written to it alone, sizes typed.
    choose(child<QComboBox>(dialog, u"FontStyle_TypePopupMenu"_s), u"Legend Title"_s);
    auto *bold = child<QCheckBox>(dialog, u"FontStyle_BoldCheckBox"_s);
    EXPECT_EQ(bold->isChecked(), state.report().LegendStyle.Bold);
    // Kept to show that the click on Bold leaves the graph title's style as it was.
    const bool titleBold = state.report().GraphTitleStyle.Bold;
    QTest::mouseClick(bold, Qt::LeftButton);
    EXPECT_EQ(state.report().LegendStyle.Bold, bold->isChecked());
    EXPECT_EQ(state.report().GraphTitleStyle.Bold, titleBold);
    // The box also shows its own caption in bold when ticked or plain when not; this expects it
    // ticked after the click, so the legend's style must start out plain.
    EXPECT_TRUE(bold->font().bold());
    auto *size = child<QComboBox>(dialog, u"FontStyle_FontSizeComboBox"_s);
    // Selected first so that the typed size replaces the old one. No Return is sent: the state
    // must take the size from the typing itself.
    size->lineEdit()->selectAll();
    QTest::keyClicks(size->lineEdit(), u"12.9"_s);
    // The fraction is cut off and not rounded: "12.9" gives 12, where rounding would give 13.
    EXPECT_EQ(state.report().LegendStyle.Size, 12);
    EXPECT_EQ(size->currentText(), u"12.9"_s) << "the text stays as typed";
}

TEST_F(CustomiseOnScreen, PaletteSwatchDoubleClickedChangesItsColour)
{
    GraphCustomise state(newReport(), false, true, doc);
    GraphCustomiseDialog dialog(state);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *grid = child<QTableWidget>(dialog, u"ColorSelection_StyleGrid"_s);
    // Row 4 is the colour page in report mode, and the grid must be in sight for its cells to be
    // clicked.
    child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->setCurrentRow(4);
    // The cases below reach row 2, so at least three colours are needed.
    ASSERT_GE(grid->rowCount(), 3);
    // Labels count from one, so row 2 is "Data Series 3".
    EXPECT_EQ(grid->item(2, 0)->text(), u"Data Series 3"_s);
    // One copy serves all the cases because each works on a row of its own; a colour changed in
    // one case does not disturb the starting colour of another.
    const QList<QColor> before = state.report().DefaultGraphColors;
    const auto doubleClick = [&](int row, int column) {
        // A double-click: a first click, then the second press.
        const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    };
    // One double-click and its outcome: confirm accepts or cancels the picker, opens tells whether
    // the picker should appear at all, and changes whether the colour should differ afterwards.
    struct Case
    {
        int row;
        int column;
        bool confirm;
        bool opens;
        bool changes;
    };
    const Case cases[] = {
        {0, 0, true, false, false}, // the label column does nothing
        {1, 1, false, true, false}, // cancelled
        {2, 1, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << c.column << c.confirm);
        // Made anew for each case, so answered() counts the pickers of that case alone.
        DialogDriver picker([&](QDialog &shown) {
            auto *colours = qobject_cast<QColorDialog *>(&shown);
            ASSERT_NE(colours, nullptr);
            // The picker must start from the colour of the swatch that was clicked.
            EXPECT_EQ(colours->currentColor(), before.at(c.row));
            colours->setCurrentColor(QColor(250, 0, 0));
            c.confirm ? colours->accept() : colours->reject();
        });
        doubleClick(c.row, c.column);
        // Leaves time for the picker to open and be answered. For the label column it is also the
        // time in which a picker opened by mistake would show up.
        QTest::qWait(30);
        EXPECT_EQ(picker.answered(), c.opens ? 1 : 0);
        // Row 1 is cancelled and keeps its old colour although a new one was set in the picker;
        // row 2 is confirmed and becomes (250, 0, 0).
        const QColor expected = c.changes ? QColor(250, 0, 0) : before.at(c.row);
        EXPECT_EQ(state.report().DefaultGraphColors.at(c.row), expected);
        // The swatch is the background of the cell in column 1, and it must agree with the report
        // after a cancelled picker too.
        EXPECT_EQ(grid->item(c.row, 1)->background().color(), expected);
    }
}

TEST_F(CustomiseOnScreen, OkWithAnotherReportsNameIsRefusedAndTheDialogStaysOpen)
{
    ScriptedPrompter prompter;
    // One alert is answered, for the refused name; the second OK is expected to go through without
    // another.
    prompter.answerAlert(1);
    GraphCustomise state(newReport(), false, true, doc);
    GraphCustomiseDialog dialog(state);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // "MINE" clashes with the fixture's "Mine", so names are compared without regard to case.
    retype(child<QLineEdit>(dialog, u"GraphData_ReportNameField"_s), u"MINE"_s);
    QTest::mouseClick(child<QPushButton>(dialog, u"OK_PushButton"_s), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(state.isClosed());
    retype(child<QLineEdit>(dialog, u"GraphData_ReportNameField"_s), u"Mine too"_s);
    QTest::mouseClick(child<QPushButton>(dialog, u"OK_PushButton"_s), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // With a free name the state closes as accepted, and the dialog hides and reports the same
    // result.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(state.accepted());
    EXPECT_EQ(state.report().Name, u"Mine too"_s);
}

TEST_F(CustomiseOnScreen, OkReturnsTheEditedReport)
{
    RealDialogs real;
    const QList<GraphReports> reportsBefore = doc.ArrGraphReports;
    int shown = 0;
    // Set up before Setup is called, since that call returns only after the dialog has been
    // closed.
    DialogDriver user([&](QDialog &dialog) {
        // Records that the dialog shown really is the customise dialog; the driver itself hands
        // over a plain QDialog.
        shown = qobject_cast<GraphCustomiseDialog *>(&dialog) != nullptr;
        retype(child<QLineEdit>(dialog, u"GraphData_ReportNameField"_s), u"Fuel watch"_s);
        choose(child<QComboBox>(dialog, u"GraphData_GraphTypePopup"_s), u"Bar"_s);
        // Each page is brought up before its controls are used. The edits are spread over three
        // pages to show that one OK collects them all.
        child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->setCurrentRow(1);
        retype(child<QLineEdit>(dialog, u"Title_MainEditField"_s), u"Fuel, by month"_s);
        child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->setCurrentRow(2);
        choose(child<QComboBox>(dialog, u"Legend_LocationPopupMenu"_s), u"Top Left"_s);
        QTest::mouseClick(child<QPushButton>(dialog, u"OK_PushButton"_s), Qt::LeftButton);
    });
    // The result comes back as an optional value, and storing it is left to the caller; the last
    // check shows that the document's list has not changed.
    const std::optional<GraphReports> edited = GraphCustomise::Setup(newReport(), false, true, doc);
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(edited->Name, u"Fuel watch"_s);
    EXPECT_EQ(edited->ArrGraph.at(0).GraphType, u"Bar"_s);
    EXPECT_EQ(edited->GraphTitleStyle.Text, u"Fuel, by month"_s);
    // The location is stored as a number: "Top Left", one of the popup's nine entries, reads back
    // as 7.
    EXPECT_EQ(edited->LegendLocation, 7);
    EXPECT_EQ(doc.ArrGraphReports, reportsBefore) << "the caller keeps the report";
}

TEST_F(CustomiseOnScreen, CancelAndEscapeReturnNothingAndChangeNothing)
{
    RealDialogs real;
    const GraphReports mine = doc.ArrGraphReports.last();
    const QList<GraphReports> reportsBefore = doc.ArrGraphReports;
    // The Cancel button and the Escape key must come to the same result, so both go through the
    // same edits.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        // A new driver for each pass, so the count of answered dialogs starts again from zero.
        DialogDriver user([&](QDialog &dialog) {
            retype(child<QLineEdit>(dialog, u"GraphData_ReportNameField"_s), u"Renamed"_s);
            child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->setCurrentRow(2);
            QTest::mouseClick(child<QCheckBox>(dialog, u"Legend_ShowCheckBox"_s), Qt::LeftButton);
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(child<QPushButton>(dialog, u"Cancel_PushButton"_s),
                                  Qt::LeftButton);
        });
        // Setup is given a separate copy, moved into the call, so "mine" can serve again in the
        // second pass.
        GraphReports copy;
        copy.CopyAllSettings(mine);
        // The last argument is the index of "Mine", which is the last report in the list.
        const std::optional<GraphReports> edited = GraphCustomise::Setup(
            std::move(copy), false, false, doc, nullptr, int(doc.ArrGraphReports.size()) - 1);
        EXPECT_EQ(user.answered(), 1);
        // An empty optional means cancelled: the new name and the legend click are dropped
        // together.
        EXPECT_FALSE(edited.has_value());
        EXPECT_EQ(doc.ArrGraphReports, reportsBefore);
    }
}

// Pictures to look at: every page of both modes.
TEST_F(CustomiseOnScreen, PicturesOfEveryPage)
{
    TempFolder shots;
    for (const bool defaults : {false, true}) {
        GraphReports report = newReport();
        // A second series with a colour and category of its own, so the pictures show a report
        // with more than the catch-all series.
        report.ArrGraph.append(GraphSettings(u"Line"_s, QColor(40, 140, 60), u"-2"_s, u"-1"_s,
                                             u"Household"_s, u"Fuel"_s, u"-2"_s));
        // Two colours make the background a gradient, which enables both colour wells on its page.
        report.BackgroundColor = {QColor(100, 100, 255), QColor(240, 240, 255)};
        // The two flags are opposites here: the defaults mode passes true and false, the report
        // mode false and true.
        GraphCustomise state(report, defaults, !defaults, doc);
        GraphCustomiseDialog dialog(state);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto *list = child<QListWidget>(dialog, u"GraphSettingsListBox"_s);
        // The bound comes from the list itself, which gives five pictures in report mode and three
        // for the defaults, eight in all.
        for (int row = 0; row < list->count(); ++row) {
            clickRow(list, row);
            const QImage picture = dialog.grab().toImage();
            EXPECT_FALSE(picture.isNull());
            // The mode is part of the name, so the second pass does not overwrite the first:
            // customise-report-1.png to customise-report-5.png, then customise-defaults-1.png to
            // customise-defaults-3.png.
            const QString name = u"customise-%1-%2.png"_s.arg(
                defaults ? u"defaults"_s : u"report"_s, QString::number(row + 1));
            EXPECT_TRUE(picture.save(TestFiles::screenshotPath(shots.path(), name)));
        }
    }
}

} // namespace
