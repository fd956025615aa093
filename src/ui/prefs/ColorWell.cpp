#include "ui/prefs/ColorWell.h"

#include <QColorDialog>
#include <QPixmap>

ColorWell::ColorWell(const QString &name, QWidget *parent) : QToolButton(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(40, 20);
    setIconSize(QSize(32, 12));
    connect(this, &QToolButton::clicked, this, &ColorWell::pick);
    setColour(Qt::black);
}

void ColorWell::setColour(const QColor &colour)
{
    m_colour = colour;
    QPixmap swatch(iconSize());
    swatch.fill(colour);
    setIcon(QIcon(swatch));
}

void ColorWell::pick()
{
    QColorDialog picker(m_colour, this);
    picker.setObjectName(QStringLiteral("ColorPicker"));
    picker.setWindowTitle(QStringLiteral("Select a Color"));
    if (picker.exec() != QDialog::Accepted)
        return;
    setColour(picker.currentColor());
    emit colourPicked(m_colour);
}
