// Texts fitted to a cell's width come out exactly as Qt's eliding gives them,
// also when a text measured or cut before is asked for again at another width,
// in another font or at another resolution.
#include "ui/controls/FittingTexts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace Qt::StringLiterals;

// Each text at widths around its own: none, one short of it, its own, wider.
void expectElidingOf(FittingTexts &texts, QPainter &painter, const QStringList &samples)
{
    for (const QString &text : samples) {
        const qreal own = QFontMetricsF(painter.fontMetrics()).horizontalAdvance(text);
        for (const int width : {0, int(std::floor(own)) - 1, int(std::floor(own)),
                                int(std::ceil(own)), int(std::ceil(own)) + 7, 40}) {
            EXPECT_EQ(texts.fitted(text, painter, width),
                      painter.fontMetrics().elidedText(text, Qt::ElideRight, width))
                << qPrintable(text) << " in " << width << " px, font "
                << qPrintable(painter.font().toString());
        }
    }
}

TEST(FittingTexts, GiveWhatElidingGivesInEachFontAndResolution)
{
    const QStringList samples = {QString(), u"Fuel"_s, u"Groceries, weekly"_s,
                                 u"An item text far too long for any of these cells"_s,
                                 u"Caf\u00e9 \u2013 d\u00e9j\u00e0 vu"_s};
    FittingTexts texts;
    QImage plain(60, 20, QImage::Format_ARGB32);
    QFont small = QGuiApplication::font();
    small.setPointSize(9);
    QFont large = small;
    large.setPointSize(18);
    {
        QPainter painter(&plain);
        // Back to the first font after another: its own measures serve again.
        for (const QFont &font : {small, large, small}) {
            painter.setFont(font);
            // Measured, then as measured before.
            expectElidingOf(texts, painter, samples);
            expectElidingOf(texts, painter, samples);
        }
    }
    {
        // Cells taking turns in two fonts, each text in each.
        QPainter painter(&plain);
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString &sample : samples) {
                for (const QFont &font : {large, small}) {
                    painter.setFont(font);
                    expectElidingOf(texts, painter, {sample});
                }
            }
        }
    }
    // The same font on a device of twice the resolution draws twice as wide.
    QImage dense(60, 20, QImage::Format_ARGB32);
    dense.setDotsPerMeterX(plain.dotsPerMeterX() * 2);
    dense.setDotsPerMeterY(plain.dotsPerMeterY() * 2);
    QPainter painter(&dense);
    painter.setFont(small);
    expectElidingOf(texts, painter, samples);
}

// Texts laid out for screens not shown yet do not push out the texts drawn
// last: a text drawn every thousand new ones keeps its layout however many
// come, while what is kept stays bounded.
TEST(FittingTexts, TheTextsUsedLastOutliveManyNewOnes)
{
    QImage screen(400, 60, QImage::Format_RGB32);
    QPainter painter(&screen);
    FittingTexts texts;
    const QRect cell(0, 0, 200, 20);
    const QString shown = u"Groceries, weekly"_s;
    const auto newTexts = [&](int from, int count) {
        for (int i = from; i < from + count; ++i)
            texts.draw(painter, cell, Qt::AlignLeft, u"Item %1"_s.arg(i, 5, 10, QChar(u'0')));
    };
    texts.draw(painter, cell, Qt::AlignLeft, shown);
    for (int from = 0; from < 6000; from += 1000) {
        newTexts(from, 1000);
        const qsizetype before = texts.keptCharacters();
        texts.draw(painter, cell, Qt::AlignLeft, shown);
        EXPECT_EQ(texts.keptCharacters(), before) << "laid out again after " << from + 1000;
    }
    newTexts(6000, 20000);
    EXPECT_LT(texts.keptCharacters(), 5000 * u"Item 00000"_s.size()) << "all texts are kept";
}

} // namespace

namespace {

QImage painted(const std::function<void(QPainter &)> &paint)
{
    QImage image(160, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPointSize(11);
    painter.setFont(font);
    paint(painter);
    return image;
}

// A text drawn from its kept layout lands where drawText puts it, whole or
// cut, in each alignment a grid cell has, plain and bold (the total rows),
// and again when drawn a second time.
TEST(FittingTexts, DrawWhereDrawTextDraws)
{
    FittingTexts texts;
    const QRect cell(3, 5, 120, 16);
    const struct
    {
        const char *look;
        bool bold;
    } looks[] = {{"plain", false}, {"bold", true}};
    for (const auto &look : looks) {
        const auto styled = [&look](QPainter &painter) {
            QFont font = painter.font();
            font.setBold(look.bold);
            painter.setFont(font);
        };
        for (const Qt::Alignment alignment :
             {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter}) {
            for (const QString &text : {u"Fuel"_s, u"Fuel, paid "_s, u"$1,234.50"_s,
                                        u"Caf\u00e9 \u2013 d\u00e9j\u00e0 vu"_s,
                                        u"An item text far too long for a cell of this width"_s}) {
                const QImage expected = painted([&](QPainter &painter) {
                    styled(painter);
                    painter.drawText(
                        cell, int(alignment),
                        painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
                });
                for (int time = 0; time < 2; ++time) {
                    const QImage shown = painted([&](QPainter &painter) {
                        styled(painter);
                        texts.draw(painter, cell, alignment, text);
                    });
                    EXPECT_EQ(shown, expected)
                        << look.look << ", " << qPrintable(text) << ", time " << time;
                }
            }
        }
    }
}

// A text lands in the same place whether it was measured before it was first
// drawn or drawn first: right-aligned texts of fallback fonts' glyphs, whose
// laid-out line can be a pixel wider than their advance, in several sizes.
TEST(FittingTexts, AMeasuredTextDrawsWhereADrawnOneDoes)
{
    const QRect cell(3, 5, 150, 30);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QStringList samples = {u"\u98df\u54c1 mix"_s, u"\u0645\u0646\u0632\u0644 12"_s,
                                 u"Caf\u00e9 \u98df"_s, u"$1,234.50"_s};
    int compared = 0;
    for (const int size : {8, 9, 10, 11, 13, 16}) {
        for (const bool bold : {false, true}) {
            const auto styled = [&](QPainter &painter) {
                QFont font = painter.font();
                font.setPointSize(size);
                font.setBold(bold);
                painter.setFont(font);
            };
            for (const QString &text : samples) {
                FittingTexts drawnFirst;
                FittingTexts measuredFirst;
                const QImage expected = painted([&](QPainter &painter) {
                    styled(painter);
                    drawnFirst.draw(painter, cell, right, text);
                });
                const QImage shown = painted([&](QPainter &painter) {
                    styled(painter);
                    EXPECT_EQ(measuredFirst.fitted(text, painter, cell.width()), text);
                    measuredFirst.draw(painter, cell, right, text);
                });
                EXPECT_EQ(shown, expected)
                    << qPrintable(text) << ", " << size << " pt" << (bold ? ", bold" : "");
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 48);
}

} // namespace
