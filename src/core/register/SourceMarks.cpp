/*
 * Maps a source code to a small picture, drawing it on first request and answering later ones from
 * a cache keyed by the code. The constructor fixes the font beforehand, so cached pictures never
 * need redrawing.
 */
#include "core/register/SourceMarks.h"

#include "core/base/Pictures.h"

#include <QFontMetrics>
#include <QPainter>

SourceMarks::SourceMarks(const QFont &font) : m_font(font)
{
    m_font.setBold(true);
    // A 10 point font becomes 8. Sizes of 2 or less stay, including the -1 Qt reports for a font
    // sized in pixels, as a point size must be positive.
    if (m_font.pointSize() > 2)
        m_font.setPointSize(m_font.pointSize() - 2);
}

QImage SourceMarks::mark(const QString &sourceCode)
{
    // Null images are cached as well, so an unknown code is searched for once.
    const auto cached = m_marks.constFind(sourceCode);
    if (cached != m_marks.cend())
        return *cached;
    struct Label
    {
        QStringView code;
        QStringView text;
        QColor background;
    };
    static const QColor imported(0, 0, 255);
    static const Label labels[] = {
        {u"1", u"SCHED", QColor(0, 126, 0)},
        {u"3", u"QIF", imported},
        {u"4", u"CSV", imported},
        {u"5", u"TSV", imported},
        {u"6", u"OFX", imported},
        {u"7", u"OFC", imported},
        {u"8", u"QFX", imported},
    };
    QImage picture;
    if (sourceCode == u"2")
        picture = Pictures::iconFLKsmall();
    for (const Label &known : labels) {
        if (sourceCode == known.code)
            picture = label(known.text.toString(), known.background, m_font);
    }
    m_marks.insert(sourceCode, picture);
    return picture;
}

QImage SourceMarks::label(const QString &text, const QColor &background, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 5, metrics.height(),
                   QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized pixels; the corners outside the rounded shape would show
    // them.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(picture.rect()), 3.5, 3.5);
    painter.setPen(Qt::white);
    painter.setFont(font);
    // The y given is the text's baseline: a height of 16 puts it at 13.
    painter.drawText(2, int(1 + picture.height() * 3 / 4.0), text);
    return picture;
}
