/*
 * Turns typed arithmetic into its value, either on Return or Enter or when the focus leaves. Both
 * ways go through Evaluate, which sets the two flags that the event handlers read to decide
 * whether to evaluate again.
 */
#include "ui/controls/MathField.h"

#include "core/base/StringUtils.h"
#include "core/controls/MathEvaluator.h"

#include <QKeyEvent>

namespace {

bool isArithmeticKey(const QString &key)
{
    static constexpr QStringView arithmetic = u"0123456789 +-*/^()[]{}";
    // The size test also keeps front() from an empty text, which keys such as Shift give.
    return key.size() == 1 && arithmetic.contains(key.front());
}

bool isEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

MathField::MathField(QWidget *parent) : QLineEdit(parent) { }

bool MathField::Evaluate()
{
    HadError = false;
    const QString typed = text();
    MathEvaluator evaluator;
    const MathEvaluator::Result result = evaluator.evaluate(typed);
    for (const QString &message : result.errors) {
        HadError = true;
        emit EvaluationError(message);
    }
    if (!result.value) {
        setText(typed);
        return false;
    }
    setText(evaluator.resultText(*result.value));
    // A second Return then skips evaluation and reaches the base class. After a failure the flag
    // stays set, so Return tries again.
    Modified = false;
    emit Evaluated();
    return true;
}

void MathField::keyPressEvent(QKeyEvent *event)
{
    const QString key = event->text();
    if (isArithmeticKey(key)) {
        Modified = true;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (Modified) {
            const bool evaluated = Evaluate();
            // Needed after both outcomes, as Evaluate sets the text either way.
            setCursorPosition(int(text().size()));
            if (evaluated) {
                event->accept();
                emit EvaluatedOnReturn();
                return;
            }
        }
    } else if (!isEditingKey(event->key()) && key != StringUtils::DecimalSeparator()
               && key != StringUtils::ThousandsSeparator()) {
        // KeyDown may receive an empty string, from keys that produce no text.
        if (KeyDown && KeyDown(key)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void MathField::focusOutEvent(QFocusEvent *event)
{
    if (!text().isEmpty() && !HadError)
        Evaluate();
    QLineEdit::focusOutEvent(event);
    // Raised last, so that listeners read the text as the evaluation left it.
    emit LostFocus();
}
