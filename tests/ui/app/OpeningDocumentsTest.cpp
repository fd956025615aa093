// Opening and saving real documents on the desktop: File > Open with the
// fixture document and Save writing it back unchanged, the already-open test,
// two files of one name, eleven files in turn, and a file that fails to load.
#include "DesktopFixture.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "WatchedProgressWindow.h"

#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/prefs/PrefsSettings.h"
#include "core/texts/App_Locales.h"
#include "ui/app/RecentItem.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

DocumentWindow *frontDocument(Desktop &run)
{
    return qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
}

RecentItem *recentItem(Desktop &run, const QString &text)
{
    run.menus().EnableMenuItems();
    const QList<QAction *> items = run.menus().menu(QStringLiteral("FileOpenRecent"))->actions();
    for (QAction *item : items) {
        if (item->text() == text)
            return qobject_cast<RecentItem *>(item);
    }
    return nullptr;
}

} // namespace

// A file that takes more than a moment to open says so through File > Open,
// from the read of its lines until its window shows: the progress window on
// screen, naming the file, its bar following the lines read. A small file
// opens without one.
TEST(OpeningDocuments, ALargeFileShowsTheProgressWindowUntilItsWindowShows)
{
    const QByteArray head = "FB_VERSION,1.8.0\nGROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n";
    const auto entries = [](qint64 size) {
        QByteArray lines;
        for (int i = 0; lines.size() < size; ++i)
            lines += "EXP," + QByteArray::number(1 + i % 28) + ";11;2009,Food,Bread "
                + QByteArray::number(i) + ",2.50,,Home,Cash\n";
        return lines;
    };
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool shown;
    } cases[] = {
        {"small.fdl", head + entries(4000), false},
        {"large.fdl", head + entries(DocumentWindow::kProgressFileSize), true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        Desktop run;
        const QString path = run.files.filePath(QString::fromLatin1(test.name));
        TestFiles::write(path, test.bytes);
        ScriptedPrompter prompter;
        prompter.answerOpenFile(path);
        WatchedProgressWindow progress;

        run.menus().EnableMenuItems();
        run.menus().item(QStringLiteral("FileOpenMenu"))->trigger();
        Desktop::settle();

        DocumentWindow *window = frontDocument(run);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(ProgressWindow::current(), nullptr);
        if (!test.shown) {
            EXPECT_TRUE(progress.seen.isEmpty());
            continue;
        }
        const int lines = int(test.bytes.count('\n'));
        ASSERT_GE(progress.seen.size(), 3);
        int before = 0;
        int reading = 0;
        for (const WatchedProgressWindow::Seen &seen : std::as_const(progress.seen)) {
            EXPECT_TRUE(seen.onScreen);
            EXPECT_EQ(seen.message,
                      QStringLiteral("Opening \"%1\"...").arg(QLatin1String(test.name)));
            // The bar's range is the lines', once they are counted.
            if (seen.detail != QStringLiteral("Reading the file...") || seen.maximum != lines)
                continue;
            ++reading;
            EXPECT_GE(seen.value, before);
            EXPECT_LE(seen.value, lines);
            before = seen.value;
        }
        EXPECT_GT(reading, 100) << "the bar follows the lines";
        EXPECT_GT(before, lines * 9 / 10);
        EXPECT_EQ(progress.seen.first().detail, QStringLiteral("Reading the file..."));
        EXPECT_EQ(progress.seen.last().detail, QStringLiteral("Showing the document..."));
        EXPECT_GE(progress.closes, 1);
    }
}

