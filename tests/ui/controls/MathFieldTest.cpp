
/*
 * Drives a MathField with key events and focus changes and checks when it evaluates its text, what
 * it reports and which keys it lets through to its window. Typing arithmetic marks the field
 * Modified; Return or losing the focus then evaluates it, and either the result replaces the text
 * with two decimals or a fault leaves the text as typed. The fixture holds the field under test, a
 * second one to move the focus to, and spies on four signals, whose counts build up over a test
 * unless cleared.
 */
#include "ui/controls/MathField.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window around two amount fields that records every key that reaches it,
// as a dialog's default button would see them.
class KeyWindow : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.append(event->key());
        event->accept();
    }
};

class MathFieldTest : public testing::Test
{
protected:
    MathFieldTest()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
    }

    void SetUp() override
    {
        // A widget has the keyboard focus only while its window is active, so this wait comes
        // before setFocus is checked. ASSERT returns from its function and so cannot stand in the
        // constructor.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
    }

    void leave()
    {
        // Moving the focus to the other field takes it from this one, the second way to an
        // evaluation besides Return.
        other->setFocus();
        ASSERT_FALSE(field->hasFocus());
    }

    KeyWindow window;
    // The window owns both fields as their parent. Members are built in order of declaration, so
    // the fields must stand below the window and the spies below the fields.
    MathField *field = new MathField(&window);
    MathField *other = new MathField(&window);
    QSignalSpy evaluated {field, &MathField::Evaluated};
    QSignalSpy errors {field, &MathField::EvaluationError};
    QSignalSpy lostFocus {field, &MathField::LostFocus};
    QSignalSpy onReturn {field, &MathField::EvaluatedOnReturn};
};

QString firstError(const QSignalSpy &spy)
{
    // With no error reported this gives an empty text, so a comparison fails instead of first()
    // being called on an empty list.
    return spy.isEmpty() ? QString() : spy.first().first().toString();
}

TEST_F(MathFieldTest, ReturnEvaluatesOnceAndIsSwallowed)
{
    QTest::keyClicks(field, QStringLiteral("5*4"));
    EXPECT_TRUE(field->Modified);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("20.00")); // the amount OK stores
    EXPECT_EQ(evaluated.count(), 1);
    EXPECT_FALSE(field->Modified);
    EXPECT_TRUE(window.keys.isEmpty());
    // The window learns that Return finished the evaluation, to press OK itself.
    EXPECT_EQ(onReturn.count(), 1);

    QTest::keyClick(field, Qt::Key_Return); // nothing new typed: goes on to the window
    EXPECT_EQ(evaluated.count(), 1);
    EXPECT_EQ(window.keys, QList<int> {Qt::Key_Return});
    EXPECT_EQ(onReturn.count(), 1);

    // Typed at the end of the last result, so the field evaluates 20.00+1.
    QTest::keyClicks(field, QStringLiteral("+1"));
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(field->text(), QStringLiteral("21.00"));
    EXPECT_EQ(field->cursorPosition(), 5);
    // Still only the Return from before: Enter was swallowed as well.
    EXPECT_EQ(window.keys.size(), 1);
    EXPECT_EQ(onReturn.count(), 2);

    // An evaluation on leaving the field is no Return.
    QTest::keyClicks(field, QStringLiteral("+1"));
    leave();
    EXPECT_EQ(field->text(), QStringLiteral("22.00"));
    EXPECT_EQ(onReturn.count(), 2);
}

TEST_F(MathFieldTest, ReturnWithoutArithmeticGoesOnToTheWindow)
{
    // A lone point does not count as arithmetic, so Modified stays false and Return has nothing to
    // evaluate.
    QTest::keyClicks(field, QStringLiteral("."));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(field->Modified);
    EXPECT_EQ(field->text(), QStringLiteral("."));
    EXPECT_EQ(evaluated.count(), 0);
    EXPECT_EQ(window.keys, QList<int> {Qt::Key_Return});
}

