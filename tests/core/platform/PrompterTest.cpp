/*
 * Checks that a ScriptedPrompter is Prompter::current() while it lives, hands back scripted
 * answers by kind of question, and turns a question it has no answer for into a test failure.
 */
#include "ScriptedPrompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(Prompter, ScriptedAnswersComeBackInOrderAndQuestionsAreRecorded)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::AlternateButton).answerOpenFile(QStringLiteral("/tmp/a.fdl"));

    EXPECT_EQ(&Prompter::current(), &prompter);
    AlertRequest alert;
    alert.message = QStringLiteral("Save?");
    EXPECT_EQ(Prompter::current().standardAlert(alert), Prompter::AlternateButton);
    EXPECT_EQ(Prompter::current().chooseOpenFile({}), QStringLiteral("/tmp/a.fdl"));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("Save?"));
    EXPECT_TRUE(prompter.finished());
}

TEST(Prompter, NestedPrompterRestoresThePreviousOne)
{
    // Another prompter may already be current here, so the test compares with whatever it finds
    // instead of assuming none.
    Prompter *const outer = &Prompter::current();
    {
        ScriptedPrompter inner;
        EXPECT_EQ(&Prompter::current(), &inner);
    }
    EXPECT_EQ(&Prompter::current(), outer);
}

TEST(Prompter, QuestionOfTheWrongKindFailsTheTest)
{
    ScriptedPrompter prompter;
    prompter.answerSaveFile(QStringLiteral("/tmp/b.fdl"));
    static QString answer; // the failure checker runs its statement out of this scope
    // The mismatched question must leave the scripted save-file answer unused, because the last
    // line of the test still expects to receive it.
    EXPECT_NONFATAL_FAILURE(answer = Prompter::current().chooseOpenFile({}), "open-file dialog");
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_EQ(Prompter::current().chooseSaveFile({}), QStringLiteral("/tmp/b.fdl"));
}

TEST(Prompter, UnscriptedAlertFailsTheTestAndAnswersNoButton)
{
    ScriptedPrompter prompter;
    static int result = -1;
    EXPECT_NONFATAL_FAILURE(result = Prompter::current().standardAlert({}), "unexpected an alert");
    EXPECT_EQ(result, Prompter::NoButton);
}
