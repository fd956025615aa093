// Documents in the application object, against a recording desktop: opening
// (already open, same names, missing files, failed loads, the untouched first
// window), Open Recent, the quit review, the Window menu and its commands.
#include "RecordingHost.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "core/prefs/PrefsSettings.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A program past its start-up, with the untitled window of a launch without files.
struct Running
{
    // The host has to be declared before the application, which is built on it; members are
    // created in this order and destroyed in reverse.
    RecordingHost host;
    App app {host};
    TempFolder folder;

    // Pass false where the test counts documents or needs them named from "document 1" on, without
    // the window of a launch in between.
    explicit Running(bool untitledWindow = true)
    {
        if (untitledWindow)
            app.NewDocument(App::NewDocumentRequest::Launch);
        // Comes after the untitled window, in the order of a real launch. The log is then emptied,
        // so tests see only the calls they cause themselves.
        app.Open();
        host.log.clear();
    }

    // Really writes the file, because opening a path that does not exist ends in an alert. The
    // relative path may name a subfolder, as in "Home/Budget.fdl".
    QString budget(const QString &relative) const
    {
        const QString path = folder.filePath(relative);
        TestFiles::write(path, "budget");
        return path;
    }

    // Names of the open documents, newest first.
    QStringList documents() const
    {
        // A window is called "document 1", "document 2" and so on until a file is loaded into it,
        // and then has the name of the file without its folder.
        QStringList names;
        for (QObject *window : app.openWindows())
            names.append(window->objectName());
        return names;
    }

    // Goes through the menu command, so the application registers the window as its own. The cast
    // holds because the recording host makes its windows as FakeWindow, and the newest is at the
    // front.
    FakeWindow *newDocument()
    {
        app.fileNewCommand();
        return static_cast<FakeWindow *>(app.openWindows().front());
    }
};

} // namespace

// ---- Opening ----

TEST(AppOpenDocument, SameFileTwiceAlertsAndKeepsOneWindowAndOpenRecentAsItWas)
{
    // The untitled window of the launch gives way to A, which is why only B and A are open at the
    // end.
    Running run;
    const QString a = run.budget(QStringLiteral("A.fdl"));
    const QString b = run.budget(QStringLiteral("B.fdl"));
    run.app.OpenDocument(a);
    run.app.OpenDocument(b);
    // A copy taken before the second attempt, to show that the attempt does not move A to the
    // front of the list.
    const QStringList recent = run.app.OpenRecentItems;
    ASSERT_EQ(recent, QStringList({b, a}));

    ScriptedPrompter prompter;
    prompter.answerAlert(1);
    // A different spelling of the path of A. Comparing the texts as given would take it for a new
    // file, so the path has to be tidied first.
    run.app.OpenDocument(run.folder.filePath(QStringLiteral("sub/../A.fdl")));

    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &alert = prompter.alerts().front();
    EXPECT_EQ(alert.icon, 0);
    EXPECT_EQ(alert.message, QStringLiteral("File already open"));
    EXPECT_EQ(alert.explanation, QStringLiteral("The file \"A.fdl\" is already open!"));
    EXPECT_EQ(alert.actionCaption, QStringLiteral("&OK"));
    EXPECT_TRUE(alert.cancelCaption.isEmpty());
    EXPECT_TRUE(alert.alternateCaption.isEmpty());
    EXPECT_EQ(alert.parentWindow, nullptr);
    EXPECT_EQ(run.documents(), QStringList({QStringLiteral("B.fdl"), QStringLiteral("A.fdl")}));
    // The host's windows are counted apart from the application's list, since a window could be
    // dropped from the list and still stay on the screen.
    EXPECT_EQ(run.host.openWindows().size(), 2) << "the third window was closed again";
    // Still two loads: the open file is recognised before anything is read again.
    EXPECT_EQ(run.host.calls(QStringLiteral("loadDocument")).size(), 2);
    EXPECT_EQ(run.app.OpenRecentItems, recent);
}

