
/*
 * Drives the entry editor's state without a window: a label and a list of fields open it, setters
 * and choose calls stand in for the user, and controls() shows what the window would show. Each
 * change settles again whether OK is enabled; pressOk then closes the editor, fills ReturnArray
 * and puts the name among the recent names. Alerts and dialogs are answered by a ScriptedPrompter,
 * whose answers have to be queued before the call that raises them. The tests cover plain entries,
 * scheduled items of each frequency, names added on the way, and Setup, which runs the whole
 * exchange.
 */
#include "core/entryeditor/EntryEditorState.h"
#include "core/controls/MathEvaluator.h"
#include "core/document/EntryRecord.h"
#include "core/entryeditor/RecentNames.h"
#include "core/groups/NameDialogState.h"
#include "core/prefs/PrefsSettings.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include "LocaleScope.h"
#include "NamesDocument.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString menu(const QString &text)
{
    return Locales::RemoveSpecialChars(text);
}

// Builds the form the editor is opened with, such as "Add Entry (Expenses)". The list in brackets
// matters: the bank label opens the editor on type row 2.
QString withList(const QString &label, const QString &list)
{
    return label + u" ("_s + list + u')';
}

QString addEntry(const QString &list = App_Locales::kLabelExpenses())
{
    return withList(menu(App_Locales::kMenuEditAddEntryText()), list);
}

QString editEntry(const QString &list = App_Locales::kLabelExpenses())
{
    return withList(menu(App_Locales::kMenuEditEditEntryText()), list);
}

QString addScheduled()
{
    return menu(App_Locales::kMenuEditAddAutoItemText());
}

QString editScheduled()
{
    return menu(App_Locales::kMenuEditEditAutoItemText());
}

// A new entry brings eight fields with only the date filled, at index 1 and in the day;month;year
// form.
QStringList addFields()
{
    QStringList fields(8);
    fields[1] = EntryRecordText::fileDate(QDate(2009, 3, 5));
    return fields;
}

// Gives -1 for a text that is not in the popup, which is also the value for nothing chosen, so a
// misspelt name shows up as a missing choice.
int rowOf(const PopupRows &popup, const QString &text)
{
    return int(popup.rows.indexOf(text));
}

// Gives each test its own document and preferences folder. The tests rely on two groups, Home and
// Work, with Food as Home's only expense category and Salary as its only income category; the
// constructor adds the tax rate and two payments.
class EditorTest : public testing::Test
{
protected:
    EditorTest()
    {
        // Tax is taken as part of the amount, so a rate of 0.1 makes 10.00 of 110: 110 × 0.1 /
        // 1.1.
        doc.TaxRate = 0.1;
        for (const char *payment : {"Card", "Cash"}) {
            QSqlQuery query(doc.db->database());
            query.prepare(u"INSERT INTO Payment_List (Payment) VALUES (?)"_s);
            query.bindValue(0, QString::fromLatin1(payment));
            query.exec();
        }
    }

    // Editors made in one test share the document and the preferences, so a later one sees what an
    // earlier one stored.
    std::unique_ptr<EntryEditorState> editor(const QString &label, const QStringList &fields)
    {
        return std::make_unique<EntryEditorState>(label, fields, doc, &prefs);
    }

    // Name, Home, its only expense category (Food), Cash and an amount.
    static void fillExpense(EntryEditorState &e, const QString &amount = u"10"_s)
    {
        e.setName(u"Bread"_s);
        // Choosing the group also chooses Food, so no category call is needed; before a group is
        // chosen the category list is empty.
        e.chooseGroup(rowOf(e.controls().GroupPopupMenu, u"Home"_s));
        e.choosePayment(rowOf(e.controls().PaymentPopupMenu, u"Cash"_s));
        e.setAmount(amount);
    }

    QStringList recentNames() const { return prefs.ReadPref_StringArray(RecentNames::key()); }

    // The folder has to stay declared before prefs: members are initialised in this order and
    // prefs takes its path.
    TempFolder folder;
    PrefsSettings prefs {folder.path()};
    NamesDocument doc;
};

TEST_F(EditorTest, AddEntryNeedsNameCategoryGroupPaymentAndAmount)
{
    auto e = editor(addEntry(), addFields());
    // A reference, not a copy, so the later checks through c see the state after each call.
    const EntryEditorControls &c = e->controls();
    EXPECT_TRUE(e->AddEdit_Entry());
    EXPECT_FALSE(c.scheduleShown);
    EXPECT_EQ(c.date, QDate(2009, 3, 5));
    EXPECT_EQ(c.TypeMenu.chosen, 0);
    // Two groups: none preselected, and no categories until one is chosen.
    EXPECT_EQ(c.GroupPopupMenu.chosen, -1);
    EXPECT_FALSE(c.categoryEnabled);
    EXPECT_TRUE(c.CategoryPopupMenu.rows.isEmpty());
    EXPECT_TRUE(c.calcTax);
    EXPECT_FALSE(c.okEnabled);

    e->setName(u"Bread"_s);
    e->chooseGroup(rowOf(c.GroupPopupMenu, u"Home"_s));
    // Home's only expense category is chosen for the user.
    EXPECT_EQ(c.CategoryPopupMenu.text(), u"Food"_s);
    EXPECT_FALSE(c.okEnabled);
    e->choosePayment(rowOf(c.PaymentPopupMenu, u"Cash"_s));
    EXPECT_FALSE(c.okEnabled);
    // The amount is the last thing missing. It fills the tax as well, because the tax box starts
    // ticked.
    e->setAmount(u"110"_s);
    EXPECT_EQ(c.tax, u"10.00"_s);
    EXPECT_TRUE(c.okEnabled);
    // OK is judged anew on every change, so clearing a field that was already filled takes it away
    // again.
    e->setName(QString());
    EXPECT_FALSE(c.okEnabled);
    e->setName(u"Bread"_s);

    ASSERT_TRUE(e->pressOk());
    EXPECT_TRUE(e->isClosed());
    const QStringList result = e->ReturnArray();
    ASSERT_EQ(result.size(), 15);
    EXPECT_EQ(result.mid(0, 8),
              (QStringList {u"Expenses"_s, addFields().at(1), u"Food"_s, u"Bread"_s, u"110.00"_s,
                            u"10.00"_s, u"Home"_s, u"Cash"_s}));
    // The seven empty strings are the four new names and the three optional items. An expense
    // returns all 15 slots even when nothing was put in them.
    EXPECT_EQ(result.mid(8), QStringList(7));
    EXPECT_EQ(recentNames(), QStringList {u"Bread"_s});
}

