// A new document from File > New, three entries added through the real entry
// editor driven by the keyboard, saved, and opened again: the register and
// the yearly summary show them.
#include "../app/DesktopFixture.h"
#include "DateTyping.h"
#include "DialogDriver.h"
#include "LocaleScope.h"
#include "ModalScript.h"
#include "PopupChoice.h"
#include "SettledDay.h"

#include "core/base/FinancialYears.h"
#include "core/base/ShortDate.h"
#include "core/controls/GridModel.h"
#include "core/document/BudgetDates.h"
#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/document/UndoHistory.h"
#include "core/groups/NameChanges.h"
#include "core/platform/Prompter.h"
#include "core/texts/App_Locales.h"
#include "ui/controls/DateControl.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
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
    // Each field is found by its object name and checked before use, so a renamed widget fails the
    // step by name instead of crashing. The ASSERT macros return from this function only: the
    // dialog then stays open, which is why the callers close it when it is still visible.
    auto *name = dialog.findChild<QComboBox *>(u"Name_ComboBox"_s);
    ASSERT_NE(name, nullptr);
    name->lineEdit()->setFocus();
    QTest::keyClicks(name->lineEdit(), item);
    // The letters match the names addNames makes: H for Home, F for Food, C for Cash. The group
    // goes first because Food is a category added under Home. Another name with the same first
    // letter could change which row a key picks.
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
    // Qt ignores a click on a disabled button, so the editor would stay open with no sign of the
    // cause. Checking here names the step that failed.
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The names the entries use, made by the document's name operation: the
// group Home, its expense category Food, the payment Cash.
void addNames(Document &doc)
{
    // The group has to exist before the category, which names it as its owner. As in typeEntry, a
    // failed ASSERT leaves this function but lets the calling test go on.
    ASSERT_TRUE(
        NameChanges::apply(doc, NameChange::add(NameChange::Kind::Group, u"Home"_s), false));
    ASSERT_TRUE(NameChanges::apply(
        doc, NameChange::add(NameChange::Kind::Category, u"Food"_s, u"Expenses"_s, u"Home"_s),
        false));
    ASSERT_TRUE(
        NameChanges::apply(doc, NameChange::add(NameChange::Kind::Payment, u"Cash"_s), false));
}

