
/*
 * Drives the entry editor as a user would, with key presses, clicks and popup choices on a shown
 * window, and checks the field texts, the state of OK, the reason line and the list handed back. A
 * test opens the editor with a label, which selects the mode and the type of entry, and a list of
 * fields to fill it from. It then types or picks, lets Tab or Return evaluate, presses OK and
 * reads state->ReturnArray() by position. Alerts go to a ScriptedPrompter, which needs its answers
 * before the step that raises them. Settings and document outlive one opening, so what it leaves
 * in them reaches the next opening in the same test.
 */
#include "ui/entryeditor/EntryEditorDialog.h"
#include "core/base/ShortDate.h"
#include "core/controls/MathEvaluator.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/EntryRecord.h"
#include "core/document/Money.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/entryeditor/RecentNames.h"
#include "core/prefs/PrefsSettings.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "ui/controls/DateControl.h"
#include "ui/controls/MathField.h"
#include "ui/controls/PopupMenu_Populate.h"
#include "ui/controls/calWindow.h"

#include "AmountExpressions.h"
#include "LocaleScope.h"
#include "NamesDocument.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Builds the label for entry modes: the menu text stripped of its special characters, then the
// list's name in round brackets. The bracketed name decides the type of entry, so the same menu
// text gives a tax field with Expenses and none with Income. Labels for adding, editing or making
// scheduled items carry no brackets and are passed without this helper.
QString withList(const QString &menuText, const QString &list)
{
    return Locales::RemoveSpecialChars(menuText) + u" ("_s + list + u')';
}

// Owns everything an open editor needs. The parameterised suites derive from it, so a helper added
// here reaches them as well. Each test gets a new fixture, hence a new folder, settings and
// document.
class EntryEditorDialogTest : public testing::Test
{
protected:
    EntryEditorDialogTest()
    {
        // The tax counts as contained in the amount, so at 0.1 it is amount * 0.1 / 1.1, one
        // eleventh: 110 gives 10.00 and 4.51 gives 0.41. Changing the rate changes the tax figures
        // expected throughout the tests.
        doc.TaxRate = 0.1;
        // The payments have to be in the document before an editor opens, because pick chooses
        // among the rows a popup offers. Groups such as Home and Work are not added here; they
        // come with NamesDocument.
        QSqlQuery(doc.db->database()).exec(u"INSERT INTO Payment_List (Payment) VALUES ('Cash')"_s);
        QSqlQuery(doc.db->database()).exec(u"INSERT INTO Payment_List (Payment) VALUES ('Card')"_s);
    }

    // The editor's state and its dialog, shown.
    void open(const QString &label, const QStringList &fields)
    {
        // The state is built first because the dialog is constructed on a reference to it. It
        // receives the fixture's document and settings, so changes made to them before this call,
        // such as an extra category, are what the editor shows.
        state = std::make_unique<EntryEditorState>(label, fields, doc, &prefs);
        dialog = std::make_unique<EntryEditorDialog>(*state);
        dialog->show();
        // A fatal assertion in a helper returns from the helper alone; the test that called open
        // carries on after it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Looks a child up by object name and type at any depth below the dialog. A miss is recorded
    // as a failure with the name, but the null pointer is still returned, since a fatal assertion
    // cannot be used in a function with a return value. Tests that go on to use several widgets
    // therefore assert on the pointers first.
    template<typename T> T *find(const char *name) const
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The user picks the row showing text.
    void pick(const char *popup, const QString &text)
    {
        choose(find<PopupMenu_Populate>(popup), text);
    }

    // Types at the field's cursor and does not clear what is there. To replace a text, callers
    // select it first, as with selectAll() followed by type(). Moving the focus matters too: the
    // field left behind gets its focus-out, as it would for a user.
    void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // The name is an editable combo box, so its text, cursor and paste are reached through the
    // line edit inside it.
    QLineEdit *nameField() const { return find<QComboBox>("Name_ComboBox")->lineEdit(); }

    // A disabled button ignores the click, so a test can call this to show that nothing happens
    // while OK is disabled.
    void clickOk() { QTest::mouseClick(find<QPushButton>("OKbutton"), Qt::LeftButton); }

    // An Add Entry editor for an expense, filled in but for the amount.
    void openAllButTheAmount();

    // The dialog as it looks now, kept as a picture.
    void shoot(const QString &name)
    {
        // The picture goes where TestFiles decides, given the test's own folder; a failed save
        // fails the test and prints the path.
        const QString path = TestFiles::screenshotPath(folder.path(), name + u".png"_s);
        EXPECT_TRUE(dialog->grab().save(path)) << path.toStdString();
    }

    // The order of these members matters. prefs is initialised from folder, so folder comes first,
    // and destruction runs backwards, so the dialog goes before the state it refers to, and both
    // go before the document and settings.
    TempFolder folder;
    PrefsSettings prefs {folder.path()};
    NamesDocument doc;
    std::unique_ptr<EntryEditorState> state;
    std::unique_ptr<EntryEditorDialog> dialog;
};

// Fields for a new entry: eight strings, all empty but the date at 1. By position they are type,
// date, category, name, amount, tax, group and payment, the same order in which the answer of an
// entry begins.
QStringList addFields()
{
    QStringList fields(8);
    fields[1] = EntryRecordText::fileDate(QDate(2009, 3, 5));
    return fields;
}

// Leaves the amount as the one thing OK waits for. No category is picked because Home has a single
// expense category, Food, which choosing the group fills in; a test that adds another to Home has
// to pick one itself.
void EntryEditorDialogTest::openAllButTheAmount()
{
    open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
         addFields());
    type(nameField(), u"Bread"_s);
    pick("GroupPopupMenu", u"Home"_s);
    pick("PaymentPopupMenu", u"Cash"_s);
}

// The plain path through the editor from blank fields to the stored list, with the state of OK
// checked before and after the fields are filled.
TEST_F(EntryEditorDialogTest, AddsAnEntry)
{
    open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
         addFields());
    // The frequency belongs to scheduled items, so entry mode hides it and shows the date.
    EXPECT_FALSE(find<QWidget>("FrequencyMenu")->isVisible());
    EXPECT_TRUE(find<DateControl>("DateControl1")->isVisible());
    EXPECT_EQ(find<DateControl>("DateControl1")->date(), QDate(2009, 3, 5));
    auto *ok = find<QPushButton>("OKbutton");
    EXPECT_FALSE(ok->isEnabled());

    type(nameField(), u"Bre;a\"d"_s); // an entry's record carries ";" and '"'
    EXPECT_EQ(nameField()->text(), u"Bre;a\"d"_s);
    pick("GroupPopupMenu", u"Home"_s);
    // Nothing picked the category: it follows from the group, which has one category for this
    // type.
    EXPECT_EQ(find<QComboBox>("CategoryPopupMenu")->currentText(), u"Food"_s);
    pick("PaymentPopupMenu", u"Cash"_s);
    type(find<MathField>("AmountField"), u"100+10"_s);
    // The tax follows each keystroke, as the value of the sum typed so far.
    EXPECT_EQ(find<MathField>("TaxField")->text(), u"10.00"_s);
    // The tax is worked out for the user at opening, so its field is shown but takes no typing
    // until CheckBox1_7 is cleared.
    EXPECT_FALSE(find<MathField>("TaxField")->isEnabled());
    // Leaving the field replaces the sum with its value, 100+10 becoming 110.00. The tax stays at
    // 10.00, since it was already taken from 110 while the sum stood there.
    QTest::keyClick(find<MathField>("AmountField"), Qt::Key_Tab);
    EXPECT_EQ(find<MathField>("AmountField")->text(), u"110.00"_s);
    EXPECT_EQ(find<MathField>("TaxField")->text(), u"10.00"_s);
    ASSERT_TRUE(ok->isEnabled());
    shoot(u"entry-editor-add-entry"_s);

    clickOk();
    EXPECT_TRUE(state->isClosed());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const QStringList result = state->ReturnArray();
    // An entry's answer has 15 items. The first eight follow the order of addFields(); items 12 to
    // 14 are checked in EditsAnEntry.
    ASSERT_EQ(result.size(), 15);
    EXPECT_EQ(result.mid(0, 8),
              (QStringList {u"Expenses"_s, addFields().at(1), u"Food"_s, u"Bre;a\"d"_s, u"110.00"_s,
                            u"10.00"_s, u"Home"_s, u"Cash"_s}));
}