// A date no budget holds (before 1900, after 2199: a year typed badly) keeps
// OK disabled until the date is one.
TEST_F(EditorTest, AnEntryDatedBefore1900OrAfter2199CannotBeStored)
{
    auto e = editor(addEntry(), addFields());
    const EntryEditorControls &c = e->controls();
    e->setName(u"Bread"_s);
    e->chooseGroup(rowOf(c.GroupPopupMenu, u"Home"_s));
    e->choosePayment(rowOf(c.PaymentPopupMenu, u"Cash"_s));
    e->setAmount(u"110"_s);
    ASSERT_TRUE(c.okEnabled);
    const struct
    {
        QDate date;
        bool ok;
    } cases[] = {{QDate(208, 3, 5), false},    {QDate(2, 3, 5), false},
                 {QDate(1899, 12, 31), false}, {QDate(1900, 1, 1), true},
                 {QDate(2199, 12, 31), true},  {QDate(2200, 1, 1), false}};
    // One editor goes through all the dates, so the step from 1899 to 1900 also shows that OK
    // comes back once the date is in range, and the step to 2200 that it is lost again.
    for (const auto &c2 : cases) {
        e->setDate(c2.date);
        EXPECT_EQ(c.okEnabled, c2.ok) << c2.date.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(EditorTest, OneGroupAndOnePaymentArePreselectedForANewEntry)
{
    // Needs a document of its own: the fixture's has two groups and two payments, and only a sole
    // row is chosen in advance.
    NamesDocument single;
    QSqlQuery(single.db->database()).exec(u"DELETE FROM Group_List WHERE Grp = 'Work'"_s);
    QSqlQuery(single.db->database()).exec(u"INSERT INTO Payment_List (Payment) VALUES ('Cash')"_s);
    EntryEditorState e(addEntry(), addFields(), single, &prefs);
    EXPECT_EQ(e.controls().GroupPopupMenu.text(), u"Home"_s);
    EXPECT_EQ(e.controls().PaymentPopupMenu.text(), u"Cash"_s);
    EXPECT_EQ(e.controls().CategoryPopupMenu.text(), u"Food"_s);
}

struct AmountCase
{
    const char *locale;
    const char *typed;
    const char *stored;
};

// Joins the fixture to the parameter, so that each locale case gets a fresh document and
// preferences.
class StoredAmountAtOk : public EditorTest, public testing::WithParamInterface<AmountCase>
{
};

TEST_P(StoredAmountAtOk, IsWrittenWithAPoint)
{
    // Set before the editor is built and kept to the end of the test, so that reading the typed
    // text and writing the stored one both happen under the case's locale.
    const LocaleScope scope {QLocale(QString::fromLatin1(GetParam().locale))};
    auto e = editor(addEntry(), addFields());
    fillExpense(*e, QString::fromUtf8(GetParam().typed));
    ASSERT_TRUE(e->pressOk());
    EXPECT_EQ(e->ReturnArray().at(4), QString::fromUtf8(GetParam().stored));
}

// The stored form has a point, two decimals, no grouping and no zero before the point: German
// "0,5" and English "0.5" both become ".50", while "1.234,50" becomes "1234.50".
INSTANTIATE_TEST_SUITE_P(Cases, StoredAmountAtOk,
                         testing::Values(AmountCase {"de_DE", "1.234,50", "1234.50"},
                                         AmountCase {"de_DE", "0,5", ".50"},
                                         AmountCase {"en_US", "0.5", ".50"},
                                         AmountCase {"en_US", "-3", "-3.00"},
                                         AmountCase {"en_US", "1,234.5", "1234.50"}));

TEST_F(EditorTest, AnAmountKeepsItsSignWhenTheFieldIsLeft)
{
    for (const QString &list : {App_Locales::kLabelExpenses(), App_Locales::kLabelBank()}) {
        auto e = editor(addEntry(list), addFields());
        e->setAmount(u"-40"_s);
        // Stands for leaving the field, when the typed text is rewritten in its two-decimal form.
        e->amountEvaluated();
        EXPECT_EQ(e->controls().amount, u"-40.00"_s) << list.toStdString();
        // An empty field counts as zero on leaving: amount and tax both become ".00" and do not
        // stay blank.
        e->setAmount(QString());
        e->amountEvaluated();
        EXPECT_EQ(e->controls().amount, u".00"_s);
        EXPECT_EQ(e->controls().tax, u".00"_s);
    }
}

TEST_F(EditorTest, AnAmountOrTaxThatReadsAsNoNumberKeepsOkAway)
{
    auto e = editor(addEntry(), addFields());
    fillExpense(*e);
    // No number can come of these: a word, an unfinished sum and a division by zero. The text
    // stays as typed so that the user can mend it.
    for (const QString &unreadable : {u"abc"_s, u"(12+"_s, u"1/0"_s}) {
        e->setAmount(unreadable);
        e->amountEvaluated();
        EXPECT_EQ(e->controls().amount, unreadable);
        EXPECT_FALSE(e->controls().okEnabled) << unreadable.toStdString();
        EXPECT_FALSE(e->pressOk());
    }
    e->setAmount(u"5"_s);
    EXPECT_TRUE(e->controls().okEnabled);
    // The box has to be cleared first, since a calculated tax field is not open to typing.
    e->setCalcTax(false);
    e->setTax(u"x1"_s);
    e->taxEvaluated();
    EXPECT_EQ(e->controls().tax, u"x1"_s);
    EXPECT_FALSE(e->controls().okEnabled);
    EXPECT_FALSE(e->pressOk());
    // The amount of 5 is still good from above, so the tax was all that held OK back.
    e->setTax(u"1"_s);
    e->taxEvaluated();
    ASSERT_TRUE(e->pressOk());
    EXPECT_EQ(e->ReturnArray().mid(4, 2), (QStringList {u"5.00"_s, u"1.00"_s}));
}

TEST_F(EditorTest, ANameDialogClosedByItsCloseBoxIsACancel)
{
    const QString addRows[] = {Locales::RemoveAmpersand(App_Locales::kMenuEditAddGroupText()),
                               Locales::RemoveAmpersand(App_Locales::kMenuEditAddCategoryText()),
                               Locales::RemoveAmpersand(App_Locales::kMenuEditAddPaymentText())};
    for (int popup = 0; popup < 3; ++popup) {
        SCOPED_TRACE(addRows[popup].toStdString());
        ScriptedPrompter prompter;
        // Queued before the add row is chosen, because that choice opens the dialog at once.
        prompter.answerNameDialog([](NameDialogState &d) { d.closeBox(); });
        auto e = editor(addEntry(), addFields());
        // Starts from a complete entry, so that the loss of OK below can only come from the closed
        // dialog.
        fillExpense(*e);
        ASSERT_TRUE(e->controls().okEnabled);
        const EntryEditorControls &c = e->controls();
        // All three branches are popups of the same type, so this binds to the live one and
        // rows.chosen below follows the choice.
        const PopupRows &rows = popup == 0 ? c.GroupPopupMenu
            : popup == 1                   ? c.CategoryPopupMenu
                                           : c.PaymentPopupMenu;
        // Looked up only after the entry is filled: the category popup has no rows, not even its
        // add row, until a group is chosen.
        const int add = rowOf(rows, addRows[popup]);
        if (popup == 0)
            e->chooseGroup(add);
        else if (popup == 1)
            e->chooseCategory(add);
        else
            e->choosePayment(add);
        // The earlier choice is not put back. Home, Food or Cash was chosen before the dialog, and
        // now nothing is.
        EXPECT_EQ(rows.chosen, -1);
        EXPECT_FALSE(c.okEnabled);
        EXPECT_FALSE(e->pressOk());
    }
}

TEST_F(EditorTest, BankAndIncomeResultsLeaveOutWhatTheyDoNotHave)
{
    // Added before the editor opens, so that Home has exactly one account category and it is
    // chosen along with the group.
    doc.addCategory(u"Home"_s, u"Accounts"_s, u"Savings"_s);
    auto bank = editor(addEntry(App_Locales::kLabelBank()), addFields());
    EXPECT_EQ(bank->controls().TypeMenu.chosen, 2);
    EXPECT_FALSE(bank->controls().paymentShown);
    EXPECT_FALSE(bank->controls().optionalItemsShown);
    bank->setName(u"Transfer"_s);
    bank->chooseGroup(rowOf(bank->controls().GroupPopupMenu, u"Home"_s));
    EXPECT_EQ(bank->controls().CategoryPopupMenu.text(), u"Savings"_s);
    bank->setAmount(u"50"_s);
    ASSERT_TRUE(bank->controls().okEnabled) << "no payment is needed";
    ASSERT_TRUE(bank->pressOk());
    // A bank entry has no optional items, so its result stops after the new names.
    EXPECT_EQ(bank->ReturnArray().size(), 12);
    EXPECT_EQ(bank->ReturnArray().at(0), u"Accounts"_s);
    EXPECT_TRUE(bank->ReturnArray().at(5).isEmpty());

    auto income = editor(addEntry(App_Locales::kLabelIncome()), addFields());
    income->setName(u"Pay"_s);
    income->chooseGroup(rowOf(income->controls().GroupPopupMenu, u"Home"_s));
    EXPECT_EQ(income->controls().CategoryPopupMenu.text(), u"Salary"_s);
    income->choosePayment(0);
    income->setAmount(u"110"_s);
    // The typed tax does not reach the result: slot 5 is empty for income, whatever was set here.
    income->setTax(u"5"_s);
    ASSERT_TRUE(income->pressOk());
    EXPECT_EQ(income->ReturnArray().size(), 15);
    EXPECT_EQ(income->ReturnArray().at(0), u"Income"_s);
    EXPECT_TRUE(income->ReturnArray().at(5).isEmpty());
}

// The twelve fields of a stored entry. Their order differs from the result's: status and the two
// custom texts are at 9 to 11 here but at 12 to 14 there, after the four new names.
QStringList entryRecord(const QString &tax)
{
    return {u"#EXP"_s,  EntryRecordText::fileDate(QDate(2009, 3, 5)),
            u"Food"_s,  u"Bread"_s,
            u"10.00"_s, tax,
            u"Home"_s,  u"Cash"_s,
            u""_s,      App_Locales::kDefaultStatus2(),
            u"c1"_s,    u"c2"_s};
}

TEST_F(EditorTest, EditEntryShowsTheRecordAndGivesItBack)
{
    // At a rate of 0.1 an amount of 10.00 holds 0.909 of tax, rounded to 0.91, so this stored tax
    // counts as calculated and the box opens ticked.
    auto e = editor(editEntry(), entryRecord(u"0.91"_s));
    const EntryEditorControls &c = e->controls();
    EXPECT_EQ(c.name, u"Bread"_s);
    EXPECT_EQ(c.amount, u"10.00"_s);
    EXPECT_EQ(c.tax, u".91"_s);
    EXPECT_TRUE(c.calcTax); // the stored tax is the calculated one
    EXPECT_EQ(c.CategoryPopupMenu.text(), u"Food"_s);
    EXPECT_EQ(c.StatusPopupMenu.text(), App_Locales::kDefaultStatus2());
    EXPECT_EQ(c.custom1, u"c1"_s);
    EXPECT_TRUE(c.okEnabled);
    ASSERT_TRUE(e->pressOk());
    // The first eight fields keep their places; only the type changes, from the record's mark to
    // the word the result uses.
    QStringList expected = entryRecord(u".91"_s).mid(0, 8);
    expected[0] = u"Expenses"_s;
    expected += QStringList(4); // no new names
    expected += {App_Locales::kDefaultStatus2(), u"c1"_s, u"c2"_s};
    EXPECT_EQ(e->ReturnArray(), expected);
}

TEST_F(EditorTest, AStoredTaxOtherThanTheCalculatedOneIsTyped)
{
    // A stored 0.50 differs from the calculated .91, so it is taken as typed by hand and must not
    // be overwritten on opening.
    auto e = editor(editEntry(), entryRecord(u"0.5"_s));
    EXPECT_FALSE(e->controls().calcTax);
    EXPECT_TRUE(e->controls().taxEnabled);
    EXPECT_EQ(e->controls().tax, u".50"_s);
    e->setCalcTax(true);
    EXPECT_EQ(e->controls().tax, u".91"_s);
    EXPECT_FALSE(e->controls().taxEnabled);
    e->setCalcTax(false);
    EXPECT_EQ(e->controls().tax, u".50"_s); // what the field held when the box was ticked
}

TEST_F(EditorTest, ConfirmIsEntryModeWithItsOwnCaptionsAndNoAlert)
{
    // Laid out like a scheduled item's record of 19 fields without its leading mark, with a date
    // in place of the description. Group and payment are names the document does not have.
    QStringList fields {u"Income"_s, EntryRecordText::fileDate(QDate(2009, 3, 5)),
                        u"Salary"_s, u"Pay"_s,
                        u"100.00"_s, u""_s,
                        u"Gone"_s,   u"Nowhere"_s,
                        u"0"_s};
    // Pads the list to 18, the full length of a scheduled record less its mark.
    while (fields.size() < 18)
        fields.append(QString());
    ScriptedPrompter prompter; // any alert fails the test
    auto e =
        editor(withList(App_Locales::kLabelConfirmAutoItem(), App_Locales::kLabelIncome()), fields);
    EXPECT_TRUE(e->AddEdit_Entry());
    EXPECT_TRUE(e->isConfirm());
    EXPECT_EQ(e->controls().okCaption, App_Locales::kButtonConfirm());
    EXPECT_EQ(e->controls().cancelCaption, App_Locales::kButtonDecline());
    EXPECT_EQ(e->controls().TypeMenu.chosen, 1);
    EXPECT_TRUE(e->controls().custom1.isEmpty());

    // Cancel leaves the result empty, and the name does not join the recent names as it would
    // after OK.
    e->pressCancel();
    EXPECT_TRUE(e->ReturnArray().isEmpty());
    EXPECT_TRUE(recentNames().isEmpty());
}

TEST_F(EditorTest, TheNotFoundAlertNamesEveryMissingName)
{
    QStringList fields = entryRecord(u".91"_s);
    fields[2] = u"Lost"_s;
    fields[6] = u"Gone"_s;
    fields[7] = u"Nowhere"_s;
    ScriptedPrompter prompter;
    // The alert comes up while the editor is being built, so its answer has to be waiting before
    // that.
    prompter.answerAlert(Prompter::ActionButton);
    auto e = editor(editEntry(), fields);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message,
              u"Error while attempting to Edit Entry (Expenses)"_s);
    // Only the missing names are listed, in the order group, category, payment and joined by "&".
    // The editor opens all the same, with the rest of the record shown.
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"The Group \"Gone\" & Category \"Lost\" & Payment \"Nowhere\" cannot be located in "
              "the main Group/Category/Payment list. If this error persists please report it to "
              "the author. The selected item can now be edited."_s);
    EXPECT_EQ(e->controls().name, u"Bread"_s);

    // A bank-account entry has no payment to miss.
    fields[0] = u"#BANK"_s;
    // With the group put right, the category alone is missing. The payment field still says
    // "Nowhere" but is not looked up for a bank entry.
    fields[6] = u"Home"_s;
    prompter.answerAlert(Prompter::ActionButton);
    auto bank = editor(editEntry(App_Locales::kLabelBank()), fields);
    ASSERT_EQ(prompter.alerts().size(), 2);
    EXPECT_TRUE(prompter.alerts().at(1).explanation.startsWith(u"The Category \"Lost\" cannot"_s));
}

