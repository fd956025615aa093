#include "core/controls/GraphicsUtils.h"

#include "core/controls/VisibleText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

// GraphicsUtils::DrawString: the estimate of how many lines the box holds and
// the shortening to that many, then the layout line by line.
namespace GraphicsUtils {

namespace {

const QRegularExpression &lineBreak()
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return breaks;
}

// Drops the last character, keeping surrogate pairs whole.
QString takeLast(QString &text)
{
    qsizetype size = 1;
    if (text.size() >= 2 && text.back().isLowSurrogate()
        && text.at(text.size() - 2).isHighSurrogate())
        size = 2;
    const QString last = text.right(size);
    text.chop(size);
    return last;
}

class Measure
{
public:
    explicit Measure(const QPainter &g) : m_metrics(g.fontMetrics()) { }
    // A text of several paragraphs is measured as one line.
    qint64 operator()(const QString &text) const
    {
        return m_metrics.horizontalAdvance(VisibleText::oneLine(text));
    }
    int lineHeight() const { return m_metrics.height(); }

private:
    QFontMetrics m_metrics;
};

// Shortens a text wider than the budget of maxLines lines of width w.
QString shortened(QString text, const Measure &width, int w, qint64 budget, int mode)
{
    if (mode == 10) {
        const QString ellipsis = QStringLiteral("...");
        while (!text.isEmpty()) {
            takeLast(text);
            if (width(text + ellipsis) + 3 <= w)
                return text + ellipsis;
        }
        return QString();
    }
    while (text.contains(QLatin1Char(' ')) && width(text) + 10 > budget)
        text.truncate(text.lastIndexOf(QLatin1Char(' ')));
    while (!text.contains(QLatin1Char(' ')) && text.size() > 1 && width(text) + 10 > budget)
        takeLast(text);
    return text;
}

// Cuts a word until it fits w with one unit to spare, or one character is
// left; gives what was cut.
QString cutWord(QString &line, const Measure &width, int w)
{
    QString cut;
    while (line.size() > 1 && width(line) + 1 > w) {
        const QString last = takeLast(line);
        if (line.isEmpty()) { // one character made of a surrogate pair
            line = last;
            break;
        }
        cut.prepend(last);
    }
    return cut;
}

// Leaves on line what fits the box and gives the rest.
QString wrapped(QString &line, const Measure &width, int w)
{
    if (!line.contains(QLatin1Char(' ')))
        return cutWord(line, width, w);
    QStringList moved;
    while (line.contains(QLatin1Char(' ')) && width(line) + 2 > w) {
        const qsizetype space = line.lastIndexOf(QLatin1Char(' '));
        moved.prepend(line.mid(space + 1));
        line.truncate(space);
    }
    if (!line.contains(QLatin1Char(' ')) && width(line) + 2 > w) {
        const QString cut = cutWord(line, width, w);
        if (!cut.isEmpty())
            moved.prepend(cut);
    }
    return moved.join(QLatin1Char(' '));
}

int lineStart(int x, int w, qint64 lineWidth, int mode)
{
    switch (mode) {
    case 0:
    case 10:
        return x + 1;
    case 1:
        return static_cast<int>(x + w / 2.0 - lineWidth / 2.0);
    case -1:
        return static_cast<int>(x + w - lineWidth - 1);
    default:
        return 0;
    }
}

} // namespace

void DrawString(QPainter &g, const QString &text, int x, int y, int w, int h, int mode)
{
    if (text.isEmpty())
        return;
    const Measure width(g);
    const int lineHeight = width.lineHeight();

    QString fitted = text;
    qint64 maxLines =
        (lineHeight > 0 ? qRound(double(h) / lineHeight) : 0) + fitted.split(lineBreak()).size();
    if (width(fitted) < w || mode == 10)
        maxLines = 1;
    if (mode == 10)
        fitted = VisibleText::oneLine(fitted);
    const qint64 budget = qint64(w) * maxLines;
    if (width(fitted) > budget)
        fitted = shortened(fitted, width, w, budget, mode);

    int baseline = y;
    for (const QString &paragraph : fitted.split(lineBreak())) {
        QString line = paragraph;
        while (!line.isEmpty()) {
            QString rest;
            if (mode != 10 && width(line) > w + 1)
                rest = wrapped(line, width, w);
            g.drawText(lineStart(x, w, width(line), mode), baseline, line);
            baseline += lineHeight;
            line = rest;
        }
    }
}

} // namespace GraphicsUtils
