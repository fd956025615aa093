/*
 * Checks the single shared progress window from two sides. Some tests take it from
 * ProgressWindow::Instance() and look at its texts, bar and layout directly; the others run a
 * ProgressReport, whose calls reach the window through the ProgressWindowDisplay that
 * InstalledDisplay puts in place. The window outlives a test body unless it is closed, so the
 * direct tests end with Close() and the reporting ones rely on the report ending.
 */
#include "ui/app/ProgressWindow.h"

#include "core/platform/ProgressReport.h"
#include "ui/platform/ProgressWindowDisplay.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

// The application's progress display, installed for one test.
class InstalledDisplay
{
public:
    // install() hands back the display it replaces, kept here so that the destructor can put it
    // back.
    InstalledDisplay() { m_previous = ProgressDisplay::install(&m_display); }
    ~InstalledDisplay()
    {
        // Runs before m_display is destroyed, so the installed pointer does not outlive its
        // object.
        ProgressDisplay::install(m_previous);
        // A window still open here would be the one the next test gets from Instance(), old texts
        // and values included.
        if (ProgressWindow *left = ProgressWindow::current())
            left->Close();
    }

private:
    ProgressWindowDisplay m_display;
    ProgressDisplay *m_previous = nullptr;
};

} // namespace

TEST(ProgressWindow, OneWindowAtATimeAndAFreshOneAfterClose)
{
    ProgressWindow *first = ProgressWindow::Instance();
    EXPECT_EQ(ProgressWindow::Instance(), first);
    first->StaticText1(0)->setText(QStringLiteral("Undoing Delete Entry..."));
    // Text and value are moved off their defaults so that the checks on the second window can tell
    // a fresh one from a reused one.
    first->ProgressBar1()->setValue(500);
    QPointer<ProgressWindow> watch(first);
    first->Close();
    // No event loop runs in between, so Close() has to delete the window itself; a deleteLater()
    // would still be pending here.
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(ProgressWindow::current(), nullptr);

    ProgressWindow *second = ProgressWindow::Instance();
    EXPECT_TRUE(second->StaticText1(0)->text().isEmpty());
    EXPECT_TRUE(second->StaticText1(1)->text().isEmpty());
    EXPECT_EQ(second->ProgressBar1()->value(), 0);
    EXPECT_EQ(second->ProgressBar1()->maximum(), 1000);
    second->Close();
}

TEST(ProgressWindow, KeepsItsDesignOnMacOSXAndSoOnLinux)
{
    ProgressWindow *window = ProgressWindow::Instance();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Progress"));
    EXPECT_EQ(window->size(), QSize(350, 100));
    EXPECT_EQ(window->StaticText1(0)->geometry(), QRect(10, 10, 330, 20));
    EXPECT_EQ(window->StaticText1(1)->geometry(), QRect(10, 30, 330, 20));
    EXPECT_EQ(window->ProgressBar1()->geometry(), QRect(10, 60, 330, 20));
    EXPECT_TRUE(window->StaticText1(0)->font().bold());
    EXPECT_FALSE(window->StaticText1(1)->font().bold());
    EXPECT_LT(window->StaticText1(1)->font().pointSizeF(),
              window->StaticText1(0)->font().pointSizeF());
    EXPECT_EQ(window->StaticText1(2), nullptr);
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    window->Close();
}

TEST(ProgressWindow, BeforeMacOSXIsLowerWithAThinBarAndPlainMessage)
{
    ProgressWindow *window = ProgressWindow::Instance();
    window->adjustForPlatform(false);
    EXPECT_EQ(window->size(), QSize(350, 90));
    EXPECT_EQ(window->ProgressBar1()->geometry(), QRect(10, 60, 330, 12));
    EXPECT_FALSE(window->StaticText1(0)->font().bold());
    window->Close();
}

TEST(ProgressWindow, ShowsWhatALongOperationReports)
{
    InstalledDisplay installed;
    QMainWindow document;
    document.show();
    document.activateWindow();
    // activateWindow() only asks the window system; this sets the active window at once.
    QApplication::setActiveWindow(&document);

    ProgressReport progress;
    progress.Start(QStringLiteral("Recalculating the Yearly Summary..."),
                   QStringLiteral("Removing old summary data..."), 35);
    ProgressWindow *window = ProgressWindow::current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->StaticText1(0)->text(),
              QStringLiteral("Recalculating the Yearly Summary..."));
    EXPECT_EQ(window->StaticText1(1)->text(), QStringLiteral("Removing old summary data..."));
    EXPECT_EQ(window->ProgressBar1()->maximum(), 35);
    EXPECT_EQ(window->ProgressBar1()->value(), 0);

    // The bar shows the sum of both arguments: 0 + 10, then 10 + 10 = 20.
    progress.Tick(0, 10);
    progress.Tick(10, 10);
    EXPECT_EQ(window->ProgressBar1()->value(), 20);
    progress.setDetail(QStringLiteral("Updating with Income..."));
    EXPECT_EQ(window->StaticText1(1)->text(), QStringLiteral("Updating with Income..."));
    EXPECT_EQ(ProgressWindow::current(), window); // the phases share the window
    progress.Tick(20, 10);
    // QProgressBar ignores a value above its maximum, so the sum must be cut to 35 first; passing
    // on 40 would leave the bar at 30.
    progress.Tick(30, 10); // 40 of 35: the bar shows full
    EXPECT_EQ(window->ProgressBar1()->value(), 35);

    // Has to come before finish(), which deletes the window.
    if (const QString folder = qEnvironmentVariable("FUNDLARK_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("progress.png"))));
    }

    QPointer<ProgressWindow> watch(window);
    progress.finish();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(ProgressWindow::current(), nullptr);
}

TEST(ProgressWindow, EmptyAmountOfWorkShowsAnEmptyBarNotABusyOne)
{
    InstalledDisplay installed;
    ProgressReport progress;
    progress.Start(QStringLiteral("Importing CSV file..."), QStringLiteral("Loading data..."), 0);
    const QProgressBar *bar = ProgressWindow::current()->ProgressBar1();
    // QProgressBar turns into a busy indicator when minimum and maximum are both 0, so an amount
    // of 0 must still give a range.
    EXPECT_GT(bar->maximum(), bar->minimum());
    EXPECT_EQ(bar->value(), 0);
}

TEST(ProgressWindow, OperationEndingEarlyClosesTheWindow)
{
    InstalledDisplay installed;
    {
        ProgressReport progress;
        progress.Start(QStringLiteral("Redoing Import..."), QStringLiteral("Restoring Entries..."),
                       500);
        ASSERT_NE(ProgressWindow::current(), nullptr);
    }
    // The report's destructor alone has closed the window: finish() was not called, and the
    // display is still installed.
    EXPECT_EQ(ProgressWindow::current(), nullptr);
}
