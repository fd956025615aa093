#include "ui/app/ProgressWindowX.h"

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
    InstalledDisplay() { m_previous = ProgressDisplay::install(&m_display); }
    ~InstalledDisplay()
    {
        ProgressDisplay::install(m_previous);
        if (ProgressWindowX *left = ProgressWindowX::current())
            left->Close();
    }

private:
    ProgressWindowDisplay m_display;
    ProgressDisplay *m_previous = nullptr;
};

} // namespace

TEST(ProgressWindowX, OneWindowAtATimeAndAFreshOneAfterClose)
{
    ProgressWindowX *first = ProgressWindowX::Instance();
    EXPECT_EQ(ProgressWindowX::Instance(), first);
    first->StaticText1(0)->setText(QStringLiteral("Undoing Delete Entry..."));
    first->ProgressBar1()->setValue(500);
    QPointer<ProgressWindowX> watch(first);
    first->Close();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(ProgressWindowX::current(), nullptr);

    ProgressWindowX *second = ProgressWindowX::Instance();
    EXPECT_TRUE(second->StaticText1(0)->text().isEmpty());
    EXPECT_TRUE(second->StaticText1(1)->text().isEmpty());
    EXPECT_EQ(second->ProgressBar1()->value(), 0);
    EXPECT_EQ(second->ProgressBar1()->maximum(), 1000);
    second->Close();
}

TEST(ProgressWindowX, KeepsItsDesignOnMacOSXAndSoOnLinux)
{
    ProgressWindowX *window = ProgressWindowX::Instance();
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

TEST(ProgressWindowX, BeforeMacOSXIsLowerWithAThinBarAndPlainMessage)
{
    ProgressWindowX *window = ProgressWindowX::Instance();
    window->adjustForPlatform(false);
    EXPECT_EQ(window->size(), QSize(350, 90));
    EXPECT_EQ(window->ProgressBar1()->geometry(), QRect(10, 60, 330, 12));
    EXPECT_FALSE(window->StaticText1(0)->font().bold());
    window->Close();
}

TEST(ProgressWindowX, ShowsWhatALongOperationReports)
{
    InstalledDisplay installed;
    QMainWindow document;
    document.show();
    document.activateWindow();
    QApplication::setActiveWindow(&document);

    ProgressReport progress;
    progress.Start(QStringLiteral("Recalculating the Yearly Summary..."),
                   QStringLiteral("Removing old summary data..."), 35);
    ProgressWindowX *window = ProgressWindowX::current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->StaticText1(0)->text(),
              QStringLiteral("Recalculating the Yearly Summary..."));
    EXPECT_EQ(window->StaticText1(1)->text(), QStringLiteral("Removing old summary data..."));
    EXPECT_EQ(window->ProgressBar1()->maximum(), 35);
    EXPECT_EQ(window->ProgressBar1()->value(), 0);

    progress.Tick(0, 10);
    progress.Tick(10, 10);
    EXPECT_EQ(window->ProgressBar1()->value(), 20);
    progress.setDetail(QStringLiteral("Updating with Income..."));
    EXPECT_EQ(window->StaticText1(1)->text(), QStringLiteral("Updating with Income..."));
    EXPECT_EQ(ProgressWindowX::current(), window); // the phases share the window
    progress.Tick(20, 10);
    progress.Tick(30, 10); // 40 of 35: the bar shows full
    EXPECT_EQ(window->ProgressBar1()->value(), 35);

    if (const QString folder = qEnvironmentVariable("FUNDLARK_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("progress.png"))));
    }

    QPointer<ProgressWindowX> watch(window);
    progress.finish();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(ProgressWindowX::current(), nullptr);
}

TEST(ProgressWindowX, EmptyAmountOfWorkShowsAnEmptyBarNotABusyOne)
{
    InstalledDisplay installed;
    ProgressReport progress;
    progress.Start(QStringLiteral("Importing CSV file..."), QStringLiteral("Loading data..."), 0);
    const QProgressBar *bar = ProgressWindowX::current()->ProgressBar1();
    EXPECT_GT(bar->maximum(), bar->minimum());
    EXPECT_EQ(bar->value(), 0);
}

TEST(ProgressWindowX, OperationEndingEarlyClosesTheWindow)
{
    InstalledDisplay installed;
    {
        ProgressReport progress;
        progress.Start(QStringLiteral("Redoing Import..."), QStringLiteral("Restoring Entries..."),
                       500);
        ASSERT_NE(ProgressWindowX::current(), nullptr);
    }
    EXPECT_EQ(ProgressWindowX::current(), nullptr);
}
