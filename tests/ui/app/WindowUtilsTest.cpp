/*
 * Checks how WindowUtils fits a dialog's controls to their texts, lines them up, and resizes,
 * measures and marks whole windows. The dialog tests share a fixture that owns a 400 by 250
 * dialog: they place widgets at known coordinates, call a helper, then compare the geometry with
 * sums worked out from those coordinates or with the widget's own size hint, so that no font width
 * is written down. Where a null widget is reported instead of thrown, an ExceptionRecorder has to
 * exist before the call to collect the report.
 */
#include "ui/app/WindowUtils.h"

#include "ExceptionRecorder.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A dialog laid out with fixed coordinates, as the program's dialogs are.
class FixedDialog : public testing::Test
{
protected:
    // The sums for right-hand edges count from this width: with the margin of 20, a control may
    // reach x = 380.
    FixedDialog() { dialog.resize(400, 250); }

    // Fits widget classes whose constructor takes a text and a parent; QToolButton and plain
    // QWidget have no such constructor, so tests build those by hand. The dialog is the parent and
    // deletes the widget.
    template<typename Widget> Widget *place(const QString &text, const QRect &geometry)
    {
        auto *widget = new Widget(text, &dialog);
        widget->setGeometry(geometry);
        return widget;
    }

    // Each test gets a new fixture and so a new dialog; a width or height that a helper changes
    // does not reach the next test.
    QDialog dialog;
};

} // namespace

// The label rule works one way: 120 pixels stay 120 although "Tax" needs less, while 60 pixels
// grow to the size hint. The height stays 16 in both cases.
TEST_F(FixedDialog, LabelGrowsToItsTextButNeverShrinks)
{
    auto *narrow = place<QLabel>(QStringLiteral("Tax"), QRect(20, 20, 120, 16));
    auto *wide = place<QLabel>(QStringLiteral("Start of the financial year, by month:"),
                               QRect(20, 50, 60, 16));
    auto *anchored = place<QLabel>(QStringLiteral("Start of the financial year, by month:"),
                                   QRect(300, 80, 60, 16));
    // With the right edge locked, the edge at 300 + 60 = 360 stays put and the extra width moves x
    // to the left.
    anchored->setProperty(WindowUtils::kLockRight, true);

    for (QLabel *label : {narrow, wide, anchored})
        WindowUtils::SetBestControlRect(&dialog, label);

    EXPECT_EQ(narrow->geometry(), QRect(20, 20, 120, 16));
    EXPECT_EQ(wide->width(), wide->sizeHint().width());
    EXPECT_GT(wide->width(), 60);
    EXPECT_EQ(wide->height(), 16);
    EXPECT_EQ(anchored->x() + anchored->width(), 360); // grew to the left
    EXPECT_EQ(anchored->width(), wide->width());
}

// Controls other than labels may also shrink: 150 by 40 becomes the size hint, with 69 as the
// least width.
TEST_F(FixedDialog, ControlTakesItsSizeHintAtLeast69Wide)
{
    auto *ok = new QToolButton(&dialog);
    ok->setText(QStringLiteral("OK"));
    ok->setGeometry(10, 10, 150, 40);
    auto *check = place<QCheckBox>(QStringLiteral("X"), QRect(10, 60, 150, 40));
    auto *longButton = place<QPushButton>(QStringLiteral("Review Changes and Save Them All"),
                                          QRect(300, 200, 80, 20));
    // Both locks together hold the lower right corner, at 300 + 80 = 380 and 200 + 20 = 220, while
    // the size changes.
    longButton->setProperty(WindowUtils::kLockRight, true);
    longButton->setProperty(WindowUtils::kLockBottom, true);

    // The list type is spelled out because the three pointers have different types, from which
    // none could be deduced.
    for (QWidget *control : std::initializer_list<QWidget *> {ok, check, longButton})
        WindowUtils::SetBestControlRect(&dialog, control);

    // Guards the next line: 69 is the right answer only while the style's own hint for "OK" is
    // narrower than that.
    ASSERT_LT(ok->sizeHint().width(), 69);
    EXPECT_EQ(ok->geometry(), QRect(10, 10, 69, ok->sizeHint().height()));
    ASSERT_LT(check->sizeHint().width(), 69);
    EXPECT_EQ(check->geometry(), QRect(10, 60, 69, check->sizeHint().height()));
    EXPECT_EQ(longButton->size(), longButton->sizeHint());
    EXPECT_EQ(longButton->x() + longButton->width(), 380);
    EXPECT_EQ(longButton->y() + longButton->height(), 220);
}

// A plain QWidget without a layout has an invalid size hint. The 50 by 10 size is below the least
// width of 69, and still neither that minimum nor the right lock may touch it.
TEST_F(FixedDialog, ControlWithoutABestSizeStaysExactlyAsItWas)
{
    auto *plain = new QWidget(&dialog);
    plain->setGeometry(30, 40, 50, 10);
    plain->setProperty(WindowUtils::kLockRight, true);
    WindowUtils::SetBestControlRect(&dialog, plain);
    EXPECT_EQ(plain->geometry(), QRect(30, 40, 50, 10));
}