// A date typed whole into the date field, as the user types it.
struct TypedDate
{
    const char *locale;
    const char *typed;
    // Covers both ways of replacing the date: typing straight over it on arrival, and selecting
    // the text first after the cursor has moved.
    bool selectAllFirst; // Ctrl+A before typing, from the end of the text
    QDate stored; // invalid: refused, the field keeps its date
};

// GoogleTest finds this by argument type and uses it to describe a parameter in its output, so a
// failing case reads as its locale and typed text instead of raw bytes.
void PrintTo(const TypedDate &c, std::ostream *out)
{
    *out << c.locale << " \"" << c.typed << '"';
}

class TypedDates : public EntryEditorDialogTest, public testing::WithParamInterface<TypedDate>
{
};

// Follows one typed date through the field, the editor's state and the stored list, which have to
// agree. A date that does not exist, such as 2/31/26, raises one alert and leaves 5 March 2009 in
// all three.
TEST_P(TypedDates, AreStoredAsTyped)
{
    const TypedDate &c = GetParam();
    // The locale is set before the editor opens and stays for the whole test, as the field's order
    // of day and month and the expected short text both depend on it.
    const LocaleScope locale {QLocale(QLatin1StringView(c.locale))};
    const QDate opened(2009, 3, 5);
    ScriptedPrompter prompter; // a refusal alerts; anything else would fail here
    // The answer is queued here because the alert comes up during the Tab press further down, when
    // the test can no longer step in.
    if (!c.stored.isValid())
        prompter.answerAlert(Prompter::ActionButton);
    open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
         addFields());
    // Focus checks mean something only in an active window, so the test waits for activation on
    // top of the exposure that open waits for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto *field = find<DateControl>("DateControl1");
    ASSERT_TRUE(field->hasFocus()); // the editor opens on its date
    if (c.selectAllFirst) {
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    }
    QTest::keyClicks(field, QString::fromLatin1(c.typed));
    // Tab makes the field read what was typed; the focus check after it shows that even a refused
    // date does not hold the user in the field.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_FALSE(field->hasFocus());

    // A refused date is expected to leave the opening date, so the checks below serve both
    // outcomes without branching.
    const QDate expected = c.stored.isValid() ? c.stored : opened;
    EXPECT_EQ(prompter.alerts().size(), c.stored.isValid() ? 0 : 1);
    EXPECT_EQ(field->date(), expected);
    EXPECT_EQ(field->text(), ShortDate::of(expected));
    EXPECT_EQ(state->controls().date, expected);

    // The rest of the entry is filled in so that OK is enabled and the date can be checked in the
    // answer, not just on screen.
    type(nameField(), u"Bread"_s);
    pick("GroupPopupMenu", u"Home"_s);
    pick("PaymentPopupMenu", u"Cash"_s);
    type(find<MathField>("AmountField"), u"5"_s);
    clickOk();
    const QStringList result = state->ReturnArray();
    ASSERT_EQ(result.size(), 15);
    EXPECT_EQ(result.at(1), EntryRecordText::fileDate(expected));
}

// Two-digit years land in this century, 11/20/26 being 2026, while four digits are taken as
// written, so 12/1/1999 stays in 1999. German dates put the day first, 5.3.27 being 5 March 2027.
// Leading zeros make no difference. 1/1/1900 is the first day a budget accepts: a later test shows
// 12/31/1899 keeping OK disabled.
INSTANTIATE_TEST_SUITE_P(
    ShortForms, TypedDates,
    testing::Values(TypedDate {"en_US", "11/20/26", false, QDate(2026, 11, 20)},
                    TypedDate {"en_US", "3/5/27", false, QDate(2027, 3, 5)},
                    TypedDate {"en_US", "2/31/26", false, QDate()},
                    TypedDate {"en_US", "11/20/26", true, QDate(2026, 11, 20)},
                    TypedDate {"en_US", "03/05/2027", false, QDate(2027, 3, 5)},
                    TypedDate {"en_US", "12/1/1999", true, QDate(1999, 12, 1)},
                    TypedDate {"en_US", "1/1/1900", false, QDate(1900, 1, 1)},
                    TypedDate {"en_US", "6/30/1975", false, QDate(1975, 6, 30)},
                    TypedDate {"en_US", "1/15/2090", true, QDate(2090, 1, 15)},
                    TypedDate {"de_DE", "1.1.1900", false, QDate(1900, 1, 1)},
                    TypedDate {"de_DE", "31.12.2199", true, QDate(2199, 12, 31)},
                    TypedDate {"de_DE", "20.11.26", false, QDate(2026, 11, 20)},
                    TypedDate {"de_DE", "5.3.27", false, QDate(2027, 3, 5)},
                    TypedDate {"de_DE", "31.02.2026", false, QDate()},
                    TypedDate {"de_DE", "05.03.2027", true, QDate(2027, 3, 5)}));

// Steps the date by section with the arrow keys, then checks that the calendar button picks up
// text the field has not read yet.
TEST_F(EntryEditorDialogTest, DateArrowsAndCalendarStillWork)
{
    open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
         addFields());
    auto *field = find<DateControl>("DateControl1");
    field->setFocus();
    // Home puts the cursor in the first section, the month in this format, so Up turns 5 March
    // into 5 April; End reaches the year, and Down turns 2009 into 2008 with day and month kept.
    QTest::keyClick(field, Qt::Key_Home); // in the month
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(state->controls().date, QDate(2009, 4, 5));
    QTest::keyClick(field, Qt::Key_End); // in the year
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(state->controls().date, QDate(2008, 4, 5));

    // Typed and not yet read: the calendar opens at the typed date.
    field->selectAll();
    QTest::keyClicks(field, u"7/8/10"_s);
    bool calendarShown = false;
    // Queued before the click because the callback has to run while the calendar is up. The test
    // does not turn the event loop itself after the click, so calendarShown can be true only if
    // the callback ran during it. Using the dialog as context drops the callback should the dialog
    // be destroyed first.
    QTimer::singleShot(0, dialog.get(), [this, &calendarShown] {
        auto *calendar = dialog->findChild<calWindow *>();
        calendarShown = calendar != nullptr && calendar->isVisible();
        if (calendar != nullptr)
            calendar->close(); // closed without a pick: the date it opened at
    });
    QTest::mouseClick(find<QToolButton>("DateControl1_ShowCal"), Qt::LeftButton);
    EXPECT_TRUE(calendarShown);
    // 7/8/10 is 8 July 2010. Closing without a pick yields the date the calendar opened at, so
    // this value shows that the typed text was read before the calendar came up.
    EXPECT_EQ(state->controls().date, QDate(2010, 7, 8));
}