// A new scheduled expense with its entry fields filled in.
std::unique_ptr<EntryEditorState> scheduled(const Document &doc, PrefsSettings &prefs)
{
    auto e = std::make_unique<EntryEditorState>(addScheduled(), QStringList(18), doc, &prefs);
    e->setName(u"Rent"_s);
    // A new scheduled item opens with no type chosen, so the type is set before the group; the
    // expense category then follows from the group.
    e->chooseType(0);
    e->chooseGroup(rowOf(e->controls().GroupPopupMenu, u"Home"_s));
    e->choosePayment(rowOf(e->controls().PaymentPopupMenu, u"Card"_s));
    e->setAmount(u"110"_s);
    return e;
}

// Its fresh() editor is weekly with no weekday yet, so OK stays disabled until a test completes
// the schedule.
class ScheduledTest : public EditorTest
{
protected:
    std::unique_ptr<EntryEditorState> fresh() { return scheduled(doc, prefs); }
};

// OK disabled for a field that cannot be stored says why; a date counts only
// where the editor uses it (the entry, the start of every 2/3/4 weeks).
TEST_F(ScheduledTest, AFieldThatCannotBeStoredSaysWhyOkIsDisabled)
{
    const QString far = App_Locales::kImportRefusalDateOutOfRange();
    // Each case names a situation, does one thing to an otherwise complete editor and gives the
    // reason expected for OK being disabled; an empty reason means OK is enabled.
    const struct
    {
        const char *what;
        std::function<void(EntryEditorState &)> act;
        QString refusal;
    } cases[] = {
        {"entry, far date", [](EntryEditorState &e) { e.setDate(QDate(2300, 1, 1)); }, far},
        {"entry, amount", [](EntryEditorState &e) { e.setAmount(u"12++3"_s); },
         MathEvaluator::consecutiveOperatorsMessage(u'+')},
        {"entry, typed tax",
         [](EntryEditorState &e) {
             // The tax has to be switched to typed before its text can count, and it is judged
             // after the field is left.
             e.setCalcTax(false);
             e.setTax(u"(1"_s);
             e.taxEvaluated();
         },
         MathEvaluator::unevenBracketsMessage()},
        {"weeks, far start",
         [](EntryEditorState &e) {
             // The start date belongs to the 2/3/4 weeks frequency, so that has to be chosen
             // before a far date can matter.
             e.chooseFrequency(1);
             e.choosePeriodWeek(0);
             e.setDate(QDate(1899, 12, 31));
         },
         far},
        {"weekly, date unused",
         [](EntryEditorState &e) {
             // The weekday completes the weekly schedule; the far date that follows is then of no
             // account.
             e.setWeekday(2, true);
             e.setDate(QDate(2300, 1, 1));
         },
         {}},
    };
    for (const auto &c : cases) {
        // The words in front of the comma choose the editor: "entry" gives a plain entry, the rest
        // a scheduled item.
        const bool entry = QString::fromLatin1(c.what).startsWith(u"entry"_s);
        std::unique_ptr<EntryEditorState> e = entry ? editor(addEntry(), addFields()) : fresh();
        if (entry)
            fillExpense(*e);
        // Runs after the entry fields are filled, so that a missing name or amount cannot be the
        // cause of a disabled OK.
        c.act(*e);
        EXPECT_EQ(e->controls().okRefusal, c.refusal) << c.what;
        EXPECT_EQ(e->controls().okEnabled, c.refusal.isEmpty()) << c.what;
    }
}

