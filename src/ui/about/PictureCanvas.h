#pragma once

#include <QImage>
#include <QWidget>

// A canvas that draws one picture at its top left corner, at the picture's own
// size (the About box's icon, splash picture and badge).
class PictureCanvas final : public QWidget
{
    Q_OBJECT

public:
    explicit PictureCanvas(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
