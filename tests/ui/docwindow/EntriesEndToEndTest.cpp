// A new document from File > New, three entries added through the real entry
// editor driven by the keyboard, saved, and opened again: the register and
// the yearly summary show them.
#include "../app/DesktopFixture.h"
#include "DialogDriver.h"
#include "SettledDay.h"

#include "core/base/FinancialYears.h"
#include "core/controls/CStyleGridExtras.h"
#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/platform/Prompter.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The editor's entry typed as a user does: the item name, a key in each
// popup choosing its first row starting with that letter, the amount, OK.
void typeEntry(QDialog &dialog, const QString &item, const QString &amount)
{
    auto *name = dialog.findChild<QComboBox *>(u"Name_ComboBox"_s);
    ASSERT_NE(name, nullptr);
    name->lineEdit()->setFocus();
    QTest::keyClicks(name->lineEdit(), item);
    for (const auto &[popup, key] :
         {std::pair {"GroupPopupMenu", 'H'}, std::pair {"CategoryPopupMenu", 'F'},
          std::pair {"PaymentPopupMenu", 'C'}}) {
        auto *box = dialog.findChild<QComboBox *>(QLatin1String(popup));
        ASSERT_NE(box, nullptr) << popup;
        box->setFocus();
        QTest::keyClick(box, key);
    }
    auto *amountField = dialog.findChild<QLineEdit *>(u"AmountField"_s);
    ASSERT_NE(amountField, nullptr);
    amountField->setFocus();
    QTest::keyClicks(amountField, amount);
    auto *ok = dialog.findChild<QPushButton *>(u"OKbutton"_s);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

std::optional<qint64> summaryCell(const Document &doc, const QDate &date)
{
    const auto [year, month] =
        FinancialYears::Span(doc.FinYearList, doc.MonthNumLookup.value(1, 1)).place(date);
    QSqlQuery query(doc.db->database());
    query.prepare(u"SELECT Tot FROM YrSum WHERE Grp = ? AND Cat = ? AND Type = ? AND Year = ? "
                  "AND Month = ?"_s);
    for (const QVariant &value : {QVariant(u"Home"_s), QVariant(u"Food"_s), QVariant(u"Expenses"_s),
                                  QVariant(year), QVariant(month)})
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return qRound64(query.value(0).toDouble() * 10000.0);
}

TEST(EntriesEndToEnd, EntriesAddedInTheEditorAreThereAfterSavingAndOpeningAgain)
{
    Desktop run;
    RealDialogs dialogs;
    // The editor proposes the day it reads from the clock.
    const QDate today = settledToday();
    DocumentWindow *window = run.newDocument();
    ASSERT_NE(window, nullptr);
    Document &doc = *window->MyDocRef();
    // The names the entries use, made by the document's name operation.
    ASSERT_TRUE(doc.AddEditDeleteGroupCatPayment(
        NameChange::add(NameChange::Kind::Group, u"Home"_s), false));
    ASSERT_TRUE(doc.AddEditDeleteGroupCatPayment(
        NameChange::add(NameChange::Kind::Category, u"Food"_s, u"Expenses"_s, u"Home"_s), false));
    ASSERT_TRUE(doc.AddEditDeleteGroupCatPayment(
        NameChange::add(NameChange::Kind::Payment, u"Cash"_s), false));

    const QList<std::pair<QString, QString>> typed {
        {u"Bread"_s, u"2.50"_s}, {u"Milk"_s, u"1.20"_s}, {u"Cheese"_s, u"7.30"_s}};
    for (const auto &[item, amount] : typed) {
        DialogDriver driver([&item, &amount](QDialog &dialog) {
            typeEntry(dialog, item, amount);
            // A failed step leaves no editor open behind the test.
            if (dialog.isVisible())
                dialog.reject();
        });
        const DocumentWindow::Command *add = DocumentWindow::findCommand(u"EditAddEntryMenu"_s);
        ASSERT_NE(add, nullptr);
        (window->*add->handler)();
        EXPECT_EQ(driver.answered(), 1);
    }
    ASSERT_EQ(doc.ArrExpenses.size(), 3);
    EXPECT_EQ(summaryCell(doc, today), 110000);

    const QString path = run.files.filePath(u"new budget.fdl"_s);
    ASSERT_TRUE(doc.SaveDocument(path));
    window->close();
    Desktop::settle();
    ASSERT_TRUE(run.app().openWindows().isEmpty());

    run.app().OpenDocument(path);
    auto *reopened = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    ASSERT_NE(reopened, nullptr);
    const Document &loaded = *reopened->MyDocRef();
    QStringList items;
    for (const EntryRecord &entry : loaded.ArrExpenses) {
        items << entry.item;
        EXPECT_EQ(entry.date, today);
    }
    EXPECT_EQ(items, (QStringList {u"Bread"_s, u"Milk"_s, u"Cheese"_s}));
    const CStyleGridExtras &grid = *reopened->controls().FundbookGrid->grid();
    ASSERT_EQ(grid.Rows(), 3);
    QStringList shown;
    for (int row = 1; row <= grid.Rows(); ++row)
        shown << grid.CellText(4, row);
    shown.sort();
    EXPECT_EQ(shown, (QStringList {u"Bread"_s, u"Cheese"_s, u"Milk"_s}));
    EXPECT_EQ(summaryCell(loaded, today), 110000);
}

} // namespace
