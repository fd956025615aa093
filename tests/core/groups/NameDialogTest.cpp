/*
 * Drives NameDialogState, the logic of the dialog for naming, merging and choosing groups,
 * categories, payments and statuses. A test builds the state from a mode, a type index, a list and
 * a document, acts as the user would through setName, chooseRow and setAllGroupsTicked, then
 * presses OK or Cancel and reads the answer line from ReturnData. A ScriptedPrompter plays the
 * user where an alert or the whole dialog is shown, and its answers are queued before the call
 * that needs them. Tables of cases cover the modes; other tests cover when OK is enabled, refused
 * characters and failures.
 */
#include "NamesDocument.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"

#include "core/document/Document.h"
#include "core/groups/NameDialogAnswer.h"
#include "core/groups/NameDialogState.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Design = NameDialogState::Design;
using Mode = NameDialogState::Mode;

class NameDialog : public ::testing::Test
{
protected:
    // The cases rely on this document's group Home having Food under Expenses, Salary under Income
    // and a Total Income line.
    NamesDocument doc;
};

// One run of OK: the dialog set up, the user's acts, at most one alert
// answered. Lists are written with "|" between names.
struct OkCase
{
    const char *what;
    int mode;
    // Row chosen in the popup at the start: in the name modes 0 answers Expenses, 1 Income and 2
    // Accounts. The choice modes start with -1, no row.
    int typeIndex;
    // The original name in the edit modes; in the choice modes the caller's own text, which comes
    // back in the answer.
    const char *text;
    // Existing names in the group, payment and status modes, or the rows to choose from. Cases
    // that name a category leave it empty, since their clashes are found in the document.
    const char *list;
    const char *group;
    const char *typed; // set as the name unless null
    // -1 already means that no row is chosen, so -2 marks a user who leaves the popup alone.
    int row; // chosen unless -2
    bool allGroups;
    int alertAnswer; // -1: no alert expected
    const char *answer; // null: the dialog stays open
    const char *alertMessage;
    const char *alertExplanation;
};

// A null column becomes a null QString, which compares equal to an empty one, so a null answer
// matches the empty ReturnData of a dialog that is still open.
QString text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

void runOk(const OkCase &c, const Document &doc)
{
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    // Queued before OK is pressed, because pressOk asks the alert and acts on its answer within
    // the same call.
    if (c.alertAnswer >= 0)
        prompter.answerAlert(c.alertAnswer);
    // SkipEmptyParts turns an empty list text into no elements; without it there would be one
    // empty name.
    NameDialogState dialog(Design::Sheet, c.mode, c.typeIndex, text(c.text),
                           text(c.list).split(u'|', Qt::SkipEmptyParts), doc, text(c.group));
    if (c.typed)
        dialog.setName(text(c.typed));
    if (c.row != -2)
        dialog.chooseRow(c.row);
    if (c.allGroups)
        dialog.setAllGroupsTicked(true);
    // Each case must get as far as OK: the refusals in these tables come from a clash found on
    // pressing it, not from a disabled button.
    ASSERT_TRUE(dialog.okEnabled());
    const bool closed = dialog.pressOk();
    EXPECT_EQ(closed, c.answer != nullptr);
    EXPECT_EQ(dialog.isClosed(), closed);
    EXPECT_EQ(dialog.ReturnData(), text(c.answer));
    // An alert nobody expected fails as much as one that never came, and the ASSERT keeps front()
    // from being called on an empty list.
    ASSERT_EQ(prompter.alerts().size(), c.alertAnswer >= 0 ? 1 : 0);
    if (c.alertAnswer >= 0) {
        EXPECT_EQ(prompter.alerts().front().message, text(c.alertMessage));
        EXPECT_EQ(prompter.alerts().front().explanation, text(c.alertExplanation));
    }
}

const QStringList kPayments = {u"Cash"_qs, u"Visa"_qs};
const QStringList kGroups = {u"Home"_qs, u"Work"_qs};

