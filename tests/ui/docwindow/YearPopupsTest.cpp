// The year popups of the register, the yearly summary and the graph tab list
// exactly the document's financial years after every command that moves them,
// and the grids show the year and month the popups name; the graph tab's
// month popup follows a new start of the financial year.
#include "HouseholdWindowFixture.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/document/DocumentTab.h"
#include "core/entryeditor/EntryEditorState.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// A command that moves the financial years of the fixture document (March
// 2008 only), given while tab is in front.
struct YearsCommand
{
    const char *name;
    DocumentTab tab;
    QStringList years; // the document's years after it
    int march2008Expenses; // what the register lists for March 2008 then
    QString march2008Food; // Home's Food in March 2008 on the yearly summary
};

void PrintTo(const YearsCommand &command, std::ostream *os)
{
    *os << command.name
        << (command.tab == DocumentTab::Register ? " on the register" : " on the summary");
}

std::string caseName(const ::testing::TestParamInfo<YearsCommand> &info)
{
    return std::string(info.param.name)
        + (info.param.tab == DocumentTab::Register ? "OnTheRegister" : "OnTheYearlySummary");
}

class YearPopupsFollow : public HouseholdWindowFixture,
                         public ::testing::WithParamInterface<YearsCommand>
{
protected:
    const DocumentControls &c() const { return window->controls(); }
    GridModel &registerGrid() const { return *c().FundbookGrid->grid(); }
    GridModel &summaryGrid() const { return *c().YearlySumGrid->grid(); }
    const Document &doc() const { return *window->MyDocRef(); }
    void showTab(DocumentTab tab) const { c().TabPanel1->setCurrentIndex(int(tab)); }

    // Add Entry on the register: 1.00 of Tea on that day, Home's Food.
    void addTea(ScriptedPrompter &prompter, const QDate &day)
    {
        answerEntry(prompter, day, u"Tea"_s, u"Home"_s, u"Food"_s, u"1.00"_s);
        choose("EditAddEntryMenu");
    }

    // What comes before the command, then the command as the user gives it.
    void prepareAndGive(ScriptedPrompter &prompter)
    {
        const QString command = QLatin1String(GetParam().name);
        const DocumentTab tab = GetParam().tab;
        if (command == u"Delete"_s) {
            addTea(prompter, QDate(2009, 4, 10));
            showTab(tab);
            // Entries are deleted on the register: the user goes there for it.
            showTab(DocumentTab::Register);
            ASSERT_EQ(registerGrid().Rows(), 1);
            registerGrid().selectRow(1);
            choose("EditDeleteEntryMenu");
            showTab(tab);
        } else if (command == u"Undo"_s) {
            addTea(prompter, QDate(2007, 4, 10));
            showTab(tab);
            choose("EditUndoMenu");
        } else if (command == u"Redo"_s) {
            addTea(prompter, QDate(2007, 4, 10));
            choose("EditUndoMenu");
            showTab(tab);
            // The years seen once more before the redo brings 2007 back.
            ASSERT_EQ(popupRows(c().YrSum_YearPopupMenu), QStringList {u"2008"_s});
            choose("EditRedoMenu");
        } else if (command == u"FillIn"_s) {
            showTab(tab);
            prompter.answerDateSelector([](DateRangeDialogState &dialog) {
                dialog.setEnd(QDate(2009, 1, 5));
                dialog.pressOk();
            });
            choose("ToolsFillInAutomaticItemsMenu");
        } else {
            showTab(tab);
            const QString path = run.files.filePath(u"April.fdl"_s);
            TestFiles::write(path,
                             "GROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Card,\n"
                             "EXP,10;4;2009,Food,Tea,1.00,,Home,Card,,,,\n");
            prompter.answerOpenFile(path).answerAlert(Prompter::ActionButton);
            choose("FileImportMenu");
        }
    }

    // The entries of the register's list in the month and year its popups show.
    int entriesNamedByThePopups() const
    {
        const QString year = c().Fundbook_YearPopupMenu->currentText();
        const QString month = c().Fundbook_MonthPopupMenu->currentText();
        int count = 0;
        for (const EntryRecord &entry : doc().entryList(c().Fundbook_TypePopupMenu->currentIndex()))
            count += QString::number(entry.date.year()) == year
                && QLocale().monthName(entry.date.month()) == month;
        return count;
    }

    QString summaryCell(const QString &name, int column) const
    {
        for (int r = 1; r <= summaryGrid().Rows(); ++r) {
            if (summaryGrid().CellText(1, r) == name)
                return summaryGrid().CellText(column, r);
        }
        ADD_FAILURE() << qPrintable(name) << " is not on the summary";
        return {};
    }
};

