#include "../../core/controls/FixedGridMeasure.h"
#include "PaintedRegion.h"
#include "TestFiles.h"

#include "core/controls/GridModel.h"
#include "core/controls/VisibleText.h"
#include "ui/controls/StyleGridDelegate.h"
#include "ui/controls/StyleGridView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Fifty rows: column 1 "Row 1" … "Row 50", column 2 the numbers 50 down to 1.
class GridOnScreen : public testing::Test
{
protected:
    GridOnScreen()
    {
        grid.HeaderClick_Sort = true;
        grid.HeaderOptionClick_ColumnResize = true;
        grid.setTextMeasure(std::make_unique<FixedGridMeasure>());
        grid.setDefaultRowHeight(18);
        GridColumn number = grid.column(2);
        number.sortType = 1;
        grid.setColumn(2, number);
        for (int r = 1; r <= 50; ++r) {
            GridRow row;
            row.tag = r;
            row.cells.resize(2);
            row.cells[0].text = u"Row %1"_qs.arg(r);
            row.cells[1].text = QString::number(51 - r);
            grid.setRow(r, row);
        }
        view.setGrid(&grid);
        view.resize(300, 200);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void clickHeader(int column, Qt::KeyboardModifiers modifiers = {})
    {
        QHeaderView *header = view.horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column - 1) + 20, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, at);
    }

    GridModel grid {2};
    QAbstractItemModelTester tester {&grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
    StyleGridView view;
    TempFolder folder;
};

TEST_F(GridOnScreen, HeaderClickSortsAndASecondClickReverses)
{
    clickHeader(2);
    EXPECT_EQ(grid.CellText(2, 1), u"1"_qs);
    EXPECT_EQ(grid.CellText(1, 1), u"Row 50"_qs);
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorSection(), 1);
    clickHeader(2);
    EXPECT_EQ(grid.CellText(2, 1), u"50"_qs);
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// A header too narrow for its text keeps the text's first letters and ends in
// an ellipsis, right-aligned or not, in a header font larger than the view's:
// the section looks exactly as it does showing a start of the text and "…".
TEST_F(GridOnScreen, ANarrowHeaderKeepsItsFirstLetters)
{
    const QString text = u"September"_qs;
    QFont large = view.horizontalHeader()->font();
    large.setPointSize(large.pointSize() + 4);
    for (const int alignment : {-1, 10}) {
        GridColumn month = grid.column(1);
        month.header = text;
        month.headerAlignment = alignment;
        month.headerFont = large;
        grid.setColumn(1, month);
        // As wide as the text alone: the margins and the sort mark take from it.
        grid.setColumnWidth(1, QFontMetrics(large).horizontalAdvance(text));
        QHeaderView *header = view.horizontalHeader();
        const auto section = [&] {
            QCoreApplication::processEvents();
            return header->viewport()
                ->grab(QRect(0, 0, header->sectionSize(0), header->height()))
                .toImage();
        };
        const QImage shown = section();
        bool started = false;
        for (qsizetype kept = 2; kept < text.size() && !started; ++kept) {
            GridColumn shorter = grid.column(1);
            shorter.header = text.left(kept) + u"…"_qs;
            grid.setColumn(1, shorter);
            started = section() == shown;
        }
        EXPECT_TRUE(started) << alignment;
        if (!started)
            shown.save(TestFiles::screenshotPath(folder.path(), u"narrow-header.png"_qs));
    }
}

TEST_F(GridOnScreen, KeysMoveTheSelectionAndScroll)
{
    grid.selectRow(1);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(grid.selectedRows(), (QList<int> {2}));
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_GT(grid.FirstSelectedRow(), 2);
    EXPECT_GT(view.VScrollValue(), 1);
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.VScrollValue(), 1);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.VScrollValue(), 50 - view.RowsOnScreen());
}

