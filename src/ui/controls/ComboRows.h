#pragma once

#include <QStringList>

class QComboBox;

namespace ComboRows {

// Replaces box's rows with rows (PopupRows::separator() marks a separator).
// The box then shows them from a model of its own that holds rows as given,
// so a list of 100,000 groups is shown without an item for each; a box filled
// so is filled only so.
void fill(QComboBox &box, const QStringList &rows);

} // namespace ComboRows
