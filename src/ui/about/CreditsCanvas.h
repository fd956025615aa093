#pragma once

#include "core/about/CreditsPicture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

// The canvas of the About box's scrolling credits. Its window sets the credits
// (mark-up of CreditsMarkup), font, colours and fade depth, then calls Open,
// which renders them once at the canvas's size; later changes show nothing new.
// What the canvas shows is the last frame a CreditsTimer handed it.
class CreditsCanvas final : public QWidget
{
    Q_OBJECT

public:
    explicit CreditsCanvas(QWidget *parent = nullptr);

    void setCredits(const QString &credits) { m_settings.credits = credits; }
    void setTextFont(const QFont &font) { m_settings.font = font; }
    void setBackColor(const QColor &color) { m_settings.backColor = color; }
    void setFontColor(const QColor &color) { m_settings.fontColor = color; }
    void setFadeHeight(int rows) { m_settings.fadeHeight = rows; }
    QString credits() const { return m_settings.credits; }

    // Renders the credits picture and the fade mask, then emits opened.
    void Open();
    // Null until Open.
    const CreditsPicture *picture() const { return m_picture ? &*m_picture : nullptr; }

    // Copies the frame into the canvas and asks for a repaint.
    void showFrame(const QImage &frame);
    const QImage &frame() const { return m_frame; }

signals:
    void opened();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CreditsPicture::Settings m_settings;
    std::optional<CreditsPicture> m_picture;
    QImage m_frame;
};
