// The program on the desktop: start-up to the untitled window with the full
// menu bar (and a screenshot of it), the end of the run when the last
// document window closes, the help item, and the error report's way out.
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/prefs/PrefsSettings.h"
#include "core/texts/TextCatalogue.h"
#include "ui/app/DesktopApp.h"
#include "ui/app/DocumentWindowBase.h"
#include "ui/app/ErrorReportDialog.h"
#include "ui/app/HelpMenuItem.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Receives the URLs the program hands to the desktop.
class UrlCatcher final : public QObject
{
    Q_OBJECT

public:
    // From here on QDesktopServices calls the slot named "open" for URLs of this scheme, so the
    // slot's name and the string must stay the same.
    explicit UrlCatcher(const QString &scheme) : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The registration holds for the whole process; withdrawing it keeps a later test from meeting
    // this handler.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }

private:
    QString m_scheme;
};

// Hidden menus are left out. The texts keep their ampersands, so a comparison covers the mnemonics
// too.
QStringList titlesOf(const QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions()) {
        if (action->isVisible())
            titles << action->text();
    }
    return titles;
}

} // namespace

TEST(DesktopApp, StartsWithoutFilesToOneUntitledWindowWithTheFullMenuBar)
{
    TempFolder preferences;
    DesktopApp desktop(preferences.path());
    // Collecting the codes in a list tells no quit, one quit and repeated quits apart, which a
    // single number could not.
    QList<int> quits;
    desktop.setQuitAction([&](int code) { quits << code; });

    desktop.runStartup({});

    const QList<QWidget *> windows = desktop.documentWindows();
    ASSERT_EQ(windows.size(), 1);
    auto *window = qobject_cast<DocumentWindowBase *>(windows.front());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Title(), QStringLiteral("untitled"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(quits.isEmpty());
    EXPECT_EQ(desktop.app().UntitledNum, 1);
    // The window holds a fresh document: no file, nothing unsaved, its working database.
    const auto *document = window->findChild<Document *>();
    // The lines below dereference the document, so the test has to end here if there is none.
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->file().isEmpty());
    EXPECT_FALSE(document->unsaved());
    EXPECT_NE(document->db, nullptr);
    // A new document takes its tax rate from the preferences.
    EXPECT_DOUBLE_EQ(document->TaxRate, desktop.app().Prefs->DefaultTaxRate);

    QMenuBar *bar = window->menuBar();
    EXPECT_EQ(titlesOf(bar),
              QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"),
                           QStringLiteral("&View"), QStringLiteral("&Tools"),
                           QStringLiteral("&Window"), QStringLiteral("&Help")}));
    EXPECT_EQ(desktop.menuBar().item(QStringLiteral("EditFindSubmenu"))->text(),
              QStringLiteral("&Find"));
    // The Help menu ends with the help item (disabled: no help file beside the tests).
    QMenu *help = desktop.menuBar().menu(QStringLiteral("HelpMenu"));
    ASSERT_NE(desktop.helpMenuItem(), nullptr);
    EXPECT_EQ(help->actions().last(), desktop.helpMenuItem());
    EXPECT_FALSE(desktop.helpMenuItem()->isEnabled());

    // No two actions of the menu bar share a shortcut, the help item's included.
    QSet<QKeySequence> shortcuts;
    // One number counts the actions that have a shortcut, the set holds the distinct shortcuts.
    // Two actions sharing one would give 26 and 25. An action added with a shortcut of its own
    // raises both expected numbers.
    int withShortcut = 0;
    for (QAction *action :
         desktop.menuBar().entries() + QList<QAction *> {desktop.helpMenuItem()}) {
        if (action->shortcut().isEmpty())
            continue;
        ++withShortcut;
        shortcuts.insert(action->shortcut());
    }
    EXPECT_EQ(withShortcut, 26);
    EXPECT_EQ(shortcuts.size(), 26);

    window->resize(760, 420);
    window->activateWindow();
    // The window has to be on the screen before it is grabbed and before the File menu is placed
    // against it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const TempFolder shots;
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(
        shot.save(TestFiles::screenshotPath(shots.path(), QStringLiteral("untitled-window.png"))));
    QMenu *file = desktop.menuBar().menu(QStringLiteral("FileMenu"));
    // The enabling pass comes before the popup, so that the picture shows the items in their
    // current state.
    desktop.menuBar().EnableMenuItems();
    // popup() returns at once, unlike exec(), so the test can go on to wait for the menu and grab
    // it. The menu opens just under the menu bar.
    file->popup(window->mapToGlobal(QPoint(0, bar->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_TRUE(file->grab().save(
        TestFiles::screenshotPath(shots.path(), QStringLiteral("file-menu.png"))));
    file->hide();
}

// At start the program takes the user's language from its translations
// folder when a file for it is there; without one the English texts stay.
TEST(DesktopApp, AtStartTheUsersLanguageFromTheTranslationsFolderNamesTheMenus)
{
    // One turn of the test: the user's locale, the place of the translations folder and the File
    // menu's title that must come out.
    struct Case
    {
        const char *name;
        QLocale locale;
        bool installed; // the folder of an installed program, not beside it
        const char *fileMenu;
    };
    // The only file provided is the German one. The Austrian locale must therefore find it by its
    // language alone, and the French one must find nothing although the folder is there.
    const Case cases[] = {
        {"BesideTheProgram", QLocale(QLocale::German, QLocale::Germany), false, "&Ablage"},
        {"Installed", QLocale(QLocale::German, QLocale::Austria), true, "&Ablage"},
        {"NoFileForTheLanguage", QLocale(QLocale::French, QLocale::France), false, "&File"},
    };
    for (const Case &c : cases) {
        const TempFolder program;
        const QString folder =
            program.filePath(c.installed ? QStringLiteral("share/fundlark/translations")
                                         : QStringLiteral("bin/translations"));
        ASSERT_TRUE(QDir().mkpath(folder));
        // In the installed layout the first mkpath() makes only the share branch, so bin is made
        // separately. In the other layout it exists already, and mkpath() still returns true.
        ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("bin"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FUNDLARK_TEXTS_QM_DIR "/fundlark_de.qm"),
                                QDir(folder).filePath(QStringLiteral("fundlark_de.qm"))));

        // The search starts from the bin folder in both layouts. The test owns the translator it
        // gets back, which is null when no file fits the locale.
        std::unique_ptr<QTranslator> translator(TextCatalogue::installProgramTranslation(
            program.filePath(QStringLiteral("bin")), c.locale));
        // A translator is expected exactly when the expected title is not the English one.
        EXPECT_EQ(translator != nullptr, QLatin1String(c.fileMenu) != QLatin1String("&File"))
            << c.name;
        {
            TempFolder preferences;
            // The program is built after the translator is installed, since its menus must come up
            // in that language, and it is gone again before the translator is removed.
            DesktopApp desktop(preferences.path());
            EXPECT_EQ(desktop.menuBar().menu(QStringLiteral("FileMenu"))->title(),
                      QLatin1String(c.fileMenu))
                << c.name;
        }
        // Translators apply to the whole application. Without this the German texts could still be
        // there for the French case, which expects "&File".
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
}

TEST(DesktopApp, FileNewMakesUntitled2AndClosingTheLastWindowQuits)
{
    TempFolder preferences;
    DesktopApp desktop(preferences.path());
    QList<int> quits;
    desktop.setQuitAction([&](int code) { quits << code; });
    desktop.runStartup({});

    // The state of the menu items is brought up to date by this pass, so it comes before
    // isEnabled() is read and the item triggered.
    desktop.menuBar().EnableMenuItems();
    QAction *fileNew = desktop.menuBar().item(QStringLiteral("FileNewMenu"));
    ASSERT_TRUE(fileNew->isEnabled());
    fileNew->trigger();
    QList<QWidget *> windows = desktop.documentWindows();
    ASSERT_EQ(windows.size(), 2);
    // The list runs from oldest to newest here, so the second window is the new one.
    EXPECT_EQ(qobject_cast<DocumentWindowBase *>(windows.at(1))->Title(),
              QStringLiteral("untitled 2"));

    windows.at(0)->close();
    // No event loop is running in this test, so the deferred deletion of the closed window is
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(quits.isEmpty()) << "one window is still open";
    windows.at(1)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exactly one quit with code 0: the first close added nothing, and the last one did not report
    // twice.
    EXPECT_EQ(quits, QList<int> {0});
    EXPECT_TRUE(desktop.documentWindows().isEmpty());
}

TEST(DesktopApp, WithNothingToShowAfterStartUpTheProgramQuits)
{
    TempFolder preferences;
    DesktopApp desktop(preferences.path());
    QList<int> quits;
    desktop.setQuitAction([&](int code) { quits << code; });
    // A file named on the command line that does not exist: it is said so,
    // no window comes up and the program must not linger.
    ScriptedPrompter prompter;
    // The alert comes up inside runStartup(), so its answer has to be queued beforehand.
    prompter.answerAlert(1);
    desktop.runStartup({QStringLiteral("missing.fdl")});
    // The relative name from the command line is kept as an absolute path, resolved against the
    // current folder.
    EXPECT_EQ(desktop.app().OpenThisDoc,
              QStringList {QDir::current().absoluteFilePath(QStringLiteral("missing.fdl"))});
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("File not found"));
    EXPECT_TRUE(desktop.documentWindows().isEmpty());
    // The quit comes although no document window was ever opened or closed.
    EXPECT_EQ(quits, QList<int> {0});
}