TEST_F(FixedDialog, RightAlignedLabelsShareOneWidthOthersKeepTheirOwn)
{
    auto *a = place<QLabel>(QStringLiteral("Item:"), QRect(10, 10, 20, 16));
    auto *b = place<QLabel>(QStringLiteral("Payment method:"), QRect(10, 30, 20, 16));
    auto *centred = place<QLabel>(QStringLiteral("Note"), QRect(10, 50, 20, 16));
    auto *field = new QLineEdit(&dialog);
    field->setGeometry(150, 10, 200, 22);
    for (QLabel *label : {a, b})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    centred->setAlignment(Qt::AlignCenter);

    ExceptionRecorder recorder;
    // The null entry stands between the two right-aligned labels, so the shared width shows that
    // the entries after it are still handled.
    WindowUtils::ResizeControls(&dialog, {a, nullptr, b, centred, field});

    // The longer text sets the width for both labels, and x stays 10, so the shorter one gains its
    // extra room on the right.
    EXPECT_EQ(a->width(), b->sizeHint().width());
    EXPECT_EQ(b->width(), b->sizeHint().width());
    EXPECT_EQ(a->x(), 10);
    EXPECT_EQ(centred->width(), centred->sizeHint().width());
    EXPECT_EQ(field->width(), std::max(field->sizeHint().width(), 69));
    // The missing entry is reported and skipped.
    EXPECT_EQ(recorder.operations, QStringList {QStringLiteral("SetBestControlRect Method")});
    EXPECT_EQ(recorder.severities, QList<int> {1});
}

// Only one label is right-aligned here. The wider left-aligned one must not lend it its width,
// which the strict comparison at the end proves.
TEST_F(FixedDialog, SingleRightAlignedLabelKeepsItsBestWidth)
{
    auto *a = place<QLabel>(QStringLiteral("Item:"), QRect(10, 10, 20, 16));
    a->setAlignment(Qt::AlignRight);
    auto *b = place<QLabel>(QStringLiteral("Payment method:"), QRect(10, 30, 20, 16));
    WindowUtils::ResizeControls(&dialog, {a, b});
    EXPECT_EQ(a->width(), a->sizeHint().width());
    EXPECT_LT(a->width(), b->width());
}

TEST_F(FixedDialog, ButtonRowFollowsThePlatformRules)
{
    auto *ok = place<QPushButton>(QStringLiteral("&OK"), QRect(10, 180, 80, 20));
    auto *cancel = place<QPushButton>(QStringLiteral("&Cancel"), QRect(10, 183, 80, 20));
    auto *other = place<QPushButton>(QStringLiteral("&Don\u2019t Save"), QRect(10, 190, 80, 20));

    // The three buttons start at y 180, 183 and 190, so that equal positions afterwards come from
    // the call. With buttons 80 wide, OK would land at 400 - 80 - 20 = 300 and Cancel at 300 - 12
    // - 80 = 208.
    WindowUtils::ResizeLocateButtons(&dialog, ok, cancel, other);

    // Linux takes the Mac OS X branch: margin 20, the third button at the left end.
    EXPECT_EQ(ok->x(), 400 - ok->width() - 20);
    EXPECT_EQ(cancel->x(), ok->x() - 12 - cancel->width());
    // The dialog's height follows the row: a row ending at y = 204 would give 224 instead of the
    // 250 it started with.
    EXPECT_EQ(dialog.height(), ok->y() + ok->height() + 20);
    EXPECT_EQ(cancel->y(), ok->y());
    EXPECT_EQ(other->pos(), QPoint(20, ok->y()));
    EXPECT_GE(ok->width(), 69);
}

// A missing Cancel button is reported to the recorder and does not throw into the caller. With a
// third button in the call, a second report under its own name follows the first.
TEST_F(FixedDialog, FailedButtonRowIsReportedAndTheThirdButtonStillPlaced)
{
    auto *ok = place<QPushButton>(QStringLiteral("&OK"), QRect(10, 180, 80, 20));
    auto *other = place<QPushButton>(QStringLiteral("Help"), QRect(10, 190, 80, 20));
    ExceptionRecorder recorder;
    WindowUtils::ResizeLocateButtons(&dialog, ok, nullptr);
    EXPECT_EQ(recorder.operations, QStringList {QStringLiteral("ResizeLocateButtons Method")});
    // Emptied so that entries 0 and 1 below both come from the second call. QList::value gives an
    // empty string past the end, so a missing report fails the comparison.
    recorder.operations.clear();
    WindowUtils::ResizeLocateButtons(&dialog, ok, nullptr, other);
    EXPECT_EQ(recorder.operations.value(0), QStringLiteral("ResizeLocateButtons Method"));
    EXPECT_EQ(recorder.operations.value(1), QStringLiteral("ResizeLocateButtons 2 Method"));
}

