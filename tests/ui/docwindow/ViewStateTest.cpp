// The register's popups and view states on screen: stepping into the
// neighbouring financial years from the month popup, each list and month
// keeping its own selection and scroll position, and a saved document opening
// where it was left.
#include "../app/DesktopFixture.h"
#include "HouseholdWindowFixture.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/entryeditor/EntryEditorState.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture document with a December 2007 and a January 2009 entry around
// it (financial years 2007 to 2009) and sixty more March 2008 expenses, more
// than the register shows at once.
QByteArray longerDocument()
{
    QByteArray text = TestFiles::readAll(TestFiles::dataPath(u"app/Household.fdl"_s));
    QByteArray march;
    for (int i = 1; i <= 60; ++i)
        march += "EXP,20;3;2008,Food,Tea " + QByteArray::number(i) + ",1.00,,Home,Card,,,,\n";
    const QByteArray petrol = "EXP,14;3;2008,Fuel,Petrol,60.00,5.45,Car,Cash,,,,\n";
    const qsizetype at = text.indexOf(petrol);
    text.insert(at + petrol.size(), march + "EXP,9;1;2009,Food,New year,4.00,,Home,Card,,,,\n");
    text.insert(text.indexOf("EXP,"), "EXP,5;12;2007,Food,Pudding,3.00,,Home,Card,,,,\n");
    return text;
}

class ViewStateTest : public ::testing::Test
{
protected:
    void open(const QString &path)
    {
        run.app().OpenDocument(path);
        window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void openLonger()
    {
        const QString path = run.files.filePath(u"Longer.fdl"_s);
        TestFiles::write(path, longerDocument());
        open(path);
    }
    const DocumentControls &controls() const { return window->controls(); }
    GridModel &grid() const { return *controls().FundbookGrid->grid(); }
    void chooseMonth(const QString &text) const
    {
        QComboBox *months = controls().Fundbook_MonthPopupMenu;
        const int row = months->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        months->setCurrentIndex(row);
    }
    QStringList items() const
    {
        QStringList names;
        for (int r = 1; r <= grid().Rows(); ++r)
            names << grid().CellText(4, r);
        return names;
    }

    Desktop run;
    DocumentWindow *window = nullptr;
};

TEST_F(ViewStateTest, TheMonthPopupsEndRowsStepIntoTheNeighbouringYears)
{
    openLonger();
    const DocumentControls &c = controls();
    ASSERT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2008"_s);
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->itemText(0), u"December 2007"_s);

    chooseMonth(u"December 2007"_s);
    EXPECT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2007"_s);
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"December"_s);
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->itemText(0), u"January"_s) << "2007 is the first year";
    EXPECT_EQ(items(), QStringList {u"Pudding"_s});
    EXPECT_EQ(c.StaticText1(3)->text(), u"1 Item"_s);

    chooseMonth(u"January 2008"_s);
    EXPECT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2008"_s);
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"January"_s);
    EXPECT_TRUE(items().isEmpty());

    // Choosing a year keeps the month name.
    c.Fundbook_YearPopupMenu->setCurrentIndex(c.Fundbook_YearPopupMenu->findText(u"2009"_s));
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"January"_s);
    EXPECT_EQ(items(), QStringList {u"New year"_s});
}

TEST_F(ViewStateTest, EachListAndMonthKeepsItsSelectionAndPosition)
{
    openLonger();
    const DocumentControls &c = controls();
    ASSERT_EQ(grid().Rows(), 62);
    grid().setSelectedRows({40, 41});
    c.FundbookGrid->setVScrollValue(30);
    const QString march = grid().GetSelectedRowIDs(u";"_s);
    EXPECT_EQ(march, u"30;1;40;41;"_s);
    EXPECT_EQ(window->MyDocRef()->Selection_Expenses.value(12 + 3), march) << "2008 is year 1";

    chooseMonth(u"April"_s);
    EXPECT_EQ(grid().selectedRows(), QList<int>());
    chooseMonth(u"March"_s);
    EXPECT_EQ(grid().selectedRows(), (QList<int> {40, 41}));
    EXPECT_EQ(c.FundbookGrid->VScrollValue(), 30);

    // The income list of the same month has a state of its own.
    c.Fundbook_TypePopupMenu->setCurrentIndex(1);
    EXPECT_EQ(c.StaticText1(3)->text(), u"1 Item"_s);
    grid().selectRow(1);
    c.Fundbook_TypePopupMenu->setCurrentIndex(0);
    EXPECT_EQ(grid().selectedRows(), (QList<int> {40, 41}));
    EXPECT_EQ(window->MyDocRef()->Selection_Income.value(15), u"1;1;1;"_s);

    // A tab change refills the register as it was left.
    c.TabPanel1->setCurrentIndex(3);
    c.TabPanel1->setCurrentIndex(0);
    EXPECT_EQ(grid().selectedRows(), (QList<int> {40, 41}));
    EXPECT_EQ(c.FundbookGrid->VScrollValue(), 30);
}

