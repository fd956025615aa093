/*
 * Drives the real About window through AboutBox::Setup(), which blocks until the window closes.
 * Whatever a test wants to look at or press must therefore be queued on timers before the call,
 * and these fire in the window's own event loop. WhileShown queues the checks and holds a guard
 * timer that ends a window left open. Each check sets a flag that the test reads after Setup()
 * returns, since a check that never ran would otherwise pass unnoticed.
 */
#include "ui/about/AboutBox.h"

#include "core/about/AboutCredits.h"
#include "core/about/VersionNumber.h"
#include "ui/about/CreditsCanvas.h"
#include "ui/about/CreditsTimer.h"
#include "ui/about/PictureCanvas.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Null both when no modal window is up and when the modal window is of another type.
AboutBox *shownBox()
{
    return qobject_cast<AboutBox *>(QApplication::activeModalWidget());
}

// Finds a child by object name, so the names in the tests must match those set in the window. It
// serves for timers too, as findChild() works on any QObject.
template<typename T> T *control(QWidget *box, const char *name)
{
    T *found = box->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Set FUNDLARK_SCREENSHOTS to keep what the windows looked like.
void saveShot(QWidget *window, const char *name)
{
    const QString folder = qEnvironmentVariable("FUNDLARK_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().save(folder + u'/' + QString::fromLatin1(name)));
}

// Runs checks while Setup shows its window; a window still up when the
// guard fires fails the test and is closed, so a broken close cannot hang.
class WhileShown
{
public:
    WhileShown()
    {
        // The guard counts from the construction of this object, so the 15 seconds cover the whole
        // Setup() call. Its destruction at the end of the scope stops it before it can hit the
        // window of a later test.
        m_guard.setSingleShot(true);
        QObject::connect(&m_guard, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the window did not close";
                // done() ends the dialog directly; close() would not do, as the splash ignores it.
                qobject_cast<QDialog *>(modal)->done(0);
            }
        });
        m_guard.start(15'000);
    }

    // The delay counts from this call, not from the moment the window shows, so call it just
    // before Setup(). The ASSERT leaves only the lambda; the test itself learns of it through the
    // flag that check would have set.
    void at(int ms, std::function<void(AboutBox *)> check)
    {
        QTimer::singleShot(ms, [check = std::move(check)] {
            AboutBox *box = shownBox();
            ASSERT_NE(box, nullptr) << "no About window shown";
            check(box);
        });
    }

private:
    QTimer m_guard;
};

// The two checks fall on both sides of the user's attempts to close the splash: at 200 ms it gets
// Escape, Return and close(), and at 1200 ms it must still be up. Both lie before the 1500 ms at
// which its own timer closes it, which leaves 300 ms for a slow machine.
TEST(AboutBox, SplashShowsTheVersionAndClosesOnlyByItself)
{
    bool inspected = false;
    bool stillUpLater = false;
    WhileShown shown;
    shown.at(200, [&](AboutBox *box) {
        EXPECT_EQ(box->size(), QSize(460, 252));
        EXPECT_EQ(box->windowTitle(), u"Untitled"_qs);
        EXPECT_EQ(control<QStackedWidget>(box, "PagePanel1")->currentIndex(), 1);
        EXPECT_EQ(control<QLabel>(box, "StaticText1_4")->text(),
                  u"Version: "_qs + VersionNumber::ShortVersion());
        const auto *ok = control<QPushButton>(box, "AboutBoxPushButton");
        EXPECT_FALSE(ok->isEnabled());
        // A top edge at or below the window's height puts the button out of sight, though it still
        // exists as a child.
        EXPECT_GE(ok->geometry().top(), box->height()) << "the button must lie outside the splash";
        const auto *closer = control<QTimer>(box, "SplashCloseTimer");
        EXPECT_TRUE(closer->isActive());
        EXPECT_TRUE(closer->isSingleShot());
        EXPECT_EQ(closer->interval(), 1500);
        saveShot(box, "splash.png");

        // Nothing the user does closes it early.
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Return);
        box->close();
        EXPECT_TRUE(box->isVisible());
        inspected = true;
    });
    shown.at(1200, [&](AboutBox *box) { stillUpLater = box->isVisible(); });

    EXPECT_TRUE(AboutBox::Setup(AboutBox::SplashMode));
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(stillUpLater);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutBox, AboutAfterTheSplashHasItsFullLayoutScrollsAndClosesWithOk)
{
    // Runs a whole splash first, so that the About window is tested after the smaller splash
    // layout has been in use.
    ASSERT_TRUE(AboutBox::Setup(AboutBox::SplashMode));

    bool inspected = false;
    bool scrolled = false;
    WhileShown shown;
    shown.at(100, [&](AboutBox *box) {
        const auto *ok = control<QPushButton>(box, "AboutBoxPushButton");
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(ok->text(), u"&OK"_qs);
        EXPECT_TRUE(ok->isDefault());
        const QRect button = ok->geometry();
        EXPECT_EQ(button.top(), 256);
        // QRect::right() is left + width - 1, so one is added to get the true edge: 440, which
        // leaves a margin of 20.
        EXPECT_EQ(button.right() + 1, 460 - 20);
        EXPECT_GE(button.width(), 69);
        // The height follows the button, whose own height depends on the style: a button 24 high
        // gives 256 + 24 + 20 = 300.
        EXPECT_EQ(box->size(), QSize(460, 256 + button.height() + 20));
        EXPECT_EQ(control<QStackedWidget>(box, "PagePanel1")->currentIndex(), 0);

        const QStringList lines = control<QLabel>(box, "StaticText1_3")->text().split(u'\n');
        ASSERT_EQ(lines.size(), AboutCredits::contactLine().isEmpty() ? 2 : 3);
        EXPECT_EQ(lines[0], u"Fundlark "_qs + VersionNumber::ShortVersion());
        EXPECT_EQ(lines[1], AboutCredits::copyrightLine());
        if (lines.size() == 3) {
            EXPECT_EQ(lines[2], AboutCredits::contactLine());
        }
        EXPECT_EQ(control<CreditsCanvas>(box, "ScrollingCanvas")->credits(),
                  AboutCredits::credits());
        inspected = true;
    });
    // Once the credits have risen into view, keep a picture and press OK.
    auto *poll = new QTimer;
    // Ticks come before the window is up and while the credits are still low, and those return
    // early. The checks run on the first tick that finds ypos() at -100 or less.
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        AboutBox *box = shownBox();
        if (!box)
            return;
        const auto *timer = box->findChild<CreditsTimer *>(u"CreditsTimer1"_qs);
        if (!timer || timer->ypos() > -100)
            return;
        // Stopped first, so the checks run once only. If the frame is null, the ASSERT below
        // leaves the window open and the guard has to end Setup().
        poll->stop();
        const auto *canvas = control<CreditsCanvas>(box, "ScrollingCanvas");
        const QImage frame = canvas->frame();
        ASSERT_FALSE(frame.isNull());
        int ink = 0;
        // Counts the pixels darker than middle grey; an empty light frame gives 0, and 51 are
        // enough to pass.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                ink += qGray(frame.pixel(x, y)) < 128;
        EXPECT_GT(ink, 50) << "the credits should show text by now";
        saveShot(box, "about.png");
        scrolled = true;
        QTest::mouseClick(control<QPushButton>(box, "AboutBoxPushButton"), Qt::LeftButton);
    });
    poll->start(20);

    EXPECT_TRUE(AboutBox::Setup(AboutBox::AboutMode));
    // The timer has no parent and its lambda refers to locals of this test, so it must go before
    // they do.
    delete poll;
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(scrolled);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The text holds only the lines it shows, and the credits follow it at once
// and end where the designed layout ends them, with or without a contact line.
TEST(AboutBox, WithoutAContactLineTheTextHasTwoLinesAndTheCreditsMoveUp)
{
    struct Case
    {
        QString contact;
        int lines;
    };
    QList<int> creditsTops;
    for (const Case &c : {Case {u"help@example.org"_qs, 3}, Case {QString(), 2}}) {
        bool inspected = false;
        WhileShown shown;
        shown.at(100, [&](AboutBox *box) {
            const auto *text = control<QLabel>(box, "StaticText1_3");
            const QStringList lines = text->text().split(u'\n');
            ASSERT_EQ(lines.size(), c.lines) << text->text().toStdString();
            EXPECT_EQ(lines.last(),
                      c.contact.isEmpty() ? AboutCredits::copyrightLine() : c.contact);
            EXPECT_FALSE(lines.contains(QString()));
            // No room is kept for a missing line: with a line spacing of 15 the label is 45 high
            // for three lines and 30 for two.
            EXPECT_EQ(text->height(), c.lines * text->fontMetrics().lineSpacing());
            const auto *credits = control<CreditsCanvas>(box, "ScrollingCanvas");
            // QRect::bottom() is the last row inside the label, so + 2 leaves one free row: a
            // label ending at row 79 puts the credits at row 81.
            EXPECT_EQ(credits->geometry().top(), text->geometry().bottom() + 2);
            // The last row is 188 in both cases, so credits that start higher also become taller.
            EXPECT_EQ(credits->geometry().bottom(), 121 + 68 - 1);
            EXPECT_EQ(credits->picture()->canvasSize(), credits->size());
            creditsTops.append(credits->geometry().top());
            saveShot(box, c.contact.isEmpty() ? "about-no-contact.png" : "about-contact.png");
            inspected = true;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_TRUE(AboutBox::Setup(AboutBox::AboutMode, {}, nullptr, c.contact));
        EXPECT_TRUE(inspected);
    }
    // The loop ran the case with a contact line first, so index 0 is that one. The size check
    // keeps the indexing valid if a check did not run.
    ASSERT_EQ(creditsTops.size(), 2);
    EXPECT_LT(creditsTops[1], creditsTops[0]);
}

TEST(AboutBox, EscapeClosesTheAboutBoxAndPicturesArePassedIn)
{
    AboutBox::Pictures pictures;
    pictures.appIcon = QImage(64, 64, QImage::Format_RGB32);
    pictures.appIcon.fill(Qt::red);
    pictures.splashScreen = QImage(440, 210, QImage::Format_RGB32);
    pictures.splashScreen.fill(Qt::blue);

    WhileShown shown;
    bool inspected = false;
    shown.at(100, [&](AboutBox *box) {
        // Equal cache keys mean that both images share the same data, so the picture was passed on
        // without being converted or repainted.
        EXPECT_EQ(control<PictureCanvas>(box, "Canvas1_0")->picture().cacheKey(),
                  pictures.appIcon.cacheKey());
        EXPECT_EQ(control<PictureCanvas>(box, "Canvas1_1")->picture().cacheKey(),
                  pictures.splashScreen.cacheKey());
        // No badge given: the stand-in is drawn.
        EXPECT_EQ(control<PictureCanvas>(box, "Canvas1_2")->picture().size(), QSize(216, 30));
        // The point (230, 38) lies 32 pixels in from (198, 6) both ways, the middle of a 64 by 64
        // icon placed there.
        EXPECT_EQ(box->grab().toImage().pixelColor(198 + 32, 6 + 32), QColor(Qt::red));
        inspected = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_TRUE(AboutBox::Setup(AboutBox::AboutMode, pictures));
    EXPECT_TRUE(inspected);
}

} // namespace
