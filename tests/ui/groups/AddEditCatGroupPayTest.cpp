/*
 * Drives the name dialog with simulated keys, clicks and pastes and checks the answer it leaves
 * behind. Usually a test builds a NameDialogState for one mode, lays an AddEditCatGroupPay over
 * it, works the widgets found by object name and then reads ReturnData from the state, which is
 * declared first and so outlives the dialog. The answer begins with "1;" after OK and "0;" after a
 * cancel, and stays empty while none has been given or when the window was just closed. One test
 * goes through Setup and the installed prompter instead.
 */
#include "NamesDocument.h"
#include "ScriptedPrompter.h"

#include "core/groups/NameDialogAnswer.h"
#include "core/groups/NameDialogState.h"
#include "ui/groups/AddEditCatGroupPay.h"
#include "ui/platform/DialogPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Design = NameDialogState::Design;
using Mode = NameDialogState::Mode;

class NameDialogWidget : public ::testing::Test
{
protected:
    NamesDocument doc;
};

// Finds a widget by its object name, so renaming one in the dialog breaks these tests. A miss is
// recorded but nullptr is still returned, which is why callers that go on using several widgets
// assert them together first.
template<typename T> T *child(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Gives the text beside a field in the form layout, or an empty string when there is no form or
// the row has no label.
QString labelOf(const QWidget &dialog, QWidget *field)
{
    const auto *form = dialog.findChild<QFormLayout *>();
    const auto *label = form ? qobject_cast<QLabel *>(form->labelForField(field)) : nullptr;
    return label ? label->text() : QString();
}

// Asks whether the field would show along with its window, so a row hidden on purpose is told
// apart from one in a window not yet on screen.
bool rowShown(QWidget *field)
{
    return field->isVisibleTo(field->window());
}

TEST_F(NameDialogWidget, AddingACategoryFiltersKeysAndAnswersOnReturn)
{
    NameDialogState state(Design::Plain, Mode::AddCategoryWithType, 0, {}, {}, doc, u"Work"_qs);
    AddEditCatGroupPay dialog(state);
    dialog.show();
    auto *popup = child<QComboBox>(dialog, "LocationPopupMenu");
    auto *field = child<QLineEdit>(dialog, "ItemField");
    auto *allGroups = child<QCheckBox>(dialog, "AllGroups_CB");
    auto *ok = child<QPushButton>(dialog, "OKbutton");
    ASSERT_TRUE(popup && field && allGroups && ok);

    EXPECT_EQ(dialog.windowTitle(), u"Add Category"_qs);
    EXPECT_FALSE(child<QLabel>(dialog, "StaticText1")->isVisibleTo(&dialog));
    EXPECT_EQ(labelOf(dialog, popup), u"Type:"_qs);
    EXPECT_EQ(labelOf(dialog, field), u"Category:"_qs);
    EXPECT_TRUE(popup->isEnabled());
    EXPECT_EQ(popup->currentText(), u"Expenses"_qs);
    EXPECT_TRUE(rowShown(allGroups));
    EXPECT_TRUE(allGroups->isEnabled());
    EXPECT_FALSE(ok->isEnabled());

    // ";" and "," never reach the name; "#" only once the name has begun.
    QTest::keyClicks(field, u"#;,"_qs);
    EXPECT_EQ(field->text(), QString());
    EXPECT_FALSE(ok->isEnabled());
    // The ";" and "," are dropped, but "#" now stays because text comes before it, leaving "Rent
    // #2". The three backspaces below take off " #2", and "al" then makes "Rental".
    QTest::keyClicks(field, u"Rent; #2,"_qs);
    EXPECT_EQ(field->text(), u"Rent #2"_qs);
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, u"al"_qs);
    EXPECT_EQ(field->text(), u"Rental"_qs);

    popup->setCurrentIndex(2);
    QTest::keyClick(allGroups, Qt::Key_Space);
    EXPECT_TRUE(allGroups->isChecked());
    QTest::keyClick(field, Qt::Key_Return);
    // Row 2 of the popup gives Accounts. The state was given the group Work, yet the last field is
    // empty because the box for all groups is checked; left unchecked, Work would stand there.
    EXPECT_EQ(state.ReturnData(), u"1;,Accounts,Rental,,"_qs);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(NameDialogWidget, AClashIsRefusedWithTheNameSelected)
{
    ScriptedPrompter prompter;
    // The reply to the alert is scripted before the click, since the alert comes up while the
    // click is being handled.
    prompter.answerAlert(Prompter::ActionButton);
    NameDialogState state(Design::Plain, Mode::AddCategory, 0, {}, {}, doc, u"Home"_qs);
    AddEditCatGroupPay dialog(state);
    dialog.show();
    auto *field = child<QLineEdit>(dialog, "ItemField");
    auto *ok = child<QPushButton>(dialog, "OKbutton");
    ASSERT_TRUE(field && ok);
    EXPECT_FALSE(child<QComboBox>(dialog, "LocationPopupMenu")->isEnabled());
    QTest::keyClicks(field, u"food"_qs);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, u"Duplicate Expenses Category"_qs);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(field->selectedText(), u"food"_qs);
    // A refused OK counts as no answer at all, which differs from a cancel: the text is empty, not
    // "0;".
    EXPECT_EQ(state.ReturnData(), QString());
    // Typing replaces the selected name.
    QTest::keyClicks(field, u"Fuel"_qs);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(state.ReturnData(), u"1;,Expenses,Fuel,Home,"_qs);
}

