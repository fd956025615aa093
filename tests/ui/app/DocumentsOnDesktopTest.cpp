// Documents on the desktop: the close check's three answers, the saved state
// and title, the quit with its review, the Window menu and its commands, and
// the Open Recent submenu, with real windows and the scripted prompter.
#include "DesktopFixture.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "core/app/WindowLayout.h"
#include "core/document/Document.h"
#include "core/document/DocumentNames.h"
#include "core/prefs/PrefsSettings.h"
#include "ui/app/DesktopApp.h"
#include "ui/app/DocumentWindowBase.h"
#include "ui/app/RecentItem.h"
#include "ui/app/WindowMenuItem.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// ---- The document window base ----

TEST(DocWindow, SavedStateShowsAsTheModifiedMarkAndTheTitleStays)
{
    Desktop run;
    DocumentWindow *first = run.newDocument();
    DocumentWindow *second = run.newDocument();
    EXPECT_EQ(second->Title(), QStringLiteral("untitled 2"));

    first->SetUnsaved();
    EXPECT_TRUE(first->unsaved());
    EXPECT_TRUE(first->MyDocRef()->unsaved());
    EXPECT_TRUE(first->isWindowModified());
    EXPECT_EQ(first->Title(), QStringLiteral("untitled")) << "an untitled title stays";
    first->SetUnsaved();
    EXPECT_TRUE(first->isWindowModified());

    first->SetSaved();
    EXPECT_FALSE(first->unsaved());
    EXPECT_FALSE(first->isWindowModified());
    EXPECT_EQ(first->Title(), QStringLiteral("untitled"));

    // With a file the title is the file's name.
    ASSERT_TRUE(first->MyDocRef()->SaveDocument(run.budget(QStringLiteral("Household.fdl"))));
    EXPECT_EQ(first->Title(), QStringLiteral("Household.fdl"));
    first->SetUnsaved();
    EXPECT_EQ(first->Title(), QStringLiteral("Household.fdl"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Household.fdl[*]"));
}

TEST(DocWindow, TheModifiedMarkFollowsTheDocument)
{
    Desktop run;
    DocumentWindow *window = run.newDocument();
    Document *document = window->MyDocRef();
    EXPECT_FALSE(window->isWindowModified());

    // An edit inside the document marks the window without the window's help.
    document->CalcItemYrSummary_db(QStringLiteral("Totals"), QStringLiteral("Total Taxes"),
                                   QStringLiteral("Totals"), QStringLiteral("1"), 0, 1, true);
    EXPECT_TRUE(document->unsaved());
    EXPECT_TRUE(window->isWindowModified());

    // Saving clears it, and names the window after its file.
    ASSERT_TRUE(document->SaveDocument(run.budget(QStringLiteral("Followed.fdl"))));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->Title(), QStringLiteral("Followed.fdl"));

    document->setUnsaved(true);
    EXPECT_TRUE(window->isWindowModified());
    document->InitDocument({});
    EXPECT_FALSE(window->isWindowModified());
}

// The close check's answers for a changed untitled document.
struct CloseCase
{
    const char *name;
    int answer; // 1 Save, 2 Cancel, 3 Don't Save
    QString saveAs; // the Save dialog's answer when saving; empty: cancelled
    bool closes;
};

void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << c.name;
}

class DocWindowCloseCheck : public ::testing::TestWithParam<CloseCase>
{
};

