// Writes onto a full disk made as the user makes them in the window: File >
// Save, File > Export, File > Print to a PDF file. Each leaves the file
// already there byte for byte and no stray file, and tells which file and why
// in the ordinary alert: never a success, never the program-fault report.
#include "FullDisk.h"
#include "../app/DesktopFixture.h"
#include "DialogDriver.h"
#include "RefusalAlert.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/document/Document.h"
#include "ui/app/ProgramMenus.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FullDiskWindow : public ::testing::Test
{
protected:
    // The household document grown by many expenses in March 2008, the month
    // it shows, so that what the window writes outgrows a file size limit.
    static QByteArray largeHousehold()
    {
        QByteArray bytes = TestFiles::readAll(TestFiles::dataPath(u"app/Household.fdl"_s));
        QByteArray expenses;
        for (int i = 0; i < 1500; ++i)
            expenses += QByteArray("EXP,") + QByteArray::number(1 + i % 28)
                + ";3;2008,Food,Groceries from the market " + QByteArray::number(i)
                + ",2.50,,Home,Cash,,,,\n";
        const qsizetype afterVersion = bytes.indexOf('\n', bytes.indexOf("FB_VERSION")) + 1;
        return bytes.insert(afterVersion, expenses);
    }

    // The document placed on the disk, open in its window, in front.
    void SetUp() override
    {
        if (disk.ranInChild())
            return;
        disk.place(u"Household.fdl"_s, document);
        run.app().OpenDocument(disk.filePath(u"Household.fdl"_s));
        window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void choose(const char *name)
    {
        ASSERT_TRUE(run.enabled(name)) << name;
        run.menus().item(QLatin1String(name))->trigger();
    }

    // The one alert the prompter saw: the machine's refusal of path.
    void expectRefusal(const ScriptedPrompter &prompter, const QString &title,
                       const QString &path) const
    {
        ASSERT_EQ(prompter.alerts().size(), 1);
        expectRefusalAlert(prompter.alerts().first(), title, path,
                           u": "_s + disk.reason()
                               + u". A file already there is left as it was."_s);
    }

    FullDisk disk;
    const QByteArray document = largeHousehold();
    Desktop run;
    DocumentWindow *window = nullptr;
};

TEST_F(FullDiskWindow, SaveKeepsTheDocumentFileAndTellsWhy)
{
    if (disk.ranInChild())
        return;
    window->SetUnsaved();
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::CancelButton);

    choose("FileSaveMenu");

    expectRefusal(prompter, u"The document cannot be saved"_s, disk.filePath(u"Household.fdl"_s));
    // On the document's window, where the user is.
    EXPECT_EQ(prompter.alerts().value(0).parentWindow, window);
    EXPECT_TRUE(window->unsaved());
    EXPECT_EQ(TestFiles::readAll(disk.filePath(u"Household.fdl"_s)), document);
    EXPECT_EQ(disk.files(), QStringList {u"Household.fdl"_s});
}

// Choose Another Place opens the save dialog on the document's window too,
// and the document is saved where the user chose.
TEST_F(FullDiskWindow, SaveElsewhereAsksOnTheDocumentsWindow)
{
    if (disk.ranInChild())
        return;
    window->SetUnsaved();
    const QString elsewhere = run.files.filePath(u"Elsewhere.fdl"_s);
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton).answerSaveFile(elsewhere);

    choose("FileSaveMenu");

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().first().parentWindow, window);
    ASSERT_EQ(prompter.fileRequests().size(), 1);
    EXPECT_EQ(prompter.fileRequests().first().parentWindow, window);
    EXPECT_FALSE(window->unsaved());
    EXPECT_EQ(window->MyDocRef()->file(), elsewhere);
    EXPECT_EQ(TestFiles::readAll(disk.filePath(u"Household.fdl"_s)), document);
}

