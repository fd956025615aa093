#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

// The small pictures a register row shows in front of its item to tell where
// the entry came from: "SCHED" on green for a filled-in scheduled item, the
// program's icon for its own mark, "QIF", "CSV", "TSV", "OFX", "OFC" or "QFX"
// on blue for an import. Labels are drawn once per font and kept.
class SourceMarks
{
public:
    // font: the grid font; labels use it bold, two points smaller.
    explicit SourceMarks(const QFont &font);

    // The mark of a source code; a null image for "" and unknown codes.
    QImage mark(const QString &sourceCode);

    // White text on a rounded rectangle of background, transparent outside
    // it: the text's width plus 5 pixels wide, one line of the font high.
    static QImage label(const QString &text, const QColor &background, const QFont &font);

private:
    QFont m_font;
    QHash<QString, QImage> m_marks;
};
