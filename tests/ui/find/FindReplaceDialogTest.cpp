/*
 * Exercises a find and replace dialog in two ways: as a widget built over a FindReplaceWindow
 * state, and through the static Setup call that shows it modally. The widget tests act on controls
 * found by object name and then read the outcome from the state, so the state is declared before
 * the dialog and outlives it. The last test installs a DialogPrompter, queues a callback that
 * drives the modal dialog, and checks the answer Setup returns.
 */
#include "TestFiles.h"

#include "core/find/FindReplaceWindow.h"
#include "ui/find/FindReplaceDialog.h"
#include "ui/platform/DialogPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both the object name and the widget type T must match. EXPECT is used because the ASSERT macros
// cannot stand in a function that returns a value.
template<typename T> T *child(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(FindReplaceDialog, ShowsTheStoredSearchAndReturnChoosesFind)
{
    FindReplaceWindow state(u"rent"_s, u"lease"_s, true);
    FindReplaceDialog dialog(state);
    EXPECT_EQ(dialog.windowTitle(), u"Find & Replace"_s);
    auto *find = child<QLineEdit>(dialog, "FindEditField");
    EXPECT_EQ(find->text(), u"rent"_s);
    EXPECT_EQ(find->selectedText(), u"rent"_s) << "typing replaces it";
    EXPECT_EQ(child<QLineEdit>(dialog, "ReplaceEditField")->text(), u"lease"_s);
    EXPECT_TRUE(child<QCheckBox>(dialog, "ExactMatch_CheckBox")->isChecked());
    EXPECT_EQ(child<QPushButton>(dialog, "FindPB")->text(), u"Find"_s);
    EXPECT_TRUE(child<QPushButton>(dialog, "FindPB")->isDefault());
    auto *timer = child<QTimer>(dialog, "OptionPressCheckTimer");
    EXPECT_EQ(timer->interval(), 200);
    EXPECT_TRUE(timer->isActive());

    dialog.show();
    // The stored text is still selected, so the keys replace "rent" and the answer is exactly
    // "a;b".
    QTest::keyClicks(find, u"a;b"_s);
    child<QCheckBox>(dialog, "ExactMatch_CheckBox")->setChecked(false);
    // Return typed in the field reaches the default button, which is Find.
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_TRUE(state.isClosed());
    EXPECT_EQ(state.answer().action, FindAnswer::Action::Find);
    EXPECT_EQ(state.answer().find, u"a;b"_s);
    EXPECT_FALSE(state.answer().exact);

    TempFolder folder;
    dialog.grab().save(TestFiles::screenshotPath(folder.path(), u"find-replace.png"_s));
}

TEST(FindReplaceDialog, AltOrShiftHeldAtATickMakesReplaceReplaceAll)
{
    for (const Qt::KeyboardModifier key : {Qt::AltModifier, Qt::ShiftModifier}) {
        // A click on Replace answers the state, so each key gets a fresh state and dialog.
        FindReplaceWindow state(u"a"_s, u"b"_s, false);
        FindReplaceDialog dialog(state);
        auto *replace = child<QPushButton>(dialog, "ReplacePB");
        EXPECT_EQ(replace->text(), u"&Replace && Find"_s);
        dialog.checkSwitchKey(key);
        EXPECT_EQ(replace->text(), u"Replace &All"_s);
        dialog.checkSwitchKey(Qt::NoModifier);
        EXPECT_EQ(replace->text(), u"&Replace && Find"_s) << "released";
        // Control held as well must not hide the Alt or Shift flag.
        dialog.checkSwitchKey(key | Qt::ControlModifier);
        QTest::mouseClick(replace, Qt::LeftButton);
        EXPECT_EQ(state.answer().action, FindAnswer::Action::ReplaceAll);
        EXPECT_EQ(state.answer().replace, u"b"_s);
    }
    FindReplaceWindow state(u"a"_s, u"b"_s, false);
    FindReplaceDialog dialog(state);
    dialog.checkSwitchKey(Qt::ControlModifier);
    QTest::mouseClick(child<QPushButton>(dialog, "ReplacePB"), Qt::LeftButton);
    EXPECT_EQ(state.answer().action, FindAnswer::Action::ReplaceFind);
}

TEST(FindReplaceDialog, EscapeCancelsAndTheDialogPrompterShowsIt)
{
    FindReplaceWindow state(QString(), QString(), false);
    FindReplaceDialog dialog(state);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(state.answer().action, FindAnswer::Action::Cancel);

    DialogPrompter prompter;
    Prompter *previous = Prompter::install(&prompter);
    bool driven = false;
    // Queued before Setup, which returns only once the dialog has closed; the callback runs in the
    // dialog's own event loop.
    QTimer::singleShot(0, [&driven] {
        auto *shown = qobject_cast<FindReplaceDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        QTest::keyClicks(child<QLineEdit>(*shown, "ReplaceEditField"), u"y"_s);
        QTest::mouseClick(child<QPushButton>(*shown, "ReplacePB"), Qt::LeftButton);
        // A failed ASSERT leaves just the lambda, so this flag tells that the clicks were reached.
        driven = true;
    });
    const FindAnswer answer = FindReplaceWindow::Setup(u"x"_s, QString(), false);
    // The prompter is a local object, so the previous one goes back before it is destroyed.
    Prompter::install(previous);
    EXPECT_TRUE(driven);
    EXPECT_EQ(answer.action, FindAnswer::Action::ReplaceFind);
    EXPECT_EQ(answer.find, u"x"_s);
    EXPECT_EQ(answer.replace, u"y"_s);
}

} // namespace