TEST(AppOpenDocument, TwoFilesOfOneNameInTwoFoldersAreBothOpen)
{
    Running run;
    const QString home = run.budget(QStringLiteral("Home/Budget.fdl"));
    const QString work = run.budget(QStringLiteral("Work/Budget.fdl"));

    run.app.OpenDocument(home);
    run.app.OpenDocument(work);

    EXPECT_EQ(run.app.openWindows().size(), 2);
    // Both windows have the name "Budget.fdl", so they are told apart by their full path. The
    // alert about an open file must not go by the name alone.
    EXPECT_EQ(run.host.documentFile(run.app.openWindows().at(0)), work);
    EXPECT_EQ(run.host.documentFile(run.app.openWindows().at(1)), home);
    EXPECT_EQ(run.app.OpenRecentItems, QStringList({work, home}));
}

TEST(AppOpenDocument, ElevenFilesLeaveTheLastTenNewestFirst)
{
    Running run;
    QStringList opened;
    // Each path is put in front, which gives the order Open Recent should have. After eleven files
    // the first ten entries are B11 down to B2; B1 leaves the list, but its window stays open.
    for (int i = 1; i <= 11; ++i) {
        opened.prepend(run.budget(QStringLiteral("B%1.fdl").arg(i)));
        run.app.OpenDocument(opened.front());
    }
    EXPECT_EQ(run.app.OpenRecentItems, opened.mid(0, 10));
    EXPECT_EQ(run.app.openWindows().size(), 11);
    EXPECT_EQ(run.documents().front(), QStringLiteral("B11.fdl"));
    EXPECT_EQ(run.documents().back(), QStringLiteral("B1.fdl"));
    // The menu is rebuilt once for each opened file, not once at the end.
    EXPECT_EQ(run.host.calls(QStringLiteral("popOpenRecentMenu")).size(), 11);
}

TEST(AppOpenDocument, FileOpenLoadsTheChosenFileAndCancelLeavesNothingBehind)
{
    Running run;
    const QStringList documents = run.documents();

    // The host has no chosen file yet, so its dialog answers as if cancelled. The command still
    // returns true, as it has been dealt with.
    EXPECT_TRUE(run.app.fileOpenCommand()); // the dialog is cancelled
    EXPECT_EQ(run.host.calls(QStringLiteral("chooseDocumentFile")).size(), 1);
    EXPECT_EQ(run.documents(), documents);
    // A window made for the file would show here if the cancel did not clear it away.
    EXPECT_EQ(run.host.openWindows().size(), 1);
    EXPECT_TRUE(run.app.OpenRecentItems.isEmpty());

    run.host.chosenFile = run.budget(QStringLiteral("Chosen.fdl"));
    run.app.fileOpenCommand();
    // The untitled window has survived the cancelled attempt untouched, so it can still give way
    // to the file that is chosen now.
    EXPECT_EQ(run.documents(), QStringList {QStringLiteral("Chosen.fdl")});
    EXPECT_EQ(run.app.OpenRecentItems, QStringList {run.host.chosenFile});
}

// Whether the first untitled window gives way to an opened file.
struct FirstWindowCase
{
    const char *name;
    std::function<void(Running &)> before; // what happened to it first
    QStringList documents; // open afterwards, newest first
};

// GoogleTest finds this by the type of its argument and prints the name; without it, failures
// would show the raw bytes of the struct.
void PrintTo(const FirstWindowCase &c, std::ostream *out)
{
    *out << c.name;
}

class AppFirstWindow : public ::testing::TestWithParam<FirstWindowCase>
{
};