TEST_F(GridOnScreen, AltClickFitsTheColumnToItsWidestText)
{
    clickHeader(1, Qt::AltModifier);
    // "Row 10 " 42 pixels, indent 2, one field 1, then the first row's indent 2.
    EXPECT_EQ(grid.column(1).width, 47);
    EXPECT_EQ(view.columnWidth(0), 47);
    EXPECT_EQ(grid.CellText(1, 1), u"Row 1"_qs); // fitting does not sort
}

TEST_F(GridOnScreen, RevealingARowAboveTheViewScrollsToIt)
{
    view.setVScrollValue(30);
    ASSERT_EQ(view.VScrollValue(), 30);
    view.revealRow(29);
    EXPECT_LE(view.VScrollValue(), 29);
    EXPECT_GE(view.VScrollValue() + view.RowsOnScreen() - 1, 29);
}

// A move of the current row draws that row and the one it left (the focus
// frame's two places), never the rows between or around them.
TEST_F(GridOnScreen, MovingTheCurrentRowDrawsOnlyItsOldAndNewRow)
{
    struct Move
    {
        const char *what;
        int from;
        std::function<void(StyleGridView &)> act;
        int to;
    };
    const QList<Move> moves {
        {"Down", 3, [](StyleGridView &v) { QTest::keyClick(&v, Qt::Key_Down); }, 4},
        {"Up", 5, [](StyleGridView &v) { QTest::keyClick(&v, Qt::Key_Up); }, 4},
        {"a click two rows down", 2,
         [](StyleGridView &v) {
             QTest::mouseClick(v.viewport(), Qt::LeftButton, {},
                               v.visualRect(v.model()->index(3, 0)).center());
         },
         4},
    };
    view.activateWindow();
    view.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const auto rowRect = [&](int row) {
        return QRect(0, view.rowViewportPosition(row - 1), view.viewport()->width(),
                     view.rowHeight(row - 1));
    };
    for (const Move &move : moves) {
        view.setCurrentIndex(grid.index(move.from - 1, 0));
        grid.selectRow(move.from);
        QTest::qWait(20);
        PaintedRegion region(view.viewport());
        move.act(view);
        QTest::qWait(20);
        ASSERT_EQ(view.currentIndex().row() + 1, move.to) << move.what;
        const QRegion rows = QRegion(rowRect(move.from)) + rowRect(move.to);
        EXPECT_TRUE(QRegion(rowRect(move.to)).subtracted(region.painted).isEmpty()) << move.what;
        EXPECT_TRUE(region.painted.subtracted(rows).isEmpty())
            << move.what << ": " << region.painted.boundingRect().height() << " pixels high";
    }
}