TEST_F(NameDialogWidget, EditingAGroupShowsTheHeadingAndRefusesAPastedSeparator)
{
    NameDialogState state(Design::Sheet, Mode::EditGroup, 0, u"Home"_qs, {u"Home"_qs, u"Work"_qs},
                          doc, u"Home"_qs);
    AddEditCatGroupPay dialog(state);
    dialog.show();
    auto *popup = child<QComboBox>(dialog, "LocationPopupMenu");
    auto *field = child<QLineEdit>(dialog, "ItemField");
    auto *ok = child<QPushButton>(dialog, "OKbutton");
    auto *heading = child<QLabel>(dialog, "StaticText1");
    ASSERT_TRUE(popup && field && ok && heading);

    EXPECT_TRUE(heading->isVisibleTo(&dialog));
    EXPECT_EQ(heading->text(), u"Edit Group"_qs);
    EXPECT_TRUE(heading->font().bold());
    EXPECT_FALSE(rowShown(popup));
    EXPECT_FALSE(rowShown(child<QCheckBox>(dialog, "AllGroups_CB")));
    EXPECT_EQ(labelOf(dialog, field), u"Group:"_qs);
    EXPECT_EQ(field->text(), u"Home"_qs);
    // The field opens filled with the old name, and an unchanged name is nothing to accept.
    // Emptying it below keeps OK off for another reason: a name is then missing.
    EXPECT_FALSE(ok->isEnabled());

    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_FALSE(ok->isEnabled());

    // A paste that would bring in a separator is refused whole, and says why.
    auto *reason = child<QLabel>(dialog, "ReasonLine");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->text(), u"still to be set: Group"_qs);
    // Three characters here are refused: "#" in front, ";" and ",". The field must stay empty, not
    // end up with a filtered "Garden", and the line names ";".
    QApplication::clipboard()->setText(u"#Gar;den,"_qs);
    field->paste();
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->text(), u"this field cannot hold “;”"_qs);
    QApplication::clipboard()->setText(u"Garden"_qs);
    field->paste();
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    // Unlike a category, a group's answer leaves the last field empty, although the state was
    // given Home.
    EXPECT_EQ(state.ReturnData(), u"1;,Expenses,Garden,,"_qs);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(NameDialogWidget, AMergeTargetIsChosenFromThePopup)
{
    // The index -1 opens the popup with nothing chosen, which keeps OK off until the user picks a
    // row.
    NameDialogState state(Design::Sheet, Mode::MergeCategory, -1, u"temp"_qs,
                          {u"Fuel"_qs, u"Income,x"_qs}, doc, {});
    AddEditCatGroupPay dialog(state);
    dialog.show();
    auto *popup = child<QComboBox>(dialog, "LocationPopupMenu");
    auto *field = child<QLineEdit>(dialog, "ItemField");
    auto *ok = child<QPushButton>(dialog, "OKbutton");
    ASSERT_TRUE(popup && field && ok);

    EXPECT_EQ(dialog.windowTitle(), u"Choose a Category to merge with"_qs);
    EXPECT_EQ(labelOf(dialog, popup), u"Category:"_qs);
    EXPECT_FALSE(rowShown(field));
    EXPECT_EQ(popup->count(), 2);
    // Only the part before the comma is shown: "Income,x" in the list reads "Income" in the popup,
    // and that is what the answer carries.
    EXPECT_EQ(popup->itemText(1), u"Income"_qs);
    EXPECT_EQ(popup->currentIndex(), -1);
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return); // OK disabled: nothing happens
    EXPECT_TRUE(dialog.isVisible());

    popup->setCurrentIndex(1);
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    // A merge answers in a shape of its own: the name being merged, then the target, with no type
    // and no trailing commas.
    EXPECT_EQ(state.ReturnData(), u"1;,temp,Income"_qs);
}

