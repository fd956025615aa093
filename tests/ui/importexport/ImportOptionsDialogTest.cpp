// The import options dialog on screen: the rows the kind and destination
// show, the preview of a delimited file, the popups passing the user's
// choices to its state (an add row asking for the name), and OK and Cancel.
#include "NamesDocument.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/groups/NameDialogState.h"
#include "core/importexport/ImportSetup.h"
#include "ui/importexport/ImportOptionsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

template<typename T> T *child(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

bool shown(const QWidget &dialog, const char *name)
{
    const QWidget *field = dialog.findChild<QWidget *>(QString::fromLatin1(name));
    return field && field->isVisibleTo(&dialog);
}

QStringList rowsOf(const QComboBox *combo)
{
    QStringList rows;
    for (int i = 0; i < combo->count(); ++i)
        rows.append(combo->itemText(i));
    return rows;
}

TEST(ImportOptionsDialog, ACsvFileShowsItsColumnsAndAnswersTheChoices)
{
    NamesDocument doc;
    ImportSetup state(u"CSV Import Options"_s, {u"1/2/08,\"Smith, J\",-1"_s, u"a"_s}, doc);
    ImportOptionsDialog dialog(state);
    EXPECT_EQ(dialog.windowTitle(), u"CSV Import Options"_s);
    auto *grid = child<QTableWidget>(dialog, "ImportDataGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 1)->text(), u"Smith, J"_s);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), u"3"_s);
    EXPECT_TRUE(shown(dialog, "BankAccountCategoryPopupMenu"));
    EXPECT_FALSE(shown(dialog, "ExpenseCategoryPopupMenu"));
    EXPECT_FALSE(shown(dialog, "TaxCalcCheckBox"));
    EXPECT_FALSE(shown(dialog, "TaxPopupMenu"));
    EXPECT_TRUE(shown(dialog, "DatePopupMenu"));

    auto *group = child<QComboBox>(dialog, "GroupPopupMenu");
    // The add row stands below a separator.
    EXPECT_EQ(rowsOf(group), (QStringList {u"Home"_s, u"Work"_s, QString(), u"Add Group..."_s}));
    choose(group, u"Home"_s);
    ScriptedPrompter prompter;
    prompter.answerNameDialog([](NameDialogState &d) {
        d.setName(u"Checking"_s);
        d.pressOk();
    });
    auto *bank = child<QComboBox>(dialog, "BankAccountCategoryPopupMenu");
    choose(bank, u"Add Category..."_s);
    EXPECT_EQ(bank->currentText(), u"Checking"_s);
    auto *ok = child<QPushButton>(dialog, "OKbutton");
    EXPECT_FALSE(ok->isEnabled());
    choose(child<QComboBox>(dialog, "DatePopupMenu"), u"Column 1"_s);
    choose(child<QComboBox>(dialog, "ItemPopupMenu"), u"Column 2"_s);
    choose(child<QComboBox>(dialog, "AmountPopupMenu"), u"Column 3"_s);
    EXPECT_TRUE(ok->isEnabled());

    choose(child<QComboBox>(dialog, "DestinationPopupMenu"), u"Expenses/Income"_s);
    EXPECT_TRUE(shown(dialog, "TaxPopupMenu"));
    EXPECT_FALSE(shown(dialog, "BankAccountCategoryPopupMenu"));
    EXPECT_FALSE(ok->isEnabled());
    choose(child<QComboBox>(dialog, "DestinationPopupMenu"), u"Bank Account"_s);
    ok->click();
    ASSERT_TRUE(state.isClosed());
    EXPECT_EQ(state.ReturnArray().text(ImportSettings::BankCategory), u"Checking"_s);
    EXPECT_EQ(state.ReturnArray().text(ImportSettings::NewBankCategory), u"Checking"_s);
    EXPECT_EQ(state.ReturnArray().text(ImportSettings::AmountColumn), u"Column 3"_s);
}

// The rows of the preview wholly in sight.
int rowsInSight(const QTableWidget &grid)
{
    int rows = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        if (cell.isValid() && grid.viewport()->rect().contains(cell))
            ++rows;
    }
    return rows;
}

// Choosing a destination whose category and payment rows appear grows the
// dialog: the preview keeps the rows it showed, and none of them hides
// behind a scroll bar.
TEST(ImportOptionsDialog, RowsThatAppearGrowTheDialogAndKeepThePreview)
{
    NamesDocument doc;
    QStringList lines;
    for (int day = 1; day <= 6; ++day)
        lines.append(u"1/%1/08,Bread,-%1"_s.arg(day));
    ImportSetup state(u"CSV Import Options"_s, lines, doc);
    ImportOptionsDialog dialog(state);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *grid = child<QTableWidget>(dialog, "ImportDataGrid");
    ASSERT_NE(grid, nullptr);
    const int before = rowsInSight(*grid);
    ASSERT_GT(before, 2);
    const int height = dialog.height();
    for (const char16_t *destination : {u"Expenses/Income", u"Expenses/Income/Bank"}) {
        choose(child<QComboBox>(dialog, "DestinationPopupMenu"), QString::fromUtf16(destination));
        QCoreApplication::processEvents();
        ASSERT_TRUE(shown(dialog, "IncomeCategoryPopupMenu"));
        EXPECT_GT(dialog.height(), height);
        EXPECT_GE(rowsInSight(*grid), before) << QString::fromUtf16(destination).toStdString();
        EXPECT_LE(dialog.frameGeometry().height(), dialog.screen()->availableGeometry().height());
    }
}

// Keys stepping through a closed popup pass over its add row without asking
// for a name (the scripted prompter fails on a question not expected);
// Return on the row asks.
TEST(ImportOptionsDialog, TheAddRowAsksOnlyWhenChosen)
{
    NamesDocument doc;
    ImportSetup state(u"CSV Import Options"_s, {u"1/2/08,Tea,-1"_s}, doc);
    ImportOptionsDialog dialog(state);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *group = child<QComboBox>(dialog, "GroupPopupMenu");
    ASSERT_NE(group, nullptr);
    group->setFocus();
    ScriptedPrompter prompter;
    for (int i = 0; i < group->count(); ++i)
        QTest::keyClick(group, Qt::Key_Down);
    EXPECT_EQ(group->currentText(), u"Add Group..."_s);
    EXPECT_TRUE(prompter.cgpDialogTitles().isEmpty());

    prompter.answerNameDialog([](NameDialogState &d) {
        d.setName(u"Office"_s);
        d.pressOk();
    });
    QTest::keyClick(group, Qt::Key_Return);
    EXPECT_EQ(prompter.cgpDialogTitles().size(), 1);
    EXPECT_EQ(group->currentText(), u"Office"_s);
    EXPECT_TRUE(dialog.isVisible()) << "Return chose the row, not the dialog's OK";
}

// A file whose header names 5,000 columns and whose line holds a field of a
// million characters: the dialog shows the columns a line may have, each
// cell cut to what a column shows, and offers those columns only.
TEST(ImportOptionsDialog, AVeryWideFileShowsTheColumnsALineMayHave)
{
    QString header;
    for (int j = 1; j <= 5000; ++j)
        header += (j > 1 ? u","_s : QString()) + u"Field "_s + QString::number(j);
    const QString line = u"1/2/08,"_s + QString(1000000, u'x') + u",-1"_s;
    NamesDocument doc;
    ImportSetup state(u"CSV Import Options"_s, {header, line}, doc);
    ImportOptionsDialog dialog(state);
    dialog.show();
    auto *grid = child<QTableWidget>(dialog, "ImportDataGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), ImportSettings::kMaxColumns);
    EXPECT_EQ(grid->horizontalHeaderItem(ImportSettings::kMaxColumns - 1)->text(),
              QString::number(ImportSettings::kMaxColumns));
    EXPECT_EQ(grid->item(0, ImportSettings::kMaxColumns - 1)->text(),
              u"Field "_s + QString::number(ImportSettings::kMaxColumns));
    EXPECT_EQ(grid->item(1, 1)->text(), QString(ImportSetup::kPreviewCellLength, u'x'));
    EXPECT_EQ(grid->item(1, 2)->text(), u"-1"_s);
    auto *date = child<QComboBox>(dialog, "DatePopupMenu");
    EXPECT_EQ(date->count(), ImportSettings::kMaxColumns);
    EXPECT_EQ(date->itemText(date->count() - 1),
              ImportSettings::columnEntry(ImportSettings::kMaxColumns));
    // The tax popup offers its own row before the columns.
    EXPECT_EQ(child<QComboBox>(dialog, "TaxPopupMenu")->count(), ImportSettings::kMaxColumns + 1);
}

TEST(ImportOptionsDialog, AStatementShowsTheTaxBoxAndCancelAnswersNothing)
{
    NamesDocument doc;
    ImportSetup state(u"QIF Import Options"_s, {}, doc);
    ImportOptionsDialog dialog(state);
    EXPECT_FALSE(shown(dialog, "ImportDataGrid"));
    EXPECT_FALSE(shown(dialog, "DatePopupMenu"));
    auto *destination = child<QComboBox>(dialog, "DestinationPopupMenu");
    EXPECT_EQ(destination->count(), 4);
    choose(destination, u"Import Categories from File"_s);
    EXPECT_TRUE(shown(dialog, "TaxCalcCheckBox"));
    EXPECT_TRUE(shown(dialog, "ExpensePaymentPopupMenu"));
    EXPECT_FALSE(shown(dialog, "ExpenseCategoryPopupMenu"));
    child<QCheckBox>(dialog, "TaxCalcCheckBox")->setChecked(false);
    EXPECT_FALSE(state.calculateTax());
    dialog.reject();
    EXPECT_TRUE(state.isClosed());
    EXPECT_TRUE(state.ReturnArray().isCancelled());
}

// Whatever keeps OK disabled is named in the line under the rows, the popups
// in the order shown; the line goes once the last of them is set.
TEST(ImportOptionsDialog, ADisabledOkNamesThePopupsStillToSet)
{
    struct Case
    {
        const char *heading;
        const char *destination;
        // Popups the user sets, each followed by the line it leaves.
        std::vector<std::pair<const char *, const char *>> choices;
    };
    const Case cases[] = {
        // Work holds no income category: the line says the file needs one,
        // though the file may hold expenses only.
        {"QIF Import Options",
         "Expenses/Income",
         {{"", "Group, Expense Category, Expense Payment, Income Category, Income Payment"},
          {"GroupPopupMenu=Work", "Expense Payment, Income Category, Income Payment"},
          {"ExpensePaymentPopupMenu=Cash", "Income Category, Income Payment"},
          {"IncomeCategoryPopupMenu=Add Category...", "Income Payment"},
          {"IncomePaymentPopupMenu=Card", ""}}},
        // "Calculate Tax" is a row of the tax popup like any column.
        {"CSV Import Options",
         "Expenses/Income",
         {{"GroupPopupMenu=Home", "Expense Payment, Income Payment, Date, Name, Amount, Tax"},
          {"ExpensePaymentPopupMenu=Cash", "Income Payment, Date, Name, Amount, Tax"},
          {"IncomePaymentPopupMenu=Cash", "Date, Name, Amount, Tax"},
          {"DatePopupMenu=Column 1", "Name, Amount, Tax"},
          {"ItemPopupMenu=Column 2", "Amount, Tax"},
          {"AmountPopupMenu=Column 3", "Tax"},
          {"TaxPopupMenu=Calculate Tax", ""}}},
        {"OFX Import Options",
         "Bank Account",
         {{"GroupPopupMenu=Home", "Bank Account Category"},
          {"BankAccountCategoryPopupMenu=Add Category...", ""}}},
        {"QIF Import Options",
         "Import Categories from File",
         {{"GroupPopupMenu=Home", "Expense Payment"}, {"ExpensePaymentPopupMenu=Cash", ""}}},
    };
    for (const Case &c : cases) {
        NamesDocument doc;
        ASSERT_TRUE(QSqlQuery(doc.db->database())
                        .exec(u"INSERT INTO Payment_List (Payment) VALUES ('Cash'), ('Card')"_s));
        ImportSetup state(QString::fromLatin1(c.heading), {u"1/2/08,Tea,-1"_s}, doc);
        ImportOptionsDialog dialog(state);
        dialog.show();
        ScriptedPrompter prompter;
        auto *ok = child<QPushButton>(dialog, "OKbutton");
        auto *reason = child<QLabel>(dialog, "ReasonLine");
        ASSERT_TRUE(ok && reason);
        choose(child<QComboBox>(dialog, "DestinationPopupMenu"),
               QString::fromLatin1(c.destination));
        for (const auto &[choice, left] : c.choices) {
            const QString act = QString::fromLatin1(choice);
            if (!act.isEmpty()) {
                const QString popup = act.section(u'=', 0, 0);
                const QString row = act.section(u'=', 1);
                if (row.startsWith(u"Add "_s))
                    prompter.answerNameDialog([](NameDialogState &d) {
                        d.setName(u"Gifts"_s);
                        d.pressOk();
                    });
                choose(child<QComboBox>(dialog, qPrintable(popup)), row);
            }
            const QString expected =
                *left ? u"still to be set: "_s + QString::fromLatin1(left) : QString();
            EXPECT_EQ(reason->text(), expected) << c.heading << ' ' << choice;
            EXPECT_EQ(reason->isVisible(), !expected.isEmpty()) << c.heading << ' ' << choice;
            EXPECT_EQ(ok->isEnabled(), expected.isEmpty()) << c.heading << ' ' << choice;
        }
    }
}

// A group name of 20,000 characters is cut in its popup: the dialog stays
// within the screen, its OK and Cancel on it, whichever group is shown.
TEST(ImportOptionsDialog, AVeryLongGroupNameKeepsTheDialogOnTheScreen)
{
    const QString longName(20000, u'G');
    NamesDocument doc;
    doc.addGroup(longName);
    doc.addCategory(longName, u"Expenses"_s, QString(20000, u'C'));
    ImportSetup state(u"CSV Import Options"_s, {u"1/2/08,Tea,-1"_s}, doc);
    ImportOptionsDialog dialog(state);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    auto *group = child<QComboBox>(dialog, "GroupPopupMenu");
    for (const QString &shownGroup : {u"Home"_s, longName}) {
        choose(group, shownGroup);
        QApplication::processEvents();
        EXPECT_LE(dialog.frameGeometry().width(), screen.width());
        for (const char *button : {"OKbutton", "cancelButton"}) {
            const auto *pressed = child<QPushButton>(dialog, button);
            ASSERT_NE(pressed, nullptr);
            const QRect at(pressed->mapToGlobal(QPoint(0, 0)), pressed->size());
            EXPECT_TRUE(screen.contains(at)) << button;
        }
    }
    TempFolder folder;
    EXPECT_TRUE(dialog.grab().save(
        TestFiles::screenshotPath(folder.path(), u"import-options-long-group.png"_s)));
}

} // namespace