// Text with no value keeps OK disabled both while typed and after evaluation fails, and the editor
// stays usable: a number typed over it is accepted.
TEST_F(EntryEditorDialogTest, AnAmountThatReadsAsNoNumberIsNeverStored)
{
    ScriptedPrompter prompter;
    openAllButTheAmount();
    auto *amount = find<MathField>("AmountField");
    auto *ok = find<QPushButton>("OKbutton");
    type(amount, u"abc"_s);
    EXPECT_FALSE(ok->isEnabled());
    // Typing alone raises no alert; evaluation on Tab does, so the answer is queued just before
    // it.
    prompter.answerAlert(Prompter::ActionButton); // the evaluator's message
    QTest::keyClick(amount, Qt::Key_Tab);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, App_Locales::kErrorInEvaluation());
    EXPECT_EQ(amount->text(), u"abc"_s); // kept for the user to mend
    EXPECT_FALSE(ok->isEnabled());
    // The click on the disabled button has to leave the editor open, and an editor that is still
    // open answers with an empty list.
    clickOk();
    EXPECT_FALSE(state->isClosed());
    EXPECT_TRUE(state->ReturnArray().isEmpty());

    // The selection makes 12 replace abc, where otherwise it would be added to it. OK comes back
    // as soon as the text has a value, without Tab, and pressing it stores the evaluated form,
    // 12.00.
    amount->selectAll();
    type(amount, u"12"_s);
    EXPECT_TRUE(ok->isEnabled());
    clickOk();
    ASSERT_TRUE(state->isClosed());
    EXPECT_EQ(state->ReturnArray().at(4), u"12.00"_s);
}

// A negative amount gives a tax of the same sign, -110 / 11 = -10.00, and both are stored with
// their minus.
TEST_F(EntryEditorDialogTest, ARefundTakesANegativeTax)
{
    openAllButTheAmount();
    ASSERT_TRUE(find<QCheckBox>("CheckBox1_7")->isChecked());
    auto *amount = find<MathField>("AmountField");
    type(amount, u"-110"_s);
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_EQ(amount->text(), u"-110.00"_s);
    EXPECT_EQ(find<MathField>("TaxField")->text(), u"-10.00"_s);
    clickOk();
    ASSERT_TRUE(state->isClosed());
    EXPECT_EQ(state->ReturnArray().mid(4, 2), (QStringList {u"-110.00"_s, u"-10.00"_s}));

    // Typed by hand, the tax keeps the sign typed.
    openAllButTheAmount();
    // The worked-out tax for -20 would be -1.82. Clearing the checkbox enables the field, and the
    // -1.5 typed there is stored as -1.50, so the hand-typed figure is kept and not recomputed
    // when OK is pressed.
    type(find<MathField>("AmountField"), u"-20"_s);
    QTest::mouseClick(find<QCheckBox>("CheckBox1_7"), Qt::LeftButton);
    auto *tax = find<MathField>("TaxField");
    ASSERT_TRUE(tax->isEnabled());
    tax->selectAll();
    type(tax, u"-1.5"_s);
    QTest::keyClick(tax, Qt::Key_Tab);
    EXPECT_EQ(tax->text(), u"-1.50"_s);
    clickOk();
    ASSERT_TRUE(state->isClosed());
    EXPECT_EQ(state->ReturnArray().mid(4, 2), (QStringList {u"-20.00"_s, u"-1.50"_s}));
}

// Widgets that size themselves to their longest row would push OK off the screen. The long texts
// are therefore placed in each source the editor offers rows from: recent names, groups and
// categories.
TEST_F(EntryEditorDialogTest, LongNamesNeverWidenTheEditorPastTheScreen)
{
    const QString longName(500, u'W');
    // Written to the settings before the editor opens, so the name list starts with a 500-letter
    // row.
    prefs.WritePref_Array(RecentNames::key(), RecentNames::rowType(), RecentNames::kVersion,
                          {longName, u"Bread"_s});
    doc.addGroup(QString(300, u'G'));
    doc.addCategory(QString(300, u'G'), u"Expenses"_s, QString(300, u'C'));
    // One pass in entry mode and one for a scheduled item, since the two show different fields. A
    // scheduled item is given 18 fields, an entry eight.
    for (const QString &label :
         {withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
          Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText())}) {
        SCOPED_TRACE(label.toStdString());
        const bool entry = label.contains(App_Locales::kLabelExpenses());
        open(label, entry ? addFields() : QStringList(18));
        const QRect screen = dialog->screen()->availableGeometry();
        // The frame is measured, not just the contents, so that the window borders fit the screen
        // as well.
        EXPECT_LE(dialog->frameGeometry().width(), screen.width());
        // The long name itself, typed or chosen, changes nothing either.
        const int width = dialog->width();
        if (entry)
            pick("GroupPopupMenu", QString(300, u'G'));
        nameField()->setText(longName);
        // Layout changes are carried out through posted events, so they have to be processed
        // before the width is compared; without this the check could pass on the old size.
        QApplication::processEvents();
        EXPECT_EQ(dialog->width(), width);
        // OK's rectangle is converted to screen coordinates and must lie wholly within the
        // available area, so that a narrow enough window placed partly off screen fails too.
        const QRect ok(find<QPushButton>("OKbutton")->mapToGlobal(QPoint(0, 0)),
                       find<QPushButton>("OKbutton")->size());
        EXPECT_TRUE(screen.contains(ok));
    }
}

// Loads an income record of twelve fields, changes the amount and checks what comes back. Income
// has no tax: its checkbox and field are hidden and item 5 of the answer is empty.
TEST_F(EntryEditorDialogTest, EditsAnEntry)
{
    const QStringList record {u"#INC"_s,   EntryRecordText::fileDate(QDate(2009, 3, 5)),
                              u"Salary"_s, u"Pay"_s,
                              u"-20.00"_s, u""_s,
                              u"Home"_s,   u"Card"_s,
                              u""_s,       u""_s,
                              u"c1"_s,     u"c2"_s};
    open(withList(App_Locales::kMenuEditEditEntryText(), App_Locales::kLabelIncome()), record);
    EXPECT_EQ(nameField()->text(), u"Pay"_s);
    EXPECT_EQ(find<MathField>("AmountField")->text(), u"-20.00"_s);
    EXPECT_FALSE(find<QCheckBox>("CheckBox1_7")->isVisible());
    EXPECT_FALSE(find<MathField>("TaxField")->isVisible());
    EXPECT_EQ(find<QLineEdit>("CustomField1")->text(), u"c1"_s);

    // The loaded -20.00 is selected so that 25 replaces it, sign included. OK is pressed without
    // Tab, so OK has to evaluate the text itself.
    auto *amount = find<MathField>("AmountField");
    amount->selectAll();
    type(amount, u"25"_s);
    clickOk();
    const QStringList result = state->ReturnArray();
    ASSERT_EQ(result.size(), 15);
    EXPECT_EQ(result.at(0), u"Income"_s);
    EXPECT_EQ(result.at(4), u"25.00"_s);
    EXPECT_TRUE(result.at(5).isEmpty());
    // The custom texts change position on the way through: they enter at 10 and 11 and leave at 13
    // and 14.
    EXPECT_EQ(result.mid(12), (QStringList {QString(), u"c1"_s, u"c2"_s}));
}