TEST(OpeningDocuments, FileOpenShowsTheDocumentUnderItsNameAndSaveWritesItBackUnchanged)
{
    Desktop run;
    run.app().NewDocument(App::NewDocumentRequest::Launch); // the untouched first window
    const QString path = run.document(QStringLiteral("Household.fdl"));
    const QByteArray original = TestFiles::readAll(path);
    ScriptedPrompter prompter;
    prompter.answerOpenFile(path);

    run.menus().EnableMenuItems();
    run.menus().item(QStringLiteral("FileOpenMenu"))->trigger();
    Desktop::settle();

    ASSERT_EQ(prompter.fileRequests().size(), 1);
    EXPECT_EQ(prompter.fileRequests().front().title, QStringLiteral("Open"));
    EXPECT_EQ(prompter.fileRequests().front().filters,
              QStringList {QStringLiteral("Fundlark Document (*.fdl)")});
    ASSERT_EQ(run.app().openWindows().size(), 1) << "the untitled window gave way";
    DocumentWindow *window = frontDocument(run);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Title(), QStringLiteral("Household.fdl"));
    EXPECT_EQ(window->file(), path);
    EXPECT_FALSE(window->unsaved());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(run.app().OpenRecentItems, QStringList {path});
    EXPECT_EQ(run.windowMenuItems().size(), 1);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->SetUnsaved();
    run.menus().EnableMenuItems();
    ASSERT_TRUE(run.enabled("FileSaveMenu"));
    run.menus().item(QStringLiteral("FileSaveMenu"))->trigger();

    EXPECT_EQ(TestFiles::readAll(path), original);
    EXPECT_FALSE(window->unsaved());
    EXPECT_FALSE(window->isWindowModified());
    // The save stored the Open Recent list in the preferences file.
    PrefsSettings stored(run.preferences.path());
    EXPECT_EQ(stored.OpenRecentItems, QStringList {path});
}

TEST(OpeningDocuments, SaveAsRetitlesTheWindowAndHeadsOpenRecent)
{
    Desktop run;
    DocumentWindow *window = run.newDocument();
    const QString target = run.files.filePath(QStringLiteral("New Budget.fdl"));
    ScriptedPrompter prompter;
    prompter.answerSaveFile(target);

    run.menus().EnableMenuItems();
    run.menus().item(QStringLiteral("FileSaveAsMenu"))->trigger();

    ASSERT_EQ(prompter.fileRequests().size(), 1);
    EXPECT_EQ(prompter.fileRequests().front().suggestedName, QStringLiteral("untitled"));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(window->Title(), QStringLiteral("New Budget.fdl"));
    EXPECT_EQ(window->file(), target);
    EXPECT_EQ(run.windowMenuItems(), QStringList {QStringLiteral("* New Budget.fdl")});
    EXPECT_EQ(run.recentItems(), QStringList {QStringLiteral("New Budget.fdl")});
}

TEST(OpeningDocuments, TheSameFileTwiceAlertsKeepsOneWindowAndLeavesOpenRecent)
{
    Desktop run;
    const QString a = run.document(QStringLiteral("A.fdl"));
    const QString b = run.document(QStringLiteral("B.fdl"));
    run.app().OpenDocument(a);
    run.app().OpenDocument(b);
    ASSERT_EQ(run.recentItems(), QStringList({QStringLiteral("B.fdl"), QStringLiteral("A.fdl")}));
    ScriptedPrompter prompter;
    prompter.answerAlert(1);

    RecentItem *itemA = recentItem(run, QStringLiteral("A.fdl"));
    ASSERT_NE(itemA, nullptr);
    itemA->trigger(); // Open Recent > A.fdl, while A.fdl is open
    Desktop::settle();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("File already open"));
    EXPECT_EQ(prompter.alerts().front().explanation,
              QStringLiteral("The file \"A.fdl\" is already open!"));
    EXPECT_EQ(run.app().openWindows().size(), 2);
    EXPECT_EQ(run.desktop.documentWindows().size(), 2);
    EXPECT_EQ(run.recentItems(), QStringList({QStringLiteral("B.fdl"), QStringLiteral("A.fdl")}));
}

TEST(OpeningDocuments, TwoFilesOfOneNameInTwoFoldersOpenSideBySide)
{
    Desktop run;
    const QString home = run.document(QStringLiteral("Home/Budget.fdl"));
    const QString work = run.document(QStringLiteral("Work/Budget.fdl"));

    run.app().OpenDocument(home);
    run.app().OpenDocument(work);

    ASSERT_EQ(run.app().openWindows().size(), 2);
    QStringList titles = run.windowMenuItems();
    titles.replaceInStrings(QStringLiteral("* "), QString());
    EXPECT_EQ(titles, QStringList({QStringLiteral("Budget.fdl"), QStringLiteral("Budget.fdl")}));
    EXPECT_EQ(run.recentItems(),
              QStringList(
                  {QStringLiteral(".../Work/Budget.fdl"), QStringLiteral(".../Home/Budget.fdl")}));

    // Closing one takes only its own entry out.
    frontDocument(run)->close();
    Desktop::settle();
    ASSERT_EQ(run.app().openWindows().size(), 1);
    EXPECT_EQ(frontDocument(run)->file(), home);
}

