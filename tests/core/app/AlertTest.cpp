// Alerts: which buttons an alert has, what comes back for each answer, and
// the save-changes question.
#include "RecordingHost.h"
#include "ScriptedPrompter.h"

#include "core/app/App.h"

#include <gtest/gtest.h>

#include <QObject>

#include <stdexcept>

namespace {

// An empty caption means that the button is not shown. The answer and the expected result differ
// where the dialog reports a button the alert does not have.
struct AlertCase
{
    const char *name;
    QString cancelCaption;
    QString alternateCaption;
    int answer; // what the user pressed, as the dialog reports it
    int expected;
};

const QString kCancel = QStringLiteral("&Cancel");
const QString kAlternate = QStringLiteral("&Discard");

} // namespace

// Carries no state of its own; it only ties the parameter type to the tests below.
class StandardAlertButtons : public ::testing::TestWithParam<AlertCase>
{
};

TEST_P(StandardAlertButtons, ShowExactlyTheCaptionedButtonsAndReturnWhichWasPressed)
{
    const AlertCase &c = GetParam();
    ScriptedPrompter prompter;
    // The answer has to be queued first, because StandardAlert returns only after the prompter has
    // given one.
    prompter.answerAlert(c.answer);

    // The two integer arguments have no effect whatever their values.
    const int result =
        App::StandardAlert(0, QStringLiteral("Message"), QStringLiteral("Explanation"),
                           QStringLiteral("&OK"), c.cancelCaption, c.alternateCaption, 17, -4);

    // An answer for a button without a caption comes back as 0. With an empty cancel caption, for
    // example, the scripted 2 must not reach the caller as "cancel".
    EXPECT_EQ(result, c.expected);
    // Stops on a wrong count, since front() on an empty list is undefined.
    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &shown = prompter.alerts().front();
    EXPECT_EQ(shown.icon, 0);
    EXPECT_EQ(shown.message, QStringLiteral("Message"));
    EXPECT_EQ(shown.explanation, QStringLiteral("Explanation"));
    EXPECT_EQ(shown.actionCaption, QStringLiteral("&OK"));
    EXPECT_EQ(shown.cancelCaption, c.cancelCaption);
    EXPECT_EQ(shown.alternateCaption, c.alternateCaption);
    EXPECT_EQ(shown.parentWindow, nullptr);
}

// The rows cover the four combinations of cancel and alternate captions. The last one answers 9
// with all three buttons shown, so an unknown number also ends as 0.
INSTANTIATE_TEST_SUITE_P(Combinations, StandardAlertButtons,
                         ::testing::Values(
                             // Action button alone: only 1 (or 0) can come back.
                             AlertCase {"ActionAlonePressed", {}, {}, 1, 1},
                             AlertCase {"ActionAloneDismissed", {}, {}, 0, 0},
                             AlertCase {"ActionAloneNoCancelToPress", {}, {}, 2, 0},
                             AlertCase {"ActionAloneNoAlternateToPress", {}, {}, 3, 0},
                             // Action and cancel: 1 or 2, never 3.
                             AlertCase {"CancelShownActionPressed", kCancel, {}, 1, 1},
                             AlertCase {"CancelShownCancelPressed", kCancel, {}, 2, 2},
                             AlertCase {"CancelShownNoAlternateToPress", kCancel, {}, 3, 0},
                             // Alternate without cancel.
                             AlertCase {"AlternateShownAlternatePressed", {}, kAlternate, 3, 3},
                             AlertCase {"AlternateShownNoCancelToPress", {}, kAlternate, 2, 0},
                             // All three.
                             AlertCase {"AllThreeAction", kCancel, kAlternate, 1, 1},
                             AlertCase {"AllThreeCancel", kCancel, kAlternate, 2, 2},
                             AlertCase {"AllThreeAlternate", kCancel, kAlternate, 3, 3},
                             AlertCase {"AllThreeDismissed", kCancel, kAlternate, 0, 0},
                             AlertCase {"UnknownAnswer", kCancel, kAlternate, 9, 0}),
                         [](const ::testing::TestParamInfo<AlertCase> &param) {
                             // The name becomes part of the test's name, so it has to be unique
                             // within the suite and made of letters and digits.
                             return param.param.name;
                         });

