/*
 * Opens alerts, file dialogs and a date selector for real, answers them from code, and checks both
 * what they showed and what came back. Each prompter call blocks until its dialog closes, so the
 * test first queues a zero-delay timer, which fires inside the dialog's own event loop and acts on
 * the active modal widget. What the callback sees is copied into locals of the test, and the
 * expectations compare those after the call has returned.
 */
#include "ui/platform/DialogPrompter.h"

#include "core/app/App.h"
#include "core/autoitems/DateRangeDialogState.h"
#include "ui/platform/DialogTitles.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Holds copies of what the alert showed, so that a test can compare them once the box has closed.
struct Seen
{
    QString text;
    QString informativeText;
    QStringList buttons;
};

// Presses the button with the given caption once the alert is up and records what it showed.
void pressWhenShown(const QString &caption, Seen &seen)
{
    // The caption is captured by copy because this function returns before the timer fires; seen
    // is captured by reference and must outlive the alert, so callers declare it in the scope that
    // calls standardAlert.
    QTimer::singleShot(0, [caption, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.text = box->text();
        seen.informativeText = box->informativeText();
        QAbstractButton *target = nullptr;
        // No early exit on a match: the loop goes on so that buttons lists each caption shown,
        // which the button counts depend on.
        for (QAbstractButton *button : box->buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == caption)
                target = button;
        }
        ASSERT_NE(target, nullptr) << caption.toStdString();
        target->click();
    });
}

} // namespace

TEST(DialogPrompter, EachButtonGivesItsResultAndOnlyCaptionedButtonsShow)
{
    // The count is one for the action plus one for each caption that is not empty: the third row
    // gives only an alternate, so two buttons show and pressing it returns AlternateButton.
    const struct
    {
        QString cancel;
        QString alternate;
        QString press;
        int result;
        int buttonCount;
    } cases[] = {
        {{}, {}, QStringLiteral("&OK"), Prompter::ActionButton, 1},
        {QStringLiteral("&Cancel"), {}, QStringLiteral("&Cancel"), Prompter::CancelButton, 2},
        {{},
         QStringLiteral("&Don’t Save"),
         QStringLiteral("&Don’t Save"),
         Prompter::AlternateButton,
         2},
        {QStringLiteral("&Cancel"), QStringLiteral("&Don’t Save"), QStringLiteral("&OK"),
         Prompter::ActionButton, 3},
    };
    DialogPrompter prompter;
    for (const auto &c : cases) {
        AlertRequest request;
        request.message = QStringLiteral("Message");
        request.actionCaption = QStringLiteral("&OK");
        request.cancelCaption = c.cancel;
        request.alternateCaption = c.alternate;
        Seen seen;
        pressWhenShown(c.press, seen);
        EXPECT_EQ(prompter.standardAlert(request), c.result) << c.press.toStdString();
        EXPECT_EQ(seen.buttons.size(), c.buttonCount) << c.press.toStdString();
    }
}

