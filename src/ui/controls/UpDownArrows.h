#pragma once

#include <QWidget>

// A pair of small arrows, up above down, 13 × 22, that step the field beside
// them: Up and Down are raised at each click (and repeatedly while held).
// They never take the focus.
class UpDownArrows final : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget *parent = nullptr);

signals:
    void Up();
    void Down();
};
