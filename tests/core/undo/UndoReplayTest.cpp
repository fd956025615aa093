/*
 * Fixes the order in which UndoReplay runs the items of a group, what it does when one fails, and
 * when it shows progress. The items write their calls into a shared log, so order and early stops
 * can be read from its lines. RecordingDisplay does the same for the progress window and has to
 * exist before the replay it is to observe.
 */
#include "UndoTestSupport.h"

#include "RecordingDisplay.h"
#include "ReportLog.h"
#include "core/document/UndoHistory.h"
#include "core/undo/UndoReplay.h"

#include <memory>

namespace {

void record(Document &doc, QStringList &log, const QString &name, bool positional = false,
            bool selects = false, bool throws = false)
{
    doc.recordUndo(std::make_unique<LoggingItem>(log, name, positional, selects, throws));
}

// Takes the values of the update calls alone; opening and closing the window are checked
// separately.
QList<int> bars(const RecordingDisplay &display)
{
    QList<int> values;
    for (const auto &call : display.calls) {
        if (call.kind == u"update"_s)
            values.append(call.state.value);
    }
    return values;
}

} // namespace

TEST(UndoReplay, UndoRunsInRecordedOrderAndTheSelectionStopsAtTheFirstHit)
{
    Document doc;
    QStringList log;
    doc.openUndoGroup(u"Merge Category"_s);
    record(doc, log, u"a"_s);
    record(doc, log, u"b"_s, false, true);
    record(doc, log, u"c"_s, false, true);
    // The selection pass starts once every item has been undone. Item b answers true, so c is
    // never asked, and the redo further down has no such pass at all.
    UndoReplay::undo(doc);
    EXPECT_EQ(log,
              (QStringList {u"undo a"_s, u"undo b"_s, u"undo c"_s, u"select a"_s, u"select b"_s}));
    log.clear();
    UndoReplay::redo(doc);
    EXPECT_EQ(log, (QStringList {u"redo a"_s, u"redo b"_s, u"redo c"_s}));
}

TEST(UndoReplay, PositionalItemsAreUndoneLastFirstAmongThemselves)
{
    Document doc;
    QStringList log;
    doc.openUndoGroup(u"Import FLK file"_s);
    record(doc, log, u"e1"_s);
    record(doc, log, u"p1"_s, true);
    record(doc, log, u"e2"_s);
    record(doc, log, u"p2"_s, true);
    record(doc, log, u"p3"_s, true);
    // Items that do not act by position keep their places, while the positional ones fill theirs
    // in reverse: places 1, 3 and 4 held p1, p2, p3 and now run p3, p2, p1. Redo needs no such
    // swap.
    UndoReplay::undo(doc);
    EXPECT_EQ(log.mid(0, 5),
              (QStringList {u"undo e1"_s, u"undo p3"_s, u"undo e2"_s, u"undo p2"_s, u"undo p1"_s}));
    log.clear();
    UndoReplay::redo(doc);
    EXPECT_EQ(log,
              (QStringList {u"redo e1"_s, u"redo p1"_s, u"redo e2"_s, u"redo p2"_s, u"redo p3"_s}));
}

TEST(UndoReplay, AGroupThatFailsPartWayIsReportedAndStillMoved)
{
    ReportLog reports;
    Document doc;
    CountingView view;
    QStringList log;
    doc.openUndoGroup(u"Older"_s);
    doc.openUndoGroup(u"Broken"_s);
    record(doc, log, u"a"_s);
    record(doc, log, u"b"_s, false, false, true);
    record(doc, log, u"c"_s);

    // The result is true although b throws: a stays undone, c is not reached, and the selection
    // pass is skipped, as the single log line shows.
    EXPECT_TRUE(UndoReplay::undo(doc, &view));
    EXPECT_EQ(log, QStringList {u"undo a"_s});
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, u"Undo2 Method"_s);
    EXPECT_EQ(taken[0].severity, 1);
    // Never replayed twice: the next Undo takes the older group.
    ASSERT_EQ(doc.undoHistory().RedoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().RedoItems().back()->Name, u"Broken"_s);
    EXPECT_EQ(doc.undoHistory().undoMenuItem().text, u"&Undo \"Older\""_s);
    EXPECT_EQ(view.undoRefreshes, 1);
}

TEST(UndoReplay, ProgressShowsOnlyAboveOneHundredAndOneItems)
{
    struct Case
    {
        int items;
        bool redo;
    };
    for (const Case c : {Case {101, false}, Case {102, false}, Case {101, true}, Case {102, true},
                         Case {250, false}}) {
        SCOPED_TRACE(c.items);
        Document doc;
        QStringList log;
        doc.openUndoGroup(u"Import QIF file"_s);
        for (int i = 0; i < c.items; ++i)
            record(doc, log, QString::number(i));
        // Done before the display exists, so the progress of this preparing undo does not mix with
        // that of the redo under test.
        if (c.redo)
            UndoReplay::undo(doc);
        RecordingDisplay display;
        c.redo ? UndoReplay::redo(doc) : UndoReplay::undo(doc);
        if (c.items <= 101) {
            EXPECT_TRUE(display.calls.isEmpty());
            continue;
        }
        ASSERT_FALSE(display.calls.isEmpty());
        const ProgressState &opened = display.calls.first().state;
        EXPECT_EQ(display.calls.first().kind, u"refresh"_s);
        EXPECT_EQ(opened.message,
                  c.redo ? u"Redoing Import QIF file..."_s : u"Undoing Import QIF file..."_s);
        EXPECT_EQ(opened.detail, u"Restoring Entries..."_s);
        EXPECT_EQ(opened.maximum, c.items);
        // Ten on every tenth item, then full at the end.
        QList<int> expected;
        // For 250 items this gives 10, 20 and so on up to 250 from 25 steps, then 250 once more
        // for the closing update.
        for (int i = 0; i < c.items; i += 10)
            expected.append((i / 10 + 1) * 10);
        expected.append(c.items);
        EXPECT_EQ(bars(display), expected);
        EXPECT_EQ(display.calls.last().kind, u"close"_s);
    }
}

TEST(UndoReplay, AFailureClosesTheProgressWindow)
{
    ReportLog reports;
    Document doc;
    QStringList log;
    doc.openUndoGroup(u"Fill In Scheduled Entry"_s);
    for (int i = 0; i < 150; ++i)
        record(doc, log, QString::number(i), false, false, i == 60);
    RecordingDisplay display;
    UndoReplay::undo(doc);
    // Items 0 to 59 wrote a line each; item 60 threw before writing its own.
    EXPECT_EQ(log.size(), 60);
    EXPECT_EQ(reports.take().size(), 1);
    ASSERT_FALSE(display.calls.isEmpty());
    EXPECT_EQ(display.calls.last().kind, u"close"_s);
}
