#include "core/register/SourceMarks.h"

#include "core/app/Pictures.h"

#include <QFontMetrics>
#include <QPainter>

SourceMarks::SourceMarks(const QFont &font) : m_font(font)
{
    m_font.setBold(true);
    if (m_font.pointSize() > 2)
        m_font.setPointSize(m_font.pointSize() - 2);
}

QImage SourceMarks::mark(const QString &sourceCode)
{
    const auto known = m_marks.constFind(sourceCode);
    if (known != m_marks.cend())
        return *known;
    static const QColor imported(0, 0, 255);
    QImage picture;
    if (sourceCode == u"1")
        picture = label(QStringLiteral("SCHED"), QColor(0, 126, 0), m_font);
    else if (sourceCode == u"2")
        picture = Pictures::iconFLKsmall();
    else if (sourceCode == u"3")
        picture = label(QStringLiteral("QIF"), imported, m_font);
    else if (sourceCode == u"4")
        picture = label(QStringLiteral("CSV"), imported, m_font);
    else if (sourceCode == u"5")
        picture = label(QStringLiteral("TSV"), imported, m_font);
    else if (sourceCode == u"6")
        picture = label(QStringLiteral("OFX"), imported, m_font);
    else if (sourceCode == u"7")
        picture = label(QStringLiteral("OFC"), imported, m_font);
    else if (sourceCode == u"8")
        picture = label(QStringLiteral("QFX"), imported, m_font);
    m_marks.insert(sourceCode, picture);
    return picture;
}

QImage SourceMarks::label(const QString &text, const QColor &background, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 5, metrics.height(),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(picture.rect()), 3.5, 3.5);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(2, int(1 + picture.height() * 3 / 4.0), text);
    return picture;
}