TEST_F(NameDialog, OkAcceptsNewNamesWithTheirTypeWordAndGroup)
{
    // A category clashes with one of the same type in the same group, a group or payment with the
    // caller's list, and a renamed name does not clash with its own original in another letter
    // case. So Home is free as a new group when the list holds just Work. Popup row 2 reads Bank
    // Account but answers Accounts.
    const OkCase cases[] = {
        {"a category new to its group", Mode::AddCategory, 0, "", "", "Work", "Food", -2, false, -1,
         "1;,Expenses,Food,Work,", nullptr, nullptr},
        {"added to all groups: empty group field", Mode::AddCategory, 0, "", "", "Work", "Food", -2,
         true, -1, "1;,Expenses,Food,,", nullptr, nullptr},
        {"the type picked in the popup", Mode::AddCategoryWithType, 0, "", "", "Home", "Food", 2,
         false, -1, "1;,Accounts,Food,Home,", nullptr, nullptr},
        {"same name under another type of the group", Mode::AddCategory, 1, "", "", "Home", "Food",
         -2, false, -1, "1;,Income,Food,Home,", nullptr, nullptr},
        {"a leading blank makes another name", Mode::AddCategory, 0, "", "", "Home", " Food", -2,
         false, -1, "1;,Expenses, Food,Home,", nullptr, nullptr},
        {"Totals is an ordinary category", Mode::AddCategory, 0, "", "", "Home", "Totals", -2,
         false, -1, "1;,Expenses,Totals,Home,", nullptr, nullptr},
        {"a new group", Mode::AddGroup, 0, "", "Home|Work", "", "Garden", -2, false, -1,
         "1;,Expenses,Garden,,", nullptr, nullptr},
        {"group Home when the caller's list lacks it", Mode::AddGroup, 0, "", "Work", "", "Home",
         -2, false, -1, "1;,Expenses,Home,,", nullptr, nullptr},
        {"a new payment", Mode::AddPayment, 0, "", "Cash|Visa", "", "Cheque", -2, false, -1,
         "1;,Expenses,Cheque,,", nullptr, nullptr},
        {"a payment edited from the summary answers Income", Mode::EditPayment, 1, "Visa",
         "Cash|Visa", "Home", "Mastercard", -2, false, -1, "1;,Income,Mastercard,,", nullptr,
         nullptr},
        {"a status", Mode::AddStatus, 0, "", "Paid", "", "Queried", -2, false, -1,
         "1;,Expenses,Queried,,", nullptr, nullptr},
        {"an unchanged rename", Mode::EditGroup, 0, "Home", "Home|Work", "Home", "Home", -2, false,
         -1, "1;,Expenses,Home,,", nullptr, nullptr},
        {"a case-only rename of a category", Mode::EditCategory, 0, "Food", "", "Home", "FOOD", -2,
         false, -1, "1;,Expenses,FOOD,Home,", nullptr, nullptr},
        {"a case-only rename of a payment", Mode::EditPayment, 1, "Visa", "Cash|Visa", "", "visa",
         -2, false, -1, "1;,Income,visa,,", nullptr, nullptr},
    };
    for (const OkCase &c : cases)
        runOk(c, doc);
}