// Every case opens the same file; only what happened to the first window beforehand differs.
TEST_P(AppFirstWindow, GivesWayOnlyWhenItHasNoFileAndNoChange)
{
    Running run;
    GetParam().before(run);
    run.app.OpenDocument(run.budget(QStringLiteral("A.fdl")));
    EXPECT_EQ(run.documents(), GetParam().documents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppFirstWindow,
    ::testing::Values(FirstWindowCase {"Untouched", [](Running &) {}, {QStringLiteral("A.fdl")}},
                      FirstWindowCase {"Changed",
                                       [](Running &run) {
                                           // The host finds a window by its object name, and
                                           // "document 1" is the one from the launch.
                                           run.host.window(QStringLiteral("document 1"))->unsaved =
                                               true;
                                       },
                                       {QStringLiteral("A.fdl"), QStringLiteral("document 1")}},
                      // Saved under a file whose name holds the untitled text: it has a file.
                      FirstWindowCase {"SavedUnderAFile",
                                       [](Running &run) {
                                           run.host.window(QStringLiteral("document 1"))->file =
                                               run.budget(QStringLiteral("untitled.fdl"));
                                       },
                                       {QStringLiteral("A.fdl"), QStringLiteral("document 1")}},
                      FirstWindowCase {"SecondUntitledNeverGivesWay",
                                       [](Running &run) {
                                           // The change keeps the first window open. The second is
                                           // untitled and untouched, yet it stays too: giving way
                                           // is reserved for the window of the launch.
                                           run.host.window(QStringLiteral("document 1"))->unsaved =
                                               true;
                                           run.app.fileNewCommand();
                                       },
                                       {QStringLiteral("A.fdl"), QStringLiteral("document 2"),
                                        QStringLiteral("document 1")}},
                      FirstWindowCase {"ClosedByTheUserFirst",
                                       [](Running &run) {
                                           // The second window is made before the first is closed,
                                           // so one is open all the time. Once the first is gone,
                                           // its role must not pass to "document 2".
                                           run.app.fileNewCommand();
                                           run.host.closeDocumentWindow(
                                               run.host.window(QStringLiteral("document 1")));
                                       },
                                       {QStringLiteral("A.fdl"), QStringLiteral("document 2")}}),
    [](const ::testing::TestParamInfo<FirstWindowCase> &param) { return param.param.name; });

TEST(AppOpenDocument, AMissingFileIsSaidAndNotMadeRecent)
{
    Running run;
    // Set directly, without opening the file, so that the untitled window is still there and the
    // list has an entry that must survive.
    run.app.OpenRecentItems = {run.budget(QStringLiteral("Kept.fdl"))};
    const QString gone = run.folder.filePath(QStringLiteral("Gone.fdl"));
    ScriptedPrompter prompter;
    prompter.answerAlert(1);

    run.app.OpenDocument(gone);

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("File not found"));
    // This message gives the whole path, unlike the one for a file already open, which gives only
    // the name.
    EXPECT_EQ(prompter.alerts().front().explanation,
              QStringLiteral("The file \"%1\" could not be found. It may have been moved, "
                             "renamed or deleted.")
                  .arg(gone));
    EXPECT_EQ(prompter.alerts().front().actionCaption, QStringLiteral("&OK"));
    EXPECT_EQ(run.documents(), QStringList {QStringLiteral("document 1")});
    EXPECT_EQ(run.host.openWindows().size(), 1);
    EXPECT_EQ(run.app.OpenRecentItems,
              QStringList {run.folder.filePath(QStringLiteral("Kept.fdl"))});
    // The check for the file comes before the load, so the host is never asked to read it.
    EXPECT_TRUE(run.host.calls(QStringLiteral("loadDocument")).isEmpty());
}

TEST(AppOpenDocument, AStartupFileThatIsGoneIsSaidAfterTheSplashAndOpensNothing)
{
    // Built by hand instead of with Running, since the startup file and the stored list have to be
    // in the host before the application starts up.
    RecordingHost host;
    TempFolder folder;
    host.startupFile = folder.filePath(QStringLiteral("Gone.fdl"));
    host.storedRecentItems = {host.startupFile};
    App app(host);
    ScriptedPrompter prompter;
    prompter.answerAlert(1);

    // The alert comes up during this call, so its answer is queued beforehand.
    app.Open();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("File not found"));
    EXPECT_TRUE(app.openWindows().isEmpty());
    EXPECT_TRUE(host.openWindows().isEmpty());
    // A missing file is not added to Open Recent, but an entry that is already there is not
    // removed either.
    EXPECT_EQ(app.OpenRecentItems, QStringList {host.startupFile});
}