TEST_F(ScheduledTest, StartsWeeklyWithDayOneAndNothingChosen)
{
    auto e = std::make_unique<EntryEditorState>(addScheduled(), QStringList(18), doc, &prefs);
    const EntryEditorControls &c = e->controls();
    EXPECT_FALSE(e->AddEdit_Entry());
    EXPECT_EQ(c.FrequencyMenu.chosen, 0);
    EXPECT_EQ(c.TypeMenu.chosen, -1);
    EXPECT_EQ(c.day, u"1"_s);
    EXPECT_EQ(c.GroupPopupMenu.chosen, -1);
    EXPECT_EQ(c.PaymentPopupMenu.chosen, -1);
    EXPECT_FALSE(c.optionalItemsShown);
    EXPECT_TRUE(c.description.isEmpty());
    // The type word falls back to expenses although the menu has no row chosen.
    EXPECT_EQ(e->EntryType(), u"Expenses"_s);
}

TEST_F(ScheduledTest, Weekly)
{
    auto e = fresh();
    EXPECT_FALSE(e->controls().okEnabled) << "no weekday, no description";
    // Weekday rows count from 0 and Qt's day names from 1, both starting on Monday, so rows 0 and
    // 4 are dayName(1) and dayName(5).
    e->setWeekday(0, true);
    e->setWeekday(4, true);
    EXPECT_EQ(e->controls().description,
              u"Every "_s + QLocale().dayName(1, QLocale::ShortFormat) + u", "_s
                  + QLocale().dayName(5, QLocale::ShortFormat));
    ASSERT_TRUE(e->pressOk());
    const QStringList r = e->ReturnArray();
    ASSERT_EQ(r.size(), 21);
    // Slot 1 carries the description built from the schedule, where an entry's result has its
    // date.
    EXPECT_EQ(r.mid(0, 9),
              (QStringList {u"Expenses"_s, e->controls().description, u"Food"_s, u"Rent"_s,
                            u"110.00"_s, u"10.00"_s, u"Home"_s, u"Card"_s, u"0"_s}));
    EXPECT_EQ(r.mid(9, 7),
              (QStringList {u"true"_s, u"false"_s, u"false"_s, u"false"_s, u"true"_s, u"false"_s,
                            u"false"_s}));
    // Slot 16 is the day of the month and stays empty for a weekly item, although the day field
    // opens at 1; the other four are new names.
    EXPECT_EQ(r.mid(16), QStringList(5));
}

