/*
 * Keeps the picture it is given and schedules a repaint; painting draws nothing while the picture
 * is null.
 */
#include "ui/about/PictureCanvas.h"

#include <QPainter>

PictureCanvas::PictureCanvas(QWidget *parent) : QWidget(parent) { }

void PictureCanvas::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