TEST(OpeningDocuments, ElevenFilesInTurnLeaveTheLastTenNewestFirstInOpenRecent)
{
    Desktop run;
    QStringList expected;
    for (int i = 1; i <= 11; ++i) {
        const QString name = QStringLiteral("Budget %1.fdl").arg(i);
        run.app().OpenDocument(run.document(name));
        expected.prepend(name);
    }
    expected.removeLast();
    EXPECT_EQ(run.recentItems(), expected);
    EXPECT_EQ(run.app().openWindows().size(), 11);
}

TEST(OpeningDocuments, AFileThatFailsToLoadIsReportedAndOpensNoWindow)
{
    Desktop run;
    run.app().NewDocument(App::NewDocumentRequest::Launch);
    // A damaged line is kept and told; a file that holds no document fails.
    const QString damaged = run.files.filePath(QStringLiteral("Damaged.fdl"));
    TestFiles::write(damaged, TestFiles::noise(7, 4000));
    ReportLog reports;
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);

    run.app().OpenDocument(damaged);
    Desktop::settle();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, App_Locales::kAlertFileNotOpenedTitle());
    EXPECT_TRUE(reports.take().isEmpty());
    ASSERT_EQ(run.app().openWindows().size(), 1);
    EXPECT_EQ(frontDocument(run)->Title(), QStringLiteral("untitled")) << "the first window stays";
    EXPECT_EQ(run.desktop.documentWindows().size(), 1);
    EXPECT_EQ(run.app().OpenRecentItems, QStringList {damaged});
}

// A damaged line no longer fails the open with an error report: the user
// reads which file, which line and why in the alert of lines kept unread,
// and the rest of the document opens.
TEST(OpeningDocuments, ADamagedLineIsToldInWordsNamingFileLineAndReason)
{
    Desktop run;
    const QString damaged = run.files.filePath(QStringLiteral("Damaged.fdl"));
    TestFiles::write(damaged, "FB_VERSION,1.8.0\nGROUP,Home,\nGROUP\n");
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);

    run.app().OpenDocument(damaged);
    Desktop::settle();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("Some lines could not be read"));
    const QString explanation = prompter.alerts().front().explanation;
    for (const QString &part :
         {damaged, QStringLiteral("Line 3 of"), QStringLiteral("the group line has no name")})
        EXPECT_TRUE(explanation.contains(part)) << part.toStdString();
    EXPECT_TRUE(run.app().errorArray.isEmpty());
    ASSERT_EQ(run.app().openWindows().size(), 1);
    EXPECT_EQ(frontDocument(run)->file(), damaged);
}

// Clear Menu and opening a file change Open Recent in memory; a load stores
// the list as it stood before its file joined it, and the quit stores the rest.
TEST(OpeningDocuments, ALoadStoresOpenRecentAsItStoodBeforeItsFileJoined)
{
    Desktop run;
    const QStringList stored {run.budget(QStringLiteral("A.fdl")),
                              run.budget(QStringLiteral("B.fdl"))};
    {
        PrefsSettings before(run.preferences.path());
        before.OpenRecentItems = stored;
        ASSERT_TRUE(before.Write());
    }
    run.app().Prefs = run.desktop.makePreferences();
    run.app().OpenRecentItems = run.app().Prefs->OpenRecentItems;
    ASSERT_EQ(run.app().OpenRecentItems, stored);

    run.menus().EnableMenuItems();
    run.menus().item(QStringLiteral("OpenRecentClearMenu"))->trigger();
    EXPECT_EQ(PrefsSettings(run.preferences.path()).OpenRecentItems, stored);

    const QString first = run.document(QStringLiteral("Household.fdl"));
    run.app().OpenDocument(first);
    ASSERT_EQ(run.app().OpenRecentItems, QStringList {first});
    EXPECT_EQ(PrefsSettings(run.preferences.path()).OpenRecentItems, QStringList {})
        << "the cleared list, without the file being opened";

    const QString second = run.document(QStringLiteral("second/Household.fdl"));
    run.app().OpenDocument(second);
    ASSERT_EQ(run.app().OpenRecentItems, (QStringList {second, first}));
    EXPECT_EQ(PrefsSettings(run.preferences.path()).OpenRecentItems, QStringList {first});

    run.app().Close();
    EXPECT_EQ(PrefsSettings(run.preferences.path()).OpenRecentItems, (QStringList {second, first}));
}