TEST_F(ScheduledTest, EveryThreeWeeks)
{
    auto e = fresh();
    // The menu row is not the stored code: rows 0 to 4 are kept as 0, 4, 1, 2 and 3. Row 1 is
    // therefore returned as "4" below.
    e->chooseFrequency(1);
    EXPECT_EQ(e->controls().page, 3);
    e->setDate(QDate(2009, 3, 5));
    EXPECT_FALSE(e->controls().okEnabled);
    // The rows stand for 2, 3 and 4 weeks, so row 1 gives 3, and slot 15 holds that number and not
    // the row.
    e->choosePeriodWeek(1);
    EXPECT_TRUE(e->controls().description.startsWith(u"Every 3 weeks starting on "_s));
    ASSERT_TRUE(e->pressOk());
    const QStringList r = e->ReturnArray();
    EXPECT_EQ(r.at(8), u"4"_s);
    // A start date is written with commas, unlike an entry's date, whose parts are separated by
    // semicolons.
    EXPECT_EQ(r.at(14), u"5,3,2009"_s);
    EXPECT_EQ(r.at(15), u"3"_s);
    EXPECT_EQ(r.at(4), u"110.00"_s);
}

TEST_F(ScheduledTest, MonthlyWithoutAStartMonth)
{
    auto e = fresh();
    e->chooseFrequency(2);
    EXPECT_TRUE(e->controls().dayShown);
    // No period row yet: nothing to describe (not "Every 0 Months").
    EXPECT_TRUE(e->controls().description.isEmpty());
    EXPECT_FALSE(e->controls().okEnabled);
    // A day above 31 is brought down to 31 and not refused.
    e->setDay(u"45"_s);
    EXPECT_EQ(e->controls().day, u"31"_s);
    e->setDay(u"22"_s);
    e->choosePeriod(0);
    EXPECT_FALSE(e->controls().startingMonthEnabled);
    EXPECT_EQ(e->controls().description, u"Every Month on the 22nd"_s);
    ASSERT_TRUE(e->controls().okEnabled);
    // Period row 0 is every month and can do without a start month; any longer period has to say
    // where it begins.
    e->choosePeriod(4);
    EXPECT_FALSE(e->controls().okEnabled) << "a later period needs a start month";
    e->chooseStartMonth(2);
    EXPECT_TRUE(e->controls().okEnabled);
    e->choosePeriod(0);
    // Takes the start month back to unchosen after the change of period, so that the result holds
    // -1 in slot 14.
    e->chooseStartMonth(-1);
    ASSERT_TRUE(e->pressOk());
    const QStringList r = e->ReturnArray();
    EXPECT_EQ(r.at(8), u"1"_s);
    EXPECT_EQ(r.at(14), u"-1"_s);
    EXPECT_EQ(r.at(15), u"0"_s);
    EXPECT_EQ(r.at(16), u"22"_s);
}

TEST_F(ScheduledTest, CarriedForwardOnADayAndAtMonthEnd)
{
    // Row 3 carries a total forward on a given day and row 4 at the end of the month; they differ
    // here only in the day.
    for (int row : {3, 4}) {
        auto e = fresh();
        e->chooseFrequency(row);
        EXPECT_FALSE(e->controls().amountShown);
        EXPECT_FALSE(e->controls().taxShown);
        EXPECT_TRUE(e->controls().calcTaxShown);
        EXPECT_EQ(e->controls().dayShown, row == 3);
        // Row 0 is the "Totals" group, which comes before the document's own groups. Its lines can
        // only be chosen once it is.
        e->chooseTotalFwdGroup(0); // Totals
        EXPECT_TRUE(e->controls().totalFwdCategoryEnabled);
        const int line =
            rowOf(e->controls().TotalFwdCategoryPopupMenu, App_Locales::kLabelTotalIncome());
        // Stops here if the line is not in the list, so that -1 is not passed on as a choice.
        ASSERT_GE(line, 0);
        e->chooseTotalFwdCategory(line);
        e->setDay(u"5"_s);
        // The helper had set 110. An empty amount must not hold OK back, because a carried item
        // takes its amount from the total.
        e->setAmount(QString());
        ASSERT_TRUE(e->controls().okEnabled) << "no amount is needed";
        ASSERT_TRUE(e->pressOk());
        const QStringList r = e->ReturnArray();
        // The stored code is one below the menu row: 3 gives 2 and 4 gives 3.
        EXPECT_EQ(r.at(8), QString::number(row - 1));
        EXPECT_TRUE(r.at(4).isEmpty() && r.at(5).isEmpty());
        EXPECT_EQ(r.at(9), u"Totals"_s);
        EXPECT_EQ(r.at(10), u"Total Income"_s);
        EXPECT_EQ(r.at(11), u"true"_s);
        // A day of 5 was set in both rounds, but the month-end kind drops it.
        EXPECT_EQ(r.at(16), row == 3 ? u"5"_s : QString());
    }
}

