/*
 * Cuts a text to what a box could show and flattens its line breaks for display on one line.
 */
#include "core/controls/VisibleText.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>

namespace VisibleText {

qsizetype limit(int width, int lines)
{
    // Widened to qsizetype before adding and multiplying, so large sizes don't overflow int. Width
    // 100 with 2 lines gives 101 * 2 + 1 = 203.
    return (qsizetype(qMax(width, 1)) + 1) * qMax(lines, 1) + 1;
}

QString start(const QString &text, int width, int lines)
{
    qsizetype size = limit(width, lines);
    if (text.size() <= size)
        return text;
    if (text.at(size - 1).isHighSurrogate())
        ++size;
    return text.left(size);
}

QString oneLine(QString text)
{
    // CR LF is tried first, so the pair becomes one space, not two.
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    const auto isBreak = [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
    };
    if (std::any_of(text.cbegin(), text.cend(), isBreak))
        text.replace(breaks, QStringLiteral(" "));
    return text;
}

} // namespace VisibleText
