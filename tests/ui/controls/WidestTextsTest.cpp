// The widest of a set of texts comes out as measuring each text in the font
// one by one gives it, for sets large enough to be measured on several cores
// or to be measured by their characters first, in fonts that differ in more
// than their family, wherever the widest text lies in the set and whatever
// characters it holds.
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
    QFont capitals = plain; // "ß" as "SS"
    capitals.setCapitalization(QFont::AllUppercase);
    return {plain, bold, other, capitals};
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

// Each text of the table joins a large set of plain names, which its kind of
// characters and its length make the widest or nearly so: it comes out as
// one by one.
TEST(WidestTexts, ALargeSetWithATextOfAnyKindGivesTheOneByOneWidest)
{
    QStringList base;
    for (int i = 0; i < 9'000; ++i)
        base.append(u"Group "_s + QString::number(10'000 + i) + u" - Total Expenses"_s);
    QString manyKinds; // more kinds of letters than are told apart
    for (char16_t c = 0x100; c < 0x52f; ++c) {
        if (QChar(c).isLetter())
            manyKinds.append(QChar(c));
    }
    const QStringList extras = {
        u"AVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAV"_s, // kerning narrows it
        u"To To To To To To To To To To To To"_s,
        u"fi fl ffi ffl fi fl ffi ffl fi fl ffi ffl"_s, // ligatures
        u"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"_s,
        u"Tab\tTab\tTab\tTab"_s,
        u"\u05e9\u05dc\u05d5\u05dd \u05e9\u05dc\u05d5\u05dd \u05e9\u05dc\u05d5\u05dd"_s,
        u"\u0645\u0646\u0632\u0644 \u0645\u0646\u0632\u0644 \u0645\u0646\u0632\u0644"_s,
        u"\u98df\u54c1\u98df\u54c1\u98df\u54c1\u98df\u54c1\u98df\u54c1"_s,
        u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"_s,
        u"\u0414\u043e\u043c \u03a3\u03c0\u03af\u03c4\u03b9 Caf\u00e9 Stra\u00dfe"_s,
        u"Group 19999 - Total Expenses\u00ad\u00ad"_s,
        u"Left\u200bto\u200dright\u202e\u202c"_s,
        manyKinds.left(300),
        manyKinds.right(300),
    };
    for (const QFont &font : fonts()) {
        const int ofBase = widestOneByOne(base, font);
        for (const QString &extra : extras) {
            const int widest = qMax(ofBase, QFontMetrics(font).horizontalAdvance(extra));
            for (const qsizetype at : {qsizetype(0), base.size()}) {
                QStringList texts = base;
                texts.insert(at, extra);
                EXPECT_EQ(WidestTexts().of(texts, font), widest)
                    << qPrintable(extra) << " at " << at << ", font "
                    << qPrintable(font.toString());
            }
        }
    }
}

// A text whose letters are the widest side by side but which kerning draws
// narrower loses to a text of plain letters: a large set orders its texts by
// how they are drawn, not by their letters' advances.
TEST(WidestTexts, KerningDecidesTheWidestOfALargeSet)
{
    int kernedFonts = 0;
    for (const QFont &font : fonts()) {
        const QFontMetricsF metrics(font);
        const auto lettersWide = [&metrics](const QString &text) {
            qreal width = 0;
            for (const QChar c : text)
                width += metrics.horizontalAdvance(QString(c));
            return width;
        };
        const QString kerned = u"AV"_s.repeated(20);
        // The fewest plain letters drawn wider than the kerned text.
        QString plain = u"n"_s;
        while (metrics.horizontalAdvance(plain) <= metrics.horizontalAdvance(kerned))
            plain += u'n';
        if (lettersWide(plain) >= lettersWide(kerned))
            continue; // this font's kerning does not narrow the pairs enough
        ++kernedFonts;
        QStringList texts;
        for (int i = 0; i < 9'000; ++i)
            texts.append(u"Item "_s + QString::number(i));
        texts.append(kerned);
        texts.append(plain);
        EXPECT_EQ(WidestTexts().of(texts, font), QFontMetrics(font).horizontalAdvance(plain))
            << qPrintable(font.toString());
        EXPECT_EQ(WidestTexts().of(texts, font), widestOneByOne(texts, font));
    }
    EXPECT_GT(kernedFonts, 0) << "no font kerns \"AV\"";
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