TEST_P(DocWindowCloseCheck, AsksAboutUnsavedChangesAndActsOnTheAnswer)
{
    const CloseCase &c = GetParam();
    Desktop run;
    run.newDocument();
    DocumentWindow *window = run.newDocument();
    window->SetUnsaved();
    const QString target = c.saveAs.isEmpty() ? QString() : run.files.filePath(c.saveAs);
    ScriptedPrompter prompter;
    prompter.answerAlert(c.answer);
    if (c.answer == 1)
        prompter.answerSaveFile(target);

    EXPECT_EQ(window->close(), c.closes);

    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &question = prompter.alerts().front();
    EXPECT_EQ(question.message,
              QStringLiteral("Do you want to save changes to this document before closing?"));
    EXPECT_EQ(question.actionCaption, QStringLiteral("Save"));
    EXPECT_EQ(question.cancelCaption, QStringLiteral("&Cancel"));
    EXPECT_EQ(question.alternateCaption, QStringLiteral("&Don\u2019t Save"));
    EXPECT_EQ(question.parentWindow, window) << "a sheet on its window";
    if (c.closes) {
        EXPECT_EQ(run.app().openWindows().size(), 1) << "its entry left the list";
        EXPECT_FALSE(window->unsaved());
        EXPECT_FALSE(window->isWindowModified());
    } else {
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->unsaved());
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(window->Title(), QStringLiteral("untitled 2"));
        EXPECT_EQ(run.app().openWindows().front(), window);
        EXPECT_EQ(run.windowMenuItems(),
                  QStringList({QStringLiteral("untitled"), QStringLiteral("* untitled 2")}));
    }
    EXPECT_EQ(QFileInfo::exists(target), !target.isEmpty() && c.closes && c.answer == 1);
    if (c.answer == 1 && c.closes) {
        EXPECT_EQ(run.app().OpenRecentItems, QStringList {target});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DocWindowCloseCheck,
    ::testing::Values(CloseCase {"Save", 1, QStringLiteral("Saved.fdl"), true},
                      CloseCase {"SaveButTheSaveDialogIsCancelled", 1, QString(), false},
                      CloseCase {"Cancel", 2, QString(), false},
                      CloseCase {"DontSave", 3, QString(), true}),
    [](const ::testing::TestParamInfo<CloseCase> &param) { return param.param.name; });

TEST(DocWindowCloseCheck, AnUnchangedDocumentClosesWithoutAQuestion)
{
    Desktop run;
    run.newDocument();
    DocumentWindow *window = run.newDocument();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(run.app().openWindows().size(), 1);
    QStringList items = run.windowMenuItems();
    items.replaceInStrings(QStringLiteral("* "), QString()); // whichever the desktop activates
    EXPECT_EQ(items, QStringList {QStringLiteral("untitled")});
}

// ---- Quitting ----

struct QuitCase
{
    const char *name;
    int unsaved; // of three open documents
    QList<int> answers; // every alert's answer in turn: the review, then the close checks
    int alerts; // how many alerts showed
    int openAfterwards; // documents still open
};

void PrintTo(const QuitCase &c, std::ostream *out)
{
    *out << c.name;
}

class DesktopQuit : public ::testing::TestWithParam<QuitCase>
{
};

TEST_P(DesktopQuit, ReviewsUnsavedDocumentsAndClosesOrStops)
{
    const QuitCase &c = GetParam();
    Desktop run;
    QList<QPointer<DocumentWindow>> documents;
    for (int i = 0; i < 3; ++i) {
        documents.append(run.newDocument());
        if (i < c.unsaved)
            documents.back()->SetUnsaved();
    }
    ScriptedPrompter prompter;
    for (const int answer : c.answers)
        prompter.answerAlert(answer);

    run.menus().item(QStringLiteral("FileQuitMenu"))->trigger();
    Desktop::settle();

    EXPECT_EQ(prompter.alerts().size(), c.alerts);
    EXPECT_EQ(run.app().openWindows().size(), c.openAfterwards);
    EXPECT_EQ(run.exits, c.openAfterwards == 0 ? QList<int> {0} : QList<int> {});
    EXPECT_FALSE(run.app().QuitDiscardsChanges);
    // Whatever stayed open kept its unsaved mark.
    for (const QPointer<DocumentWindow> &document : documents) {
        if (document && document->isVisible()) {
            EXPECT_EQ(document->unsaved(), document->isWindowModified());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopQuit,
    ::testing::Values(
        QuitCase {"NoneUnsaved", 0, {}, 0, 0},
        QuitCase {"OneUnsavedAsksItsOwnQuestionDontSave", 1, {3}, 1, 0},
        // Closed front to back: the two unchanged ones go, the last one stays.
        QuitCase {"OneUnsavedCancelStopsTheQuit", 1, {2}, 1, 1},
        QuitCase {"ThreeUnsavedCancelTheReview", 3, {2}, 1, 3},
        QuitCase {"ThreeUnsavedDiscardAsksNothingMore", 3, {3}, 1, 0},
        QuitCase {"ThreeUnsavedReviewEachDontSave", 3, {1, 3, 3, 3}, 4, 0},
        // The front one first: it closes, the next is cancelled, the last is never asked.
        QuitCase {"ThreeUnsavedReviewThenCancelOnTheSecond", 3, {1, 3, 2}, 3, 2}),
    [](const ::testing::TestParamInfo<QuitCase> &param) { return param.param.name; });

TEST(DesktopQuit, AQuitStoppedAfterADiscardLeavesEveryUnsavedMarkAsItWas)
{
    Desktop run;
    DocumentWindow *first = run.newDocument();
    DocumentWindow *second = run.newDocument();
    first->SetUnsaved();
    second->SetUnsaved();
    // A window in front that refuses to close stops the quit before any document.
    class Stubborn final : public QWidget
    {
    protected:
        void closeEvent(QCloseEvent *event) override { event->ignore(); }
    } stubborn;
    stubborn.show();
    stubborn.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stubborn));
    ScriptedPrompter prompter;
    prompter.answerAlert(3); // Discard Changes

    run.menus().item(QStringLiteral("FileQuitMenu"))->trigger();

    EXPECT_TRUE(run.exits.isEmpty());
    EXPECT_FALSE(run.app().QuitDiscardsChanges);
    for (DocumentWindow *document : {first, second}) {
        EXPECT_TRUE(document->isVisible());
        EXPECT_TRUE(document->unsaved());
        EXPECT_TRUE(document->isWindowModified());
    }
    // And a later close still asks.
    prompter.answerAlert(2);
    EXPECT_FALSE(second->close());
}

