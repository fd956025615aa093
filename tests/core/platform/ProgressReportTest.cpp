/*
 * Runs progress reports against a recording display and compares the kinds of calls it got, their
 * order and the state they carried. The report is never handed the display, so a test that needs
 * one constructs it first; it then also outlives the report, whose destructor may still send the
 * close. The last test has no display and reads the report's own state.
 */
#include "RecordingDisplay.h"

#include "core/platform/ProgressReport.h"

#include <QList>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ProgressReport, StartShowsTheTextsAndTheAmountOfWork)
{
    RecordingDisplay display;
    ProgressReport progress;
    progress.Start(QStringLiteral("Recalculating the Yearly Summary..."),
                   QStringLiteral("Removing old summary data..."), 250);
    // One refresh carries both texts and the maximum; the assertion also guards the at(0) below.
    ASSERT_EQ(display.kinds(), QStringList {QStringLiteral("refresh")});
    const ProgressState &shown = display.calls.at(0).state;
    EXPECT_EQ(shown.message, QStringLiteral("Recalculating the Yearly Summary..."));
    EXPECT_EQ(shown.detail, QStringLiteral("Removing old summary data..."));
    EXPECT_EQ(shown.maximum, 250);
    EXPECT_EQ(shown.value, 0);
    EXPECT_TRUE(progress.isOpen());
}

TEST(ProgressReport, BarMovesByTheStepOnEveryMultipleOfTheStep)
{
    RecordingDisplay display;
    ProgressReport progress;
    progress.Start(QStringLiteral("m"), QStringLiteral("d"), 25);
    for (int i = 0; i < 25; ++i)
        progress.Tick(i, 10);
    // Items 0, 10 and 20: the bar may pass the maximum, the window shows it full.
    QList<int> values;
    for (const auto &call : display.calls) {
        if (call.kind == QStringLiteral("update"))
            values.append(call.state.value);
    }
    EXPECT_EQ(values, (QList<int> {10, 20, 30}));

    progress.Tick(7, 0); // no step: nothing moves
    // 40 is a multiple of 5, so it is the negative step alone that keeps the bar at 30.
    progress.Tick(40, -5);
    EXPECT_EQ(progress.state().value, 30);
}

TEST(ProgressReport, NewPhaseRefreshesTheDetailAndFinishFillsAndCloses)
{
    RecordingDisplay display;
    {
        ProgressReport progress;
        progress.Start(QStringLiteral("Importing QIF file..."), QStringLiteral("Loading data..."),
                       40);
        progress.Tick(0, 20);
        progress.setDetail(QStringLiteral("Inserting entries..."));
        progress.setMaximum(80);
        progress.finish();
        EXPECT_FALSE(progress.isOpen());
        progress.Tick(0, 20); // after the end: nothing more reaches the display
    }
    // finish() accounts for the last update and the close. The calls are compared after the scope
    // has ended, so a second close from the destructor would show up here.
    EXPECT_EQ(display.kinds(),
              (QStringList {QStringLiteral("refresh"), QStringLiteral("update"),
                            QStringLiteral("refresh"), QStringLiteral("refresh"),
                            QStringLiteral("update"), QStringLiteral("close")}));
    EXPECT_EQ(display.calls.at(2).state.detail, QStringLiteral("Inserting entries..."));
    EXPECT_EQ(display.calls.at(2).state.value, 20);
    EXPECT_EQ(display.calls.at(3).state.maximum, 80);
    // A new maximum starts the bar again from 0, while a new detail kept it at 20; finish() then
    // fills it to 80.
    EXPECT_EQ(display.calls.at(3).state.value, 0);
    EXPECT_EQ(display.calls.at(4).state.value, 80);
}

TEST(ProgressReport, OperationStoppedByAnExceptionStillClosesTheDisplay)
{
    RecordingDisplay display;
    try {
        ProgressReport progress;
        progress.Start(QStringLiteral("m"), QStringLiteral("d"), 10);
        // No finish() is reached: unwinding destroys the report before the handler is entered, and
        // that sends the close.
        throw std::runtime_error("insert failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(display.kinds(), (QStringList {QStringLiteral("refresh"), QStringLiteral("close")}));
}

TEST(ProgressReport, InactiveReportShowsNothing)
{
    RecordingDisplay display;
    {
        ProgressReport progress(false);
        progress.Start(QStringLiteral("m"), QStringLiteral("d"), 10);
        progress.Tick(0, 1);
        progress.setDetail(QStringLiteral("x"));
        progress.finish();
        EXPECT_FALSE(progress.isOpen());
    }
    EXPECT_TRUE(display.calls.isEmpty());
}

TEST(ProgressReport, WithoutAnInstalledDisplayOperationsStillRun)
{
    ProgressReport progress;
    progress.Start(QStringLiteral("m"), QStringLiteral("d"), 10);
    progress.Tick(0, 5);
    // Item 0 is a multiple of 5, so the value moves by one step; finish() then fills it to the
    // maximum of 10.
    EXPECT_EQ(progress.state().value, 5);
    progress.finish();
    EXPECT_EQ(progress.state().value, 10);
}