// Confirming a scheduled item reuses the two buttons under other texts. Declining closes the
// editor like OK does, and the empty answer and the Rejected result are what tell the caller the
// difference.
TEST_F(EntryEditorDialogTest, DeclineInConfirmModeGivesNothing)
{
    QStringList fields {u"Expenses"_s, addFields().at(1), u"Food"_s, u"Rent"_s, u"5.00"_s,
                        u".45"_s,      u"Home"_s,         u"Cash"_s, u"0"_s};
    // The data at hand fills nine fields; the rest are padded with empty strings to the 18 used
    // for scheduled items.
    while (fields.size() < 18)
        fields.append(QString());
    open(App_Locales::kLabelConfirmAutoItem() + u" ("_s + App_Locales::kLabelExpenses() + u')',
         fields);
    EXPECT_EQ(find<QPushButton>("OKbutton")->text(), App_Locales::kButtonConfirm());
    auto *decline = find<QPushButton>("cancelButton");
    EXPECT_EQ(decline->text(), App_Locales::kButtonDecline());
    EXPECT_TRUE(find<QPushButton>("OKbutton")->isEnabled());
    QTest::mouseClick(decline, Qt::LeftButton);
    EXPECT_TRUE(state->isClosed());
    EXPECT_TRUE(state->ReturnArray().isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// One row of the frequency menu and the code stored for it. The two numberings differ: rows 0 to 4
// store 0, 4, 1, 2 and 3, so a code cannot be worked out from its row.
struct KindCase
{
    // Names the test as well as its picture, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest requires of parameter names.
    const char *name;
    int row;
    const char *code;
};

class ScheduledKinds : public EntryEditorDialogTest, public testing::WithParamInterface<KindCase>
{
};

// Adds one scheduled item per frequency. The fields common to the kinds come first, then the
// switch supplies what that frequency alone needs before OK is enabled.
TEST_P(ScheduledKinds, AreAdded)
{
    const KindCase &c = GetParam();
    open(Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText()), QStringList(18));
    EXPECT_TRUE(find<QWidget>("FrequencyMenu")->isVisible());
    type(nameField(), u"Rent"_s);
    pick("TypeMenu", App_Locales::kLabelExpenses());
    pick("GroupPopupMenu", u"Home"_s);
    pick("PaymentPopupMenu", u"Card"_s);
    type(find<MathField>("AmountField"), u"50"_s);
    // The row's text is taken from the editor's own state, so the test depends on the order of the
    // menu and not on its wording.
    pick("FrequencyMenu", state->controls().FrequencyMenu.rows.at(c.row));
    switch (c.row) {
    case 0:
        // A weekly item needs at least one day of the week ticked, as a new one starts with none.
        QTest::mouseClick(find<QCheckBox>("CheckBox1_2"), Qt::LeftButton);
        break;
    case 1:
        // An item repeated every few weeks counts from a start date. Row 1 of the period menu
        // stands for three weeks, which the answer below holds as 3.
        find<DateControl>("DateControl1")->setDate(QDate(2009, 3, 5));
        pick("PeriodWeekPopupMenu", state->controls().PeriodWeekPopupMenu.rows.at(1));
        break;
    case 2:
        // The field is emptied first so that what it shows afterwards comes from the typed keys
        // alone: x is dropped, leaving 45, which is brought down to 31.
        find<QLineEdit>("DayField")->clear();
        type(find<QLineEdit>("DayField"), u"4x5"_s); // letters are refused; 45 is kept at 31
        EXPECT_EQ(find<QLineEdit>("DayField")->text(), u"31"_s);
        pick("PeriodPopupMenu", state->controls().PeriodPopupMenu.rows.at(0));
        break;
    default:
        // The carried-forward kinds take a total in place of a typed amount, so the amount field
        // is hidden, even though 50 was typed before the frequency changed, and two other popups
        // choose the total.
        EXPECT_FALSE(find<MathField>("AmountField")->isVisible());
        pick("TotalFwdGroupPopupMenu", u"Totals"_s);
        pick("TotalFwdCategoryPopupMenu", App_Locales::kLabelTotalExpenses());
        break;
    }
    EXPECT_FALSE(find<QLabel>("StaticText1_14")->text().isEmpty());
    ASSERT_TRUE(find<QPushButton>("OKbutton")->isEnabled());
    shoot(u"entry-editor-"_s + QString::fromLatin1(c.name));
    clickOk();
    const QStringList result = state->ReturnArray();
    // A scheduled item answers with 21 items against an entry's 15. Item 1, the date in an entry,
    // holds the text the dialog shows in StaticText1_14.
    ASSERT_EQ(result.size(), 21);
    EXPECT_EQ(result.at(8), QString::fromLatin1(c.code));
    EXPECT_EQ(result.at(1), find<QLabel>("StaticText1_14")->text());
    if (c.row == 1) {
        // The start date is stored as day,month,year with commas, and the number of weeks follows
        // it.
        EXPECT_EQ(result.mid(14, 2), (QStringList {u"5,3,2009"_s, u"3"_s}));
    }
    if (c.row == 2) {
        EXPECT_EQ(result.at(16), u"31"_s);
    }
    if (c.row >= 3) {
        EXPECT_EQ(result.at(10), u"Total Expenses"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScheduledKinds,
                         testing::Values(KindCase {"Weekly", 0, "0"}, KindCase {"Weeks", 1, "4"},
                                         KindCase {"Monthly", 2, "1"},
                                         KindCase {"CarriedOnDay", 3, "2"},
                                         KindCase {"CarriedAtMonthEnd", 4, "3"}),
                         [](const testing::TestParamInfo<KindCase> &tested) {
                             return tested.param.name;
                         });

// An entry can name a group and category that the document does not have. The editor says so once,
// opens with no group selected, which is index -1, and still loads the other texts.
TEST_F(EntryEditorDialogTest, ShowsTheNotFoundAlertBeforeOpening)
{
    const QStringList record {u"#EXP"_s, addFields().at(1), u"Lost"_s, u"Cake"_s,
                              u"1.00"_s, u".09"_s,          u"Gone"_s, u"Cash"_s};
    ScriptedPrompter prompter;
    // The alert comes up inside open, so this answer has to be queued before the editor is
    // created.
    prompter.answerAlert(Prompter::ActionButton);
    open(withList(App_Locales::kMenuEditEditEntryText(), App_Locales::kLabelExpenses()), record);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().at(0).explanation.startsWith(
        u"The Group \"Gone\" & Category \"Lost\" cannot be located"_s));
    EXPECT_EQ(find<QComboBox>("GroupPopupMenu")->currentIndex(), -1);
    EXPECT_EQ(nameField()->text(), u"Cake"_s);
}

// Whether the optional items are unfolded is remembered in the settings separately for expenses
// and income. Opening three editors over the same settings shows it: unfolding under Expenses
// leaves Income folded and is still in effect when Expenses is opened again.
TEST_F(EntryEditorDialogTest, OptionalItemsOpenPerType)
{
    open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
         addFields());
    auto *items = find<QWidget>("Canvas_OptionalItems");
    EXPECT_FALSE(items->isVisible());
    QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
    EXPECT_TRUE(items->isVisible());
    EXPECT_TRUE(prefs.OptionalItemsExp_Status);
    EXPECT_FALSE(prefs.OptionalItemsInc_Status);

    open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelIncome()), addFields());
    EXPECT_FALSE(find<QWidget>("Canvas_OptionalItems")->isVisible());
    open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
         addFields());
    EXPECT_TRUE(find<QWidget>("Canvas_OptionalItems")->isVisible());

    // A bank entry offers neither the optional items nor a payment, so there is no triangle to
    // unfold.
    open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelBank()), addFields());
    EXPECT_FALSE(find<QWidget>("DisclosureTriangle1")->isVisible());
    EXPECT_FALSE(find<QWidget>("PaymentPopupMenu")->isVisible());
}

} // namespace

namespace {

// The names of the widgets Tab reaches from the one in focus, one press each.
QStringList tabbedFrom(QWidget &window, int presses)
{
    // Asks for the focused widget again before each press, because Tab has to go to wherever the
    // previous one led. With no focus at all the loop ends early, and the shorter list then fails
    // the caller's comparison. Focus that leaves the window is recorded as "outside".
    QStringList reached;
    for (int i = 0; i < presses; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus == nullptr)
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        reached.append(next && window.isAncestorOf(next) ? next->objectName() : u"outside"_s);
    }
    return reached;
}

