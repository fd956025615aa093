/*
 * Paints the well's colour into its icon and lets the picker work on a copy, so a cancelled pick
 * changes nothing.
 */
#include "ui/prefs/ColorWell.h"

#include "ui/controls/SelectColor.h"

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
    QColor chosen = m_colour;
    if (!SelectColor(chosen, QStringLiteral("Select a Color"), this))
        return;
    // Set before the signal, so a slot that asks for colour() gets the new one.
    setColour(chosen);
    emit colourPicked(m_colour);
}