// A preferences file locked by another program at start: the Open Recent
// list could not be read, so neither a save nor the quit writes this run's
// short list over the ten stored files.
TEST(OpeningDocuments, AnOpenRecentListThatCouldNotBeReadIsNeverWrittenOver)
{
    Desktop run;
    QStringList stored;
    for (int i = 0; i < 10; ++i)
        stored << run.budget(QStringLiteral("f%1.fdl").arg(i));
    {
        PrefsSettings before(run.preferences.path());
        before.OpenRecentItems = stored;
        ASSERT_TRUE(before.Write());
    }
    const QString file = run.app().Prefs->filePath();
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("begin exclusive")));
        ReportLog reports;
        run.app().Prefs = run.desktop.makePreferences();
        EXPECT_EQ(reports.take().size(), 1) << "the locked file is reported";
        ASSERT_TRUE(lock.exec(QStringLiteral("rollback")));
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("another program"));
    run.app().OpenRecentItems = run.app().Prefs->OpenRecentItems;
    EXPECT_TRUE(run.app().OpenRecentItems.isEmpty());

    const QString opened = run.document(QStringLiteral("Household.fdl"));
    run.app().OpenDocument(opened);
    auto *window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->SaveDocument(opened));
    run.app().Close();

    EXPECT_EQ(PrefsSettings(run.preferences.path()).OpenRecentItems, stored);
}

// A document saved on a larger screen, or on one that is not there now,
// opens inside the screen the program has.
TEST(OpeningDocuments, TheWindowFromTheFileIsFittedToTheScreen)
{
    Desktop run;
    QByteArray text = TestFiles::readAll(TestFiles::dataPath(QStringLiteral("app/Household.fdl")));
    const qsizetype at = text.indexOf("WINDOWSIZE,");
    ASSERT_GE(at, 0);
    text.replace(at, text.indexOf('\n', at) - at, "WINDOWSIZE,5000,8000,9000,-3000");
    const QString path = run.files.filePath(QStringLiteral("Wide.fdl"));
    TestFiles::write(path, text);

    run.app().OpenDocument(path);

    auto *window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    ASSERT_NE(window, nullptr);
    // Its content is no larger than the screen and starts on it (the window
    // system may still shift it by its frame).
    const QRect available = window->screen()->availableGeometry();
    const QRect shown = window->geometry();
    EXPECT_LE(shown.width(), available.width());
    EXPECT_LE(shown.height(), available.height());
    EXPECT_TRUE(available.contains(shown.topLeft()))
        << shown.x() << "," << shown.y() << " on " << available.width() << "x"
        << available.height();
}

// A picture opened by mistake is said to be no document, by name, in a plain
// alert: no window, no error report, nothing a save could write over it.
TEST(OpeningDocuments, AFileThatIsNoDocumentIsRefusedByNameAndOpensNoWindow)
{
    Desktop run;
    run.app().NewDocument(App::NewDocumentRequest::Launch);
    const QString picture = run.files.filePath(QStringLiteral("Photo.fdl"));
    QByteArray bytes("\x89PNG\r\n\x1A\n");
    for (int i = 0; i < 4000; ++i)
        bytes += char((i * 37) % 256);
    TestFiles::write(picture, bytes);
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);

    run.app().OpenDocument(picture);
    Desktop::settle();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("The file cannot be opened"));
    EXPECT_EQ(prompter.alerts().front().explanation,
              u'"' + picture
                  + QStringLiteral("\" is not a Fundlark document: none of its lines could be "
                                   "read. Nothing was opened."));
    EXPECT_TRUE(run.app().errorArray.isEmpty());
    ASSERT_EQ(run.app().openWindows().size(), 1);
    EXPECT_EQ(frontDocument(run)->Title(), QStringLiteral("untitled")) << "the first window stays";
    EXPECT_EQ(TestFiles::readAll(picture), bytes);
}