TEST_F(FixedDialog, AlignedFieldsFollowTheAnchorAndNarrowOrWiden)
{
    auto *anchor = place<QLabel>(QStringLiteral("Name:"), QRect(20, 20, 100, 16));
    auto *fits = new QLineEdit(&dialog);
    fits->setGeometry(0, 20, 150, 22);
    auto *tooWide = new QLineEdit(&dialog);
    tooWide->setGeometry(0, 50, 300, 22);

    // The fields start at 20 + 100 + 5 = 125. The first ends at 275 and keeps its 150; the second
    // would end at 425, past 380, and is cut to 255 because the flag forbids widening the dialog.
    WindowUtils::AlignControls(&dialog, anchor, 5, false, {fits, tooWide});
    EXPECT_EQ(fits->geometry(), QRect(125, 20, 150, 22));
    EXPECT_EQ(tooWide->geometry(), QRect(125, 50, 400 - 20 - 125, 22));
    EXPECT_EQ(dialog.width(), 400);

    // The call above cut this field to 255, so it gets its 300 back before the case in which the
    // dialog widens to 445 instead.
    tooWide->resize(300, 22);
    WindowUtils::AlignControls(&dialog, anchor, 5, true, {tooWide});
    EXPECT_EQ(tooWide->width(), 300);
    EXPECT_EQ(dialog.width(), 125 + 300 + 20);

    // Unlike the null widgets in the tests above, a null anchor throws to the caller.
    EXPECT_THROW(WindowUtils::AlignControls(&dialog, nullptr, 5, true, {fits}),
                 std::invalid_argument);
}

// The content grows by 60 across and 40 down. Corner 0 keeps the top left, 1 the top right, 2 the
// bottom left and 3 the bottom right, so for 3 the origin moves to 100 - 60 = 40 and 120 - 40 =
// 80. The number 7 is treated like 0.
TEST(WindowUtils, ResizeKeepsTheFixedCornerOfTheContent)
{
    const struct
    {
        int corner;
        QPoint topLeft; // of the content after the resize
    } cases[] = {{0, {100, 120}}, {3, {40, 80}}, {1, {40, 120}}, {2, {100, 80}}, {7, {100, 120}}};
    for (const auto &c : cases) {
        QWidget window;
        window.setGeometry(100, 120, 400, 300);
        WindowUtils::SmoothResize(&window, 460, 340, c.corner);
        const std::array<int, 4> bounds = WindowUtils::GetWindowBounds(&window);
        // The bounds hold the top before the left, hence the swapped indices.
        EXPECT_EQ(QPoint(bounds[1], bounds[0]), c.topLeft) << "corner " << c.corner;
        EXPECT_EQ(bounds[2], 340);
        EXPECT_EQ(bounds[3], 460);
    }
}

TEST(WindowUtils, BoundsAreTopLeftHeightWidthOfTheContent)
{
    QWidget window;
    window.setGeometry(40, 80, 500, 300);
    // Four different numbers, so that any two values in the wrong order would fail.
    const std::array<int, 4> expected {80, 40, 300, 500};
    EXPECT_EQ(WindowUtils::GetWindowBounds(&window), expected);
}

TEST(WindowUtils, ModifiedMarkAndMinimizedState)
{
    QWidget window;
    // Qt shows its modified mark where the title has "[*]".
    window.setWindowTitle(QStringLiteral("Budget.fdl[*]"));
    window.show();
    WindowUtils::SetWindowModified(&window, true);
    EXPECT_TRUE(window.isWindowModified());
    WindowUtils::SetWindowModified(&window, false);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_FALSE(WindowUtils::IsWindowCollapsed(&window));

    ExceptionRecorder recorder;
    // A null window counts as not collapsed, and the call reports it as well.
    EXPECT_FALSE(WindowUtils::IsWindowCollapsed(nullptr));
    WindowUtils::SetWindowModified(nullptr, true);
    EXPECT_EQ(recorder.operations,
              (QStringList {QStringLiteral("IsWindowCollapsed Method"),
                            QStringLiteral("SetWindowModified Method")}));
}

TEST(WindowUtils, WindowShowsItsFileAndTakesItsName)
{
    TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("Household 2024.fdl"));
    TestFiles::write(path, "FUNDLARK\n");
    QWidget window;
    window.setWindowTitle(QStringLiteral("untitled"));

    // Neither a file that does not exist nor an empty path may change the title or the stored
    // path.
    WindowUtils::SetWindowProxyIcon_File(&window, folder.filePath(QStringLiteral("gone.fdl")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("untitled")); // a beep, nothing else
    EXPECT_TRUE(window.windowFilePath().isEmpty());
    WindowUtils::SetWindowProxyIcon_File(&window, QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("untitled"));

    WindowUtils::SetWindowProxyIcon_File(&window, path);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Household 2024.fdl"));
    EXPECT_EQ(window.windowFilePath(), path);

    // A fresh document in the same window shows no file.
    WindowUtils::SetWindowProxyIcon_CreatorAndType(&window, QStringLiteral("PLM!"),
                                                   QStringLiteral("Fdlk"));
    // The path was still set by the call before, so an empty one here shows that it was cleared.
    EXPECT_TRUE(window.windowFilePath().isEmpty());
}