TEST_F(NameDialog, OkRefusesClashesAndReservedNamesAndStaysOpen)
{
    // Quotes the name as typed, in lower case, and not as the document stores it.
    const char *const food = "The Expenses Category \"food\" already exists. Please edit it so it "
                             "no longer matches another Expenses Category.";
    // The answer is null throughout, so the dialog stays open for another name although the alert
    // was answered. The list Home|Work holds neither Totals nor Payment, yet both are refused as
    // group names in any letter case, and even an edit mode offers no merge with them.
    const OkCase cases[] = {
        {"a category of the group, in another case", Mode::AddCategory, 0, "", "", "Home", "food",
         -2, false, 1, nullptr, "Duplicate Expenses Category", food},
        {"all groups ticked still looks at the given group", Mode::AddCategory, 0, "", "", "Home",
         "food", -2, true, 1, nullptr, "Duplicate Expenses Category", food},
        {"a total line as a category, in an edit mode too: no merge", Mode::EditCategory, 1,
         "Salary", "", "Home", "total income", -2, false, 1, nullptr, "Duplicate Totals Category",
         "The Totals Category \"total income\" already exists. Please edit it so it no longer "
         "matches another Totals Category."},
        {"Totals as a new group", Mode::AddGroup, 0, "", "Home|Work", "", "Totals", -2, false, 1,
         nullptr, "Duplicate Group",
         "The Group \"Totals\" already exists. Please edit it so it no longer matches another "
         "Group."},
        {"Totals as a renamed group, in any case: no merge", Mode::EditGroup, 0, "Home",
         "Home|Work", "", "TOTALS", -2, false, 1, nullptr, "Duplicate Group",
         "The Group \"TOTALS\" already exists. Please edit it so it no longer matches another "
         "Group."},
        {"Payment as a new group", Mode::AddGroup, 0, "", "Home|Work", "", "payment", -2, false, 1,
         nullptr, "Duplicate Group",
         "The Group \"payment\" already exists. Please edit it so it no longer matches another "
         "Group."},
        {"Payment as a renamed group: no merge", Mode::EditGroup, 0, "Home", "Home|Work", "",
         "Payment", -2, false, 1, nullptr, "Duplicate Group",
         "The Group \"Payment\" already exists. Please edit it so it no longer matches another "
         "Group."},
        {"an existing payment", Mode::AddPayment, 0, "", "Cash|Visa", "", "CASH", -2, false, 1,
         nullptr, "Duplicate Payment",
         "The Payment \"CASH\" already exists. Please edit it so it no longer matches another "
         "Payment."},
    };
    for (const OkCase &c : cases)
        runOk(c, doc);
}

TEST_F(NameDialog, RenamingOntoAnotherNameOffersAMerge)
{
    const char *const visaToCash = "The Payment \"Cash\" already exists. Do you want to merge the "
                                   "\"Visa\" and \"Cash\" Payments?";
    // Merge closes the dialog with code 2 and a shorter line that has the type word and the target
    // but no group field. The target is sent as typed, so the answer says work though the list has
    // Work. Cancel ends the alert alone and leaves the dialog open.
    const OkCase cases[] = {
        {"payment Visa to Cash, Merge", Mode::EditPayment, 1, "Visa", "Cash|Visa", "", "Cash", -2,
         false, Prompter::ActionButton, "2;,Income,Cash", "Duplicate Payment", visaToCash},
        {"payment Visa to Cash, Cancel", Mode::EditPayment, 1, "Visa", "Cash|Visa", "", "Cash", -2,
         false, Prompter::CancelButton, nullptr, "Duplicate Payment", visaToCash},
        {"group Home to work", Mode::EditGroup, 0, "Home", "Home|Work", "", "work", -2, false,
         Prompter::ActionButton, "2;,Expenses,work", "Duplicate Group",
         "The Group \"work\" already exists. Do you want to merge the \"Home\" and \"work\" "
         "Groups?"},
        {"category Food to Salary under Income", Mode::EditCategory, 1, "Food", "", "Home",
         "Salary", -2, false, Prompter::ActionButton, "2;,Income,Salary",
         "Duplicate Income Category",
         "The Income Category \"Salary\" already exists. Do you want to merge the \"Food\" and "
         "\"Salary\" Categories?"},
    };
    for (const OkCase &c : cases)
        runOk(c, doc);
}

