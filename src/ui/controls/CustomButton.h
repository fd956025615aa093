#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// A small button that draws itself from three pictures prepared when it is
// made (normal, pressed, disabled) instead of using a platform button. Its
// Type chooses the kind: the add (1) and remove (2) halves of a segmented
// pair, a bevel push button (10), a bevel toggle (11) and a colour well (12),
// which opens the colour picker on a click and shows its colour as a swatch.
// Any other Type has no pictures and draws nothing, but still clicks.
//
// A click is a press inside and a release inside (the leftmost column and the
// top row count as outside); it raises Action, after the colour picker for a
// well, whether the pick was confirmed or cancelled. A press released outside
// does nothing: a momentary button returns to normal and a toggle to the
// value it had before the press. The button is drawn disabled while the
// widget is disabled or its window is not the active one, unless pressed.
// It never takes the focus.
class CustomButton final : public QWidget
{
    Q_OBJECT

public:
    enum : int {
        kAddSegment = 1,
        kRemoveSegment = 2,
        kBevelPush = 10,
        kBevelToggle = 11,
        kColourWell = 12,
    };

    // Builds the pictures for a button of that fixed size; text is the bevel
    // kinds' caption. A new well's colour is black.
    CustomButton(int type, QSize size, const QString &text = QString(), QWidget *parent = nullptr);

    int Type() const { return m_type; }
    // Pressed: for a momentary kind while a press inside lasts; for the toggle, on.
    bool Value() const { return m_value; }
    bool WindowActive() const { return m_windowActive; }

    // The owning window's activation; the button follows it by itself.
    void ParentWindowStateChanged(bool active);

    // A well's colour. Setting it redraws the swatch in all three pictures and
    // repaints; it raises no Action.
    void ButtonColor(const QColor &colour);
    QColor ButtonColor() const { return m_buttonColor; }

    const QImage &Pic() const { return m_pic; }
    const QImage &PicPressed() const { return m_picPressed; }
    const QImage &PicDisabled() const { return m_picDisabled; }

signals:
    void Action();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool inside(QPoint p) const;
    bool toggles() const { return m_type == kBevelToggle; }
    void ChooseColor();

    void DrawBevel();
    QImage DrawBevel_Mac_Pic(qreal c1, qreal c2, qreal c3, qreal c4, qreal c5, qreal c6) const;
    QImage DrawSegmented_Pic(qreal c1, qreal c2, qreal c3, qreal c4) const;
    void DrawAddRemoveSymbol(bool add);
    void DrawColor();

    const int m_type;
    const QString m_text;
    bool m_value = false;
    bool m_prevValue = false;
    bool m_windowActive = false;
    QColor m_buttonColor {Qt::black};
    QImage m_pic;
    QImage m_picPressed;
    QImage m_picDisabled;
};