namespace {

// Fails the first alert, then answers from the script.
class FailingOncePrompter final : public Prompter
{
public:
    // Installing returns the prompter that was in force, which is kept so that the destructor can
    // put it back.
    explicit FailingOncePrompter(Prompter &next) : m_next(next), m_previous(Prompter::install(this))
    {
    }
    // Prompters have to go in the reverse order of their installation. Otherwise this one would
    // reinstall a prompter that no longer exists.
    ~FailingOncePrompter() override { Prompter::install(m_previous); }

    int standardAlert(const AlertRequest &request) override
    {
        // The flag is set before the throw. The error report brings up an alert of its own, and
        // that second call must get through to the script instead of failing again.
        if (!m_failed) {
            m_failed = true;
            throw std::runtime_error("dialog failed");
        }
        return m_next.standardAlert(request);
    }
    // File questions are not passed on; they return an empty name at once.
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }

private:
    // Not owned: the next prompter must outlive this one.
    Prompter &m_next;
    Prompter *m_previous;
    bool m_failed = false;
};

} // namespace

TEST(StandardAlert, AnAlertThatFailsGivesNoneAndOneReportAndTheCallerGoesOn)
{
    RecordingHost host;
    // StandardAlert is static, but its failure is recorded in this object's errorArray, so an App
    // has to exist before the call.
    App app(host);
    ScriptedPrompter script;
    script.answerAlert(1); // the report's own alert: Cancel
    // Declared after the script it forwards to, so it is destroyed first and the script's prompter
    // is back in force by then.
    FailingOncePrompter failing(script);

    const int result = App::StandardAlert(0, QStringLiteral("M"), QString(), QStringLiteral("&OK"),
                                          QString(), QString());

    // The exception stays inside StandardAlert. The caller sees 0, the same value as for an alert
    // that was dismissed.
    EXPECT_EQ(result, 0);
    ASSERT_EQ(app.errorArray.size(), 1);
    // Only the start is compared: the running number, the kind of exception and the method. What
    // follows the line break is left open.
    EXPECT_TRUE(app.errorArray.front().startsWith(
        QStringLiteral("1. RuntimeException in the StandardAlert Method\n")));
    // The answer given to the report's alert must let the program go on.
    EXPECT_TRUE(host.calls(QStringLiteral("quit")).isEmpty());
}

TEST(SaveChanges, AsksOnTheDocumentWindowWithSaveCancelAndDontSave)
{
    QObject window;
    // Each round has its own prompter, so the count of one alert below holds for every answer. All
    // four answers come back unchanged, because all three buttons are shown.
    for (const int answer : {1, 2, 3, 0}) {
        ScriptedPrompter prompter;
        prompter.answerAlert(answer);
        EXPECT_EQ(App::SaveChanges(QStringLiteral("Fundlark"), QStringLiteral("Budget 2024"), 1,
                                   QString(), &window),
                  answer);
        ASSERT_EQ(prompter.alerts().size(), 1);
        const AlertRequest &shown = prompter.alerts().front();
        EXPECT_EQ(shown.icon, 1);
        EXPECT_EQ(shown.message,
                  QStringLiteral("Do you want to save changes to this document before closing?"));
        // The English explanation has no place for the document's name.
        EXPECT_EQ(shown.explanation,
                  QStringLiteral("If you don\u2019t save, your changes will be lost."));
        EXPECT_EQ(shown.actionCaption, QStringLiteral("Save"));
        EXPECT_EQ(shown.cancelCaption, QStringLiteral("&Cancel"));
        EXPECT_EQ(shown.alternateCaption, QStringLiteral("&Don\u2019t Save"));
        // The question belongs to the window being closed and is passed its pointer, whereas
        // StandardAlert leaves the parent null.
        EXPECT_EQ(shown.parentWindow, &window);
    }
}