TEST_F(ScheduledTest, AnotherGroupListsItsCategoriesOfEveryType)
{
    doc.addCategory(u"Home"_s, u"Income"_s, u"Bonus"_s);
    auto e = fresh();
    e->chooseFrequency(3);
    e->chooseTotalFwdGroup(rowOf(e->controls().TotalFwdGroupPopupMenu, u"Home"_s));
    // Expenses come first and income after the separator, each in alphabetical order: Bonus was
    // added last yet stands before Salary. There is no row for adding a category here.
    EXPECT_EQ(e->controls().TotalFwdCategoryPopupMenu.rows,
              (QStringList {u"Food"_s, PopupRows::separator(), u"Bonus"_s, u"Salary"_s}));
}

TEST_F(ScheduledTest, EditingGivesTheStoredItemBack)
{
    // A stored item has 19 fields, the first being its mark, so each field sits one place later
    // than in the result: the frequency code is at 9 here and at 8 there.
    const QStringList record {u"#AUTO"_s,     u"Bank Account"_s,
                              u"old words"_s, u"Travel"_s,
                              u"Train"_s,     u"12.50"_s,
                              u""_s,          u"Work"_s,
                              u""_s,          u"1"_s,
                              u""_s,          u""_s,
                              u""_s,          u""_s,
                              u""_s,          u"3"_s,
                              u"4"_s,         u"13"_s,
                              u""_s};
    NamesDocument &d = doc;
    // Has to be there before the editor opens; otherwise Travel would be missing from the lists
    // and an alert would come up.
    d.addCategory(u"Work"_s, u"Accounts"_s, u"Travel"_s);
    auto e = editor(editScheduled(), record);
    const EntryEditorControls &c = e->controls();
    EXPECT_EQ(c.TypeMenu.chosen, 2);
    // The type of an existing scheduled item is shown but cannot be changed.
    EXPECT_FALSE(c.typeEnabled);
    EXPECT_EQ(c.FrequencyMenu.chosen, 2);
    EXPECT_EQ(c.day, u"13"_s);
    EXPECT_EQ(c.PeriodPopupMenu.chosen, 4);
    EXPECT_EQ(c.StartingMonthPopupMenu.chosen, 3);
    EXPECT_EQ(c.CategoryPopupMenu.text(), u"Travel"_s);
    // The description is built anew from the schedule, replacing "old words". Stored month row 3
    // counts from 0 and is April, the fourth month, and period row 4 is six months.
    EXPECT_EQ(c.description,
              u"Every 6 Months on the 13th starting in "_s
                  + QLocale().monthName(4, QLocale::LongFormat));
    ASSERT_TRUE(e->pressOk());
    // Drops the mark and the last field, leaving the 17 that go back unchanged but for the
    // description; four empty new names follow.
    QStringList expected = record.mid(1, 17);
    expected[1] = c.description;
    expected.append(QStringList(4));
    EXPECT_EQ(e->ReturnArray(), expected);
}

TEST_F(ScheduledTest, ACarriedItemReselectsItsShownGroupAndLine)
{
    // The carried group and line are stored as fixed English words and have to be matched to the
    // texts shown in the popups.
    QStringList record {u"#AUTO"_s, u"Expenses"_s, u""_s,       u"Food"_s,
                        u"Move"_s,  u""_s,         u""_s,       u"Home"_s,
                        u"Cash"_s,  u"3"_s,        u"Totals"_s, u"Total Expenses"_s,
                        u"false"_s, u""_s,         u""_s,       u""_s,
                        u""_s,      u"0"_s,        u""_s};
    auto e = editor(editScheduled(), record);
    EXPECT_EQ(e->controls().TotalFwdGroupPopupMenu.chosen, 0);
    EXPECT_EQ(e->controls().TotalFwdCategoryPopupMenu.text(), App_Locales::kLabelTotalExpenses());
    EXPECT_FALSE(e->controls().calcTax);
    EXPECT_EQ(e->controls().description,
              App_Locales::kPopupMenuFrequency4() + u" ("_s + App_Locales::kLabelTotalExpenses()
                  + u')');
}

TEST_F(ScheduledTest, AnUnknownStoredTypeLeavesTheTypeUnchosen)
{
    // Apart from the mark, only the type and the frequency code are filled. "Ausgaben" is no
    // stored type word, and no row is guessed for it.
    QStringList record(19);
    record[0] = u"#AUTO"_s;
    record[1] = u"Ausgaben"_s;
    record[9] = u"0"_s;
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton); // no group, category or payment either
    auto e = editor(editScheduled(), record);
    EXPECT_EQ(e->controls().TypeMenu.chosen, -1);
    EXPECT_FALSE(e->controls().typeEnabled);
}

TEST_F(ScheduledTest, NewNamesAreHeldAndReturned)
{
    ScriptedPrompter prompter;
    prompter.answerNameDialog([](NameDialogState &dialog) {
        dialog.setName(u"Garden"_s);
        dialog.pressOk();
    });
    auto e = fresh();
    const EntryEditorControls &c = e->controls();
    e->chooseGroup(
        rowOf(c.GroupPopupMenu, Locales::RemoveAmpersand(App_Locales::kMenuEditAddGroupText())));
    EXPECT_EQ(e->newNames().group, u"Garden"_s);
    // The new name takes the place of the add row and is sorted in with the others, so only one
    // group can be added in one sitting.
    EXPECT_EQ(c.GroupPopupMenu.rows, (QStringList {u"Garden"_s, u"Home"_s, u"Work"_s}));
    EXPECT_EQ(c.GroupPopupMenu.text(), u"Garden"_s);
    // A group just added has no categories yet, which leaves the add row as the only one, at row
    // 0.
    EXPECT_EQ(c.CategoryPopupMenu.rows,
              QStringList {Locales::RemoveAmpersand(App_Locales::kMenuEditAddCategoryText())});
    EXPECT_EQ(c.CategoryPopupMenu.chosen, -1);
    // The list of carried-forward groups takes up the new group as well, below "Totals".
    EXPECT_EQ(c.TotalFwdGroupPopupMenu.rows,
              (QStringList {u"Totals"_s, u"Garden"_s, u"Home"_s, u"Work"_s}));

    // The first answer has been used up by the group, so the category dialog needs one of its own.
    prompter.answerNameDialog([](NameDialogState &dialog) {
        dialog.setName(u"Seeds"_s);
        dialog.pressOk();
    });
    e->chooseCategory(0);
    EXPECT_EQ(c.CategoryPopupMenu.rows, QStringList {u"Seeds"_s});
    EXPECT_EQ(c.CategoryPopupMenu.text(), u"Seeds"_s);

    // A cancelled payment leaves no payment chosen.
    prompter.answerNameDialog([](NameDialogState &dialog) { dialog.pressCancel(); });
    e->choosePayment(rowOf(c.PaymentPopupMenu,
                           Locales::RemoveAmpersand(App_Locales::kMenuEditAddPaymentText())));
    EXPECT_EQ(c.PaymentPopupMenu.chosen, -1);
    EXPECT_FALSE(c.okEnabled);
    e->choosePayment(rowOf(c.PaymentPopupMenu, u"Cash"_s));

    // Another group looks for the category added last, which it lacks.
    e->chooseGroup(rowOf(c.GroupPopupMenu, u"Home"_s));
    EXPECT_EQ(c.CategoryPopupMenu.rows,
              (QStringList {u"Food"_s, PopupRows::separator(),
                            Locales::RemoveAmpersand(App_Locales::kMenuEditAddCategoryText())}));
    EXPECT_EQ(c.CategoryPopupMenu.chosen, -1);
    // Nothing was chosen in advance this time, although Food is the only category: the search was
    // for "Seeds". Row 0 is Food.
    e->chooseCategory(0);
    e->setWeekday(2, true);
    ASSERT_TRUE(e->pressOk());
    // The order is category, the group it was added under, group, payment. Seeds and Garden are
    // returned though the item itself ends up with Home and Food, and the cancelled payment leaves
    // an empty slot.
    EXPECT_EQ(e->ReturnArray().mid(17),
              (QStringList {u"Seeds"_s, u"Garden"_s, u"Garden"_s, QString()}));
}