// Pins the order in which Tab visits the fields, starting from the one that has focus on opening:
// the date for an entry, the name for a scheduled item.
TEST_F(EntryEditorDialogTest, TabFollowsTheFieldsTopToBottom)
{
    const struct
    {
        QString label;
        QStringList fields;
        QString first;
        QStringList tabbed;
    } cases[] = {
        {withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
         addFields(),
         u"DateControl1"_s,
         {u"Name_ComboBox"_s, u"GroupPopupMenu"_s, u"AmountField"_s, u"CheckBox1_7"_s}},
        {Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText()),
         QStringList(18),
         u"Name_ComboBox"_s,
         {u"FrequencyMenu"_s, u"CheckBox1_0"_s, u"CheckBox1_1"_s}},
    };
    for (const auto &c : cases) {
        open(c.label, c.fields);
        // The application has a focus widget only while one of its windows is active, so the test
        // waits before asking for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.first) << c.label.toStdString();
        // The number of presses comes from the expected list, so extending that list is enough to
        // follow the order further.
        EXPECT_EQ(tabbedFrom(*dialog, int(c.tabbed.size())), c.tabbed) << c.label.toStdString();
        // Closes this window before the next case, so that the focus looked up there belongs to
        // the new dialog.
        dialog.reset();
    }
}

} // namespace