TEST(DesktopQuit, AWindowThatGoesDuringTheQuitIsSkipped)
{
    Desktop run;
    run.newDocument();
    // In front: a window whose closing takes another window with it at once.
    QPointer<QWidget> companion = new QWidget;
    companion->show();
    class Leader final : public QWidget
    {
    public:
        QPointer<QWidget> follower;

    protected:
        void closeEvent(QCloseEvent *event) override
        {
            delete follower.data();
            event->accept();
        }
    } leader;
    leader.follower = companion;
    leader.show();
    leader.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&leader));
    ASSERT_EQ(run.desktop.windowsFrontToBack().size(), 3);

    run.menus().item(QStringLiteral("FileQuitMenu"))->trigger();

    EXPECT_TRUE(companion.isNull());
    EXPECT_EQ(run.exits, QList<int> {0});
    EXPECT_TRUE(run.app().openWindows().isEmpty());
}

// ---- The Window menu and its commands ----

TEST(DesktopWindowMenu, ListsDocumentsOldestFirstWithTheFrontOneMarked)
{
    Desktop run;
    run.menus().EnableMenuItems();
    EXPECT_FALSE(run.enabled("WindowZoomMenu"));
    EXPECT_FALSE(run.enabled("WindowMinimizeMenu"));
    EXPECT_FALSE(run.enabled("WindowBringAllMenu"));
    EXPECT_FALSE(run.menus().item(QStringLiteral("WindowMenuSep2"))->isVisible());

    DocumentWindow *a = run.newDocument();
    run.newDocument();
    DocumentWindow *c = run.newDocument();
    ASSERT_TRUE(a->MyDocRef()->SaveDocument(run.budget(QStringLiteral("A&B.fdl"))));
    a->SetSaved();

    EXPECT_EQ(run.windowMenuItems(),
              QStringList({QStringLiteral("A&&B.fdl"), QStringLiteral("untitled 2"),
                           QStringLiteral("* untitled 3")}));
    EXPECT_TRUE(run.enabled("WindowZoomMenu"));
    EXPECT_TRUE(run.enabled("WindowMinimizeMenu"));
    EXPECT_TRUE(run.enabled("WindowBringAllMenu"));
    EXPECT_TRUE(run.menus().item(QStringLiteral("WindowMenuSep2"))->isVisible());

    // Choosing an item brings its document to the front.
    const QList<QAction *> items = run.menus().menu(QStringLiteral("WindMenu"))->actions();
    auto *itemA = qobject_cast<WindowMenuItem *>(items.at(items.size() - 3));
    ASSERT_NE(itemA, nullptr);
    itemA->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    EXPECT_EQ(run.windowMenuItems().front(), QStringLiteral("* A&&B.fdl"));

    // A closed document is gone; the others keep their order.
    c->close();
    Desktop::settle();
    EXPECT_EQ(run.windowMenuItems(),
              QStringList({QStringLiteral("* A&&B.fdl"), QStringLiteral("untitled 2")}));
}

