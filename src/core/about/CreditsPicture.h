#pragma once

#include "core/about/CreditsMarkup.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// The About box credits rendered once into an off-screen picture, and the frames
// cut from it through the edge fade. The picture is as wide as the canvas and
// 2 × canvas height + S high, S being the height of the whole credits text
// (tags included, plain style) wrapped at the canvas width: the first canvas
// height of rows stays blank, so a scroll cycle starts and ends on an empty
// canvas. The first line's baseline lies at canvas height + L (L the plain line
// height); an empty line moves the next one down by L, any other line by the
// height its text takes, in its own style, wrapped at the canvas width.
class CreditsPicture
{
public:
    struct Settings
    {
        QString credits; // lines separated by CR, LF or CRLF, with mark-up
        QFont font; // every line's font; the mark-up adds bold, italic, underline
        QColor backColor = Qt::white;
        QColor fontColor = Qt::black;
        int fadeHeight = 16; // rows of each edge fade; below 1: no fade
        QSize canvasSize;
    };

    struct PlacedLine
    {
        CreditsMarkup::Line line;
        int baseline = 0; // row of the picture
        int advance = 0; // rows down to the next line's baseline
    };

    static CreditsPicture render(const Settings &settings);

    const QImage &image() const { return m_image; }
    const QImage &fadeMask() const { return m_fadeMask; }
    const QList<PlacedLine> &lines() const { return m_lines; }
    int lineHeight() const { return m_lineHeight; }
    int textHeight() const { return m_textHeight; }
    QSize canvasSize() const { return m_canvasSize; }
    QColor background() const { return m_background; }

    // Paints the canvas-sized slice of the picture whose top edge lies at row
    // ypos of the canvas, blended through the fade into the background. Makes
    // frame anew only when its size or format does not fit.
    void drawFrame(QImage &frame, int ypos) const;

private:
    QImage m_image;
    QImage m_fadeMask;
    QList<PlacedLine> m_lines;
    int m_lineHeight = 0;
    int m_textHeight = 0;
    QSize m_canvasSize;
    QColor m_background;
};