// Return presses the button the question names as its default; one it does
// not show leaves the action as the default.
TEST(DialogPrompter, ReturnPressesTheDefaultTheQuestionNames)
{
    const struct
    {
        int defaultButton;
        QString cancel;
        int result;
    } cases[] = {
        {Prompter::ActionButton, QStringLiteral("&Cancel"), Prompter::ActionButton},
        {Prompter::CancelButton, QStringLiteral("&Cancel"), Prompter::CancelButton},
        {Prompter::AlternateButton, QStringLiteral("&Cancel"), Prompter::AlternateButton},
        {Prompter::CancelButton, QString(), Prompter::ActionButton},
    };
    DialogPrompter prompter;
    for (const auto &c : cases) {
        AlertRequest request;
        request.message = QStringLiteral("The file was changed by another program");
        request.actionCaption = QStringLiteral("&Replace");
        request.cancelCaption = c.cancel;
        request.alternateCaption = QStringLiteral("Save As");
        request.defaultButton = c.defaultButton;
        QTimer::singleShot(0, [] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // The key goes to the box and not to one of its buttons, so the box's own default
            // decides which button is pressed.
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(prompter.standardAlert(request), c.result) << c.defaultButton;
    }
}

// An alert asked for on a window is a sheet on it: modal to that window alone,
// with the caution icon it asks for.
TEST(DialogPrompter, AnAlertOnAWindowIsModalToThatWindowAlone)
{
    QWidget window;
    window.show();
    DialogPrompter prompter;
    // App::StandardAlert is given no prompter and reaches this one because it is installed, so
    // that has to come first. The former one goes back before the expectations run and before
    // prompter leaves its scope.
    Prompter *previous = Prompter::install(&prompter);
    // These start at values the expectations reject, so a callback that never ran cannot pass as a
    // right answer.
    QWidget *shownOn = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownOn = box->parentWidget();
        modality = box->windowModality();
        icon = box->icon();
        box->buttons().constFirst()->click();
    });
    const int result =
        App::StandardAlert(1, QStringLiteral("Message"), QString(), QStringLiteral("&OK"),
                           QString(), QString(), 1, 2, &window);
    Prompter::install(previous);
    EXPECT_EQ(result, Prompter::ActionButton);
    EXPECT_EQ(shownOn, &window);
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST(DialogPrompter, CarriageReturnsBreakLines)
{
    DialogPrompter prompter;
    AlertRequest request;
    // A lone \r and the pair \r\n each have to come out as a single \n; turning \r into \n without
    // looking at what follows would make two breaks out of "One\r\nTwo".
    request.message = QStringLiteral("First\rSecond");
    request.explanation = QStringLiteral("One\r\nTwo");
    request.actionCaption = QStringLiteral("&OK");
    Seen seen;
    pressWhenShown(QStringLiteral("&OK"), seen);
    prompter.standardAlert(request);
    EXPECT_EQ(seen.text, QStringLiteral("First\nSecond"));
    EXPECT_EQ(seen.informativeText, QStringLiteral("One\nTwo"));
}

// The save dialog of a document that cannot be written where it is says why,
// starts in the document's folder, and a name typed without an extension
// comes back with the document's.
TEST(DialogPrompter, TheSaveDialogSaysWhyStartsInItsFolderAndAddsTheExtension)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FileRequest request;
    request.title = QStringLiteral("Save");
    request.filters = {QStringLiteral("Fundlark Document (*.fdl)")};
    request.suggestedName = QStringLiteral("budget");
    request.defaultExtension = QStringLiteral(".fdl");
    request.folder = folder.path();
    request.explanation =
        QStringLiteral("The file \"budget.fdl\" cannot be written: it is read-only.");
    QString shownFolder;
    QString said;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        // The label is found by its object name and counts only while visible; a hidden or absent
        // one leaves said empty, and the comparison with the explanation fails.
        if (const auto *why = dialog->findChild<QLabel *>(QStringLiteral("SaveExplanation")))
            said = why->isVisible() ? why->text() : QString();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Emptied first, so that the typed name stands alone and is not added to the suggested
        // one.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("budget"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    // The new folder holds no budget.fdl, so no question about replacing a file comes between
    // Return and the result.
    const QString chosen = DialogPrompter().chooseSaveFile(request);
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(said, request.explanation);
    EXPECT_EQ(chosen, QDir(folder.path()).filePath(QStringLiteral("budget.fdl")));
}

// The open dialog starts in the folder it is asked to.
TEST(DialogPrompter, TheOpenDialogStartsInTheFolderAsked)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FileRequest request;
    request.title = QStringLiteral("Import");
    request.filters = {QStringLiteral("QIF (*.qif)")};
    request.folder = folder.path();
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_TRUE(DialogPrompter().chooseOpenFile(request).isEmpty());
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
}

// A dialog is at least as wide as its title needs, never wider than its screen.
TEST(DialogPrompter, ADialogIsAsWideAsItsTitle)
{
    const QString title = QStringLiteral("Choose the dates of the scheduled entries to fill in");
    DateRangeDialogState selector(title, QDate(2026, 1, 1), QDate(2026, 1, 31));
    int width = 0;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        shownTitle = dialog->windowTitle();
        width = dialog->width();
        dialog->close();
    });
    DialogPrompter().runDateSelector(selector);
    // Without a title there is nothing to measure: an empty one means the callback did not run or
    // the dialog had no title.
    ASSERT_FALSE(shownTitle.isEmpty());
    // The need is worked out from the title actually shown, then cut to the screen's available
    // width: if the title needed 900 pixels on a screen 800 wide, a dialog of 800 would pass.
    int need = DialogTitles::widthFor(shownTitle);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        need = qMin(need, screen->availableGeometry().width());
    EXPECT_GE(width, need) << shownTitle.toStdString();
}
