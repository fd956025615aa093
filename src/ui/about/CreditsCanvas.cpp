#include "ui/about/CreditsCanvas.h"

#include <QPainter>

CreditsCanvas::CreditsCanvas(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CreditsCanvas::Open()
{
    m_settings.canvasSize = size();
    m_picture = CreditsPicture::render(m_settings);
    emit opened();
}

void CreditsCanvas::showFrame(const QImage &frame)
{
    if (m_frame.size() != frame.size() || m_frame.format() != frame.format()) {
        m_frame = frame.copy();
    } else {
        // Same size and format: copy the pixels into the buffer already held,
        // so a tick makes no new picture.
        QPainter painter(&m_frame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, frame);
    }
    update();
}

void CreditsCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_frame.isNull())
        painter.fillRect(rect(), m_settings.backColor);
    else
        painter.drawImage(0, 0, m_frame);
}