TEST_F(NameDialogWidget, EscapeCancelsAndTheCloseBoxGivesNoAnswer)
{
    NameDialogState escaped(Design::Plain, Mode::AddGroup, 0, {}, {}, doc, {});
    AddEditCatGroupPay first(escaped);
    first.show();
    QTest::keyClicks(child<QLineEdit>(first, "ItemField"), u"Garden"_qs);
    QTest::keyClick(&first, Qt::Key_Escape);
    EXPECT_FALSE(first.isVisible());
    // The typed name is dropped on cancelling: the fields are there but empty, and the Cancel
    // button below gives the same text.
    EXPECT_EQ(escaped.ReturnData(), u"0;,,,,"_qs);

    NameDialogState cancelled(Design::Plain, Mode::AddGroup, 0, {}, {}, doc, {});
    AddEditCatGroupPay second(cancelled);
    second.show();
    QTest::mouseClick(child<QPushButton>(second, "cancelButton"), Qt::LeftButton);
    EXPECT_EQ(cancelled.ReturnData(), u"0;,,,,"_qs);

    NameDialogState boxed(Design::Plain, Mode::AddGroup, 0, {}, {}, doc, {});
    AddEditCatGroupPay third(boxed);
    third.show();
    QTest::keyClicks(child<QLineEdit>(third, "ItemField"), u"Garden"_qs);
    third.close();
    EXPECT_FALSE(third.isVisible());
    // Closing the window ends the dialog too, but leaves the text empty, so a caller can tell it
    // from a cancel only by looking at the answer.
    EXPECT_TRUE(boxed.isClosed());
    EXPECT_EQ(boxed.ReturnData(), QString());
}

TEST_F(NameDialogWidget, TheDialogPrompterShowsItModallyForSetup)
{
    DialogPrompter prompter;
    // The prompter is a local object, so the one installed before is kept and put back before this
    // test ends; otherwise later prompts would reach a destroyed object.
    Prompter *previous = Prompter::install(&prompter);
    bool driven = false;
    // Setup does not return until the dialog is answered, so the driving has to be queued
    // beforehand. The timer fires inside the modal event loop, when the dialog is already the
    // active modal widget.
    QTimer::singleShot(0, [&driven] {
        auto *dialog = qobject_cast<AddEditCatGroupPay *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(child<QLineEdit>(*dialog, "ItemField"), u"Cheque"_qs);
        QTest::mouseClick(child<QPushButton>(*dialog, "OKbutton"), Qt::LeftButton);
        driven = true;
    });
    const QString answer =
        NameDialogState::Setup(Design::Sheet, Mode::AddPayment, 0, {}, {u"Cash"_qs}, doc, {});
    Prompter::install(previous);
    // Shows that the lambda ran to its end, so the answer came from the typing and the click.
    EXPECT_TRUE(driven);
    EXPECT_EQ(answer, u"1;,Expenses,Cheque,,"_qs);
}

TEST_F(NameDialogWidget, ANameDialogOpensWithTheFocusInTheName)
{
    // In the category modes the group Work comes back in the answer; the other modes leave that
    // field empty.
    const struct
    {
        int mode;
        const char *typed;
        const char *answer;
    } cases[] = {
        {Mode::AddCategoryWithType, "Rent", "1;,Expenses,Rent,Work,"},
        {Mode::AddCategory, "Rent", "1;,Expenses,Rent,Work,"},
        {Mode::AddGroup, "Garden", "1;,Expenses,Garden,,"},
        {Mode::AddPayment, "Cheque", "1;,Expenses,Cheque,,"},
        {Mode::AddStatus, "Cleared", "1;,Expenses,Cleared,,"},
    };
    for (const auto &c : cases) {
        NameDialogState state(Design::Plain, c.mode, 0, {}, {}, doc, u"Work"_qs);
        AddEditCatGroupPay dialog(state);
        dialog.show();
        // Without an active window there is no focus widget to ask for, so the wait has to come
        // before the next line.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << c.mode;
        EXPECT_EQ(focus->objectName(), u"ItemField"_qs) << c.mode;
        // Typed at once, as the user does on opening.
        QTest::keyClicks(focus, QString::fromLatin1(c.typed));
        EXPECT_EQ(child<QLineEdit>(dialog, "ItemField")->text(), QString::fromLatin1(c.typed))
            << c.mode;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(state.isClosed()) << c.mode;
        EXPECT_EQ(state.ReturnData(), QString::fromLatin1(c.answer)) << c.mode;
    }
}