TEST_F(FullDiskWindow, ExportOfEveryKindKeepsTheOldFileAndTellsWhy)
{
    if (disk.ranInChild())
        return;
    const QByteArray old = TestFiles::noise(3, 5000);
    QStringList files {u"Household.fdl"_s};
    for (const char *extension : {"qif", "csv", "tsv", "ofx", "ofc"}) {
        SCOPED_TRACE(extension);
        const QString name = u"keep."_s + QLatin1String(extension);
        disk.place(name, old);
        files.append(name);
        files.sort();
        ScriptedPrompter prompter;
        prompter.answerSaveFile(disk.filePath(name))
            .answerDateSelector([](DateRangeDialogState &dialog) { dialog.pressOk(); })
            .answerAlert(Prompter::CancelButton);

        choose("FileExportMenu");

        expectRefusal(prompter, u"The entries cannot be exported"_s, disk.filePath(name));
        EXPECT_EQ(TestFiles::readAll(disk.filePath(name)), old);
        EXPECT_EQ(disk.files(), files) << "no stray file";
    }
}

// The print dialog answered as the user does to print to a PDF file.
void printToFile(QDialog &dialog, const QString &path)
{
    auto *printers = dialog.findChild<QComboBox *>(u"printers"_s);
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->count() - 1);
    auto *file = dialog.findChild<QLineEdit *>(u"filename"_s);
    ASSERT_NE(file, nullptr);
    file->setText(path);
    dialog.accept();
}

TEST_F(FullDiskWindow, PrintingToAPdfFileLeavesNoEmptyFileAndTellsWhy)
{
    if (disk.ranInChild())
        return;
    const QByteArray old = TestFiles::noise(5, 5000);
    disk.place(u"kept.pdf"_s, old);
    const struct
    {
        int tab;
        const char *file;
    } cases[] = {{0, "register.pdf"}, {1, "graph.pdf"}, {0, "kept.pdf"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // One chart's page stays below the file size limit.
        if (c.tab == 1 && !disk.refusesEveryWrite())
            continue;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->controls().TabPanel1->setCurrentIndex(c.tab);
        const QString path = disk.filePath(QString::fromLatin1(c.file));
        ScriptedPrompter prompter;
        prompter.answerAlert(Prompter::CancelButton);
        DialogDriver print([&](QDialog &dialog) { printToFile(dialog, path); });

        choose("FilePrintMenu");

        EXPECT_EQ(print.answered(), 1);
        expectRefusal(prompter, u"The pages cannot be printed to the file"_s, path);
        EXPECT_EQ(disk.files(), (QStringList {u"Household.fdl"_s, u"kept.pdf"_s}));
        EXPECT_EQ(TestFiles::readAll(disk.filePath(u"kept.pdf"_s)), old);
    }
}

// Choose Another Place asks where the same pages should go, saying why, and
// writes them there.
TEST_F(FullDiskWindow, PagesARefusedFileCouldNotTakeGoToAnotherPlace)
{
    if (disk.ranInChild())
        return;
    if (!disk.refusesEveryWrite())
        GTEST_SKIP() << "a file size limit refuses the other place as well";
    const QString refused = disk.filePath(u"register.pdf"_s);
    const QString elsewhere = run.files.filePath(u"register.pdf"_s);
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton).answerSaveFile(elsewhere);
    DialogDriver print([&](QDialog &dialog) { printToFile(dialog, refused); });

    choose("FilePrintMenu");

    ASSERT_EQ(prompter.fileRequests().size(), 1);
    const FileRequest &request = prompter.fileRequests().first();
    EXPECT_EQ(request.suggestedName, u"register.pdf"_s);
    EXPECT_EQ(request.defaultExtension, u".pdf"_s);
    EXPECT_EQ(request.folder, QDir::cleanPath(disk.filePath(QString())));
    EXPECT_EQ(request.explanation, prompter.alerts().value(0).explanation);
    const QByteArray pdf = TestFiles::readAll(elsewhere);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << "written whole";
    EXPECT_EQ(disk.files(), QStringList {u"Household.fdl"_s});
}

} // namespace
