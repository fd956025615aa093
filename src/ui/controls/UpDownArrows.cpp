/*
 * Stacks two tool buttons and connects their clicks directly to the widget's own signals, so no
 * state is kept between steps.
 */
#include "ui/controls/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

UpDownArrows::UpDownArrows(QWidget *parent) : QWidget(parent)
{
    // The height is two buttons of 11 with no margin or spacing between them, so these sizes
    // change together.
    setFixedSize(13, 22);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto arrow = [&](Qt::ArrowType type, const QString &name, void (UpDownArrows::*step)()) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setArrowType(type);
        button->setFocusPolicy(Qt::NoFocus);
        // A held button emits clicked again and again, so the one connection below also serves
        // repeated steps.
        button->setAutoRepeat(true);
        button->setFixedSize(13, 11);
        connect(button, &QToolButton::clicked, this, step);
        layout->addWidget(button);
    };
    arrow(Qt::UpArrow, QStringLiteral("Up"), &UpDownArrows::Up);
    arrow(Qt::DownArrow, QStringLiteral("Down"), &UpDownArrows::Down);
}
