/*
 * Runs a modal dialog on the stack and writes the caller's colour only once exec reports
 * acceptance.
 */
#include "ui/controls/SelectColor.h"

#include <QColorDialog>

bool SelectColor(QColor &colour, const QString &prompt, QWidget *parent)
{
    QColorDialog picker(colour, parent);
    picker.setObjectName(QStringLiteral("ColorPicker"));
    picker.setWindowTitle(prompt);
    if (picker.exec() != QDialog::Accepted)
        return false;
    colour = picker.currentColor();
    return true;
}