TEST_F(MathFieldTest, FailedEvaluationKeepsTheTextAndReportsOnce)
{
    QTest::keyClicks(field, QStringLiteral("3++4"));
    leave();
    EXPECT_EQ(field->text(), QStringLiteral("3++4"));
    EXPECT_TRUE(field->HadError);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(firstError(errors),
              QStringLiteral("There were multiple consecutive '+' in the expression"));
    EXPECT_EQ(lostFocus.count(), 1);

    field->setFocus();
    leave(); // not evaluated again
    EXPECT_EQ(errors.count(), 1);
    // The loss of focus is reported each time, whether or not it led to an evaluation.
    EXPECT_EQ(lostFocus.count(), 2);

    field->setFocus();
    // The cursor stands between the two plus signs, so Backspace removes the first and leaves 3+4.
    field->setCursorPosition(2);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("7.00"));
    EXPECT_FALSE(field->HadError);
    EXPECT_EQ(evaluated.count(), 1);
}

TEST_F(MathFieldTest, ReturnAfterAFaultGoesOnWithTheTextKept)
{
    const struct
    {
        const char *typed;
        const char *error;
    } cases[] = {
        {"5/0", "There was a division by zero in the expression"},
        {"4+()", "There was a missing or invalid number in the expression"},
        {"(2+)", "There was a missing or invalid number in the expression"},
        {"(2+3", "There were an uneven number of brackets in the expression"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        field->clear();
        // Emptied after the field is cleared, so that the first error read below is this case's
        // own.
        errors.clear();
        window.keys.clear();
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        // Put at the start so that the move to the end after a fault can be seen.
        field->setCursorPosition(0);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(field->cursorPosition(), field->text().size());
        EXPECT_TRUE(field->HadError);
        // A fault leaves Modified set, unlike a successful evaluation.
        EXPECT_TRUE(field->Modified);
        EXPECT_EQ(firstError(errors), QString::fromUtf8(c.error));
        EXPECT_EQ(window.keys, QList<int> {Qt::Key_Return});
    }
    // These two spies are not cleared in the loop, so zero holds for all four cases.
    EXPECT_EQ(evaluated.count(), 0);
    EXPECT_EQ(onReturn.count(), 0);
}

TEST_F(MathFieldTest, ClearedFieldIsAFaultNotZero)
{
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    // Qt's == takes a null and an empty string as equal.
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(firstError(errors),
              QStringLiteral("There was a missing or invalid number in the expression"));
    EXPECT_EQ(window.keys, QList<int> {Qt::Key_Return});
}

TEST_F(MathFieldTest, LeavingEvaluatesEvenWithoutTypedArithmetic)
{
    leave(); // an empty field only reports that it lost the focus
    EXPECT_EQ(lostFocus.count(), 1);
    EXPECT_EQ(evaluated.count(), 0);
    EXPECT_EQ(errors.count(), 0);

    field->setFocus();
    // Setting the text leaves Modified false, yet leaving the field still evaluates it: the
    // grouping comma goes and 1234.50 remains.
    field->setText(QStringLiteral("1,234.50")); // as a window formatted it
    EXPECT_FALSE(field->Modified);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("1234.50"));
    EXPECT_EQ(evaluated.count(), 1);
    EXPECT_EQ(lostFocus.count(), 2);
}

TEST_F(MathFieldTest, OtherKeysAreOfferedToTheWindowFirst)
{
    QTest::keyClicks(field, QStringLiteral("1a"));
    EXPECT_EQ(field->text(), QStringLiteral("1a")); // nobody refused the letter

    QStringList offered;
    // Returning true refuses the key. The list is captured by reference, so nothing may be typed
    // once this test's body has ended.
    field->KeyDown = [&offered](const QString &key) {
        offered.append(key);
        return key == u"b";
    };
    // The b is offered and refused, the 2 and the point go in without being offered, and the c is
    // offered and let in.
    QTest::keyClicks(field, QStringLiteral("b2.c"));
    EXPECT_EQ(field->text(), QStringLiteral("1a2.c"));
    // The outer brackets keep the comma inside the list from splitting the macro's arguments.
    EXPECT_EQ(offered, (QStringList {QStringLiteral("b"), QStringLiteral("c")}));
}

} // namespace