// A change made while the grid's drawing is locked draws, once the lock
// lifts, only the cells that changed: rows that only moved (an insert or a
// removal above them) have their pixels moved, and the window then shows
// what drawing the whole grid shows. Rows a jump brings from one end to the
// other are drawn: their move would copy the whole room they cross.
TEST_F(GridOnScreen, ALockedChangeDrawsOnlyTheRowsItChanged)
{
    const auto rowOf = [](const QString &text) {
        GridRow row;
        row.cells.resize(2);
        row.cells[0].text = text;
        row.cells[1].text = u"7"_qs;
        return row;
    };
    struct Change
    {
        const char *what;
        std::function<void(GridModel &)> act;
        std::function<QRect(const StyleGridView &)> drawn;
        bool only = true; // nothing else is drawn
    };
    // A row, from 1, across the viewport.
    const auto rowRect = [](int row) {
        return [row](const StyleGridView &v) {
            return QRect(0, v.rowViewportPosition(row - 1), v.viewport()->width(),
                         v.rowHeight(row - 1));
        };
    };
    const QList<Change> changes {
        {"a row inserted as the third",
         [&](GridModel &g) {
             QList<GridRow> rows;
             for (int r = 1; r <= g.Rows(); ++r)
                 rows << g.row(r);
             rows.insert(2, rowOf(u"New"_qs));
             g.setRows(rows);
         },
         rowRect(3)},
        // The rows below move up; what comes in at the foot is drawn.
        {"the fourth row taken out", [](GridModel &g) { g.removeRow(4); },
         [](const StyleGridView &v) {
             const QRect room = v.viewport()->rect();
             return QRect(0, room.bottom() + 1 - v.rowHeight(0), room.width(), v.rowHeight(0));
         }},
        {"a jump that brings the last two rows to the top",
         [&](GridModel &) { view.setVScrollValue(view.VScrollValue() + view.RowsOnScreen() - 2); },
         [](const StyleGridView &v) {
             return QRect(v.columnViewportPosition(0), 0, v.columnWidth(0), 2 * v.rowHeight(0));
         },
         false},
        // Its other cell looks as it did and stays.
        {"the second row's first text changed",
         [](GridModel &g) {
             GridRow row = g.row(2);
             row.cells[0].text = u"Changed"_qs;
             g.setRow(2, row);
         },
         [](const StyleGridView &v) {
             return QRect(v.columnViewportPosition(0), v.rowViewportPosition(1), v.columnWidth(0),
                          v.rowHeight(1));
         }},
    };
    const auto onScreen = [&] {
        const QRect area(view.viewport()->mapTo(&view, QPoint()), view.viewport()->size());
        return view.screen()
            ->grabWindow(view.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    for (const Change &change : changes) {
        QTest::qWait(20);
        PaintedRegion region(view.viewport());
        grid.setLockDrawing(true);
        change.act(grid);
        grid.setLockDrawing(false);
        QTest::qWait(20);
        const QRegion rows = change.drawn(view) & view.viewport()->rect();
        EXPECT_TRUE(rows.subtracted(region.painted).isEmpty()) << change.what;
        EXPECT_TRUE(!change.only || region.painted.subtracted(rows).isEmpty())
            << change.what << ": " << region.painted.boundingRect().height() << " pixels high";
        const QImage shown = onScreen();
        view.viewport()->repaint();
        const QImage whole = onScreen();
        EXPECT_TRUE(shown == whole) << change.what;
        if (shown != whole) {
            shown.save(TestFiles::screenshotPath(folder.path(), u"locked-change.png"_qs));
            whole.save(TestFiles::screenshotPath(folder.path(), u"whole-grid.png"_qs));
        }
    }
}

// The keyboard leaving the grid or coming back to it (a dialog opening over
// the window, then closing) draws only the current row, where the focus frame
// goes, where the inactive colours are the active ones.
TEST_F(GridOnScreen, TheKeyboardComingOrGoingDrawsOnlyTheCurrentRow)
{
    QPalette alike = view.palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colour = QPalette::ColorRole(role);
        alike.setBrush(QPalette::Inactive, colour, alike.brush(QPalette::Active, colour));
    }
    view.setPalette(alike);
    view.activateWindow();
    view.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setCurrentIndex(grid.index(3, 0));
    grid.selectRow(4);
    const QRect current(0, view.rowViewportPosition(3), view.viewport()->width(),
                        view.rowHeight(3));
    const struct
    {
        const char *what;
        std::function<void()> act;
        bool focused;
    } changes[] = {
        {"the keyboard goes", [&] { view.clearFocus(); }, false},
        {"the keyboard comes back", [&] { view.setFocus(); }, true},
    };
    for (const auto &change : changes) {
        QTest::qWait(20);
        PaintedRegion region(view.viewport());
        change.act();
        QTest::qWait(20);
        ASSERT_EQ(view.hasFocus(), change.focused) << change.what;
        EXPECT_TRUE(QRegion(current).subtracted(region.painted).isEmpty()) << change.what;
        EXPECT_TRUE(region.painted.subtracted(current).isEmpty())
            << change.what << ": " << region.painted.boundingRect().height() << " pixels high";
    }
}

// A row added to a long list leaves the scroll bar as it was drawn, to the
// pixel: the bar is not drawn again. A change that moves its slider is.
TEST_F(GridOnScreen, TheScrollBarIsDrawnOnlyWhenItLooksDifferent)
{
    const auto rowsUpTo = [&](int rows) {
        grid.setLockDrawing(true);
        grid.setRowCount(rows);
        for (int r = 1; r <= rows; ++r) {
            GridRow row;
            row.tag = r;
            row.cells.resize(2);
            row.cells[0].text = u"Row %1"_qs.arg(r);
            grid.setRow(r, row);
        }
        grid.setLockDrawing(false);
    };
    QScrollBar *bar = view.verticalScrollBar();
    rowsUpTo(2000);
    enum class Drawn { Nothing, TheSlidersPlaces, WithTheArrows, More };
    const struct
    {
        const char *what;
        std::function<void()> act;
        Drawn drawn;
    } changes[] = {
        {"a row added at the foot", [&] { rowsUpTo(2001); }, Drawn::Nothing},
        {"a row taken out", [&] { rowsUpTo(2000); }, Drawn::Nothing},
        // The arrows' looks change as the slider leaves or reaches an end.
        {"scrolled down from the top", [&] { view.setVScrollValue(500); }, Drawn::WithTheArrows},
        {"scrolled by a row, the slider still", [&] { view.setVScrollValue(501); }, Drawn::Nothing},
        {"scrolled down further", [&] { view.setVScrollValue(900); }, Drawn::TheSlidersPlaces},
        {"half the rows", [&] { rowsUpTo(1000); }, Drawn::TheSlidersPlaces},
        {"back to the top", [&] { view.setVScrollValue(1); }, Drawn::WithTheArrows},
        {"a list of 50 rows, at the top", [&] { rowsUpTo(50); }, Drawn::TheSlidersPlaces},
        {"scrolled to the foot", [&] { view.setVScrollValue(50); }, Drawn::WithTheArrows},
        {"a list of 20 rows", [&] { rowsUpTo(20); }, Drawn::More},
    };
    const auto subControl = [bar](QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    };
    const auto slider = [&] {
        return subControl(QStyle::SC_ScrollBarSlider);
    };
    const auto groove = [&] {
        return subControl(QStyle::SC_ScrollBarGroove);
    };
    for (const auto &change : changes) {
        QTest::qWait(20);
        PaintedRegion region(bar);
        const int value = bar->value();
        const int maximum = bar->maximum();
        const QRect before = slider();
        change.act();
        QTest::qWait(20);
        ASSERT_TRUE(bar->value() != value || bar->maximum() != maximum) << change.what;
        const QRect after = slider();
        EXPECT_EQ(region.paints > 0, change.drawn != Drawn::Nothing) << change.what;
        // The slider's places and the bar's thickness past their ends.
        const int reach = bar->width();
        const QRegion places =
            QRegion(before.adjusted(0, -reach, 0, reach)) + after.adjusted(0, -reach, 0, reach);
        if (change.drawn == Drawn::TheSlidersPlaces) {
            EXPECT_TRUE(region.painted == (places & bar->rect())) << change.what;
        } else if (change.drawn == Drawn::WithTheArrows) {
            const QRegion arrows = QRegion(bar->rect()).subtracted(groove());
            EXPECT_TRUE(region.painted == ((places + arrows) & bar->rect())) << change.what;
        } else if (change.drawn == Drawn::More) {
            EXPECT_FALSE(region.painted.subtracted(places).isEmpty()) << change.what;
        }
        // What the screen shows is what drawing the whole bar shows.
        const auto onScreen = [&] {
            const QRect area(bar->mapTo(&view, QPoint()), bar->size());
            return view.screen()
                ->grabWindow(view.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage();
        };
        const QImage shown = onScreen();
        bar->repaint();
        const QImage whole = onScreen();
        EXPECT_TRUE(shown == whole) << change.what;
    }
}

// A locked change that resizes a column or a row (another list's columns, a
// fitted row) draws the grid once as the lock lifts, not a second time at
// the table's next turn.
TEST_F(GridOnScreen, ALockedResizeDrawsTheGridOnce)
{
    struct Resize
    {
        const char *what;
        std::function<void(GridModel &)> act;
    };
    const QList<Resize> resizes {
        {"the first column widened",
         [](GridModel &g) {
             g.setColumnWidth(1, 90);
         }},
        {"the third row made higher",
         [](GridModel &g) {
             g.setRowHeight(3, 40);
         }},
    };
    for (const Resize &resize : resizes) {
        QTest::qWait(20);
        PaintedRegion region(view.viewport());
        grid.setLockDrawing(true);
        resize.act(grid);
        grid.setLockDrawing(false);
        QTest::qWait(50);
        EXPECT_EQ(region.paints, 1) << resize.what;
    }
}

// A column the model widens while the drawing is not held (the column that
// fills the room, as a grid first shown takes its size) is drawn with the
// window's next paint, not once more at the table's next turn.
TEST_F(GridOnScreen, AColumnWidenedFromTheModelIsDrawnWithTheNextPaint)
{
    QTest::qWait(20);
    PaintedRegion region(view.viewport());
    grid.setColumnWidth(1, 90);
    // The window's paint before any timer of the table.
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&view, &paintNow);
    EXPECT_EQ(region.paints, 1);
    const QRect moved(view.columnViewportPosition(0), 0, view.viewport()->width(),
                      view.viewport()->height());
    EXPECT_TRUE(QRegion(moved).subtracted(region.painted).isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(region.paints, 1);
}

// A cell holding a text far longer than it can show is drawn as the start
// of that text is, and what the grid keeps of its measures stays as small.
TEST(LongCellText, IsDrawnAsItsStartAndNoMoreIsKept)
{
    const QString text = TestFiles::words(200'000);
    // Far more than the grid below shows.
    const QString start = text.left(20'000);
    struct Drawn
    {
        QImage picture;
        qsizetype kept = 0;
        int width = 0;
    };
    const auto drawn = [](const QString &item, int code) {
        GridModel grid(2);
        const QAbstractItemModelTester tester(
            &grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
        grid.setDefaultRowHeight(18);
        for (int c : {1, 2}) {
            GridColumn column = grid.column(c);
            column.width = 150;
            grid.setColumn(c, column);
        }
        GridRow row;
        row.cells.resize(2);
        row.cells[0].text = item;
        row.cells[0].alignment = code;
        row.cells[1].text = u"Car"_qs;
        grid.setRow(1, row);
        grid.setRowHeight(1, 70);
        StyleGridView view;
        view.setGrid(&grid);
        view.resize(320, 140);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        Drawn result;
        result.picture = view.viewport()->grab().toImage();
        result.kept =
            qobject_cast<const StyleGridDelegate *>(view.itemDelegate())->keptCharacters();
        result.width = view.columnWidth(0);
        return result;
    };
    for (const int code : {10, -1, 0}) {
        const Drawn whole = drawn(text, code);
        const Drawn ofStart = drawn(start, code);
        EXPECT_TRUE(whole.picture == ofStart.picture) << "alignment code " << code;
        EXPECT_LE(whole.kept, 2 * VisibleText::limit(whole.width)) << "alignment code " << code;
    }
}

// The tip of a cut cell gives its whole text, but never more than a screen
// could show of it.
TEST_F(GridOnScreen, TheTipOfACutCellShowsAtMostAScreenOfItsText)
{
    const QString text = TestFiles::words(400'000);
    const QModelIndex cell = grid.index(0, 0);
    const auto tip = [&] {
        QToolTip::hideText();
        const QPoint at = view.visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString cut = u"Groceries for the whole week, and more"_qs;
    for (const QString &item : {cut, text}) {
        GridRow row;
        row.cells.resize(2);
        row.cells[0].text = item;
        grid.setRow(1, row);
        const QSize screen = view.screen()->availableSize();
        const qsizetype most =
            VisibleText::limit(screen.width(), screen.height() / view.fontMetrics().lineSpacing());
        EXPECT_EQ(tip(), item.left(most)) << item.size() << " characters";
        EXPECT_LT(most, text.size());
    }
    QToolTip::hideText();
}

} // namespace

// Texts laid out ahead, while the grid is hidden, are the ones its first
// paint draws, with lines between rows or rows in two colours: that paint
// lays out none anew and looks exactly as a grid's that laid out nothing
// ahead; laying out ahead draws nothing on screen.
TEST(TextsLaidOutAhead, AreTheOnesTheFirstPaintDraws)
{
    struct Shown
    {
        GridModel grid {3};
        StyleGridView view;
        const StyleGridDelegate &texts() const
        {
            return *qobject_cast<const StyleGridDelegate *>(view.itemDelegate());
        }
    };
    const auto made = [](Shown &shown, bool colouredRows) {
        GridModel &grid = shown.grid;
        grid.setDefaultRowHeight(18);
        QFont bold = grid.defaultFont;
        bold.setBold(true);
        for (int r = 1; r <= 40; ++r) {
            GridRow row;
            row.cells.resize(3);
            row.cells[0].text = u"Total %1 – Café"_qs.arg(r);
            if (r % 3 == 0)
                row.cells[0].font = bold;
            row.cells[1].text = u"$%1.25"_qs.arg(r * 1234);
            row.cells[1].alignment = -1;
            row.cells[1].textColor = QColor(255, 0, 0);
            row.cells[2].text = u"A text far too long for its narrow cell %1"_qs.arg(r);
            grid.setRow(r, row);
        }
        for (int c = 1; c <= 3; ++c) {
            GridColumn column = grid.column(c);
            column.width = c == 3 ? 60 : 110;
            grid.setColumn(c, column);
        }
        shown.view.setShowGrid(!colouredRows);
        shown.view.setAlternatingRowColors(colouredRows);
        shown.view.setGrid(&grid);
        shown.view.resize(320, 240);
    };
    for (const bool colouredRows : {false, true}) {
        SCOPED_TRACE(colouredRows ? "rows in two colours" : "lines between rows");
        Shown ahead;
        Shown plain;
        made(ahead, colouredRows);
        made(plain, colouredRows);

        EXPECT_EQ(ahead.view.layOutAhead(0, 10, QDeadlineTimer(0)), 0) << "no time: none done";
        EXPECT_EQ(ahead.view.layOutAhead(0, 30, QDeadlineTimer::Forever), 30);
        EXPECT_EQ(ahead.view.layOutAhead(30, 100, QDeadlineTimer::Forever), 40) << "to the last";
        const qsizetype kept = ahead.texts().keptCharacters();
        EXPECT_GT(kept, 0);
        EXPECT_EQ(plain.texts().keptCharacters(), 0);

        for (Shown *shown : {&ahead, &plain}) {
            shown->view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown->view));
        }
        EXPECT_EQ(ahead.texts().keptCharacters(), kept) << "the first paint laid out texts";
        EXPECT_GT(plain.texts().keptCharacters(), 0);
        EXPECT_TRUE(ahead.view.viewport()->grab().toImage()
                    == plain.view.viewport()->grab().toImage());

        QTest::qWait(20);
        const PaintedRegion painted(ahead.view.viewport());
        EXPECT_EQ(ahead.view.layOutAhead(0, 40, QDeadlineTimer::Forever), 40);
        QTest::qWait(20);
        EXPECT_EQ(painted.paints, 0) << "nothing drawn on screen";
    }
}
