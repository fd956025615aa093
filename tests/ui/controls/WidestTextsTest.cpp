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

// Texts of every kind a measure by characters must leave to shaping, or
// must bound right: kerning, ligatures, marks, controls, other scripts, more
// kinds of letters than are told apart.
QStringList textsOfEveryKind()
{
    QString manyKinds; // more kinds of letters than are told apart
    for (char16_t c = 0x100; c < 0x52f; ++c) {
        if (QChar(c).isLetter())
            manyKinds.append(QChar(c));
    }
    return {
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
    const QStringList extras = textsOfEveryKind();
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

// Groups' total lines held by their parts: each group with every label.
JoinedTexts totalLines(int groups, const QStringList &labels, const QString &separator)
{
    const QStringList parts = {u"Group"_s, u"AVAT"_s, u"To"_s, u"Caf\u00e9"_s, u"W."_s};
    JoinedTexts lines;
    lines.separator = separator;
    lines.suffixes = labels;
    for (int g = 0; g < groups; ++g) {
        lines.prefixes.append(parts.at(g % parts.size()) + u' '
                              + QString::number(g * 7919 % 100003));
        for (qsizetype l = 0; l < labels.size(); ++l)
            lines.parts.append({g, l});
    }
    return lines;
}

QStringList textsOf(const JoinedTexts &joined)
{
    QStringList texts;
    for (qsizetype i = 0; i < joined.size(); ++i)
        texts.append(joined.text(i));
    return texts;
}

const QStringList kLabels = {u"Total Expenses"_s, u"Total Income"_s, u"Total Bank Accounts"_s,
                             u"Total Taxes"_s, u"Total Balance"_s};

// Texts held by their parts measure as their texts one by one, whatever
// kind of text a group, a label or the separator is, small sets and large.
TEST(WidestTexts, JoinedTextsGiveTheOneByOneWidestOfTheirTexts)
{
    for (const QFont &font : fonts()) {
        const QFontMetrics metrics(font);
        for (const int groups : {0, 3, 1'000}) {
            const JoinedTexts base = totalLines(groups, kLabels, u" - "_s);
            EXPECT_EQ(WidestTexts().ofJoined(base, font), widestOneByOne(textsOf(base), font))
                << groups << " groups, font " << qPrintable(font.toString());
        }
        const JoinedTexts base = totalLines(1'000, kLabels, u" - "_s);
        const int ofBase = widestOneByOne(textsOf(base), font);
        for (const QString &extra : textsOfEveryKind()) {
            // A group of that name, with every label.
            JoinedTexts group = base;
            group.prefixes.append(extra);
            int widest = ofBase;
            for (qsizetype l = 0; l < kLabels.size(); ++l) {
                group.parts.append({group.prefixes.size() - 1, l});
                widest = qMax(widest, metrics.horizontalAdvance(group.text(group.size() - 1)));
            }
            EXPECT_EQ(WidestTexts().ofJoined(group, font), widest)
                << "group " << qPrintable(extra) << ", font " << qPrintable(font.toString());
            // A label of that text, for the first and the last group.
            JoinedTexts label = base;
            label.suffixes.append(extra);
            widest = ofBase;
            for (const qsizetype g : {qsizetype(0), base.prefixes.size() - 1}) {
                label.parts.append({g, label.suffixes.size() - 1});
                widest = qMax(widest, metrics.horizontalAdvance(label.text(label.size() - 1)));
            }
            EXPECT_EQ(WidestTexts().ofJoined(label, font), widest)
                << "label " << qPrintable(extra) << ", font " << qPrintable(font.toString());
        }
        for (const QString &separator : {u""_s, u"AV"_s, u"\t"_s, u"\u0645 "_s}) {
            const JoinedTexts lines = totalLines(1'000, kLabels, separator);
            EXPECT_EQ(WidestTexts().ofJoined(lines, font), widestOneByOne(textsOf(lines), font))
                << "separator " << qPrintable(separator) << ", font "
                << qPrintable(font.toString());
        }
    }
}

// Where a group meets the separator and the separator its label, their pair
// kerns as in any text: the widest of texts joined at kerning pairs is the
// one drawn widest.
TEST(WidestTexts, KerningAtTheJoinsDecidesTheWidest)
{
    int kernedFonts = 0;
    for (const QFont &font : fonts()) {
        const QFontMetricsF metrics(font);
        // "AVAV…AV" split at every join: "AVA" + "VA" + "VAV…".
        const QString kerned = u"AV"_s.repeated(20);
        QString plain = u"n"_s;
        while (metrics.horizontalAdvance(plain) <= metrics.horizontalAdvance(kerned))
            plain += u'n';
        qreal lettersWide = 0;
        for (const QChar c : kerned)
            lettersWide += metrics.horizontalAdvance(QString(c));
        if (metrics.horizontalAdvance(plain) >= lettersWide)
            continue; // this font's kerning does not narrow the pairs enough
        ++kernedFonts;
        JoinedTexts lines;
        lines.separator = u"VA"_s;
        lines.prefixes = {u"AVA"_s, plain.left(2)};
        lines.suffixes = {kerned.mid(5), plain.mid(4)};
        lines.parts = {{0, 0}, {1, 1}};
        for (int i = 0; i < 9'000; ++i) {
            lines.prefixes.append(u"Item "_s + QString::number(i));
            lines.parts.append({lines.prefixes.size() - 1, 1});
        }
        ASSERT_EQ(lines.text(0), kerned);
        ASSERT_EQ(lines.text(1), plain.left(2) + u"VA"_s + plain.mid(4));
        EXPECT_EQ(WidestTexts().ofJoined(lines, font), widestOneByOne(textsOf(lines), font))
            << qPrintable(font.toString());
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
