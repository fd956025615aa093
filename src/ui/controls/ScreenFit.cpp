/*
 * Bases a combo box's size hint on one character, not its items' texts.
 */
#include "ui/controls/ScreenFit.h"

#include <QComboBox>

namespace ScreenFit {

void sizedByWindow(QComboBox *box, int leastWidth)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(1);
    box->setMinimumWidth(leastWidth);
}

} // namespace ScreenFit
