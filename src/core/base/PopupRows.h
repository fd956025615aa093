#pragma once

#include <QString>
#include <QStringList>

// What one popup menu offers, without a widget: its rows top to bottom (a
// separator is the row text "-") and the chosen row (-1 when none). The
// window shows it and writes the user's choice back into chosen.
struct PopupRows
{
    QStringList rows;
    int chosen = -1;

    static QString separator() { return QStringLiteral("-"); }

    int count() const { return int(rows.size()); }
    // The chosen row's text, "" when none is chosen.
    QString text() const
    {
        return chosen >= 0 && chosen < rows.size() ? rows.at(chosen) : QString();
    }
    // Chooses the first row with that text (letter case ignored); nothing
    // is chosen when none has it. Returns whether one was found.
    bool choose(const QString &text);
};
