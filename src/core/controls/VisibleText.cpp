#include "core/controls/VisibleText.h"

#include <QtGlobal>

namespace VisibleText {

qsizetype limit(int width, int lines)
{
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

} // namespace VisibleText
