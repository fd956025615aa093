/*
 * Draws a button from three pictures and turns mouse events into a value and the Action signal.
 * The constructor builds the pictures for the type; after that the mouse handlers only change
 * m_value and ask for a repaint, and paintEvent picks the picture that matches the value, the
 * enabled state and the window's activation. The drawing steps build on each other: a base picture
 * must exist before a caption, a symbol or a swatch is painted onto it. A new colour repaints just
 * the swatch on the pictures already there.
 */
#include "ui/controls/CustomButton.h"

#include "core/controls/GraphicsUtils.h"
#include "ui/controls/SelectColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QColor grey(qreal v)
{
    return QColor::fromHsvF(0, 0, v);
}

// Lines and outlines are whole pixels with both ends included; filling them
// keeps them exact whatever the painter's line rules are.
void line(QPainter &g, int x1, int y1, int x2, int y2, const QColor &colour)
{
    g.fillRect(QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))),
               colour);
}

// w and h are sizes, so the far edges lie at x + w - 1 and y + h - 1: a width of 20 from x = 0
// draws columns 0 and 19.
void outline(QPainter &g, int x, int y, int w, int h, const QColor &colour)
{
    // line puts its ends in order, so a width of 0 would otherwise fill the columns x - 1 and x
    // instead of nothing.
    if (w <= 0 || h <= 0)
        return;
    line(g, x, y, x + w - 1, y, colour);
    line(g, x, y + h - 1, x + w - 1, y + h - 1, colour);
    line(g, x, y, x, y + h - 1, colour);
    line(g, x + w - 1, y, x + w - 1, y + h - 1, colour);
}

QImage newPicture(QSize size)
{
    // A QImage made from a size starts with undefined pixels, so it is cleared before anything is
    // drawn.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

CustomButton::CustomButton(int type, QSize size, const QString &text, QWidget *parent)
    : QWidget(parent), m_type(type), m_text(text)
{
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
    switch (m_type) {
    case kAddSegment:
    case kRemoveSegment:
        m_pic = DrawSegmented_Pic(0.98, 0.93, 0.59, 0.49);
        m_picDisabled = DrawSegmented_Pic(0.93, 0.90, 0.69, 0.59);
        m_picPressed = DrawSegmented_Pic(0.69, 0.65, 0.59, 0.49);
        // Paints onto the three pictures just made, so it must come after them.
        DrawAddRemoveSymbol(m_type == kAddSegment);
        break;
    case kBevelPush:
    case kBevelToggle:
        DrawBevel();
        break;
    case kColourWell:
        DrawBevel();
        DrawColor();
        break;
    default:
        break;
    }
}

void CustomButton::ParentWindowStateChanged(bool active)
{
    m_windowActive = active;
    update();
}

void CustomButton::ButtonColor(const QColor &colour)
{
    m_buttonColor = colour;
    DrawColor();
    update();
}

void CustomButton::paintEvent(QPaintEvent *)
{
    // A pressed button shows its pressed picture even when disabled or in an inactive window.
    const QImage &picture =
        m_value ? m_picPressed : (isEnabled() && m_windowActive ? m_pic : m_picDisabled);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

bool CustomButton::inside(QPoint p) const
{
    // Both ends are exclusive: a width of 20 takes x from 1 to 19.
    return p.x() > 0 && p.x() < width() && p.y() > 0 && p.y() < height();
}

void CustomButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int x = event->position().toPoint().x();
    // Kept so that a release outside can undo a toggle's flip: a toggle that is on goes off at the
    // press and comes back on.
    m_prevValue = m_value;
    if (x > 0 && x < width())
        m_value = toggles() ? !m_value : true;
    update();
}

void CustomButton::mouseMoveEvent(QMouseEvent *event)
{
    // A toggle keeps the value its press gave it until the release; a momentary button comes up
    // when the pointer is dragged out and goes down again when it returns.
    if (toggles())
        return;
    const bool now = inside(event->position().toPoint());
    if (now != m_value) {
        m_value = now;
        update();
    }
}

void CustomButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool completed = inside(event->position().toPoint());
    if (completed) {
        // The picker runs before Action, so a slot that reads ButtonColor() finds the new colour.
        if (m_type == kColourWell)
            ChooseColor();
        emit Action();
    }
    if (toggles()) {
        // A press taken back outside leaves the toggle as it was.
        if (!completed && m_value != m_prevValue) {
            m_value = m_prevValue;
            update();
        }
        return;
    }
    // A momentary button comes up only after the picker and Action are done. This repaint also
    // shows a newly picked colour, since ChooseColor asks for none.
    m_value = false;
    update();
}

bool CustomButton::event(QEvent *event)
{
    // A window passes its activation on to its visible children.
    if (event->type() == QEvent::WindowActivate)
        ParentWindowStateChanged(true);
    else if (event->type() == QEvent::WindowDeactivate)
        ParentWindowStateChanged(false);
    return QWidget::event(event);
}

void CustomButton::showEvent(QShowEvent *event)
{
    // Hidden buttons are not told of their window's activation.
    if (isActiveWindow() != m_windowActive)
        ParentWindowStateChanged(isActiveWindow());
    QWidget::showEvent(event);
}

