/*
 * Dates are tested through QDate, which supplies the calendar rules, and FindLastDay builds on
 * ConvertToDate. The font functions ask Qt for the desktop font, with the application font
 * standing in when the former has no usable size.
 */
#include "core/base/CommonHelpers.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cmath>

namespace CommonHelpers {

QDate ConvertToDate(int day, int month, int year)
{
    // QDate refuses impossible combinations instead of carrying them over, which
    // is exactly the "no date" answer callers test for.
    return QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

int FindLastDay(int day, int month, int year)
{
    // Counts down to the first real date: from 31 in April it stops at 30. A month such as 13
    // fails for each day and ends in 0.
    for (int d = day; d >= 1; --d) {
        if (ConvertToDate(d, month, year).isValid())
            return d;
    }
    return 0;
}

namespace {

int pointSizeOf(const QFont &font)
{
    // Qt reports no point size for a font set in pixels, so such a font reaches the last
    // conversion, where 16 pixels give 12 points.
    if (font.pointSize() > 0)
        return font.pointSize();
    if (font.pointSizeF() > 0)
        return static_cast<int>(std::lround(font.pointSizeF()));
    // A pixel-sized font: points at the conventional 96 dots per inch.
    if (font.pixelSize() > 0)
        return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
    return 0;
}

} // namespace

QString GetSystemFontName()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

int GetSystemFontSize()
{
    const int size = pointSizeOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    return size > 0 ? size : pointSizeOf(QGuiApplication::font());
}

QString GetFontNameFromID(int fontID)
{
    // The narrowing lets high bits pass unnoticed: 65537 selects the same case as 1.
    switch (static_cast<qint16>(fontID & 0xFFFF)) {
    case 0:
        return GetSystemFontName();
    case 1:
        return QGuiApplication::font().family();
    default:
        return QString();
    }
}

QString BoolStr(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool StrBool(const QString &text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void WriteToConsole(const QString &) { }

} // namespace CommonHelpers