TEST_F(ViewStateTest, ASavedDocumentOpensAtItsListMonthSelectionAndPosition)
{
    openLonger();
    const DocumentControls &c = controls();
    grid().setSelectedRows({50});
    c.FundbookGrid->setVScrollValue(30);
    c.Fundbook_TypePopupMenu->setCurrentIndex(1);
    c.Fundbook_TypePopupMenu->setCurrentIndex(0);
    c.TabPanel1->setCurrentIndex(3);
    controls().AutoItemsGrid->grid()->selectRow(1);
    c.TabPanel1->setCurrentIndex(0);
    const QString path = window->MyDocRef()->file();
    window->SetUnsaved();
    {
        ScriptedPrompter prompter;
        ASSERT_TRUE(window->SaveDocument(path));
    }
    window->close();
    Desktop::settle();
    ASSERT_TRUE(run.app().openWindows().isEmpty());

    open(path);
    const DocumentControls &again = controls();
    EXPECT_EQ(again.TabPanel1->currentIndex(), 0);
    EXPECT_EQ(again.Fundbook_TypePopupMenu->currentIndex(), 0);
    EXPECT_EQ(again.Fundbook_YearPopupMenu->currentText(), u"2008"_s);
    EXPECT_EQ(again.Fundbook_MonthPopupMenu->currentText(), u"March"_s);
    EXPECT_EQ(grid().selectedRows(), QList<int> {50});
    EXPECT_EQ(again.FundbookGrid->VScrollValue(), 30);
    EXPECT_EQ(window->MyDocRef()->Selection_Expenses.value(15), u"30;1;50;"_s);
    EXPECT_EQ(again.StaticText1(3)->text(), u"1 of 62 selected items, Total = $1.00"_s);
    EXPECT_EQ(again.AutoItemsGrid->grid()->selectedRows(), QList<int> {1});
}

// A document left at a month of a year it no longer has (its entries are all
// of 2008) opens on that month in a year it has, and the count says what the
// register shows.
TEST_F(ViewStateTest, ASavedMonthOfAYearWithoutEntriesOpensInAYearTheDocumentHas)
{
    const QByteArray household = TestFiles::readAll(TestFiles::dataPath(u"app/Household.fdl"_s));
    const QByteArray saved = "CURRENTREC,3,2008,";
    ASSERT_TRUE(household.contains(saved));
    for (const QByteArray &year : {QByteArrayLiteral("2011"), QByteArrayLiteral("1999")}) {
        SCOPED_TRACE(year.toStdString());
        const QString path = run.files.filePath(u"Left"_s + QString::fromLatin1(year) + u".fdl"_s);
        QByteArray text = household;
        TestFiles::write(path, text.replace(saved, "CURRENTREC,3," + year + ","));
        open(path);
        const DocumentControls &c = controls();
        EXPECT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2008"_s);
        EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"March"_s);
        EXPECT_EQ(items(), (QStringList {u"Groceries, weekly"_s, u"Petrol"_s}));
        // March 2008 keeps the selection the file gave it.
        EXPECT_EQ(c.StaticText1(3)->text(), u"1 of 2 selected items, Total = $54.20"_s);
        window->close();
        Desktop::settle();
        ASSERT_TRUE(run.app().openWindows().isEmpty());
    }
}

// Commands that show the register another month (April 2008) than the
// one the user left (March): the selection they make is kept for the month
// shown, and March keeps its own.
struct MonthMove
{
    const char *name;
    // March's rows selected when the user comes back to it.
    QList<int> marchSelected;
};

class CommandsShowingAnotherMonth : public HouseholdWindowFixture,
                                    public ::testing::WithParamInterface<MonthMove>
{
protected:
    void moveToApril(ScriptedPrompter &prompter)
    {
        const QString command = QLatin1String(GetParam().name);
        if (command == u"EditAddEntryMenu"_s) {
            answerTeaOnTenApril(prompter);
        } else if (command == u"EditEditEntryMenu"_s) {
            prompter.answerEntryEditor([](EntryEditorState &e) {
                e.setDate(QDate(2008, 4, 10));
                e.pressOk();
            });
        } else {
            const QString path = run.files.filePath(u"April.fdl"_s);
            TestFiles::write(path,
                             "GROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Card,\n"
                             "EXP,10;4;2008,Food,Tea,2.50,,Home,Card,,,,\n");
            prompter.answerOpenFile(path).answerAlert(Prompter::ActionButton);
        }
        choose(GetParam().name);
    }
};

TEST_P(CommandsShowingAnotherMonth, KeepEachMonthsSelectionUnderItsOwnMonth)
{
    const DocumentControls &c = window->controls();
    GridModel &grid = *c.FundbookGrid->grid();
    const Document &doc = *window->MyDocRef();
    // The view-state slots of March and April 2008, the first financial year.
    constexpr int march = 3;
    constexpr int april = 4;
    ASSERT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"March"_s);
    grid.selectRow(2);
    ASSERT_EQ(doc.Selection_Expenses.value(march), u"1;1;2;"_s);

    ScriptedPrompter prompter;
    moveToApril(prompter);
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"April"_s);
    ASSERT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.selectedRows(), QList<int> {1});
    EXPECT_EQ(doc.Selection_Expenses.value(april), u"1;1;1;"_s);
    EXPECT_EQ(doc.Selection_Expenses.value(march), u"1;1;2;"_s);

    ::choose(c.Fundbook_MonthPopupMenu, u"March"_s);
    EXPECT_EQ(grid.selectedRows(), GetParam().marchSelected);
    ::choose(c.Fundbook_MonthPopupMenu, u"April"_s);
    EXPECT_EQ(grid.selectedRows(), QList<int> {1});
}

INSTANTIATE_TEST_SUITE_P(AddEditImport, CommandsShowingAnotherMonth,
                         ::testing::Values(MonthMove {"EditAddEntryMenu", {2}},
                                           // The edited entry left March: its row 2 is gone.
                                           MonthMove {"EditEditEntryMenu", {}},
                                           MonthMove {"FileImportMenu", {2}}),
                         [](const ::testing::TestParamInfo<MonthMove> &move) {
                             return std::string(move.param.name);
                         });

} // namespace