TEST(DesktopApp, HelpItemIsEnabledWithAHelpFileAndOpensIt)
{
    TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("Help/Fundlark Help.html"));
    TestFiles::write(path, "<html></html>");
    HelpMenuItem item(path);
    HelpMenuItem none {QString()};
    EXPECT_EQ(item.text(), QStringLiteral("Fundlark &Help"));
    EXPECT_EQ(item.shortcut(), QKeySequence(QStringLiteral("Ctrl+?")));
    // Disabled first, so that the enabled state checked below can only come from EnableMenu().
    item.setEnabled(false);
    item.EnableMenu();
    none.EnableMenu();
    EXPECT_TRUE(item.isEnabled());
    EXPECT_FALSE(none.isEnabled());

    UrlCatcher catcher(QStringLiteral("file"));
    // Action() returns false even though it opens the file; the caught URL is the proof that it
    // ran.
    EXPECT_FALSE(item.Action());
    EXPECT_EQ(catcher.urls, QList<QUrl> {QUrl::fromLocalFile(path)});
}

TEST(DesktopApp, ErrorReportGoesToTheMailProgramUnchanged)
{
    TempFolder preferences;
    DesktopApp desktop(preferences.path());
    UrlCatcher catcher(QStringLiteral("mailto"));
    // In the body %26cc%3D stands for "&cc=". Were the URL decoded and put together again on its
    // way, that text would turn into a separate cc field, so the encoded bytes are compared.
    const QByteArray url = "mailto:bugs@example.org?subject=I%20found%20a%20bug%20in%20Fundlark%21"
                           "&body=1.%20A%0A%26cc%3Devil";
    EXPECT_TRUE(desktop.openUrl(url));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front().toEncoded(), url);
}

