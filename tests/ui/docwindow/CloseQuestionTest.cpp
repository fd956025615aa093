// A document window's "save changes?" question, asked by File > Close or by
// the close box: a file a later launch hands over while it is up opens only
// once the question is answered, whichever road asked it.
#include "../app/DesktopFixture.h"
#include "DialogDriver.h"

#include "ui/docwindow/DocumentWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CloseRoad
{
    const char *name;
    std::function<void(DocumentWindow &)> close;
};

void PrintTo(const CloseRoad &road, std::ostream *out)
{
    *out << road.name;
}

class CloseQuestion : public ::testing::TestWithParam<CloseRoad>
{
};

TEST_P(CloseQuestion, AHandOverWaitsUntilItIsAnswered)
{
    Desktop run;
    const RealDialogs dialogs;
    const QString handed = run.document(QStringLiteral("Handed.fdl"));
    DocumentWindow *window = run.newDocument();
    window->SetUnsaved();

    qsizetype windowsDuringTheQuestion = -1;
    QString question;
    DialogDriver driver([&](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            question = box->text();
        run.desktop.receiveHandOver({handed});
        // The question's own loop runs a while, as a user reads it.
        QTest::qWait(100);
        windowsDuringTheQuestion = run.app().openWindows().size();
        QTest::keyClick(&dialog, Qt::Key_Escape); // Cancel: the window stays
    });
    GetParam().close(*window);

    ASSERT_EQ(driver.answered(), 1);
    EXPECT_EQ(question,
              QStringLiteral("Do you want to save changes to this document before closing?"));
    EXPECT_EQ(windowsDuringTheQuestion, 1) << "the handed file waited for the answer";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.app().openWindows().size() == 2; }))
        << "and opened after it";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CloseQuestion,
    ::testing::Values(CloseRoad {"FileClose",
                                 [](DocumentWindow &window) {
                                     QWidget *focus = QApplication::focusWidget();
                                     QTest::keyClick(focus ? focus : &window, Qt::Key_W,
                                                     Qt::ControlModifier);
                                 }},
                      // What the window system sends when its close box is pressed.
                      CloseRoad {"CloseBox",
                                 [](DocumentWindow &window) {
                                     QCloseEvent close;
                                     QCoreApplication::sendEvent(window.windowHandle(), &close);
                                 }}),
    [](const ::testing::TestParamInfo<CloseRoad> &road) { return road.param.name; });

} // namespace
