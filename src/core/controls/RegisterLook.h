#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class PrefsSettings;

// The preference values the register's grids are laid out and filled with,
// handed in by whoever owns the preferences.
struct RegisterLook
{
    int DateType = 0; // 0 abbreviated, 1 long, 2 short, 3 short with weekday
    bool DateAllEntries = true;
    QString DefaultStyleGridFont; // empty: the application's font
    int DefaultStyleGridFontSize = 0; // points; 0: the application's size
    bool DateStyleBold = false;
    bool DateStyleItalic = false;
    bool DateStyleUnderline = false;
    QColor DateColor {0, 0, 255};

    static RegisterLook fromPrefs(const PrefsSettings &prefs);
    friend bool operator==(const RegisterLook &, const RegisterLook &) = default;

    // The grid font at the preferred size, or at size points when size > 0.
    QFont gridFont(int size = 0) const;
};
