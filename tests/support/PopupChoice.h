#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The row showing text chosen in a popup as the user chooses it: the popup
// reports it as activated. Fails the test when no row shows text.
inline void choose(QComboBox *popup, const QString &text)
{
    const int row = popup->findText(text);
    ASSERT_GE(row, 0) << qPrintable(text);
    popup->setCurrentIndex(row);
    emit popup->activated(row);
}

// A popup's rows, top to bottom, as it shows them.
inline QStringList popupRows(const QComboBox *popup)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}