TEST_F(EditorTest, OptionalItemsAreRememberedPerTypeOnlyWhenToggled)
{
    auto expense = editor(addEntry(), addFields());
    EXPECT_FALSE(expense->controls().optionalItemsOpen);
    // Stored at once, without waiting for OK, and only in the setting for expenses.
    expense->setOptionalItemsOpen(true);
    EXPECT_TRUE(prefs.OptionalItemsExp_Status);
    EXPECT_FALSE(prefs.OptionalItemsInc_Status);

    auto income = editor(addEntry(App_Locales::kLabelIncome()), addFields());
    EXPECT_FALSE(income->controls().optionalItemsOpen);
    // A new editor is needed to see the stored setting take effect on opening.
    auto again = editor(addEntry(), addFields());
    EXPECT_TRUE(again->controls().optionalItemsOpen);
    EXPECT_FALSE(prefs.OptionalItemsInc_Status) << "opening an editor stores nothing";

    // Opened and closed again, income ends as it began, and the setting for expenses is not
    // touched on the way.
    income->setOptionalItemsOpen(true);
    income->setOptionalItemsOpen(false);
    EXPECT_FALSE(prefs.OptionalItemsInc_Status);
    EXPECT_TRUE(prefs.OptionalItemsExp_Status);
}

// Only what the record cannot carry is refused, naming its field: an entry's
// record quotes its fields and takes ";" and '"' as typed; a scheduled item's
// record is cut at ";". OK never changes what the fields show.
TEST_F(EditorTest, OnlyWhatTheRecordCannotCarryIsRefusedAndTheRefusalNamesItsField)
{
    using Field = EntryEditorState::TextField;
    const struct
    {
        bool scheduledItem;
        // A pointer to the setter lets one loop type into different fields; field names the same
        // one for refusalOf.
        void (EntryEditorState::*set)(const QString &);
        Field field;
        const char *text;
        const char *refusal; // "": taken
    } cases[] = {
        {false, &EntryEditorState::setName, Field::Name, "Bread; white", ""},
        {false, &EntryEditorState::setName, Field::Name, "12\"\" tyre", ""},
        {false, &EntryEditorState::setName, Field::Name, "Bread, white", ""},
        {false, &EntryEditorState::setCustom1, Field::Custom1, "a;b", ""},
        {false, &EntryEditorState::setCustom2, Field::Custom2, "\"", ""},
        {false, &EntryEditorState::setCustom2, Field::Custom2, "#1, 2", ""},
        {true, &EntryEditorState::setName, Field::Name, "Rent; flat", "Name cannot hold “;”"},
        {true, &EntryEditorState::setName, Field::Name, "Rent \"flat\", 2", ""},
    };
    for (const auto &c : cases) {
        auto e = c.scheduledItem ? scheduled(doc, prefs) : editor(addEntry(), addFields());
        if (c.scheduledItem)
            e->setWeekday(0, true);
        else
            fillExpense(*e);
        // OK is enabled before the text goes in, so a refusal afterwards can only be about that
        // text.
        ASSERT_TRUE(e->controls().okEnabled) << c.text;
        const QString text = QString::fromUtf8(c.text);
        ((*e).*c.set)(text);
        const QString reason = QString::fromUtf8(c.refusal);
        // refusalOf judges a text passed to it, so it has to agree with the reason shown beside OK
        // for the same text.
        EXPECT_EQ(e->refusalOf(c.field, text), reason) << c.text;
        EXPECT_EQ(e->controls().okRefusal, reason) << c.text;
        EXPECT_EQ(e->controls().okEnabled, reason.isEmpty()) << c.text;
        EXPECT_EQ(e->pressOk(), reason.isEmpty()) << c.text;
        // A refused OK leaves the editor open, with the text still in its field to be corrected.
        EXPECT_EQ(e->isClosed(), reason.isEmpty()) << c.text;
        const EntryEditorControls &shown = e->controls();
        EXPECT_TRUE(shown.name == text || shown.custom1 == text || shown.custom2 == text)
            << c.text << " was changed";
        if (reason.isEmpty()) {
            // The text has to be in the result exactly as typed, with no quotes doubled or
            // removed.
            EXPECT_TRUE(e->ReturnArray().contains(text)) << c.text;
        }
    }
}

