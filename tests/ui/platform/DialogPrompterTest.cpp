#include "ui/platform/DialogPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Seen
{
    QString text;
    QString informativeText;
    QStringList buttons;
};

// Presses the button with the given caption once the alert is up and records what it showed.
void pressWhenShown(const QString &caption, Seen &seen)
{
    QTimer::singleShot(0, [caption, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.text = box->text();
        seen.informativeText = box->informativeText();
        QAbstractButton *target = nullptr;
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

TEST(DialogPrompter, CarriageReturnsBreakLines)
{
    DialogPrompter prompter;
    AlertRequest request;
    request.message = QStringLiteral("First\rSecond");
    request.explanation = QStringLiteral("One\r\nTwo");
    request.actionCaption = QStringLiteral("&OK");
    Seen seen;
    pressWhenShown(QStringLiteral("&OK"), seen);
    prompter.standardAlert(request);
    EXPECT_EQ(seen.text, QStringLiteral("First\nSecond"));
    EXPECT_EQ(seen.informativeText, QStringLiteral("One\nTwo"));
}