TEST(DesktopWindowMenu, ZoomGoesToTheLargeStateAndBackToTheSavedBounds)
{
    Desktop run;
    DocumentWindow *window = run.newDocument();
    window->setGeometry(100, 120, 400, 300);
    const QRect before = window->geometry();
    const QRect available = window->screen()->availableGeometry();

    run.app().windowZoomCommand();
    EXPECT_TRUE(window->IsZoomed);
    // The large state, moved up as far as its frame needs to stand wholly on
    // the screen (its top 45 pixels down would put its foot below it here).
    const QRect large(available.left() + 5, 45, available.width() - 10,
                      available.height() - available.top() - 5);
    EXPECT_TRUE(available.contains(window->frameGeometry()))
        << testing::PrintToString(window->frameGeometry());
    EXPECT_EQ(window->geometry().left(), large.left());
    EXPECT_EQ(window->geometry().size(), large.size());
    run.app().windowZoomCommand();
    EXPECT_FALSE(window->IsZoomed);
    EXPECT_EQ(window->geometry(), before);

    // Moved by hand while zoomed: the next Zoom still goes back to the saved bounds.
    run.app().windowZoomCommand();
    window->move(30, 60);
    run.app().windowZoomCommand();
    EXPECT_EQ(window->geometry(), before);
}

TEST(DesktopWindowMenu, MinimizeCollapsesTheFrontDocumentAndMayBringTheNextForward)
{
    for (const int count : {2, 4}) {
        SCOPED_TRACE(count);
        Desktop run;
        QList<DocumentWindow *> documents;
        for (int i = 0; i < count; ++i)
            documents.append(run.newDocument());
        DocumentWindow *front = documents.back();
        const QList<QWidget *> before = run.desktop.windowsFrontToBack();

        run.menus().EnableMenuItems();
        run.menus().item(QStringLiteral("WindowMinimizeMenu"))->trigger();

        EXPECT_TRUE(front->isMinimized());
        // The collapsed window goes behind the others; the mark is on the new front one.
        EXPECT_EQ(run.windowMenuItems().filter(QStringLiteral("* ")),
                  QStringList {QStringLiteral("* ") + DocumentNames::untitledTitle(count - 1)});
        if (count == 4) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(documents.at(2)));
        }
        EXPECT_EQ(run.desktop.windowsFrontToBack().back(), front);
        EXPECT_EQ(run.desktop.windowsFrontToBack().size(), before.size());
    }
}

TEST(DesktopWindowMenu, BringAllToFrontKeepsTheOrderAndAllCollapsedLeavesOnlyIt)
{
    Desktop run;
    run.newDocument();
    run.newDocument();
    run.newDocument();
    const QList<QWidget *> before = run.desktop.windowsFrontToBack();

    run.app().windowBringAllCommand();

    EXPECT_EQ(run.desktop.windowsFrontToBack(), before);
    EXPECT_EQ(QApplication::activeWindow(), before.front());

    for (QWidget *window : before)
        window->showMinimized();
    run.menus().EnableMenuItems();
    EXPECT_FALSE(run.enabled("WindowZoomMenu"));
    EXPECT_FALSE(run.enabled("WindowMinimizeMenu"));
    EXPECT_TRUE(run.enabled("WindowBringAllMenu"));
}

// ---- Open Recent ----

TEST(DesktopOpenRecent, ListsFilesNewestFirstTellsNamesApartHidesMissingOnesAndClears)
{
    Desktop run;
    run.menus().EnableMenuItems();
    EXPECT_FALSE(run.enabled("FileOpenRecent"));
    EXPECT_FALSE(run.menus().item(QStringLiteral("OpenRecentSep"))->isVisible());

    const QString home = run.budget(QStringLiteral("Home/Budget.fdl"));
    const QString work = run.budget(QStringLiteral("Work/Budget.fdl"));
    const QString other = run.budget(QStringLiteral("Savings.fdl"));
    for (const QString &file : {home, other, work})
        run.app().PopOpenRecentList(file);

    EXPECT_EQ(run.recentItems(),
              QStringList({QStringLiteral(".../Work/Budget.fdl"), QStringLiteral("Savings.fdl"),
                           QStringLiteral(".../Home/Budget.fdl")}));
    EXPECT_TRUE(run.enabled("FileOpenRecent"));
    EXPECT_TRUE(run.enabled("OpenRecentClearMenu"));
    EXPECT_TRUE(run.menus().item(QStringLiteral("OpenRecentSep"))->isVisible());
    const QList<QAction *> items = run.menus().menu(QStringLiteral("FileOpenRecent"))->actions();
    EXPECT_EQ(items.at(items.size() - 2)->objectName(), QStringLiteral("OpenRecentSep"));
    EXPECT_EQ(items.back()->objectName(), QStringLiteral("OpenRecentClearMenu"));

    // A deleted file is not shown, but stays listed.
    ASSERT_TRUE(QFile::remove(other));
    EXPECT_EQ(run.recentItems(),
              QStringList(
                  {QStringLiteral(".../Work/Budget.fdl"), QStringLiteral(".../Home/Budget.fdl")}));
    EXPECT_EQ(run.app().OpenRecentItems.size(), 3);
    EXPECT_TRUE(run.enabled("FileOpenRecent"));

    run.menus().item(QStringLiteral("OpenRecentClearMenu"))->trigger();
    EXPECT_TRUE(run.recentItems().isEmpty());
    EXPECT_FALSE(run.enabled("FileOpenRecent"));
}

