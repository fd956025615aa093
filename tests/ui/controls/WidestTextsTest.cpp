// The widest of a set of texts comes out as measuring each text in the font
// one by one gives it, for sets large enough to be measured on several cores,
// in fonts that differ in more than their family, wherever the widest text
// lies in the set.
#include "ui/controls/WidestTexts.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

int widestOneByOne(const QStringList &texts, const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    return widest;
}

// Names of many scripts and kerning pairs, so fallback fonts and shaping play a part.
QStringList names(int count)
{
    const QStringList parts = {u"Group"_s,
                               u"AVAT"_s,
                               u"To"_s,
                               u"Caf\u00e9"_s,
                               u"\u0645\u0646\u0632\u0644"_s,
                               u"\u98df\u54c1"_s,
                               u"\u0414\u043e\u043c"_s,
                               u"fi fl"_s,
                               u"W."_s};
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(parts.at(i % parts.size()) + u' ' + QString::number(i * 7919 % 100003)
                     + u" - Total Expenses"_s);
    return texts;
}

QList<QFont> fonts()
{
    QFont plain = QGuiApplication::font();
    QFont bold = plain;
    bold.setBold(true);
    QFont other = plain;
    other.setItalic(true);
    other.setPixelSize(23);
    other.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    other.setKerning(false);
    return {plain, bold, other};
}

TEST(WidestTexts, AManyCoreMeasureGivesTheOneByOneWidest)
{
    // Enough texts for three threads.
    const QStringList base = names(12'300);
    const QString wide = QString(60, u'W');
    for (const QFont &font : fonts()) {
        const int ofNames = widestOneByOne(base, font);
        EXPECT_EQ(WidestTexts().of(base, font), ofNames) << qPrintable(font.toString());
        const int withWide = qMax(ofNames, QFontMetrics(font).horizontalAdvance(wide));
        ASSERT_GT(withWide, ofNames);
        for (const qsizetype at : {qsizetype(0), qsizetype(4'100), base.size()}) {
            QStringList texts = base;
            texts.insert(at, wide);
            WidestTexts measure;
            EXPECT_EQ(measure.of(texts, font), withWide)
                << "widest at " << at << ", font " << qPrintable(font.toString());
            EXPECT_EQ(measure.of(texts, font), withWide) << "measured again";
        }
    }
}

TEST(WidestTexts, SmallAndEmptySets)
{
    WidestTexts measure;
    const QFont font = QGuiApplication::font();
    EXPECT_EQ(measure.of({}, font), 0);
    const QStringList few = names(10);
    EXPECT_EQ(measure.of(few, font), widestOneByOne(few, font));
}

} // namespace