// "," in a category name (";" in any name, "#" first) is refused at the key,
// which beeps and says why in a line of text; the text never changes at OK.
TEST_F(NameDialogWidget, ASeparatorTypedIntoANameIsRefusedAndSaysSo)
{
    // The texts are typed in two parts around the refusal. "Food," keeps "Food", and " Drinks"
    // then makes "Food Drinks", space included; "#" keeps nothing, so "Card" stands alone.
    const struct
    {
        int mode;
        const char *typed; // ends with the character refused
        const char *more; // typed after it
        const char *kept;
        const char *reason;
    } cases[] = {
        {Mode::AddCategoryWithType, "Food,", " Drinks", "Food Drinks",
         "this field cannot hold “,”"},
        {Mode::AddGroup, "Car;", "Van", "CarVan", "this field cannot hold “;”"},
        {Mode::AddPayment, "#", "Card", "Card", "a name cannot begin with “#”"},
        {Mode::AddStatus, "Done;", "", "Done", "this field cannot hold “;”"},
    };
    for (const auto &c : cases) {
        NameDialogState state(Design::Plain, c.mode, 0, {}, {}, doc, u"Home"_qs);
        AddEditCatGroupPay dialog(state);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto *reason = child<QLabel>(dialog, "ReasonLine");
        ASSERT_NE(reason, nullptr);
        EXPECT_TRUE(reason->text().startsWith(u"still to be set: "_qs)) << c.typed;
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(reason->isVisible()) << c.typed;
        // The reasons hold curly quotes, which take several bytes in UTF-8; read as Latin-1 they
        // would never match. The typed texts are plain ASCII, where either reading gives the same.
        EXPECT_EQ(reason->text(), QString::fromUtf8(c.reason)) << c.typed;
        // What follows the refusal is the name as it now stands, which OK
        // takes; the refusal stays to be read while the field is typed in.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.more));
        EXPECT_EQ(child<QLineEdit>(dialog, "ItemField")->text(), QString::fromLatin1(c.kept))
            << c.typed;
        EXPECT_TRUE(reason->isVisible()) << c.typed;
        EXPECT_EQ(reason->text(), QString::fromUtf8(c.reason)) << c.typed;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(state.isClosed()) << c.typed;
        // Takes the name back out of the answer text, so it is the accepted name that is checked
        // and not just what the field shows.
        EXPECT_EQ(NameDialogAnswer::fromText(state.ReturnData()).name(),
                  QString::fromLatin1(c.kept))
            << c.typed;
    }
}

// A disabled OK always says why: the name or the row still to be set, or,
// in an edit mode, that the name is as it was; the line goes with the cause.
TEST_F(NameDialogWidget, ADisabledOkSaysWhatItWaitsFor)
{
    // Blanks alone do not make a name: after three spaces the payment is still to be set. With the
    // index -1 both Type and Category are missing at first, and typing "Gifts" leaves just Type.
    const struct
    {
        int mode;
        int typeIndex;
        const char *text;
        QStringList list;
        const char *opening; // the line as the dialog opens
        const char *typed; // typed into the name, or nullptr to choose row 0
        const char *after; // the line after that
    } cases[] = {
        {Mode::AddGroup, 0, "", {}, "still to be set: Group", "Car", ""},
        {Mode::AddPayment,
         0,
         "",
         {},
         "still to be set: Payment",
         "   ",
         "still to be set: Payment"},
        {Mode::EditGroup, 0, "Home", {u"Home"_qs}, "the name is as it was", "s", ""},
        {Mode::AddCategoryWithType,
         -1,
         "",
         {},
         "still to be set: Type, Category",
         "Gifts",
         "still to be set: Type"},
        {Mode::MergeGroup, -1, "temp", {u"Work"_qs}, "still to be set: Group", nullptr, ""},
        {Mode::ModifyStatus, -1, "temp", {u"Cleared"_qs}, "still to be set: Status", nullptr, ""},
    };
    for (const auto &c : cases) {
        NameDialogState state(Design::Plain, c.mode, c.typeIndex, QString::fromLatin1(c.text),
                              c.list, doc, u"Home"_qs);
        AddEditCatGroupPay dialog(state);
        dialog.show();
        auto *reason = child<QLabel>(dialog, "ReasonLine");
        auto *ok = child<QPushButton>(dialog, "OKbutton");
        ASSERT_TRUE(reason && ok);
        EXPECT_FALSE(ok->isEnabled()) << c.mode;
        EXPECT_TRUE(reason->isVisible()) << c.mode;
        EXPECT_EQ(reason->text(), QString::fromUtf8(c.opening)) << c.mode;
        if (c.typed) {
            auto *field = child<QLineEdit>(dialog, "ItemField");
            // Puts the cursor behind the existing text with nothing selected, so the typing adds
            // to it: "Home" and "s" give "Homes". A selected name would be replaced instead.
            field->setFocus();
            field->end(false);
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
        } else {
            child<QComboBox>(dialog, "LocationPopupMenu")->setCurrentIndex(0);
        }
        EXPECT_EQ(reason->text(), QString::fromUtf8(c.after)) << c.mode;
        // An empty expected text starts with the terminating zero, so this one string settles both
        // checks: no reason left means the line is hidden and OK is on, while remaining text means
        // the opposite.
        EXPECT_EQ(reason->isVisible(), *c.after != 0) << c.mode;
        EXPECT_EQ(ok->isEnabled(), *c.after == 0) << c.mode;
    }
}

} // namespace
