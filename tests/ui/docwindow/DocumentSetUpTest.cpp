// A new document's set-up, completing a load (financial years, the yearly
// summary's popups, files of older versions) and the Open dialog and save
// question through the scripted prompter.
#include "../app/DesktopFixture.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"
#include "SettledDay.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "core/app/ToolbarStatus.h"
#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/prefs/PrefsSettings.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Creates or opens documents through the application object, then reads the outcome from two
// sides: the document's own fields and the window's controls. Files are written as literal text
// into the test's folder, so each expected popup text or month count can be traced to a line of
// that text. Dialogs are answered by a scripted prompter whose answers must be queued before the
// call that asks for them. Each test gets its own fixture object.
class DocumentSetUpTest : public ::testing::Test
{
protected:
    // Returns the first open window, which is the new document's only while no other is open. When
    // nothing opened the result is null, so callers assert it before use.
    DocumentWindow *open(const QString &name, const QByteArray &text)
    {
        const QString path = run.files.filePath(name);
        TestFiles::write(path, text);
        run.app().OpenDocument(path);
        return qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    }

    Desktop run;
};

TEST_F(DocumentSetUpTest, ANewDocumentHasTheSetUpsDefaultsAndShowsThisMonth)
{
    // Set before the document is made, because a new document takes its rate from the preferences
    // at set-up. 0.125 is exact in binary, so the plain equality below holds.
    run.app().Prefs->DefaultTaxRate = 0.125;
    const QDate today = settledToday();
    DocumentWindow *window = run.newDocument();
    ASSERT_NE(window, nullptr);
    const Document &doc = *window->MyDocRef();
    const DocumentControls &c = window->controls();

    EXPECT_EQ(window->Title(), u"untitled"_s);
    EXPECT_TRUE(doc.file().isEmpty());
    EXPECT_FALSE(window->unsaved());
    EXPECT_EQ(doc.TaxRate, 0.125);
    EXPECT_EQ(doc.ArrStatus,
              (QStringList {u"Bounced"_s, u"Cleared"_s, u"Confirmed"_s, u"Rejected"_s}));
    for (const ListKind list : {ListKind::Expenses, ListKind::Income, ListKind::BankAccounts})
        EXPECT_EQ(doc.layout(list).sortColumn, 1);
    EXPECT_EQ(popupRows(c.Fundbook_YearPopupMenu), QStringList {QString::number(today.year())});
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(),
              QLocale().standaloneMonthName(today.month()));
    EXPECT_EQ(c.Fundbook_TypePopupMenu->currentIndex(), 0);
    EXPECT_EQ(doc.TotalMonths, 12);
    // One slot more than the months: 12 months give 13. The three financial years of the next test
    // give 3 * 12 + 1 = 37.
    EXPECT_EQ(doc.Selection_Expenses.size(), 13);

    // The expected size is worked out from the screen the test runs on. With 800 by 600 available
    // and no toolbar height, the window is 785 by 573.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->width(), available.width() - 15);
    // A toolbar setting that yields no height counts as 0 here, so nothing is taken off for it.
    const int toolbar = ToolbarStatus::Height(run.app().Prefs->DocWindow_Toolbar).value_or(0);
    EXPECT_EQ(window->height(), available.height() - 27 - toolbar);
}

TEST_F(DocumentSetUpTest, ACurrentFileOpensUnchangedWithTheYearsOfItsEntriesAndItsSummaryYear)
{
    ScriptedPrompter noQuestions;
    DocumentWindow *window =
        open(u"Years.fdl"_s,
             "FB_VERSION,1.8.0\nEXP,3;3;2006,Food,Tea,5.00,,Home,Card,,,,\n"
             "EXP,3;3;2008,Food,Tea,5.00,,Home,Card,,,,\nGROUP,Car,\nGROUP,Home,\n"
             "CAT,,EXP,Food,\nCAT1,2,EXP,Food,\nPAYMENT,Card,\nYRSUM,PAY_1;PAY0,,,5.00,,,,,,,,,,,,,"
             ",,,,,,,,,,,5.00,,,"
             ",,,,,,\n"
             "CURRENTREC,3,2008,,0,1,0,2007\n");
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();
    EXPECT_FALSE(window->unsaved());
    // The entries are from 2006 and 2008 only; the year between them is listed too, though no
    // entry falls in it.
    EXPECT_EQ(window->MyDocRef()->FinYearList, u"2006 - 2007,2007 - 2008,2008 - 2009"_s);
    EXPECT_EQ(window->MyDocRef()->Selection_Expenses.size(), 37);
    EXPECT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2008"_s);
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"March"_s);
    // The last field of CURRENTREC, 2007, sets this popup, while its second field, 2008, sets the
    // register's year, so the two tabs can stand on different years.
    EXPECT_EQ(c.YrSum_YearPopupMenu->currentText(), u"2007"_s) << "the year the file names";
    EXPECT_EQ(c.YrSum_GroupPopupMenu->currentText(), u"Home"_s) << "the group at index 1";
}

TEST_F(DocumentSetUpTest, TheOpenDialogOffersDocumentsOnlyAndCancelLeavesNoWindow)
{
    ScriptedPrompter prompter;
    // An empty path plays the part of Cancel. OpenDocument() with an empty name then asks for a
    // file instead of opening one.
    prompter.answerOpenFile(QString());
    run.app().OpenDocument(QString());
    Desktop::settle();
    EXPECT_TRUE(run.app().openWindows().isEmpty());
    ASSERT_EQ(prompter.fileRequests().size(), 1);
    EXPECT_EQ(prompter.fileRequests().at(0).title, u"Open"_s);
    EXPECT_EQ(prompter.fileRequests().at(0).filters.size(), 1);
    EXPECT_TRUE(prompter.fileRequests().at(0).filters.at(0).contains(u"*.fdl"_s));
}

TEST_F(DocumentSetUpTest, SavingAnUntitledDocumentWhoseSaveDialogIsCancelledKeepsItOpen)
{
    DocumentWindow *window = run.newDocument();
    ASSERT_NE(window, nullptr);
    // A new document starts without unsaved changes, so it has to be marked before close() has a
    // question to ask.
    window->SetUnsaved();
    ScriptedPrompter prompter;
    // One close() uses up both answers in this order: Save to the question, then Cancel in the
    // file dialog that follows for want of a file.
    prompter.answerAlert(Prompter::ActionButton).answerSaveFile(QString());
    EXPECT_FALSE(window->close());
    EXPECT_EQ(run.app().openWindows().size(), 1);
    EXPECT_TRUE(window->unsaved());

    const QString path = run.files.filePath(u"Saved.fdl"_s);
    // The earlier answers are spent, so the second attempt needs a pair of its own. This time a
    // path is given, and close() returns true.
    prompter.answerAlert(Prompter::ActionButton).answerSaveFile(path);
    EXPECT_TRUE(window->close());
    Desktop::settle();
    EXPECT_TRUE(run.app().openWindows().isEmpty());
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