// A folder named on the command line is said before the program ends for want of a window.
TEST(AppOpenDocument, AStartupFolderIsSaidAfterTheSplashAndOpensNothing)
{
    RecordingHost host;
    TempFolder folder;
    host.startupFile = folder.path();
    App app(host);
    ScriptedPrompter prompter;
    prompter.answerAlert(1);

    app.Open();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("The file cannot be opened"));
    // Checked in both places: no document is registered, and no empty window is left on the
    // desktop.
    EXPECT_TRUE(app.openWindows().isEmpty());
    EXPECT_TRUE(host.openWindows().isEmpty());
}

TEST(AppOpenDocument, AFolderOpensNothingIsSaidAndIsListed)
{
    Running run;
    ScriptedPrompter prompter;
    prompter.answerAlert(1);
    run.app.OpenDocument(run.folder.path());
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("The file cannot be opened"));
    // The message shows the cleaned path, so the expectation is cleaned the same way. Only the
    // beginning of the text is compared.
    EXPECT_TRUE(prompter.alerts().front().explanation.startsWith(
        u'"' + QDir::cleanPath(run.folder.path()) + QStringLiteral("\" is not a file")))
        << prompter.alerts().front().explanation.toStdString();
    EXPECT_TRUE(run.host.calls(QStringLiteral("loadDocument")).isEmpty());
    EXPECT_EQ(run.documents(), QStringList {QStringLiteral("document 1")});
    EXPECT_EQ(run.host.openWindows().size(), 1);
    // Unlike a missing file, a folder does enter Open Recent.
    EXPECT_EQ(run.app.OpenRecentItems, QStringList {QDir::cleanPath(run.folder.path())});
}

TEST(AppOpenDocument, AFailedLoadClosesItsWindowKeepsTheFirstAndListsTheFile)
{
    Running run;
    const QString bad = run.budget(QStringLiteral("Bad.fdl"));
    // The host reports the failure as a result, without an exception; the next test covers the
    // exception.
    run.host.filesFailingToLoad = {bad};

    run.app.OpenDocument(bad);

    // The host notes the flag while it loads. It has to be set during the load and, as the next
    // check shows, cleared again even when the load fails.
    EXPECT_TRUE(run.host.loadingFlagDuringLoad);
    EXPECT_FALSE(run.app.LoadingAFile);
    EXPECT_EQ(run.documents(), QStringList {QStringLiteral("document 1")});
    EXPECT_EQ(run.host.openWindows().size(), 1);
    // The failed file is listed all the same. Compare the test with the exception, where the list
    // stays empty.
    EXPECT_EQ(run.app.OpenRecentItems, QStringList {bad});
}

TEST(AppOpenDocument, AnExceptionIsReportedAndLeavesNoStrayWindowNorLoadingFlag)
{
    Running run;
    const QString a = run.budget(QStringLiteral("A.fdl"));
    // The host passes the text of each call to this function, so throwing here makes exactly the
    // load fail and leaves the other calls alone.
    run.host.failOn = [](const QString &call) {
        if (call.startsWith(QLatin1String("loadDocument")))
            throw std::runtime_error("disk on fire");
    };
    // Has to exist before the failing call in order to collect its report. No prompter is
    // scripted, as the report is taken here and not answered in an alert.
    ReportLog reports;

    run.app.OpenDocument(a);

    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.front().where, QStringLiteral("OpenDocument Event"));
    EXPECT_EQ(taken.front().severity, 1);
    EXPECT_FALSE(run.app.LoadingAFile);
    EXPECT_EQ(run.host.openWindows().size(), 1) << "the new window was closed";
    EXPECT_EQ(run.documents(), QStringList {QStringLiteral("document 1")});
    // The exception cuts the opening short before the file is put on the list.
    EXPECT_TRUE(run.app.OpenRecentItems.isEmpty());
}

