#pragma once

#include <QLineEdit>

#include <functional>

// An amount field that evaluates the arithmetic typed into it (MathEvaluator,
// in the default locale). Return or Enter evaluates when arithmetic was typed
// since the last successful evaluation (Modified) and is then swallowed if the
// evaluation succeeded (EvaluatedOnReturn then tells the window, which may
// press its default button itself); otherwise it goes on to the window (its
// default button). Losing the focus evaluates a non-empty text unless the last
// evaluation failed (HadError), so a fault is reported once. A successful
// evaluation replaces the text by the value; a failed one keeps the user's
// text and reports each fault through EvaluationError.
//
// Keys other than digits, operators, brackets, editing keys and the locale's
// separators are offered to KeyDown first; true from it swallows the key.
class MathField : public QLineEdit
{
    Q_OBJECT

public:
    explicit MathField(QWidget *parent = nullptr);

    // Arithmetic was typed since the last successful evaluation.
    bool Modified = false;
    // The last evaluation met a fault.
    bool HadError = false;
    std::function<bool(const QString &key)> KeyDown;

    // True when the text was replaced by its value; false when it was kept.
    bool Evaluate();

signals:
    void LostFocus();
    void Evaluated();
    // After Evaluated, when Return or Enter started the evaluation.
    void EvaluatedOnReturn();
    void EvaluationError(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