// The total the yearly summary holds for Home/Food expenses in the period of the date, in
// ten-thousandths of the currency unit: 11.00 reads 110000. A failed query or a missing row gives
// nullopt, which never equals a number, so the caller's comparison fails instead of passing for a
// zero.
std::optional<qint64> summaryCell(const Document &doc, const QDate &date)
{
    // The summary's year and month come from the document's own financial years, not straight from
    // the calendar date.
    const auto [year, month] =
        FinancialYears::Span(doc.FinYearList, doc.MonthNumLookup.value(1, 1)).place(date);
    QSqlQuery query(doc.db->database());
    query.prepare(u"SELECT Tot FROM YrSum WHERE Grp = ? AND Cat = ? AND Type = ? AND Year = ? "
                  "AND Month = ?"_s);
    // The placeholders are positional, so the values must stay in the order of the query's
    // columns: group, category, type, year, month.
    for (const QVariant &value : {QVariant(u"Home"_s), QVariant(u"Food"_s), QVariant(u"Expenses"_s),
                                  QVariant(year), QVariant(month)})
        query.addBindValue(value);
    // A query stands before its first row after exec(), so next() must succeed before value() can
    // be read.
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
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
    addNames(doc);

    // The amounts add up to 2.50 + 1.20 + 7.30 = 11.00, the 110000 expected of the summary below.
    // Change one and both summary checks must follow.
    const QList<std::pair<QString, QString>> typed {
        {u"Bread"_s, u"2.50"_s}, {u"Milk"_s, u"1.20"_s}, {u"Cheese"_s, u"7.30"_s}};
    for (const auto &[item, amount] : typed) {
        // The driver has to exist before the command runs: the editor is modal, so the handler
        // comes back only once the dialog has been answered. A new driver for each entry lets the
        // count below be exactly one editor per command.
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
    // All three entries share one day, group and category, so they fall into a single summary
    // cell.
    EXPECT_EQ(summaryCell(doc, today), 110000);

    const QString path = run.files.filePath(u"new budget.fdl"_s);
    ASSERT_TRUE(doc.SaveDocument(path));
    window->close();
    Desktop::settle();
    // With no window left, the one found after opening can only be the document read back from the
    // file, not the one the entries were typed into.
    ASSERT_TRUE(run.app().openWindows().isEmpty());

    run.app().OpenDocument(path);
    // value(0) gives null when no window opened, and the cast gives null for a window of another
    // class. The ASSERT below catches both.
    auto *reopened = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    ASSERT_NE(reopened, nullptr);
    const Document &loaded = *reopened->MyDocRef();
    QStringList items;
    for (const EntryRecord &entry : loaded.ArrExpenses) {
        items << entry.item;
        EXPECT_EQ(entry.date, today);
    }
    // The document keeps the entries in the order they were typed, so this list is compared
    // unsorted.
    EXPECT_EQ(items, (QStringList {u"Bread"_s, u"Milk"_s, u"Cheese"_s}));
    const GridModel &grid = *reopened->controls().FundbookGrid->grid();
    ASSERT_EQ(grid.Rows(), 3);
    QStringList shown;
    // Grid rows count from 1 to Rows() inclusive, and column 4 shows the item name.
    for (int row = 1; row <= grid.Rows(); ++row)
        shown << grid.CellText(4, row);
    // Sorted because the test asks only that each name is shown, not in which order the register
    // puts entries of one day.
    shown.sort();
    EXPECT_EQ(shown, (QStringList {u"Bread"_s, u"Cheese"_s, u"Milk"_s}));
    EXPECT_EQ(summaryCell(loaded, today), 110000);
}

// Finds a named widget of the dialog and records a failure when there is none. It uses EXPECT
// because ASSERT's bare return does not compile in a function that returns a value.
template<typename T> T *child(QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void clickOk(QWidget &dialog)
{
    auto *ok = child<QPushButton>(dialog, "OKbutton");
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

// A command of the window's table, as its menu item runs it.
void runCommand(DocumentWindow *window, const char *name)
{
    // The handler is called through the member pointer in the table, so no menu item's enabled
    // state plays a part. When the command opens a dialog, the script that answers it must be set
    // up before this call.
    const DocumentWindow::Command *command = DocumentWindow::findCommand(QLatin1String(name));
    ASSERT_NE(command, nullptr);
    (window->*command->handler)();
}

// Saves the document as a side effect, then returns the file's raw bytes. Callers use it both to
// read single fields and to compare two saves byte for byte.
QByteArray savedBytes(Document &doc, const QString &path)
{
    EXPECT_TRUE(doc.SaveDocument(path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// One row of the amounts table. The tax is the part contained in the amount, amount × 0.1 / 1.1,
// which is an eleventh of it: 15.00 / 11 = 1.3636, saved as 1.36.
struct TypedAmount
{
    const char *typed; // as the user types it into the amount field
    const char *amount; // the amount field of the saved line
    // A tax below one is written without a leading zero, as in ".27" for 3.00.
    const char *tax; // its tax, at the document's 10 %
};

// GoogleTest finds this overload by the argument's namespace and prints the typed text in failure
// messages, where it would otherwise dump the struct's bytes.
void PrintTo(const TypedAmount &c, std::ostream *out)
{
    *out << c.typed;
}

class AmountsTypedInTheEditor : public testing::TestWithParam<TypedAmount>
{
};

// What the real amount field takes, typed key by key, is saved to the cent:
// at the 14 digits a budget holds, with cents, negative, and through each
// operator of the field's arithmetic; the tax is that amount's share.
TEST_P(AmountsTypedInTheEditor, AreSavedToTheCent)
{
    const TypedAmount &c = GetParam();
    Desktop run;
    RealDialogs dialogs;
    DocumentWindow *window = run.newDocument();
    ASSERT_NE(window, nullptr);
    Document &doc = *window->MyDocRef();
    // Set before the entry is typed, so that the tax saved with it is worked out at this rate.
    doc.TaxRate = 0.1;
    addNames(doc);
    DialogDriver driver([&c](QDialog &dialog) {
        typeEntry(dialog, u"Tyres"_s, QString::fromLatin1(c.typed));
        // OK has normally closed the editor by now. If a step failed it is still open, and
        // rejecting it lets the modal command return so that the test can report.
        if (dialog.isVisible())
            dialog.reject();
    });
    runCommand(window, "EditAddEntryMenu");
    ASSERT_EQ(driver.answered(), 1);
    ASSERT_EQ(doc.ArrExpenses.size(), 1);

    const QString path = run.files.filePath(u"amounts.fdl"_s);
    const QByteArray bytes = savedBytes(doc, path);
    QList<QByteArray> fields;
    // The document holds a single entry, so one EXP line is expected. Splitting at commas puts the
    // tag at index 0, the amount at 4 and the tax at 5. With no such line the list stays empty,
    // and the ASSERT below prints the whole file.
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.startsWith("EXP,"))
            fields = line.split(',');
    }
    ASSERT_GE(fields.size(), 6) << bytes.constData();
    EXPECT_EQ(fields.at(4), QByteArray(c.amount));
    EXPECT_EQ(fields.at(5), QByteArray(c.tax));

    window->close();
    Desktop::settle();
    run.app().OpenDocument(path);
    auto *reopened = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    ASSERT_NE(reopened, nullptr);
    const Document &loaded = *reopened->MyDocRef();
    ASSERT_EQ(loaded.ArrExpenses.size(), 1);
    // The text and the value are compared separately: one shows how the amount reads after
    // loading, the other that it equals the same amount parsed afresh.
    EXPECT_EQ(loaded.ArrExpenses.at(0).amount.text(), QString::fromLatin1(c.amount));
    EXPECT_EQ(loaded.ArrExpenses.at(0).amount, Money::fromText(QString::fromLatin1(c.amount)));
}

// Near 99999999999999.99 neighbouring doubles lie 1/64 apart, wider than a cent, so the large rows
// would show an amount that passed through a double. The endings .49 and .95 would show rounding
// to whole units or tenths. The last two rows send large amounts through the arithmetic too, and
// 100/3 shows a result rounded to the cent, 33.33.
INSTANTIATE_TEST_SUITE_P(
    AtEverySize, AmountsTypedInTheEditor,
    testing::Values(TypedAmount {"12345678901234.56", "12345678901234.56", "1122334445566.78"},
                    TypedAmount {"99999999999999.49", "99999999999999.49", "9090909090909.04"},
                    TypedAmount {"99999999999999.95", "99999999999999.95", "9090909090909.09"},
                    TypedAmount {"-99999999999999.99", "-99999999999999.99", "-9090909090909.09"},
                    TypedAmount {"12+3", "15.00", "1.36"}, TypedAmount {"20-0.01", "19.99", "1.82"},
                    TypedAmount {"2*1.5", "3.00", ".27"}, TypedAmount {"100/3", "33.33", "3.03"},
                    TypedAmount {"2^3", "8.00", ".73"},
                    TypedAmount {"12345678901233.56+1", "12345678901234.56", "1122334445566.78"},
                    TypedAmount {"(99999999999999.99-1)*1", "99999999999998.99",
                                 "9090909090909.00"}));

// One day as a user of the locale types it, with the date that must come out of it.
struct TypedDay
{
    const char *locale;
    const char *typed;
    QDate date;
};

void PrintTo(const TypedDay &c, std::ostream *out)
{
    *out << c.locale << " " << c.typed;
}

class DatesTypedInTheEditor : public testing::TestWithParam<TypedDay>
{
};

// The date typed into the real editor's date field, or held by the entry it
// edits, is the date stored, on every road from the editor to the document:
// Add, an Edit left unchanged (which changes nothing), an Edit of the amount,
// Make Scheduled Entry's every-2-weeks start, and Fill In's Confirm. The date
// field shows the year in four digits where two would name another century.
TEST_P(DatesTypedInTheEditor, AreStoredAsTheDatesTyped)
{
    const TypedDay &c = GetParam();
    // Declared before the desktop, so the locale is in force when the window and its dialogs are
    // built and is given back only after they have gone.
    const LocaleScope locale {QLocale(QString::fromLatin1(c.locale))};
    const QString typed = QString::fromLatin1(c.typed);
    Desktop run;
    RealDialogs dialogs;
    DocumentWindow *window = run.newDocument();
    ASSERT_NE(window, nullptr);
    Document &doc = *window->MyDocRef();
    addNames(doc);
    // Compares the date field's text with the short form of the expected date. The steps below
    // call it before they click OK, while the dialog still shows the field.
    const auto expectShown = [&c](QWidget &dialog) {
        EXPECT_EQ(child<DateControl>(dialog, "DateControl1")->text(), ShortDate::of(c.date));
    };

    {
        // The blocks build on each other and cannot be reordered: the entry added here is the one
        // edited twice, then made into a scheduled entry, which Fill In later enters a second
        // time.
        SCOPED_TRACE("Add Entry");
        ModalScript script({[&](QWidget &dialog) {
            typeDate(child<DateControl>(dialog, "DateControl1"), typed);
            expectShown(dialog);
            typeEntry(*qobject_cast<QDialog *>(&dialog), u"Bread"_s, u"3"_s);
        }});
        runCommand(window, "EditAddEntryMenu");
        EXPECT_TRUE(script.allActed());
        ASSERT_EQ(doc.ArrExpenses.size(), 1);
        EXPECT_EQ(doc.ArrExpenses.at(0).date, c.date);
    }
    {
        SCOPED_TRACE("Edit Entry, nothing changed");
        // Saving first gives a file to compare with, and also clears the unsaved state left by the
        // Add, so that unsaved() below speaks of the edit alone.
        const QByteArray before = savedBytes(doc, run.files.filePath(u"before.fdl"_s));
        const std::size_t groups = doc.undoHistory().UndoItems().size();
        ModalScript script({[&](QWidget &dialog) {
            expectShown(dialog);
            clickOk(dialog);
        }});
        // The test selects no row itself. It relies on the command opening the only entry there
        // is.
        runCommand(window, "EditEditEntryMenu");
        EXPECT_TRUE(script.allActed());
        // An OK that changes nothing must leave no undo step, no unsaved mark and the same bytes
        // in the file.
        EXPECT_EQ(doc.undoHistory().UndoItems().size(), groups);
        EXPECT_FALSE(doc.unsaved());
        EXPECT_EQ(savedBytes(doc, run.files.filePath(u"after.fdl"_s)), before);
    }
    {
        SCOPED_TRACE("Edit Entry, a new amount");
        ModalScript script({[&](QWidget &dialog) {
            expectShown(dialog);
            auto *amount = child<QLineEdit>(dialog, "AmountField");
            amount->setFocus();
            // Without this the 4 would be typed into the amount already there instead of replacing
            // it.
            amount->selectAll();
            QTest::keyClicks(amount, u"4"_s);
            clickOk(dialog);
        }});
        runCommand(window, "EditEditEntryMenu");
        EXPECT_TRUE(script.allActed());
        ASSERT_EQ(doc.ArrExpenses.size(), 1);
        EXPECT_EQ(doc.ArrExpenses.at(0).date, c.date);
        // Money counts in ten-thousandths, so 4 is 40000.
        EXPECT_EQ(doc.ArrExpenses.at(0).amount.value(), 40000);
    }
    {
        SCOPED_TRACE("Make Scheduled Entry, every 2 weeks from the date typed");
        ModalScript script({[&](QWidget &dialog) {
            // The frequency is chosen before the week popup, whose first row is then picked by its
            // own text, whatever the language calls it.
            choose(child<QComboBox>(dialog, "FrequencyMenu"), App_Locales::kPopupMenuFrequency5());
            auto *weeks = child<QComboBox>(dialog, "PeriodWeekPopupMenu");
            choose(weeks, weeks->itemText(0));
            typeDate(child<DateControl>(dialog, "DateControl1"), typed);
            expectShown(dialog);
            clickOk(dialog);
        }});
        runCommand(window, "ToolsMakeAutoItem");
        EXPECT_TRUE(script.allActed());
        ASSERT_EQ(doc.ArrAutoItems.size(), 1);
        const ScheduledRecord &item = doc.ArrAutoItems.at(0);
        // The start is stored as plain day, month and year, the same in every locale: 15 January
        // 2090 gives "15,1,2090". Field 2 is text for the user and ends with the date in the
        // locale's short form.
        EXPECT_EQ(item.field(15),
                  u"%1,%2,%3"_s.arg(c.date.day()).arg(c.date.month()).arg(c.date.year()));
        EXPECT_TRUE(item.field(2).endsWith(ShortDate::of(c.date))) << item.field(2).toStdString();
    }
    // Taken by the two rows of 31 December 2199, one for each locale. They end here, since the
    // range dialog of the last block would not come up.
    if (c.date == QDate(BudgetDates::kLastYear, 12, 31)) {
        // The last entry is on the last day a budget holds: nothing is left
        // to fill in, which an alert says, and no range is asked.
        SCOPED_TRACE("Fill In after the budget's last day");
        ModalScript script({[&](QWidget &alert) {
            auto *box = qobject_cast<QMessageBox *>(&alert);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), App_Locales::kAlertFillInNothingLeft());
            // The alert is modal too, so it must be dismissed for the command to return.
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        }});
        runCommand(window, "ToolsFillInAutomaticItemsMenu");
        EXPECT_TRUE(script.allActed());
        EXPECT_EQ(doc.ArrExpenses.size(), 1);
        return;
    }
    {
        SCOPED_TRACE("Fill In, confirming the entry of the day typed");
        // Two dialogs are answered in this order: the range, then the entry editor that Confirm
        // brings up. allActed() fails if the second does not appear.
        ModalScript script({[&](QWidget &range) {
                                // Start and end are the same day, the one the schedule starts on,
                                // so exactly one entry falls due.
                                typeDate(child<DateControl>(range, "Start_DateControl"), typed);
                                typeDate(child<DateControl>(range, "End_DateControl"), typed);
                                // A click toggles the box, so this counts on it starting
                                // unchecked.
                                QTest::mouseClick(child<QCheckBox>(range, "ConfirmCB"),
                                                  Qt::LeftButton);
                                clickOk(range);
                            },
                            [&](QWidget &confirm) {
                                expectShown(confirm);
                                clickOk(confirm);
                            }});
        runCommand(window, "ToolsFillInAutomaticItemsMenu");
        EXPECT_TRUE(script.allActed());
        // The entry typed at the start and the one filled in, both on the same day.
        ASSERT_EQ(doc.ArrExpenses.size(), 2);
        for (const EntryRecord &entry : doc.ArrExpenses)
            EXPECT_EQ(entry.date, c.date);
    }
}

// The same four days in a month-first and a day-first locale. They include the first day of 1900
// and the last a budget holds, and 1975 and 2090 lie on either side of 2000, where a year cut to
// two digits could come back in the wrong century.
INSTANTIATE_TEST_SUITE_P(EveryCentury, DatesTypedInTheEditor,
                         testing::Values(TypedDay {"en_US", "1/1/1900", QDate(1900, 1, 1)},
                                         TypedDay {"en_US", "6/30/1975", QDate(1975, 6, 30)},
                                         TypedDay {"en_US", "1/15/2090", QDate(2090, 1, 15)},
                                         TypedDay {"en_US", "12/31/2199", QDate(2199, 12, 31)},
                                         TypedDay {"de_DE", "1.1.1900", QDate(1900, 1, 1)},
                                         TypedDay {"de_DE", "30.6.1975", QDate(1975, 6, 30)},
                                         TypedDay {"de_DE", "15.1.2090", QDate(2090, 1, 15)},
                                         TypedDay {"de_DE", "31.12.2199", QDate(2199, 12, 31)}));

} // namespace
