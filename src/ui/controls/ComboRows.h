#pragma once

#include <QStringList>

class QComboBox;

namespace ComboRows {

// Replaces box's rows with rows (PopupRows::separator() marks a separator),
// each run between separators added at once: one insertion for a list of
// 100,000 groups instead of one for each.
void fill(QComboBox &box, const QStringList &rows);

} // namespace ComboRows
