/*
 * Copies the preferences the grids need into a plain value and builds the grid font from it. A
 * look is a snapshot, so preferences changed later reach the grids only through a new fromPrefs
 * call.
 */
#include "core/controls/RegisterLook.h"

#include "core/prefs/PrefsSettings.h"

#include <QGuiApplication>

RegisterLook RegisterLook::fromPrefs(const PrefsSettings &prefs)
{
    RegisterLook look;
    look.DateType = prefs.DateType;
    look.DateAllEntries = prefs.DateAllEntries;
    look.DefaultStyleGridFont = prefs.DefaultStyleGridFont;
    look.DefaultStyleGridFontSize = prefs.DefaultStyleGridFontSize;
    look.DateStyleBold = prefs.DateStyleBold;
    look.DateStyleItalic = prefs.DateStyleItalic;
    look.DateStyleUnderline = prefs.DateStyleUnderline;
    look.DateColor = prefs.DateColor;
    return look;
}

QFont RegisterLook::gridFont(int size) const
{
    QFont font = QGuiApplication::font();
    if (!DefaultStyleGridFont.isEmpty())
        font.setFamily(DefaultStyleGridFont);
    // A requested size wins over the preferred one: with 9 preferred, gridFont(12) gives 12 and
    // gridFont() gives 9.
    const int points = size > 0 ? size : DefaultStyleGridFontSize;
    if (points > 0)
        font.setPointSize(points);
    return font;
}