TEST_F(NameDialog, ChoiceModesAnswerTheCallersTextAndTheChosenRow)
{
    // The answer is code 1, the caller's text and the chosen row: "temp" with row 1 of Food|Income
    // gives 1;,temp,Income, where Income is a name and not a type. Only the part of an element
    // before its comma is shown and returned, so Cash,12 gives Cash.
    const OkCase cases[] = {
        {"a merge target", Mode::MergeGroup, -1, "temp", "Work", "", nullptr, 0, false, -1,
         "1;,temp,Work", nullptr, nullptr},
        {"a row named like a type label", Mode::MergeCategory, -1, "temp", "Food|Income", "",
         nullptr, 1, false, -1, "1;,temp,Income", nullptr, nullptr},
        {"a row shows its element's first field", Mode::MergePayment, -1, "temp", "Cash,12", "",
         nullptr, 0, false, -1, "1;,temp,Cash", nullptr, nullptr},
        {"a status", Mode::ModifyStatus, -1, "temp", "Paid|Queried", "", nullptr, 1, false, -1,
         "1;,temp,Queried", nullptr, nullptr},
    };
    for (const OkCase &c : cases)
        runOk(c, doc);
}

TEST_F(NameDialog, CancelAnswersTheSameInEveryMode)
{
    // The same modes as in the setup table further down; 99 is none of the named modes and must
    // still give the same answer.
    for (int mode : {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 32, 99}) {
        NameDialogState dialog(Design::Plain, mode, 0, u"Food"_qs, kGroups, doc, u"Home"_qs);
        dialog.setName(u"Anything"_qs);
        // Neither the name nor the row may leave a trace in the cancelled answer, whose fields are
        // empty.
        dialog.chooseRow(1);
        dialog.pressCancel();
        EXPECT_TRUE(dialog.isClosed()) << mode;
        EXPECT_EQ(dialog.ReturnData(), u"0;,,,,"_qs) << mode;
        // Nothing reopens or rewrites a closed dialog.
        dialog.setName(u"Other"_qs);
        // True here means that the dialog is already closed, not that anything was accepted; the
        // unchanged ReturnData shows it.
        EXPECT_TRUE(dialog.pressOk()) << mode;
        EXPECT_EQ(dialog.ReturnData(), u"0;,,,,"_qs) << mode;
    }
    // The close box differs from Cancel: it leaves the answer empty instead of writing code 0, so
    // NameDialogAnswer would read it as None and not as Cancelled.
    NameDialogState closedByBox(Design::Sheet, Mode::AddGroup, 0, {}, kGroups, doc, {});
    closedByBox.setName(u"Garden"_qs);
    closedByBox.closeBox();
    EXPECT_TRUE(closedByBox.isClosed());
    EXPECT_EQ(closedByBox.ReturnData(), QString());
}

