#pragma once

#include "core/register/ColumnTexts.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>

#include <utility>

// The advance of the widest of a set of texts in a font, each set measured
// once per font: the lists of a window show the same names (the groups in
// four grids), and the widest of a set in a font is the same for each.
class WidestTexts
{
public:
    int of(const QStringList &texts, const QFont &font);
    // The same for texts held by their parts, measured each time (a set of
    // them is the yearly summary's, measured once).
    int ofJoined(const JoinedTexts &texts, const QFont &font);

private:
    // A few fonts, each with the sets measured in it.
    QList<std::pair<QFont, QHash<QStringList, int>>> m_widest;
};