TEST(AppOpenRecent, ClearMenuEmptiesTheListInMemoryOnly)
{
    Running run;
    const QString a = run.budget(QStringLiteral("A.fdl"));
    run.app.OpenDocument(a);
    // The stored copy is filled as well, so that the test can tell it from the list in memory.
    run.app.Prefs->OpenRecentItems = {a};
    // Opening A has already built the menu once; without this the log would hold more than the one
    // rebuild caused by the clearing.
    run.host.log.clear();

    EXPECT_TRUE(run.app.openRecentClearCommand());

    EXPECT_TRUE(run.app.OpenRecentItems.isEmpty());
    EXPECT_EQ(run.host.log, QStringList {QStringLiteral("popOpenRecentMenu")});
    EXPECT_EQ(run.app.Prefs->OpenRecentItems, QStringList {a}) << "stored at the next save or quit";
    // Closing copies the list in memory to the preferences, which is when the clearing reaches the
    // stored copy.
    run.app.Close();
    EXPECT_TRUE(run.app.Prefs->OpenRecentItems.isEmpty());
}

// ---- The quit review ----

struct QuitCase
{
    const char *name;
    int unsaved; // of three open documents
    int answer; // scripted answer; -1: no alert expected
    // What the quit command returns: true means that the quit is called off.
    bool stops;
    // The state of QuitDiscardsChanges after the command.
    bool discards;
};

void PrintTo(const QuitCase &c, std::ostream *out)
{
    *out << c.name;
}

class AppQuitReview : public ::testing::TestWithParam<QuitCase>
{
};

TEST_P(AppQuitReview, AsksOnlyForSeveralAndLeavesEveryFlagAsItWas)
{
    const QuitCase &c = GetParam();
    // No untitled window, so exactly the three documents made below are open.
    Running run(false);
    QList<FakeWindow *> documents;
    for (int i = 0; i < 3; ++i) {
        documents.append(run.newDocument());
        // Marks the oldest documents first: with two unsaved, documents 0 and 1 are marked and 2
        // is not.
        documents.back()->unsaved = i < c.unsaved;
    }
    ScriptedPrompter prompter;
    // With -1 nothing is queued, as no alert should come up; the check for an empty alert list
    // below proves it.
    if (c.answer >= 0)
        prompter.answerAlert(c.answer);

    EXPECT_EQ(run.app.fileQuitCommand(), c.stops);

    EXPECT_EQ(run.app.QuitDiscardsChanges, c.discards);
    // Discarding is recorded only in QuitDiscardsChanges. The documents keep their own unsaved
    // state, so a quit that stops later has lost nothing.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(documents.at(i)->unsaved, i < c.unsaved) << "document " << i;
    EXPECT_EQ(run.host.openWindows().size(), 3) << "the review closes nothing itself";
    if (c.answer < 0) {
        EXPECT_TRUE(prompter.alerts().isEmpty());
        return;
    }
    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &alert = prompter.alerts().front();
    EXPECT_EQ(alert.icon, 0);
    // The number is that of the unsaved documents, not of the open ones: with two of three changed
    // it says 2.
    EXPECT_EQ(alert.message,
              QStringLiteral("You have %1 documents with unsaved changes. Do you want to review "
                             "these changes before quitting?")
                  .arg(c.unsaved));
    EXPECT_EQ(
        alert.explanation,
        QStringLiteral("If you don't review your documents, all of your changes will be lost."));
    EXPECT_EQ(alert.actionCaption, QStringLiteral("&Review Changes..."));
    EXPECT_EQ(alert.cancelCaption, QStringLiteral("&Cancel"));
    EXPECT_EQ(alert.alternateCaption, QStringLiteral("&Discard Changes"));
    EXPECT_EQ(alert.parentWindow, nullptr);
}