// ---- The application's own commands ----

TEST(DesktopCommands, AreEnabledAndAboutShowsTheAboutBox)
{
    Desktop run;
    run.menus().EnableMenuItems();
    for (const char *name :
         {"AppleAboutMenu", "EditPrefsMenu", "FileNewMenu", "FileOpenMenu", "FileQuitMenu"})
        EXPECT_TRUE(run.enabled(name)) << name;

    QString shown;
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    run.menus().item(QStringLiteral("AppleAboutMenu"))->trigger();
    EXPECT_EQ(shown, QStringLiteral("AboutBox"));
}

// ---- Where windows open ----

// Documents that all keep one place in their files, and new documents, open
// down and right of the windows already there: none hides another.
TEST(DesktopWindowPlaces, WindowsOfManyDocumentsCascade)
{
    Desktop run;
    for (int i = 0; i < 6; ++i) {
        // Each copy keeps the same window place, as copies of one file do.
        run.app().OpenDocument(run.document(QStringLiteral("Household %1.fdl").arg(i)));
        ASSERT_EQ(run.app().openWindows().size(), i + 1);
    }
    for (int i = 0; i < 3; ++i)
        run.newDocument();
    QList<QPoint> corners;
    for (QObject *opened : run.app().openWindows()) {
        const auto *window = qobject_cast<QWidget *>(opened);
        ASSERT_NE(window, nullptr);
        corners.append(window->geometry().topLeft());
    }
    ASSERT_EQ(corners.size(), 9);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (qsizetype i = 0; i < corners.size(); ++i) {
        EXPECT_TRUE(screen.contains(corners.at(i))) << i;
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_NE(corners.at(i), corners.at(j)) << i << " opens on " << j;
    }
    // The first keeps the place its file gives; the next one steps away from it.
    const int step = WindowLayout::kCascadeStep;
    EXPECT_TRUE(corners.contains(QPoint(40, 60)));
    EXPECT_TRUE(corners.contains(QPoint(40 + step, 60 + step)));
}

// Four documents opened in a row, new ones or files that keep one place: the
// frame the window manager gives each window, title bar and all, lies wholly
// on the screen's available area, each down and right of the one before.
TEST(DesktopWindowPlaces, FourWindowsInARowStandWhollyOnTheScreen)
{
    for (const bool files : {false, true}) {
        Desktop run;
        QList<QRect> frames;
        for (int i = 0; i < 4; ++i) {
            if (files)
                run.app().OpenDocument(run.document(QStringLiteral("Household %1.fdl").arg(i)));
            else
                run.newDocument();
            QCoreApplication::processEvents();
            const auto *window = qobject_cast<QWidget *>(run.app().openWindows().value(0));
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->isVisible());
            frames.append(window->frameGeometry());
        }
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (qsizetype i = 0; i < frames.size(); ++i) {
            EXPECT_TRUE(screen.contains(frames.at(i)))
                << files << ' ' << i << ' ' << testing::PrintToString(frames.at(i));
            if (i == 0)
                continue;
            EXPECT_GT(frames.at(i).left(), frames.at(i - 1).left()) << files << ' ' << i;
            EXPECT_GT(frames.at(i).top(), frames.at(i - 1).top()) << files << ' ' << i;
        }
    }
}
