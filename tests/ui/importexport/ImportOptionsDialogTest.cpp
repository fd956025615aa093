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
