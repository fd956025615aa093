#pragma once

#include <QColor>
#include <QToolButton>

// A colour well: a button showing its colour as a swatch. A click opens the
// colour picker ("Select a Color") on the well's colour; a confirmed pick
// becomes the well's colour and is announced with colourPicked.
class ColorWell final : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorWell(const QString &name, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    // Shows the colour without announcing it.
    void setColour(const QColor &colour);

signals:
    void colourPicked(const QColor &colour);

private:
    void pick();

    QColor m_colour;
};
