#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The colour picker: a modal colour dialog (object name "ColorPicker") titled
// with the prompt and starting at colour. True with colour set to the choice
// when the user confirms; false, colour untouched, when the user cancels.
bool SelectColor(QColor &colour, const QString &prompt, QWidget *parent = nullptr);