TEST(DesktopApp, SeriousErrorOffersTheReportThenQuits)
{
    TempFolder preferences;
    DesktopApp desktop(preferences.path());
    QList<int> quits;
    QStringList offered;
    desktop.setQuitAction([&](int code) { quits << code; });
    // Each offer adds two entries, subject and body, so a size of 2 means exactly one offer.
    desktop.setReportOffer(
        [&](const QString &subject, const QString &body) { offered << subject << body; });
    ScriptedPrompter prompter;
    prompter.answerAlert(2); // Email Error Report

    // A static call without the desktop object: the error still has to reach the report offer and
    // quit action set above.
    App::HandleException(QStringLiteral("Open Event"), QStringLiteral("?"), QString(), 0);

    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.at(0), QStringLiteral("I found a bug in Fundlark!"));
    EXPECT_TRUE(
        offered.at(1).contains(QStringLiteral("\n1. RuntimeException in the Open Event\n")));
    EXPECT_EQ(quits, QList<int> {0});
}

TEST(DesktopApp, ReportWithoutAMailboxIsOfferedForCopying)
{
    ErrorReportDialog dialog(QStringLiteral("I found a bug in Fundlark!"),
                             QStringLiteral("1. A\n\n"));
    // The subject, an empty line, then the body with its closing line breaks untouched.
    EXPECT_EQ(dialog.reportText(), QStringLiteral("I found a bug in Fundlark!\n\n1. A\n\n"));
    EXPECT_EQ(dialog.copyButton()->text(), QStringLiteral("&Copy"));
    EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("&OK"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const TempFolder shots;
    EXPECT_TRUE(dialog.grab().save(
        TestFiles::screenshotPath(shots.path(), QStringLiteral("error-report.png"))));
    // The dialog was opened with show(), which does not block, so the test can click the button
    // and read the result directly.
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

#include "DesktopAppTest.moc"