TEST_F(NameDialog, OkIsEnabledOnlyWithANameAndAChosenRow)
{
    // An edit mode opens with the name and OK disabled until the name changes.
    NameDialogState edit(Design::Sheet, Mode::EditGroup, 0, u"Home"_qs, kGroups, doc, {});
    EXPECT_FALSE(edit.okEnabled());
    // Returns false and leaves the dialog open, which the later steps on the same object depend
    // on.
    EXPECT_FALSE(edit.pressOk());
    edit.setName(u"Home2"_qs);
    EXPECT_TRUE(edit.okEnabled());
    edit.setName(QString());
    EXPECT_FALSE(edit.okEnabled());
    EXPECT_FALSE(edit.pressOk()); // Return with OK disabled does nothing
    EXPECT_EQ(edit.ReturnData(), QString());
    edit.setName(u"H"_qs);
    EXPECT_TRUE(edit.okEnabled());
    // Blanks alone name nothing, in every name mode (kept as they are
    // around a name).
    for (const QString &blank : {u" "_qs, u"   "_qs, u"\t "_qs, QString(u'\u00a0')}) {
        edit.setName(blank);
        EXPECT_FALSE(edit.okEnabled());
        EXPECT_FALSE(edit.pressOk());
    }
    EXPECT_EQ(edit.ReturnData(), QString());
    // The add modes open with an empty name and the edit modes with Food, but in both it is the
    // text set afterwards that decides.
    for (const int mode : {Mode::AddGroup, Mode::AddCategory, Mode::AddPayment, Mode::EditPayment,
                           Mode::EditCategory, Mode::AddStatus}) {
        NameDialogState add(Design::Plain, mode, 0, u"Food"_qs, kPayments, doc, u"Home"_qs);
        add.setName(u"  "_qs);
        EXPECT_FALSE(add.okEnabled()) << mode;
        add.setName(u" x "_qs);
        EXPECT_TRUE(add.okEnabled()) << mode;
    }

    // A type index of -1 in a name mode leaves OK disabled for good.
    NameDialogState noType(Design::Plain, Mode::AddPayment, -1, {}, kPayments, doc, {});
    // A valid name is not enough: a row must be chosen too, and a payment dialog shows no popup to
    // choose it in.
    noType.setName(u"Cheque"_qs);
    noType.chooseRow(0); // the popup is hidden
    EXPECT_FALSE(noType.okEnabled());

    // In the disabled type popup of mode 2 no row can be picked; in mode 1 it can.
    NameDialogState fixedType(Design::Plain, Mode::AddCategory, -1, {}, {}, doc, u"Home"_qs);
    fixedType.setName(u"Rent"_qs);
    fixedType.chooseRow(0);
    EXPECT_FALSE(fixedType.okEnabled());
    NameDialogState pickedType(Design::Plain, Mode::AddCategoryWithType, -1, {}, {}, doc,
                               u"Home"_qs);
    pickedType.setName(u"Rent"_qs);
    EXPECT_FALSE(pickedType.okEnabled());
    pickedType.chooseRow(1);
    EXPECT_TRUE(pickedType.okEnabled());

    // Choice modes: the hidden name holds the caller's text; a row enables OK.
    NameDialogState choice(Design::Sheet, Mode::MergeGroup, -1, u"temp"_qs, kGroups, doc, {});
    // The hidden name is already temp, so it is the missing row that holds OK back.
    EXPECT_FALSE(choice.okEnabled());
    choice.chooseRow(1);
    EXPECT_TRUE(choice.okEnabled());
    // The reverse case has a row but no caller's text, and no name field is shown in which to
    // supply it.
    NameDialogState noText(Design::Sheet, Mode::MergeGroup, -1, {}, kGroups, doc, {});
    noText.chooseRow(0);
    EXPECT_FALSE(noText.okEnabled());
}