namespace {

// The amount field has one reading, which the tax, OK and the stored amount
// all take; when it has no value the dialog says why in a line of text.
struct ReadingCase
{
    const char *locale;
    const char *typed;
    bool leaveField; // Tab out, which evaluates and alerts on a fault
    // The figure as the field shows it in the case's locale; an empty string where the amount has
    // no value to take a tax from.
    const char *tax;
    const char *stored; // nullptr: OK stays disabled
    // Empty when the amount has a value; the line is then expected to be hidden as well.
    QString reason;
};

void PrintTo(const ReadingCase &c, std::ostream *out)
{
    *out << c.locale << " \"" << c.typed << '"';
}

// Runs the same checks whether the field is left or still being typed in, so that a reading which
// changes on Tab shows up as a failure.
class AmountReadings : public EntryEditorDialogTest, public testing::WithParamInterface<ReadingCase>
{
};

TEST_P(AmountReadings, DecideTheTaxOkAndTheStoredAmountAlike)
{
    const ReadingCase &c = GetParam();
    const LocaleScope locale {QLocale(QLatin1StringView(c.locale))};
    ScriptedPrompter prompter;
    // An alert is expected when a faulty amount is left with Tab. A fault that is still being
    // typed shows in the reason line without one.
    if (c.leaveField && c.stored == nullptr)
        prompter.answerAlert(Prompter::ActionButton); // "Error In Evaluation"
    openAllButTheAmount();
    auto *amount = find<MathField>("AmountField");
    type(amount, QString::fromLatin1(c.typed));
    if (c.leaveField)
        QTest::keyClick(amount, Qt::Key_Tab);

    auto *ok = find<QPushButton>("OKbutton");
    auto *reason = find<QLabel>("ReasonLine");
    // Both pointers are used right below, so a missing widget has to stop the test here.
    ASSERT_TRUE(ok && reason);
    EXPECT_EQ(find<MathField>("TaxField")->text(), QString::fromLatin1(c.tax));
    EXPECT_EQ(ok->isEnabled(), c.stored != nullptr);
    EXPECT_EQ(reason->isVisible(), !c.reason.isEmpty());
    EXPECT_EQ(reason->text(), c.reason);
    if (c.stored == nullptr)
        return;
    clickOk();
    ASSERT_TRUE(state->isClosed());
    // The stored amount has a point in every locale: 2,5 typed in German is stored as 2.50,
    // although its tax is shown as 0,23.
    EXPECT_EQ(state->ReturnArray().mid(4, 2).value(0), QString::fromLatin1(c.stored));
}

// The tax figures are one eleventh of the amount, rounded to the cent: 2.5 gives 0.227, so 0,23,
// and 12+3 gives 1.3636, so 1.36. 12++3 and 12+3 each appear with and without Tab and expect the
// same results both times. The last case has 15 digits, one more than the limit its message names.
INSTANTIATE_TEST_SUITE_P(
    Fields, AmountReadings,
    testing::Values(
        // "." groups digits in German: "2.5" is no number there, not 25.
        ReadingCase {"de_DE", "2.5", false, "", nullptr, MathEvaluator::missingNumberMessage()},
        ReadingCase {"de_DE", "2,5", false, "0,23", "2.50", {}},
        ReadingCase {"en_US", "4.51", true, "0.41", "4.51", {}},
        ReadingCase {"en_US", "12++3", true, "", nullptr,
                     MathEvaluator::consecutiveOperatorsMessage(u'+')},
        ReadingCase {"en_US", "12++3", false, "", nullptr,
                     MathEvaluator::consecutiveOperatorsMessage(u'+')},
        ReadingCase {"en_US", "12+3", false, "1.36", "15.00", {}},
        ReadingCase {"en_US", "12+3", true, "1.36", "15.00", {}},
        ReadingCase {
            "en_US", "123456789012345", false, "", nullptr,
            u"the amount has more than 14 digits before the point, which a budget cannot hold"_s}));

// Expressions typed into the Amount field, a sample of the table whose
// values Python's fractions gave: after Tab or Return the field shows the
// value to the cent, and OK stores that value, never another cent.
TEST_F(EntryEditorDialogTest, TypedExpressionsShowAndStoreTheirExactValue)
{
    // Each expression needs an editor of its own, so every 37th row of the table is tried. Rows
    // without a value in cents are left out, which also makes reading row.cents below valid.
    QList<AmountExpressions::Row> sample;
    const QList<AmountExpressions::Row> rows = AmountExpressions::rows();
    for (qsizetype i = 0; i < rows.size(); i += 37) {
        if (rows.at(i).cents)
            sample.append(rows.at(i));
    }
    // Keeps the test from passing on next to nothing if the table shrinks or loses its values.
    ASSERT_GE(sample.size(), 80);
    bool byReturn = false;
    for (const AmountExpressions::Row &row : sample) {
        SCOPED_TRACE(row.text.toStdString());
        // Flipped before use, so the first expression ends with Return and the next with Tab, and
        // so on in turn.
        byReturn = !byReturn;
        openAllButTheAmount();
        auto *amount = find<MathField>("AmountField");
        type(amount, row.text);
        // Return evaluates and then presses OK; Tab only evaluates.
        QTest::keyClick(amount, byReturn ? Qt::Key_Return : Qt::Key_Tab);
        EXPECT_EQ(amount->text(), row.shown);
        // After Return the editor has already closed with its answer; after Tab, OK is still to be
        // pressed.
        if (!byReturn)
            clickOk();
        ASSERT_TRUE(state->isClosed());
        const QString stored = state->ReturnArray().value(4);
        // Money counts in ten-thousandths, so a value in cents is multiplied by 100: 12.50 is 1250
        // cents and 125000 in Money.
        EXPECT_EQ(Money::fromText(stored).value(), *row.cents * 100) << stored.toStdString();
        // The dialog goes first, as it refers to the state.
        dialog.reset();
        state.reset();
    }
}

// The tax computed from the amount is written as the register writes its
// figures, leading zero and all; the tax stored is the same value.
TEST_F(EntryEditorDialogTest, TheComputedTaxShowsItsFiguresAsTheRegisterWritesThem)
{
    // Both locales have a small and a large amount. 4.51 / 11 is 0.41, or 4100 ten-thousandths.
    // 12345678.90 / 11 is 1122334.4454, rounded to 1122334.45, which also brings in the digit
    // grouping.
    const struct
    {
        const char *locale;
        const char16_t *typed;
        const char16_t *shown;
        qint64 tax; // ten-thousandths
    } cases[] = {
        {"en_US", u"4.51", u"0.41", 4100},
        {"de_DE", u"4,51", u"0,41", 4100},
        {"en_US", u"12345678.90", u"1,122,334.45", 11'223'344'500},
        {"de_DE", u"12345678,90", u"1.122.334,45", 11'223'344'500},
    };
    for (const auto &c : cases) {
        const LocaleScope locale {QLocale(QLatin1StringView(c.locale))};
        openAllButTheAmount();
        type(find<MathField>("AmountField"), QString::fromUtf16(c.typed));
        auto *tax = find<MathField>("TaxField");
        EXPECT_FALSE(tax->isEnabled());
        EXPECT_EQ(tax->text(), QString::fromUtf16(c.shown)) << c.locale;
        // Looks for the field's text within the formatted figure, so whatever the formatter puts
        // around the digits does not matter while separators and leading zero have to match.
        EXPECT_TRUE(CurrencyFormatter().Format(Money::fromValue(c.tax)).contains(tax->text()))
            << CurrencyFormatter().Format(Money::fromValue(c.tax)).toStdString();
        clickOk();
        ASSERT_TRUE(state->isClosed());
        // Compared as values because the stored text is written differently from the shown one,
        // for instance without the leading zero, as in .40.
        EXPECT_EQ(Money::fromText(state->ReturnArray().value(5)).value(), c.tax)
            << state->ReturnArray().value(5).toStdString();
        dialog.reset();
    }
}

// A date no budget holds keeps OK disabled and says so, in entry mode and for
// the start of a schedule every 2, 3 or 4 weeks.
TEST_F(EntryEditorDialogTest, ADateNoBudgetHoldsKeepsOkDisabledAndSaysWhy)
{
    // Both modes run through the same checks, as each uses the date field: for the entry's own
    // date, or for the start of the schedule.
    for (const bool scheduled : {false, true}) {
        if (scheduled)
            open(Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText()),
                 QStringList(18));
        else
            open(withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
                 addFields());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        type(nameField(), u"Rent"_s);
        if (scheduled)
            pick("TypeMenu", App_Locales::kLabelExpenses());
        pick("GroupPopupMenu", u"Home"_s);
        pick("PaymentPopupMenu", u"Card"_s);
        type(find<MathField>("AmountField"), u"50"_s);
        if (scheduled) {
            // Row 1 is the kind that counts in weeks from a start date, and the period has to be
            // chosen before OK is enabled.
            pick("FrequencyMenu", state->controls().FrequencyMenu.rows.at(1));
            pick("PeriodWeekPopupMenu", state->controls().PeriodWeekPopupMenu.rows.at(0));
        }
        auto *ok = find<QPushButton>("OKbutton");
        auto *reason = find<QLabel>("ReasonLine");
        ASSERT_TRUE(ok && reason);
        // Establishes that nothing else is missing, so that OK going disabled below can be put
        // down to the date.
        ASSERT_TRUE(ok->isEnabled()) << scheduled;
        EXPECT_FALSE(reason->isVisible()) << scheduled;

        auto *date = find<DateControl>("DateControl1");
        // One date on each side of the accepted years. Unlike 2/31, these days exist, so the field
        // takes them and the state holds them; it is OK that refuses, with the reason line in
        // place of an alert.
        const std::pair<const char *, int> farDates[] = {{"1/1/2300", 2300}, {"12/31/1899", 1899}};
        for (const auto &[far, year] : farDates) {
            // Focus is given with the Tab reason, as when a user tabs into the field, and the
            // whole date is then typed over the one shown.
            date->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(date, QString::fromLatin1(far));
            QTest::keyClick(date, Qt::Key_Tab);
            EXPECT_EQ(state->controls().date.year(), year) << far;
            // Shown with its century: "1/1/00" would read as a date a budget holds.
            EXPECT_EQ(date->text(), QString::fromLatin1(far));
            EXPECT_FALSE(ok->isEnabled()) << scheduled << far;
            EXPECT_TRUE(reason->isVisible()) << scheduled << far;
            EXPECT_EQ(reason->text(), App_Locales::kImportRefusalDateOutOfRange()) << far;
        }
        date->setFocus(Qt::TabFocusReason);
        // A date within range has to clear the refusal again, so the state of OK follows the
        // current date and not an earlier fault.
        QTest::keyClicks(date, u"12/31/2199"_s);
        QTest::keyClick(date, Qt::Key_Tab);
        EXPECT_EQ(date->text(), u"12/31/2199"_s);
        EXPECT_TRUE(ok->isEnabled()) << scheduled;
        EXPECT_FALSE(reason->isVisible()) << scheduled;
        dialog.reset();
    }
}

// ";" typed into a scheduled item's name, whose record is cut at ";", is
// refused at the key, which beeps and says why, naming the field; OK then
// takes the text as shown, at once.
TEST_F(EntryEditorDialogTest, ACharacterARecordCannotCarryIsRefusedAsTypedAndSaysSo)
{
    open(Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText()), QStringList(18));
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    nameField()->setFocus(Qt::TabFocusReason);
    // The keys go to the widget that holds the focus, as real ones would; for an editable combo
    // box that is the box, which passes them to its line edit. Of the typed text just the ";" is
    // dropped, while the space and both quotes stay.
    QTest::keyClicks(QApplication::focusWidget(), u"Tea; \"x\""_s);
    EXPECT_EQ(nameField()->text(), u"Tea \"x\""_s);
    EXPECT_EQ(state->controls().name, u"Tea \"x\""_s);
    auto *reason = find<QLabel>("ReasonLine");
    ASSERT_NE(reason, nullptr);
    // The refusal came at the ";" and stays readable while the user goes on
    // typing in the field; leaving it, the line says what OK still waits for.
    const QString waiting =
        u"still to be set: a day of the week, Type, Group, Category, Payment, Amount"_s;
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->text(), u"Name cannot hold “;”"_s);
    QTest::keyClick(nameField(), Qt::Key_Tab);
    EXPECT_EQ(reason->text(), waiting);
    nameField()->setFocus(Qt::TabFocusReason);
    // Arriving with the Tab reason selects the text, so the cursor is moved to the end without a
    // selection. Otherwise the y typed below would replace the name instead of extending it.
    nameField()->end(false);
    QTest::keyClicks(QApplication::focusWidget(), u";"_s);
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->text(), u"Name cannot hold “;”"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"y"_s);
    EXPECT_EQ(reason->text(), u"Name cannot hold “;”"_s);
    QTest::keyClick(nameField(), Qt::Key_Tab);
    EXPECT_EQ(reason->text(), waiting);
    nameField()->setFocus(Qt::TabFocusReason);
    nameField()->end(false);

    // Pasted, a text holding ";" is refused whole.
    QApplication::clipboard()->setText(u"Rent;Gas"_s);
    nameField()->paste();
    // Neither half of Rent;Gas gets in: the name is as it was before the paste, where a typed ";"
    // would have been left out on its own.
    EXPECT_EQ(nameField()->text(), u"Tea \"x\"y"_s);
    EXPECT_EQ(reason->text(), u"Name cannot hold “;”"_s);
    QTest::keyClick(nameField(), Qt::Key_Tab); // left as it was: the refusal goes
    EXPECT_EQ(reason->text(), waiting);

    // Supplies what the waiting line listed. Choosing the group settles the category too, so that
    // is not picked separately.
    pick("TypeMenu", App_Locales::kLabelExpenses());
    pick("GroupPopupMenu", u"Home"_s);
    pick("PaymentPopupMenu", u"Cash"_s);
    QTest::mouseClick(find<QCheckBox>("CheckBox1_0"), Qt::LeftButton);
    type(find<MathField>("AmountField"), u"3"_s);
    clickOk(); // once: nothing is left to take out
    ASSERT_TRUE(state->isClosed());
    // The name has to be one whole item of the answer, quotes included.
    EXPECT_TRUE(state->ReturnArray().contains(u"Tea \"x\"y"_s));
}