// An entry read from a document or an import opens with OK enabled and can be
// edited however its texts are written; its texts come back as they were.
TEST_F(EditorTest, AnEntryWhoseTextsHoldQuotesOrSemicolonsCanBeEdited)
{
    // Both lines have a tax of 3.64, which is what the rate gives for 40.00: 40 × 0.1 / 1.1 =
    // 3.636.
    const char *lines[] = {
        "EXP,5;3;2009,Food,12\"\" tyre,40.00,3.64,Home,Cash,,,x,y",
        "EXP,5;3;2009,Food,12' tyre; front,40.00,3.64,Home,Cash,3,,\"a;b\",\"c\"\"d\"",
    };
    for (const char *line : lines) {
        const std::optional<EntryRecord> record =
            EntryRecord::fromFileLine(QString::fromUtf8(line));
        ASSERT_TRUE(record.has_value()) << line;
        // The fields as Edit Entry hands them on, the date in its day;month;year form.
        QStringList fields = record->fields();
        fields[1] = EntryRecordText::fileDate(record->date);
        auto e = editor(editEntry(), fields);
        EXPECT_EQ(e->controls().date, QDate(2009, 3, 5));
        EXPECT_TRUE(e->controls().okEnabled) << line;
        EXPECT_EQ(e->controls().okRefusal, QString()) << line;
        // Changes the amount alone, so that the name and custom texts compared below are those
        // that merely passed through.
        e->setAmount(u"41"_s);
        ASSERT_TRUE(e->pressOk()) << line;
        const QStringList result = e->ReturnArray();
        EXPECT_EQ(result.at(3), record->item) << line;
        EXPECT_EQ(result.at(4), u"41.00"_s) << line;
        EXPECT_EQ(result.at(13), record->custom1) << line;
        EXPECT_EQ(result.at(14), record->custom2) << line;
    }
}

TEST_F(EditorTest, EveryOkMovesTheNameToTheFrontOfTheRecentNames)
{
    prefs.WritePref_Array(RecentNames::key(), RecentNames::rowType(), RecentNames::kVersion,
                          {u"Tea"_s, u"bread"_s, u"Milk"_s});
    auto e = editor(addEntry(), addFields());
    // The rows are sorted with capitals before small letters, so "bread" comes after "Tea"; the
    // stored order is by last use.
    EXPECT_EQ(e->controls().nameRows, (QStringList {u"Milk"_s, u"Tea"_s, u"bread"_s}));
    fillExpense(*e);
    ASSERT_TRUE(e->pressOk());
    // "Bread" takes the place of "bread", so names that differ only in case count as one, and the
    // others keep their order.
    EXPECT_EQ(recentNames(), (QStringList {u"Bread"_s, u"Tea"_s, u"Milk"_s}));
}

TEST_F(EditorTest, AutocompleteFollowsThePreference)
{
    EXPECT_TRUE(editor(addEntry(), addFields())->controls().autocomplete);
    // Read when an editor is built, so the check after the change needs a new one.
    prefs.DisableAutocomplete = true;
    EXPECT_FALSE(editor(addEntry(), addFields())->controls().autocomplete);
}

} // namespace

namespace {

TEST_F(EditorTest, SetupShowsTheEditorThroughThePrompter)
{
    ScriptedPrompter prompter;
    // Setup shows the editor and returns only after the answer has run, so both answers are queued
    // first and used in turn: one OK, one Cancel.
    prompter.answerEntryEditor([](EntryEditorState &e) {
        e.setName(u"Tea"_s);
        e.chooseGroup(int(e.controls().GroupPopupMenu.rows.indexOf(u"Home"_s)));
        e.choosePayment(0);
        e.setAmount(u"2"_s);
        e.pressOk();
    });
    prompter.answerEntryEditor([](EntryEditorState &e) { e.pressCancel(); });
    const QStringList added = EntryEditorState::Setup(addEntry(), addFields(), nullptr, doc);
    ASSERT_EQ(added.size(), 15);
    EXPECT_EQ(added.at(3), u"Tea"_s);
    EXPECT_TRUE(EntryEditorState::Setup(addEntry(), addFields(), nullptr, doc).isEmpty());
    // The label an editor is opened with is also its title.
    EXPECT_EQ(prompter.entryEditorTitles(), (QStringList {addEntry(), addEntry()}));
}

// What the editor was opened with is what it gives back, its date as the
// date itself; OK on an Edit left as it opened changes nothing, so Setup
// answers as for Cancel; any change, and every other purpose, is stored.
TEST_F(EditorTest, AnEditLeftAsItOpenedGivesNothingToStore)
{
    // A stored item of code 4, every 2 weeks from 30 June 1975, with its start date in the comma
    // form at index 15.
    const QStringList scheduled {u"#AUTO"_s,     u"Expenses"_s, u""_s,     u"Food"_s, u"Rent"_s,
                                 u"500.00"_s,    u""_s,         u"Home"_s, u"Cash"_s, u"4"_s,
                                 u""_s,          u""_s,         u""_s,     u""_s,     u""_s,
                                 u"30,6,1975"_s, u"2"_s,        u""_s,     u""_s};
    for (const QDate &date :
         {QDate(1900, 1, 1), QDate(1975, 6, 30), QDate(2090, 1, 15), QDate(2199, 12, 31)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        QStringList fields = entryRecord(u".91"_s);
        fields[1] = EntryRecordText::fileDate(date);
        const struct
        {
            QString label;
            QStringList fields;
            // Leaving this empty means OK is pressed on the editor just as it opened.
            std::function<void(EntryEditorState &)> change; // none: left as opened
            bool storesNothing;
        } cases[] = {
            {editEntry(), fields, nullptr, true},
            {editEntry(), fields, [](EntryEditorState &e) { e.setAmount(u"11"_s); }, false},
            {editEntry(), fields, [](EntryEditorState &e) { e.setDate(QDate(2000, 1, 1)); }, false},
            {editScheduled(), scheduled, nullptr, true},
            {editScheduled(), scheduled, [&date](EntryEditorState &e) { e.setDate(date); },
             date == QDate(1975, 6, 30)},
            {addEntry(), fields, [](EntryEditorState &e) { fillExpense(e); }, false},
            {withList(App_Locales::kLabelConfirmAutoItem(), App_Locales::kLabelExpenses()), fields,
             nullptr, false},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.label.toStdString());
            ScriptedPrompter prompter;
            QDate opened;
            // Runs inside Setup, so the date is carried out by reference to be checked after the
            // editor has gone.
            prompter.answerEntryEditor([&](EntryEditorState &e) {
                opened = e.controls().date;
                if (c.change)
                    c.change(e);
                ASSERT_TRUE(e.pressOk());
                EXPECT_EQ(e.changedNothing(), c.storesNothing);
            });
            const QStringList answer = EntryEditorState::Setup(c.label, c.fields, nullptr, doc);
            EXPECT_EQ(answer.isEmpty(), c.storesNothing);
            // A scheduled item's date comes from its own record and not from the loop, so it is
            // the same in every round.
            if (c.label == editScheduled()) {
                EXPECT_EQ(opened, QDate(1975, 6, 30));
                continue;
            }
            EXPECT_EQ(opened, date);
            // Only the confirmed item gets here, stored without any change; its date has to come
            // back as the very string it was given.
            if (!answer.isEmpty() && !c.change) {
                EXPECT_EQ(answer.at(1), fields.at(1));
            }
        }
    }
}

} // namespace