TEST_F(NameDialog, EachModeIsSetUpWithItsTitleRowsAndLabels)
{
    const struct
    {
        // Written as plain numbers instead of Mode names, so renumbering the modes would make a
        // row fail.
        int mode;
        int typeIndex;
        const char *title;
        const char *popupLabel;
        bool popupShown;
        // Separate from popupShown: mode 2 shows the type popup but does not let the user change
        // it, while mode 1 does.
        bool popupEnabled;
        const char *nameLabel;
        bool nameShown;
        const char *name;
        bool allGroupsShown;
        // Also true in modes that hide the box; in this table only mode 0 has it disabled.
        bool allGroupsEnabled;
        // CatMerge stands for each choice mode, including those for groups, payments and statuses.
        // It is empty for 30 and 99.
        const char *kind;
        bool editMode;
    } cases[] = {
        {0, 2, "Edit Category", "Type:", true, false, "Category:", true, "Old", true, false,
         "Category", true},
        {1, 0, "Add Category", "Type:", true, true, "Category:", true, "", true, true, "Category",
         false},
        {2, 1, "Add Category", "Type:", true, false, "Category:", true, "", true, true, "Category",
         false},
        {3, -1, "Choose a Category to merge with", "Category:", true, true, "Category:", false,
         "Old", false, true, "CatMerge", false},
        {4, -1, "Choose a Group to merge with", "Group:", true, true, "Category:", false, "Old",
         false, true, "CatMerge", false},
        {5, -1, "Choose a Payment to merge with", "Payment:", true, true, "Category:", false, "Old",
         false, true, "CatMerge", false},
        {10, 0, "Edit Group", "Type:", false, false, "Group:", true, "Old", false, true, "Group",
         true},
        {11, 0, "Add Group", "Type:", false, false, "Group:", true, "", false, true, "Group",
         false},
        {20, 1, "Edit Payment", "Type:", false, false, "Payment:", true, "Old", false, true,
         "Payment", true},
        {21, 0, "Add Payment", "Type:", false, false, "Payment:", true, "", false, true, "Payment",
         false},
        {30, 0, "Add Status", "Type:", false, false, "Category:", true, "", false, true, "", false},
        {32, -1, "Choose a Status to change the entry(s) to", "Type:", true, true,
         "Category:", false, "Old", false, true, "CatMerge", false},
        {99, 0, "Edit Category", "Type:", true, false, "Category:", true, "", true, true, "",
         false},
    };
    // The second element has a second field, to show that the popup row is cut at the comma while
    // TempArray keeps the element whole.
    const QStringList list = {u"Home"_qs, u"Work,extra"_qs};
    const QStringList typeRows = {u"Expenses"_qs, u"Income"_qs, u"Bank Account"_qs};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // The designs may differ in the heading alone, so the other expectations take no account
        // of the design.
        for (Design design : {Design::Plain, Design::Sheet}) {
            const NameDialogState d(design, c.mode, c.typeIndex, u"Old"_qs, list, doc, u"Home"_qs);
            EXPECT_EQ(d.title(), QString::fromUtf8(c.title));
            EXPECT_EQ(d.headingShown(), design == Design::Sheet);
            EXPECT_EQ(d.popupLabel(), QString::fromUtf8(c.popupLabel));
            EXPECT_EQ(d.popupShown(), c.popupShown);
            EXPECT_EQ(d.popupEnabled(), c.popupEnabled);
            const bool choice = QString::fromUtf8(c.kind) == u"CatMerge";
            EXPECT_EQ(d.popupRows(), (choice ? QStringList {u"Home"_qs, u"Work"_qs} : typeRows));
            // The type index doubles as the first chosen row, so -1 opens a choice mode with
            // nothing chosen.
            EXPECT_EQ(d.chosenRow(), c.typeIndex);
            EXPECT_EQ(d.nameLabel(), QString::fromUtf8(c.nameLabel));
            EXPECT_EQ(d.nameShown(), c.nameShown);
            EXPECT_EQ(d.name(), QString::fromUtf8(c.name));
            EXPECT_EQ(d.allGroupsShown(), c.allGroupsShown);
            EXPECT_EQ(d.allGroupsEnabled(), c.allGroupsEnabled);
            EXPECT_FALSE(d.allGroupsTicked());
            EXPECT_EQ(d.CatGroupPayType(), QString::fromUtf8(c.kind));
            EXPECT_EQ(d.EditMode(), c.editMode);
            EXPECT_EQ(d.OriginalText(), u"Old"_qs);
            EXPECT_EQ(d.GroupText(), u"Home"_qs);
            EXPECT_EQ(d.TempArray(), list);
            EXPECT_EQ(d.ReturnData(), QString());
            EXPECT_FALSE(d.isClosed());
        }
    }
}

TEST(NameDialogAllGroups, NeedsTwoGroupsBesidesTotals)
{
    Document doc;
    doc.InitDocument({});
    QSqlQuery query(doc.db->database());
    ASSERT_TRUE(query.prepare(u"INSERT INTO Group_List VALUES (?, 1)"_qs));
    // Each pass looks first and adds its group afterwards, so the dialogs are built with none and
    // then with one of the two groups, and the box is disabled both times. The dialog built after
    // the loop finds both.
    for (const QString &group : {u"Home"_qs, u"Work"_qs}) {
        NameDialogState add(Design::Plain, Mode::AddCategory, 0, {}, {}, doc, u"Home"_qs);
        EXPECT_FALSE(add.allGroupsEnabled()) << group.toStdString();
        add.setName(u"Rent"_qs);
        add.setAllGroupsTicked(true); // a disabled box cannot be ticked
        EXPECT_FALSE(add.allGroupsTicked());
        query.bindValue(0, group);
        ASSERT_TRUE(query.exec());
    }
    // The list and the given group are empty here, so it is the groups stored in the document that
    // enable the box.
    const NameDialogState add(Design::Plain, Mode::AddCategoryWithType, 0, {}, {}, doc, {});
    EXPECT_TRUE(add.allGroupsEnabled());
}

