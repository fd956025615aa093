// The import options dialog on screen: the rows the kind and destination
// show, the preview of a delimited file, the popups passing the user's
// choices to its state (an add row asking for the name), and OK and Cancel.
#include "NamesDocument.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"

#include "core/groups/AddEditCGP_Window.h"
#include "core/importexport/ImportSetup.h"
#include "ui/importexport/ImportOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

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
    prompter.answerCGPDialog([](AddEditCGP_Window &d) {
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

} // namespace