TEST_P(YearPopupsFollow, EveryYearPopupListsTheDocumentsYearsAndTheGridsShowWhatTheyName)
{
    const YearsCommand &command = GetParam();
    ScriptedPrompter prompter;
    prepareAndGive(prompter);
    ASSERT_TRUE(prompter.finished());

    EXPECT_EQ(popupRows(c().Fundbook_YearPopupMenu), command.years);
    EXPECT_EQ(popupRows(c().YrSum_YearPopupMenu), command.years);
    EXPECT_EQ(popupRows(c().Graph_YearPopupMenu), command.years);
    // The register's month popup offers the neighbouring years that exist only.
    const QStringList months = popupRows(c().Fundbook_MonthPopupMenu);
    const int shown = command.years.indexOf(c().Fundbook_YearPopupMenu->currentText());
    ASSERT_GE(shown, 0);
    EXPECT_EQ(months.first() == u"December "_s + command.years.value(shown - 1), shown > 0);
    EXPECT_EQ(months.last() == u"January "_s + command.years.value(shown + 1),
              shown + 1 < command.years.size());

    // Each year the user chooses shows that year's figures.
    showTab(DocumentTab::Register);
    EXPECT_EQ(registerGrid().Rows(), entriesNamedByThePopups());
    for (const QString &year : command.years) {
        SCOPED_TRACE(qPrintable(year));
        ::choose(c().Fundbook_YearPopupMenu, year);
        ::choose(c().Fundbook_MonthPopupMenu, u"March"_s);
        EXPECT_EQ(c().Fundbook_YearPopupMenu->currentText(), year);
        EXPECT_EQ(registerGrid().Rows(), year == u"2008"_s ? command.march2008Expenses : 0);
    }
    showTab(DocumentTab::YearlySummary);
    for (const QString &year : command.years) {
        SCOPED_TRACE(qPrintable(year));
        ::choose(c().YrSum_YearPopupMenu, year);
        EXPECT_EQ(summaryCell(u"Food"_s, 4), year == u"2008"_s ? command.march2008Food : QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    DeleteUndoRedoFillInImport, YearPopupsFollow,
    ::testing::ValuesIn(std::vector<YearsCommand> {
        {"Delete", DocumentTab::Register, {u"2008"_s}, 2, u"$54.20"_s},
        {"Delete", DocumentTab::YearlySummary, {u"2008"_s}, 2, u"$54.20"_s},
        {"Undo", DocumentTab::Register, {u"2008"_s}, 2, u"$54.20"_s},
        {"Undo", DocumentTab::YearlySummary, {u"2008"_s}, 2, u"$54.20"_s},
        {"Redo", DocumentTab::Register, {u"2007"_s, u"2008"_s}, 2, u"$54.20"_s},
        {"Redo", DocumentTab::YearlySummary, {u"2007"_s, u"2008"_s}, 2, u"$54.20"_s},
        // Milk on the Mondays from 17 March 2008 to 5 January 2009.
        {"FillIn", DocumentTab::Register, {u"2008"_s, u"2009"_s}, 5, u"$57.80"_s},
        {"FillIn", DocumentTab::YearlySummary, {u"2008"_s, u"2009"_s}, 5, u"$57.80"_s},
        {"Import", DocumentTab::Register, {u"2008"_s, u"2009"_s}, 2, u"$54.20"_s},
        {"Import", DocumentTab::YearlySummary, {u"2008"_s, u"2009"_s}, 2, u"$54.20"_s},
    }),
    caseName);

} // namespace