TEST(NameDialogKeys, SeparatorsAreRefusedAndHashOnlyFirst)
{
    // A key typed at the end of the field.
    const struct
    {
        const char *key;
        const char *field;
        bool refused;
    } cases[] = {
        {";", "", true},     {";", "Food", true}, {",", "", true},
        {",", "Food", true}, {"#", "", true},     {"#", "F", false},
        {"a", "", false},    {" ", "", false},    {"%", "Food", false},
    };
    for (const auto &c : cases) {
        // refusalOf judges a whole text, so a key is tested by the text it would produce: # in an
        // empty field gives a leading # and is refused, while after F it gives F# and is allowed.
        const QString typed = QString::fromUtf8(c.field) + QString::fromUtf8(c.key);
        EXPECT_EQ(!NameDialogState::refusalOf(typed).isEmpty(), c.refused)
            << c.key << " in \"" << c.field << '"';
    }
    // A whole name, as pasting or the caller brings it: the first refusal.
    const QString semicolon = Locales::TextReplace(App_Locales::kLabelCannotHold(), u";"_qs);
    const QString comma = Locales::TextReplace(App_Locales::kLabelCannotHold(), u","_qs);
    const QString hash = Locales::TextReplace(App_Locales::kLabelNameCannotBegin(), u"#"_qs);
    const struct
    {
        // Commas and semicolons go by position, so a,b;c reports the comma. A leading # is
        // reported only when the name holds neither, so ##,#x reports the comma as well. In "
        // #Food" the blank comes first and the # is allowed.
        const char *name;
        QString refusal;
    } names[] = {
        {"Food", {}},      {"Food;Drink", semicolon}, {"a,b;c", comma},
        {"#1 Bank", hash}, {"##,#x", comma},          {"Bank #1", {}},
        {" #Food", {}},    {";", semicolon},          {"Food, Drinks", comma},
    };
    for (const auto &n : names) {
        const QString name = QString::fromUtf8(n.name);
        EXPECT_EQ(NameDialogState::refusalOf(name), n.refusal) << n.name;
        EXPECT_EQ(NameDialogState::isAllowedName(name), n.refusal.isEmpty()) << n.name;
    }
}

TEST_F(NameDialog, ANameHoldingASeparatorKeepsOkDisabledAndIsNeverChanged)
{
    // No alert is scripted, because a refused name disables OK and pressOk returns before asking
    // anything.
    ScriptedPrompter prompter;
    NameDialogState dialog(Design::Plain, Mode::AddCategory, 0, {}, {}, doc, u"Home"_qs);
    // Breaks three rules at once. The semicolon is the one reported: it stands before the comma,
    // and both separators go before the leading #.
    dialog.setName(u"#Rent;Water,Gas"_qs);
    EXPECT_FALSE(dialog.okEnabled());
    EXPECT_EQ(dialog.refusal(), Locales::TextReplace(App_Locales::kLabelCannotHold(), u";"_qs));
    EXPECT_FALSE(dialog.pressOk());
    EXPECT_EQ(dialog.name(), u"#Rent;Water,Gas"_qs);
    EXPECT_EQ(dialog.ReturnData(), QString());
    dialog.setName(u"Rent Water Gas"_qs);
    EXPECT_EQ(dialog.refusal(), QString());
    // The same dialog accepts the corrected name, so a refusal leaves no lasting mark.
    EXPECT_TRUE(dialog.pressOk());
    EXPECT_EQ(dialog.ReturnData(), u"1;,Expenses,Rent Water Gas,Home,"_qs);

    // An edited name that holds one from the file: shown as it is, OK
    // disabled until the user takes it out.
    NameDialogState edit(Design::Plain, Mode::EditGroup, 0, u"Home;Car"_qs, kGroups, doc, {});
    EXPECT_EQ(edit.name(), u"Home;Car"_qs);
    EXPECT_FALSE(edit.refusal().isEmpty());
    // The name has changed, which is otherwise enough to enable OK in an edit mode, so it is the
    // semicolon that still blocks it.
    edit.setName(u"Home;Cars"_qs);
    EXPECT_FALSE(edit.okEnabled());

    // A choice mode's hidden name is the caller's, never refused.
    NameDialogState merge(Design::Sheet, Mode::MergeGroup, -1, u"a;b"_qs, kGroups, doc, {});
    // The name field is hidden in this mode, so the user would have no way to correct a refused
    // name.
    EXPECT_EQ(merge.refusal(), QString());
}