void CustomButton::ChooseColor()
{
    // The picker works on a copy, so m_buttonColor stays as it was when the pick is not confirmed.
    QColor chosen = m_buttonColor;
    if (SelectColor(chosen, QStringLiteral("Select a Color"), this)) {
        m_buttonColor = chosen;
        DrawColor();
    }
}

// Makes all three pictures anew, which wipes any swatch, so a well calls DrawColor afterwards. The
// caption takes the font and palette of this moment; a later change of either does not redraw it.
void CustomButton::DrawBevel()
{
    m_pic = DrawBevel_Mac_Pic(1.00, 0.87, 0.50, 0.99, 0.93, 0.95);
    m_picDisabled = DrawBevel_Mac_Pic(0.96, 0.90, 0.71, 0.95, 0.95, 0.93);
    m_picPressed = DrawBevel_Mac_Pic(0.80, 0.54, 0.33, 0.73, 0.67, 0.82);
    if (m_text.isEmpty())
        return;
    // A height of 24 puts the baseline at 17.
    const int baseline = int(height() * 3.0 / 4.0 - 1);
    const QColor textColour = palette().color(QPalette::WindowText);
    const std::pair<QImage *, QColor> captions[] = {
        {&m_pic, textColour}, {&m_picDisabled, grey(0.52)}, {&m_picPressed, textColour}};
    for (const auto &[picture, colour] : captions) {
        QPainter g(picture);
        g.setFont(font());
        g.setPen(colour);
        GraphicsUtils::DrawString(g, m_text, 0, baseline, width(), 16, 1);
    }
}

QImage CustomButton::DrawBevel_Mac_Pic(qreal c1, qreal c2, qreal c3, qreal c4, qreal c5,
                                       qreal c6) const
{
    const int w = width();
    const int h = height();
    QImage picture = newPicture(size());
    QPainter g(&picture);
    // The gradient stops two rows short: row h - 2 is filled by the c6 line and row h - 1 by the
    // outline. The inner lines run from 1 to w - 2 to leave the outline's sides uncovered.
    GraphicsUtils::FillRectGradient(g, 0, 0, w, h - 2, grey(c1), grey(c2));
    outline(g, 0, 0, w, h, grey(c3));
    line(g, 1, 1, w - 2, 1, grey(c4));
    line(g, 1, 2, w - 2, 2, grey(c5));
    line(g, 1, h - 2, w - 2, h - 2, grey(c6));
    return picture;
}

QImage CustomButton::DrawSegmented_Pic(qreal c1, qreal c2, qreal c3, qreal c4) const
{
    const int w = width();
    const int h = height();
    QImage picture = newPicture(size());
    QPainter g(&picture);
    g.fillRect(0, 0, w, h / 2, grey(c1));
    // The lower half starts at h / 2 and its extra height is clipped by the picture; with a height
    // of 21 the halves are rows 0 to 9 and 10 to 20.
    g.fillRect(0, h / 2, w, h, grey(c2));
    outline(g, 0, 0, w, h, grey(c3));
    // Drawn after the outline to replace its top edge with c4.
    line(g, 0, 0, w, 0, grey(c4));
    return picture;
}

void CustomButton::DrawAddRemoveSymbol(bool add)
{
    const int w = width();
    const int h = height();
    const std::pair<QImage *, qreal> symbols[] = {
        {&m_pic, 0.29}, {&m_picDisabled, 0.51}, {&m_picPressed, 0.29}};
    for (const auto &[picture, v] : symbols) {
        QPainter g(picture);
        const QColor colour = grey(v);
        // Two adjoining lines make each bar two pixels thick. In a picture 24 by 20 the flat bar
        // covers rows 9 and 10 from column 8 to 16, and the upright one columns 12 and 13 from row
        // 6 to 13.
        line(g, 8, h / 2 - 1, w - 8, h / 2 - 1, colour);
        line(g, 8, h / 2, w - 8, h / 2, colour);
        if (add) {
            line(g, w / 2, 6, w / 2, h - 7, colour);
            line(g, w / 2 + 1, 6, w / 2 + 1, h - 7, colour);
        }
    }
}

void CustomButton::DrawColor()
{
    constexpr int kInset = 4;
    const QColor fill = m_buttonColor.toHsv();
    // The frame is the same hue, darker by 0.2 in value and held at 0: 0.9 gives 0.7, and 0.1
    // gives 0 rather than a negative value outside the HSV range.
    const QColor frame =
        QColor::fromHsvF(fill.hsvHueF(), fill.hsvSaturationF(), qMax(fill.valueF() - 0.2f, 0.0f));
    const QRect swatch(kInset, kInset, width() - 2 * kInset, height() - 2 * kInset);
    for (QImage *picture : {&m_pic, &m_picDisabled, &m_picPressed}) {
        QPainter g(picture);
        g.fillRect(swatch, m_buttonColor);
        outline(g, swatch.x(), swatch.y(), swatch.width(), swatch.height(), frame);
    }
}