// An entry line whose date cannot be read: the user is told how many lines
// and that they are kept, and Save writes them back where they were.
TEST(OpeningDocuments, UnreadableLinesAreToldAndSaveWritesThemBack)
{
    Desktop run;
    QByteArray text = TestFiles::readAll(TestFiles::dataPath(QStringLiteral("app/Household.fdl")));
    const QByteArray unreadable = "EXP,30;2;2009,Food,Lost,5,,Home,Cash";
    const qsizetype at = text.indexOf("\nEXP,") + 1;
    ASSERT_GT(at, 0);
    text.insert(at, unreadable + '\n');
    const QString path = run.files.filePath(QStringLiteral("Damaged.fdl"));
    TestFiles::write(path, text);
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);

    run.app().OpenDocument(path);
    Desktop::settle();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("Some lines could not be read"));
    const QString explanation = prompter.alerts().front().explanation;
    EXPECT_TRUE(explanation.startsWith(QStringLiteral("Line %1 of \"%2\" holds an entry")
                                           .arg(text.left(at).count('\n') + 1)
                                           .arg(path)))
        << explanation.toStdString();
    EXPECT_TRUE(explanation.contains(QStringLiteral("kept as it is")));
    EXPECT_TRUE(run.app().errorArray.isEmpty());
    auto *window = frontDocument(run);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->unsaved());

    ASSERT_TRUE(window->SaveDocument(path));
    const QByteArray saved = TestFiles::readAll(path);
    EXPECT_TRUE(saved.contains("\n" + unreadable + "\n"));
    EXPECT_EQ(saved.indexOf(unreadable), saved.indexOf("\nEXP,") + 1) << "in its place";
}

// Quoted names on the GROUP, CAT1 and PAYMENT lines: those holding "," are
// told by line and shown nowhere (no group `"Home` in the Yearly Summary's
// popup), those without are shown unquoted, the title has no unsaved mark,
// and Save writes every kept line back among its kind.
TEST(OpeningDocuments, QuotedNamesAreReadWholeAndThoseHoldingACommaAreTold)
{
    Desktop run;
    const QString path = run.files.filePath(QStringLiteral("Quoted.fdl"));
    TestFiles::write(path,
                     TestFiles::readAll(TestFiles::dataPath(
                         QStringLiteral("document/refused_names_keep_their_place/input.fdl"))));
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);

    run.app().OpenDocument(path);
    Desktop::settle();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("Some lines could not be read"));
    EXPECT_TRUE(prompter.alerts().front().explanation.startsWith(
        QStringLiteral(
            "4 lines of \"%1\" name groups, categories or payments holding \",\" or "
            "\";\", which no name in a Fundlark document may hold (lines 7, 12, 14, 18).")
            .arg(path)))
        << prompter.alerts().front().explanation.toStdString();
    auto *window = frontDocument(run);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->unsaved());
    EXPECT_FALSE(window->isWindowModified());
    const QComboBox *groups = window->controls().YrSum_GroupPopupMenu;
    QStringList shown;
    for (int i = 0; i < groups->count(); ++i)
        shown.append(groups->itemText(i));
    EXPECT_EQ(shown,
              QStringList({QStringLiteral("Car"), QStringLiteral("Home"), QStringLiteral("Work")}));

    ASSERT_TRUE(window->SaveDocument(path));
    const QByteArray saved = TestFiles::readAll(path);
    EXPECT_TRUE(saved.contains("\nGROUP,Car,\nGROUP,\"Home, Garden\",\nGROUP,Home,\n"));
    EXPECT_TRUE(
        saved.contains("\nCAT1,1,EXP,Fuel,\nCAT1,2,EXP,Rent,\nCAT1,3,EXP,\"Food, fresh\",\n"));
    EXPECT_TRUE(saved.contains("\nPAYMENT,Card,\nPAYMENT,\"Cash, coins\",\nPAYMENT,Cash,\n"));
}