TEST_F(NameDialog, SetupAsksThroughThePrompterAndReturnsTheAnswer)
{
    // The three dialog scripts serve the three Setup calls below in the order given; the one alert
    // is asked during the second.
    ScriptedPrompter prompter;
    prompter
        .answerNameDialog([](NameDialogState &d) {
            d.setName(u"Food"_qs);
            d.setAllGroupsTicked(true);
            d.pressOk();
        })
        .answerNameDialog([](NameDialogState &d) {
            d.setName(u"Total Income"_qs);
            // The name matches a total line of Work, so OK is refused even though the alert is
            // answered with the action button, and the script has to close the dialog itself.
            EXPECT_FALSE(d.pressOk());
            d.pressCancel();
        })
        .answerAlert(Prompter::ActionButton)
        .answerNameDialog([](NameDialogState &d) { d.closeBox(); });
    // Ticking all groups empties the group field of the answer although Work was passed in.
    EXPECT_EQ(NameDialogState::Setup(Design::Sheet, Mode::AddCategoryWithType, 0, {}, {}, doc,
                                     u"Work"_qs),
              u"1;,Expenses,Food,,"_qs);
    // A refused OK followed by Cancel gives the plain cancelled line, with nothing kept of the
    // refused name.
    EXPECT_EQ(NameDialogState::Setup(Design::Plain, Mode::AddCategory, 1, {}, {}, doc, u"Work"_qs),
              u"0;,,,,"_qs);
    EXPECT_EQ(
        NameDialogState::Setup(Design::Sheet, Mode::MergeGroup, -1, u"temp"_qs, kGroups, doc, {}),
        QString());
    EXPECT_EQ(
        prompter.cgpDialogTitles(),
        (QStringList {u"Add Category"_qs, u"Add Category"_qs, u"Choose a Group to merge with"_qs}));
}

TEST_F(NameDialog, AFailureWhileShownIsReportedAndGivesNoAnswer)
{
    ReportLog reports;
    ScriptedPrompter prompter;
    prompter.answerNameDialog([](NameDialogState &d) {
        d.setName(u"Garden"_qs);
        d.closeBox(); // the script must not leave it open
        // Setup has to catch this itself: the check below expects a returned text, and an
        // exception passing through would fail the test.
        throw std::runtime_error("display lost");
    });
    EXPECT_EQ(NameDialogState::Setup(Design::Sheet, Mode::AddGroup, 0, {}, kGroups, doc, {}),
              QString());
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    // The report holds the kind and the name set by the script. The dialog was opened without a
    // text, so Garden shows that the name is read when the failure is reported and not when the
    // dialog is built.
    EXPECT_EQ(taken.front().where,
              u"AddEditCGP's Setup Method when trying to add the Group \"Garden\""_qs);
    EXPECT_EQ(taken.front().severity, 1);
}

} // namespace