// One unsaved document brings no question, because its own window asks when it closes. From two on
// there is one, and an answer of 0 counts like the first button: the quit goes on and nothing is
// discarded.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppQuitReview,
    ::testing::Values(QuitCase {"NoneUnsaved", 0, -1, false, false},
                      QuitCase {"OneUnsavedAsksInItsOwnCloseCheck", 1, -1, false, false},
                      QuitCase {"ThreeReviewChanges", 3, 1, false, false},
                      QuitCase {"ThreeCancel", 3, 2, true, false},
                      QuitCase {"ThreeDiscard", 3, 3, false, true},
                      QuitCase {"ThreeNoAnswer", 3, 0, false, false},
                      QuitCase {"TwoDiscard", 2, 3, false, true}),
    [](const ::testing::TestParamInfo<QuitCase> &param) { return param.param.name; });

TEST(AppQuitReview, ADiscardIsForgottenByTheNextReview)
{
    Running run(false);
    run.newDocument()->unsaved = true;
    run.newDocument()->unsaved = true;
    ScriptedPrompter prompter;
    // The answers are used in this order: discard for the first quit, cancel for the second.
    prompter.answerAlert(3).answerAlert(2);
    run.app.fileQuitCommand();
    ASSERT_TRUE(run.app.QuitDiscardsChanges);
    EXPECT_TRUE(run.app.fileQuitCommand());
    // The flag has to be reset on each quit. If it stayed set after the cancel, a later quit could
    // drop changes the user never agreed to lose.
    EXPECT_FALSE(run.app.QuitDiscardsChanges);
}

// ---- Menu enabling and the Window menu ----