// An entry whose texts came from a document ("12"" tyre") or an import ("12'
// tyre; front") opens with OK enabled; typed into, every field takes what
// the entry's record carries, and OK gives the texts back as they were.
TEST_F(EntryEditorDialogTest, AnEntryWhoseTextsHoldQuotesOrSemicolonsCanBeEdited)
{
    // Two entries as lines of text, one with a doubled quote in the name, one with ";" in the name
    // and in a custom text and a quote in the other.
    const char *lines[] = {
        "EXP,5;3;2009,Food,12\"\" tyre,40.00,3.64,Home,Cash,,,x,y",
        "EXP,5;3;2009,Food,12' tyre; front,40.00,3.64,Home,Cash,3,,\"a;b\",\"c\"\"d\"",
    };
    for (const char *line : lines) {
        // Later checks compare with this record and not with literals, so they show that the
        // editor keeps the texts, not how the line was parsed.
        const std::optional<EntryRecord> record =
            EntryRecord::fromFileLine(QString::fromUtf8(line));
        ASSERT_TRUE(record.has_value()) << line;
        // The fields as Edit Entry hands them on, the date in its day;month;year form.
        QStringList fields = record->fields();
        fields[1] = EntryRecordText::fileDate(record->date);
        open(withList(App_Locales::kMenuEditEditEntryText(), App_Locales::kLabelExpenses()),
             fields);
        EXPECT_EQ(find<DateControl>("DateControl1")->date(), QDate(2009, 3, 5));
        auto *ok = find<QPushButton>("OKbutton");
        auto *reason = find<QLabel>("ReasonLine");
        ASSERT_TRUE(ok && reason);
        EXPECT_TRUE(ok->isEnabled()) << line;
        EXPECT_FALSE(reason->isVisible()) << line;
        EXPECT_EQ(nameField()->text(), record->item);
        shoot(u"entry-editor-quoted-name"_s);

        auto *amount = find<MathField>("AmountField");
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, u"41"_s);
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        auto *custom1 = find<QLineEdit>("CustomField1");
        EXPECT_EQ(custom1->text(), record->custom1);
        custom1->setFocus();
        // Moves to the end without selecting, so that the new characters follow the loaded text
        // and do not replace it.
        custom1->end(false);
        QTest::keyClicks(custom1, u";\""_s); // typed after a text that holds them too
        EXPECT_EQ(custom1->text(), record->custom1 + u";\""_s);
        EXPECT_TRUE(ok->isEnabled()) << line;
        clickOk();
        ASSERT_TRUE(state->isClosed()) << line;
        // Name and second custom text come back untouched, the first custom text with its two
        // added characters, and the amount with the new figure.
        const QStringList result = state->ReturnArray();
        EXPECT_EQ(result.at(3), record->item) << line;
        EXPECT_EQ(result.at(4), u"41.00"_s) << line;
        EXPECT_EQ(result.at(13), record->custom1 + u";\""_s) << line;
        EXPECT_EQ(result.at(14), record->custom2) << line;
        dialog.reset();
    }
}

// Each choice and text OK waits for is named in the line under the fields,
// in the order shown; a category the group leaves open is one of them.
TEST_F(EntryEditorDialogTest, ADisabledOkNamesWhatIsStillToSet)
{
    // With Food and Drinks both under Home, choosing Home no longer settles the category, which is
    // what lets the category appear in the reason line.
    doc.addCategory(u"Home"_s, u"Expenses"_s, u"Drinks"_s);
    // One user action and the fields the line should still name after it. Steps build on each
    // other within a case, so removing or moving one changes what the later ones expect.
    struct Step
    {
        std::function<void()> act;
        const char *left; // "" once OK is enabled
    };
    // These helpers return actions to run later, because the table is built before any editor is
    // open. Arguments are captured by value, and widgets are looked up when the action runs, in
    // the dialog open at that time.
    const auto pickIn = [this](const char *popup, const QString &row) {
        return [this, popup, row] {
            pick(popup, row);
        };
    };
    const auto typeIn = [this](const char *field, const QString &text) {
        return [this, field, text] {
            type(find<QLineEdit>(field), text);
        };
    };
    const auto typeName = [this](const QString &text) {
        return [this, text] {
            type(nameField(), text);
        };
    };
    // The row's text is also read at run time, as the state it comes from is created by open.
    const auto frequency = [this](int row) {
        return [this, row] {
            pick("FrequencyMenu", state->controls().FrequencyMenu.rows.at(row));
        };
    };
    // Lets a case begin with a check of the line as it stands on opening.
    const auto nothing = [] {
    };
    // The scheduled case changes its frequency on purpose. Row 2 asks for a period in place of a
    // day of the week; row 3 asks for the two carried-forward choices and drops the amount; row 1
    // brings the amount back. Work settles the category for expenses, so Group and Category vanish
    // together there, but leaves it open for a bank entry.
    const struct
    {
        bool scheduled;
        QString type;
        std::vector<Step> steps;
    } cases[] = {
        {false,
         App_Locales::kLabelExpenses(),
         {{nothing, "Name, Group, Category, Payment, Amount"},
          {typeName(u"Bread"_s), "Group, Category, Payment, Amount"},
          {pickIn("GroupPopupMenu", u"Home"_s), "Category, Payment, Amount"},
          {pickIn("PaymentPopupMenu", u"Cash"_s), "Category, Amount"},
          {typeIn("AmountField", u"3"_s), "Category"},
          {pickIn("CategoryPopupMenu", u"Drinks"_s), ""}}},
        // A bank-account entry takes no payment.
        {false,
         App_Locales::kLabelBank(),
         {{nothing, "Name, Group, Category, Amount"},
          {typeName(u"Transfer"_s), "Group, Category, Amount"},
          {typeIn("AmountField", u"40"_s), "Group, Category"},
          {pickIn("GroupPopupMenu", u"Work"_s), "Category"}}},
        {true,
         QString(),
         // A new schedule starts weekly, on no day.
         {{nothing, "Name, a day of the week, Type, Group, Category, Payment, Amount"},
          {[this] { QTest::mouseClick(find<QCheckBox>("CheckBox1_0"), Qt::LeftButton); },
           "Name, Type, Group, Category, Payment, Amount"},
          {frequency(2), "Name, Period, Type, Group, Category, Payment, Amount"},
          {frequency(3),
           "Name, the group carried forward, the category carried forward, Type, "
           "Group, Category, Payment"},
          {frequency(1), "Name, Period, Type, Group, Category, Payment, Amount"},
          {[this] {
               pick("PeriodWeekPopupMenu", state->controls().PeriodWeekPopupMenu.rows.at(0));
           },
           "Name, Type, Group, Category, Payment, Amount"},
          {typeName(u"Rent"_s), "Type, Group, Category, Payment, Amount"},
          {pickIn("TypeMenu", App_Locales::kLabelExpenses()), "Group, Category, Payment, Amount"},
          {pickIn("GroupPopupMenu", u"Work"_s), "Payment, Amount"},
          {pickIn("PaymentPopupMenu", u"Card"_s), "Amount"},
          {typeIn("AmountField", u"500"_s), ""}}},
    };
    for (const auto &c : cases) {
        if (c.scheduled)
            open(Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText()),
                 QStringList(18));
        else
            open(withList(App_Locales::kMenuEditAddEntryText(), c.type), addFields());
        auto *ok = find<QPushButton>("OKbutton");
        auto *reason = find<QLabel>("ReasonLine");
        ASSERT_TRUE(ok && reason);
        // After each step the text, its visibility and OK are checked together: OK is enabled
        // exactly when the line is empty and hidden.
        for (const Step &step : c.steps) {
            step.act();
            const QString expected =
                *step.left ? u"still to be set: "_s + QString::fromLatin1(step.left) : QString();
            EXPECT_EQ(reason->text(), expected) << c.scheduled << ' ' << step.left;
            EXPECT_EQ(reason->isVisible(), !expected.isEmpty()) << step.left;
            EXPECT_EQ(ok->isEnabled(), expected.isEmpty()) << step.left;
        }
        dialog.reset();
    }
}