// File > Save As to a place the file system refuses (a folder of that name in
// the way, which refuses root too) is the machine's refusal: an ordinary
// alert naming the file and why, which offers another place, not the error
// report of a fault of the program.
TEST(OpeningDocuments, SaveAsWhereTheFileSystemRefusesOffersAnotherPlace)
{
    Desktop run;
    DocumentWindow *window = run.newDocument();
    const QString refused = run.files.filePath(QStringLiteral("Budget.fdl"));
    ASSERT_TRUE(QDir().mkpath(refused));
    const QString elsewhere = run.files.filePath(QStringLiteral("Elsewhere.fdl"));
    ScriptedPrompter prompter;
    prompter.answerSaveFile(refused).answerAlert(Prompter::ActionButton).answerSaveFile(elsewhere);

    run.menus().EnableMenuItems();
    run.menus().item(QStringLiteral("FileSaveAsMenu"))->trigger();

    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &alert = prompter.alerts().front();
    EXPECT_EQ(alert.message, QStringLiteral("The document cannot be saved"));
    EXPECT_TRUE(alert.explanation.startsWith(QLatin1Char('"') + QDir::cleanPath(refused)
                                             + QStringLiteral("\" cannot be written: ")))
        << alert.explanation.toStdString();
    EXPECT_EQ(alert.actionCaption, QStringLiteral("Choose Another &Place..."));
    EXPECT_TRUE(run.app().errorArray.isEmpty()) << "no error report";
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    EXPECT_EQ(window->file(), elsewhere);
    EXPECT_EQ(window->Title(), QStringLiteral("Elsewhere.fdl"));
}

// The same document open in two programs: the other saves first. File > Save
// here asks before it replaces their work; Cancel keeps their file and this
// document's changes.
TEST(OpeningDocuments, SaveAsksBeforeReplacingAFileAnotherProgramSaved)
{
    Desktop run;
    const QString path = run.document(QStringLiteral("Household.fdl"));
    run.app().OpenDocument(path);
    Desktop::settle();
    DocumentWindow *window = frontDocument(run);
    ASSERT_NE(window, nullptr);
    {
        Document other;
        ASSERT_TRUE(other.LoadFile(path, {}));
        other.removeEntry(0, 0);
        ASSERT_TRUE(other.SaveDocument(path));
    }
    const QByteArray theirs = TestFiles::readAll(path);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->SetUnsaved();
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::CancelButton);

    run.menus().EnableMenuItems();
    ASSERT_TRUE(run.enabled("FileSaveMenu"));
    run.menus().item(QStringLiteral("FileSaveMenu"))->trigger();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message,
              QStringLiteral("The file was changed by another program"));
    EXPECT_EQ(TestFiles::readAll(path), theirs);
    EXPECT_TRUE(window->unsaved());
}

// A file handed over by a second launch while the open of another asked
// to confirm its scheduled entries was opened inside that question, the
// first load half done. It now opens once that load has ended.
TEST(OpeningDocuments, AFileHandedOverWhileAnOpenAsksOpensOnceThatOpenHasEnded)
{
    Desktop run;
    run.app().Prefs->FillInAutoItems = true;
    run.app().Prefs->FillInAutoItemsConfirm = true;
    const QString first = run.document(QStringLiteral("first.fdl"));
    const QString second = run.document(QStringLiteral("second.fdl"));
    const auto openFiles = [&run] {
        QStringList files;
        for (QObject *window : run.app().openWindows())
            files.prepend(run.desktop.documentFile(window));
        return files;
    };
    ScriptedPrompter prompter;
    bool asked = false;
    prompter
        .answerEntryEditor([&](EntryEditorState &confirm) {
            asked = true;
            run.desktop.receiveHandOver({second});
            QCoreApplication::processEvents(); // as the confirm window's loop does
            EXPECT_TRUE(openFiles().isEmpty()) << "nothing opened in the middle";
            confirm.pressStop();
        })
        .answerEntryEditor([](EntryEditorState &confirm) { confirm.pressStop(); });

    run.app().OpenDocument(first);
    EXPECT_TRUE(asked);
    EXPECT_EQ(openFiles(), QStringList {first});
    QCoreApplication::processEvents();
    EXPECT_EQ(openFiles(), (QStringList {first, second}));
}