TEST(AppMenus, EnablingFollowsOpenRecentAndTheDocumentsAndTheirCollapsedState)
{
    struct Case
    {
        const char *name;
        int documents;
        int collapsed;
        bool recent;
        QStringList calls; // setMenuItem calls in order
    };
    // This call is expected in every case, whatever is open, so it is written once.
    const QString find = QStringLiteral("setMenuItemText EditFindSubmenu Find");
    // With no documents, the items that act on windows are not touched. With two documents and one
    // collapsed, zoom and minimize are enabled; with both collapsed, only the item that brings all
    // to the front is.
    const Case cases[] = {
        {"Nothing",
         0,
         0,
         false,
         {QStringLiteral("setMenuItemEnabled FileOpenRecent false"),
          QStringLiteral("setMenuItemVisible OpenRecentSep false"), find,
          QStringLiteral("setMenuItemVisible WindowMenuSep2 false")}},
        {"RecentAndTwoDocuments",
         2,
         1,
         true,
         {QStringLiteral("setMenuItemEnabled FileOpenRecent true"),
          QStringLiteral("setMenuItemVisible OpenRecentSep true"),
          QStringLiteral("setMenuItemEnabled OpenRecentClearMenu true"), find,
          QStringLiteral("setMenuItemEnabled WindowZoomMenu true"),
          QStringLiteral("setMenuItemEnabled WindowMinimizeMenu true"),
          QStringLiteral("setMenuItemVisible WindowMenuSep2 true"),
          QStringLiteral("setMenuItemEnabled WindowBringAllMenu true")}},
        {"EveryDocumentCollapsed",
         2,
         2,
         false,
         {QStringLiteral("setMenuItemEnabled FileOpenRecent false"),
          QStringLiteral("setMenuItemVisible OpenRecentSep false"), find,
          QStringLiteral("setMenuItemEnabled WindowBringAllMenu true")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Running run(false);
        for (int i = 0; i < c.documents; ++i)
            run.newDocument();
        for (int i = 0; i < c.collapsed; ++i)
            run.host.collapseWindow(run.app.openWindows().at(i));
        // The path is never opened, so the file need not exist; the enabling looks only at whether
        // the list is empty.
        if (c.recent)
            run.app.OpenRecentItems = {QStringLiteral("/b/A.fdl")};
        run.host.log.clear();

        run.app.EnableMenuItems();

        // The text is a prefix, so it picks up the enabled, visible and text calls together and
        // compares them in their order.
        EXPECT_EQ(run.host.calls(QStringLiteral("setMenuItem")), c.calls);
        // The Window menu is refilled last, after its separator has been set.
        EXPECT_EQ(run.host.log.last(), QStringLiteral("popWindowsMenu"));
    }
}

TEST(AppMenus, WindowMenuListsDocumentsOldestFirstAndMarksOnlyTheFrontOne)
{
    Running run(false);
    run.newDocument();
    run.newDocument();
    FakeWindow *third = run.newDocument();

    run.app.PopWindowsMenu();
    // The menu runs from oldest to newest, the reverse of openWindows().
    EXPECT_EQ(run.host.windowsMenu,
              QStringList({QStringLiteral("document 1"), QStringLiteral("document 2"),
                           QStringLiteral("document 3")}));
    EXPECT_EQ(run.host.checkedInWindowsMenu, QStringLiteral("document 3"));

    // Showing a window brings it to the front. The mark moves, but the order of the items stays as
    // it was.
    run.host.showWindow(run.host.window(QStringLiteral("document 1")));
    run.app.PopWindowsMenu();
    EXPECT_EQ(run.host.checkedInWindowsMenu, QStringLiteral("document 1"));

    // A dialog in front, or a collapsed front document: no mark at all.
    FakeWindow dialog;
    dialog.setObjectName(QStringLiteral("dialog"));
    // Put straight into the host's front order, so the application does not know it as a document.
    // It is taken out again before the next part.
    run.host.front.prepend(&dialog);
    run.app.PopWindowsMenu();
    EXPECT_TRUE(run.host.checkedInWindowsMenu.isEmpty());
    run.host.front.removeFirst();
    // Collapsed first and then brought to the front, so that the front window is a document and
    // still gets no mark.
    third->collapsed = true;
    run.host.showWindow(third);
    run.app.PopWindowsMenu();
    EXPECT_TRUE(run.host.checkedInWindowsMenu.isEmpty());

    // A closed document's item is gone; the others keep their order.
    run.host.closeDocumentWindow(run.host.window(QStringLiteral("document 2")));
    run.app.PopWindowsMenu();
    EXPECT_EQ(run.host.windowsMenu,
              QStringList({QStringLiteral("document 1"), QStringLiteral("document 3")}));
}

TEST(AppMenus, CollapsedWindowsAreCountedOverAsManyPositionsAsThereAreDocuments)
{
    Running run(false);
    FakeWindow other;
    other.collapsed = true;
    // Appended at the end, behind any document made later, and not known to the application.
    run.host.front.append(&other);
    EXPECT_EQ(run.app.GetCollapsedWindowCount(), 0) << "no document open";

    run.newDocument();
    run.newDocument();
    // Two documents mean that two positions are looked at, and both hold open windows; the
    // collapsed one behind them is not reached.
    EXPECT_EQ(run.app.GetCollapsedWindowCount(), 0) << "the collapsed window is third";
    run.host.collapseWindow(run.app.openWindows().front());
    // Two windows are collapsed by now, but still only two positions are looked at, so the count
    // is 1.
    EXPECT_EQ(run.app.GetCollapsedWindowCount(), 1);
}

TEST(AppWindowCommands, ZoomActsOnTheFrontDocumentOnly)
{
    Running run(false);
    run.newDocument();
    run.newDocument();
    EXPECT_FALSE(run.app.windowZoomCommand());
    EXPECT_EQ(run.host.calls(QStringLiteral("zoomWindow")),
              QStringList {QStringLiteral("zoomWindow document 2")});

    // Belongs to the host only. The command has to compare the front window with the open
    // documents instead of zooming whatever is in front.
    FakeWindow about;
    run.host.front.prepend(&about);
    run.app.windowZoomCommand();
    // The log was not emptied, so the one entry is the zoom from before.
    EXPECT_EQ(run.host.calls(QStringLiteral("zoomWindow")).size(), 1) << "About box in front";
}

TEST(AppWindowCommands, MinimizeShowsTheNextWindowOnlyWithThreeOrMoreLeft)
{
    // With two documents one is left after the minimizing, and nothing else happens. With four,
    // three are left and the next one, document 3, is shown.
    for (const int count : {2, 4}) {
        SCOPED_TRACE(count);
        Running run(false);
        for (int i = 0; i < count; ++i)
            run.newDocument();
        // Noted beforehand, because minimizing may change which window is in front.
        QObject *const front = run.host.programWindows().front();
        run.host.log.clear();

        EXPECT_FALSE(run.app.windowMinimizeCommand());

        QStringList expected {QStringLiteral("collapseWindow ") + front->objectName()};
        if (count == 4)
            expected << QStringLiteral("showWindow document 3");
        EXPECT_EQ(run.host.log, expected);
    }
}

TEST(AppWindowCommands, BringAllToFrontKeepsTheOrderOfTheWindows)
{
    Running run(false);
    run.newDocument();
    run.newDocument();
    run.newDocument();
    // The order before the command, newest in front, is what has to come out again.
    const QList<QObject *> before = run.host.programWindows();
    run.host.log.clear();

    EXPECT_FALSE(run.app.windowBringAllCommand());

    // Each window shown goes to the front, so they are shown from back to front. Document 3 comes
    // last and ends up in front, as it was.
    EXPECT_EQ(run.host.log,
              QStringList({QStringLiteral("showWindow document 1"),
                           QStringLiteral("showWindow document 2"),
                           QStringLiteral("showWindow document 3")}));
    EXPECT_EQ(run.host.programWindows(), before);
}

TEST(AppWindowCommands, AboutAndPreferencesGoToTheirWindows)
{
    Running run(false);
    EXPECT_FALSE(run.app.appleAboutCommand());
    EXPECT_FALSE(run.app.editPrefsCommand());
    // The log holds these two calls and no others, so neither command opens or changes a document
    // window.
    EXPECT_EQ(run.host.log,
              QStringList({QStringLiteral("showAboutBox"), QStringLiteral("updateDocPrefs")}));
}

TEST(AppWindowCommands, AFailingCommandIsReportedUnderItsLabel)
{
    struct Case
    {
        const char *failingCall;
        bool (App::*command)();
        // The place named in the report. For the last case it is the method that rebuilds the
        // menu, not the menu command.
        const char *label;
    };
    const Case cases[] = {
        {"zoomWindow", &App::windowZoomCommand, "WindowZoomMenu Action"},
        {"collapseWindow", &App::windowMinimizeCommand, "WindowMinimizeMenu Action"},
        {"showWindow", &App::windowBringAllCommand, "WindowBringAll Action"},
        {"popOpenRecentMenu", &App::openRecentClearCommand, "PopOpenRecentMenu Method"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Running run(false);
        // The window commands need a document to act on; without one the failing call would not be
        // made.
        run.newDocument();
        // Captures the current case by reference, which is fine because the host that holds the
        // function ends with the same round of the loop.
        run.host.failOn = [&](const QString &call) {
            if (call.startsWith(QLatin1String(c.failingCall)))
                throw std::runtime_error("failed");
        };
        ReportLog reports;
        (run.app.*c.command)();
        const QList<ReportLog::Report> taken = reports.take();
        // One failure must give one report, even where one method calls another. The exception
        // does not leave the command, or the test would end at the call.
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken.front().where, QLatin1String(c.label));
        EXPECT_EQ(taken.front().severity, 1);
    }
}