// Return in the amount or tax field, typed last as most users do, evaluates
// what was typed and finishes the entry as Return does in the other fields,
// in every mode of the editor; while OK waits for a choice it only evaluates.
TEST_F(EntryEditorDialogTest, ReturnInAnAmountFieldEvaluatesAndPressesOk)
{
    const QStringList entry {u"#INC"_s,   EntryRecordText::fileDate(QDate(2009, 3, 5)),
                             u"Salary"_s, u"Pay"_s,
                             u"-20.00"_s, u""_s,
                             u"Home"_s,   u"Card"_s,
                             u""_s,       u""_s,
                             u""_s,       u""_s};
    const QStringList expense {u"#EXP"_s, EntryRecordText::fileDate(QDate(2009, 3, 5)),
                               u"Food"_s, u"Bread"_s,
                               u"5.00"_s, u".45"_s,
                               u"Home"_s, u"Cash"_s,
                               u""_s,     u""_s,
                               u""_s,     u""_s};
    QStringList confirm {u"Expenses"_s, addFields().at(1), u"Food"_s, u"Rent"_s, u"5.00"_s,
                         u".45"_s,      u"Home"_s,         u"Cash"_s, u"0"_s};
    while (confirm.size() < 18)
        confirm.append(QString());
    // A stored scheduled item starts with a marker, so its fields sit one place later than in the
    // answer: the amount is at 5 here and at 4 there, the frequency code at 9 and not 8. Code 4 is
    // the kind repeated by weeks, here every 2 from 30 June 1975.
    const QStringList scheduled {u"#AUTO"_s,     u"Expenses"_s, u""_s,     u"Food"_s, u"Rent"_s,
                                 u"500.00"_s,    u""_s,         u"Home"_s, u"Cash"_s, u"4"_s,
                                 u""_s,          u""_s,         u""_s,     u""_s,     u""_s,
                                 u"30,6,1975"_s, u"2"_s,        u""_s,     u""_s};
    const QString addScheduled =
        Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText());
    const auto nothing = [] {
    };
    // The tax is typed only once the tax is no longer worked out for the user.
    const auto ownTax = [this] {
        // Toggled from the keyboard. Clearing it enables the tax field, which the loop requires
        // before it types there.
        auto *calculate = find<QCheckBox>("CheckBox1_7");
        calculate->setFocus();
        QTest::keyClick(calculate, Qt::Key_Space);
        ASSERT_FALSE(calculate->isChecked());
    };
    // Fills in a monthly item completely but for the amount, so that Return in the amount field
    // can finish it.
    const auto scheduleRent = [this] {
        type(nameField(), u"Rent"_s);
        pick("FrequencyMenu", state->controls().FrequencyMenu.rows.at(2));
        pick("PeriodPopupMenu", state->controls().PeriodPopupMenu.rows.at(0));
        pick("TypeMenu", App_Locales::kLabelExpenses());
        pick("GroupPopupMenu", u"Home"_s);
        pick("PaymentPopupMenu", u"Card"_s);
    };
    // Each case prepares an editor in one mode, types into one field and presses Return. Sums show
    // that the text is evaluated before it is stored: 2*3+1 gives 7.00, 450+50+25 gives 525.00,
    // and the tax 0.2*2 gives .40, stored without a leading zero.
    const struct
    {
        const char *mode;
        QString label;
        QStringList fields;
        std::function<void()> before;
        const char *field;
        const char *typed;
        int at; // where the editor's answer holds the field's value
        const char *stored; // nullptr: OK is not enabled, the editor stays open
    } cases[] = {
        {"add entry", withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()),
         addFields(),
         [this] {
             type(nameField(), u"Bread"_s);
             pick("GroupPopupMenu", u"Home"_s);
             pick("PaymentPopupMenu", u"Cash"_s);
         },
         "AmountField", "4.50", 4, "4.50"},
        {"add entry, sum",
         withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()), addFields(),
         [this] {
             type(nameField(), u"Bread"_s);
             pick("GroupPopupMenu", u"Home"_s);
             pick("PaymentPopupMenu", u"Cash"_s);
         },
         "AmountField", "2*3+1", 4, "7.00"},
        {"add entry, no payment yet",
         withList(App_Locales::kMenuEditAddEntryText(), App_Locales::kLabelExpenses()), addFields(),
         [this] {
             // The payment is left out here, so OK stays disabled and Return has nothing to press.
             type(nameField(), u"Bread"_s);
             pick("GroupPopupMenu", u"Home"_s);
         },
         "AmountField", "4.50", 4, nullptr},
        {"edit entry", withList(App_Locales::kMenuEditEditEntryText(), App_Locales::kLabelIncome()),
         entry, nothing, "AmountField", "25", 4, "25.00"},
        {"edit entry, tax",
         withList(App_Locales::kMenuEditEditEntryText(), App_Locales::kLabelExpenses()), expense,
         ownTax, "TaxField", "0.2*2", 5, ".40"},
        {"confirm scheduled entry",
         App_Locales::kLabelConfirmAutoItem() + u" ("_s + App_Locales::kLabelExpenses() + u')',
         confirm, nothing, "AmountField", "6", 4, "6.00"},
        {"add scheduled entry", addScheduled, QStringList(18), scheduleRent, "AmountField", "50", 4,
         "50.00"},
        {"edit scheduled entry",
         Locales::RemoveSpecialChars(App_Locales::kMenuEditEditAutoItemText()), scheduled, nothing,
         "AmountField", "450+50+25", 4, "525.00"},
        {"make scheduled entry",
         Locales::RemoveSpecialChars(App_Locales::kMenuToolsMakeEntryAutoItemText()), expense,
         [this] {
             pick("FrequencyMenu", state->controls().FrequencyMenu.rows.at(2));
             pick("PeriodPopupMenu", state->controls().PeriodPopupMenu.rows.at(0));
             auto *day = find<QLineEdit>("DayField");
             day->setFocus();
             // Selected so that 5 replaces the day already in the field.
             day->selectAll();
             QTest::keyClicks(day, u"5"_s);
         },
         "AmountField", "8", 4, "8.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        open(c.label, c.fields);
        c.before();
        auto *field = find<MathField>(c.field);
        // Typing into a hidden or disabled field would prove nothing, so the case stops here if
        // the preparation did not open it up.
        ASSERT_TRUE(field->isVisible() && field->isEnabled());
        field->setFocus();
        // Some modes load an amount or tax; selecting it makes the typed text the field's whole
        // content.
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        // Without a payment the evaluated amount stays in the field and the editor stays open,
        // ready for the missing choice.
        if (c.stored == nullptr) {
            EXPECT_FALSE(state->isClosed());
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(field->text(), u"4.50"_s);
        } else {
            // On failure the reason line is printed, which tells what OK was still waiting for.
            EXPECT_TRUE(state->isClosed()) << find<QLabel>("ReasonLine")->text().toStdString();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(state->ReturnArray().value(c.at), QString::fromLatin1(c.stored))
                << state->ReturnArray().join(u'|').toStdString();
        }
        dialog.reset();
    }
}

} // namespace
