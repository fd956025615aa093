// Failures of the machine, not the program (a file or folder the system
// refuses): told in an ordinary alert naming the file and the reason, without
// the error report or the quit that faults of the program get.
#include "RecordingHost.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "core/platform/FileFailure.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsDatabase.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Whatever the severity its operation reports with, even the start-up's,
// which quits for a fault of the program.
TEST(MachineFailures, AreOrdinaryAlertsWithoutAnErrorReportOrAQuit)
{
    for (const int severity : {0, 1}) {
        SCOPED_TRACE(severity);
        RecordingHost host;
        App app(host);
        ScriptedPrompter prompter;
        prompter.answerAlert(Prompter::ActionButton);

        reportFailures(u"Read Method in the PrefsClass"_qs, severity, [] {
            throw FileFailure(u"The file cannot be opened"_qs,
                              u"\"/x/a.fdl\" cannot be read: Permission denied."_qs);
        });

        ASSERT_EQ(prompter.alerts().size(), 1);
        const AlertRequest &shown = prompter.alerts().front();
        EXPECT_EQ(shown.icon, 1);
        EXPECT_EQ(shown.message, u"The file cannot be opened"_qs);
        EXPECT_EQ(shown.explanation, u"\"/x/a.fdl\" cannot be read: Permission denied."_qs);
        EXPECT_EQ(shown.actionCaption, u"&OK"_qs);
        EXPECT_TRUE(shown.cancelCaption.isEmpty()) << "no error report to offer";
        EXPECT_TRUE(shown.alternateCaption.isEmpty()) << "no quit to offer";
        EXPECT_TRUE(app.errorArray.isEmpty());
        EXPECT_TRUE(host.log.isEmpty()) << host.log.join(u", "_qs).toStdString();
        EXPECT_FALSE(app.ExceptionAndQuit);
    }
}

// A preferences folder that cannot be made (a file of its name in the way,
// which stops root too) is the machine's refusal.
TEST(MachineFailures, APreferencesFolderThatCannotBeMadeIsToldPlainly)
{
    RecordingHost host;
    App app(host);
    TempFolder folder;
    const QString blocker = folder.filePath(u"not a folder"_qs);
    TestFiles::write(blocker, "x");
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);

    PrefsDatabase prefs(blocker + u"/Fundlark"_qs);

    EXPECT_FALSE(prefs.isAvailable());
    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &shown = prompter.alerts().front();
    EXPECT_EQ(shown.message, u"The preferences file cannot be used"_qs);
    EXPECT_EQ(shown.explanation,
              u"The preferences folder cannot be created.\r\""_qs + blocker + u"/Fundlark\": \""_qs
                  + blocker
                  + u"\" is a file, not a folder.\rThe program goes on with the preferences it "
                    u"has."_qs);
    EXPECT_TRUE(shown.cancelCaption.isEmpty());
    EXPECT_TRUE(app.errorArray.isEmpty());
}

} // namespace
