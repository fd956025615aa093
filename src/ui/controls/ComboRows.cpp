#include "ui/controls/ComboRows.h"

#include "core/base/PopupRows.h"

#include <QComboBox>

namespace ComboRows {

void fill(QComboBox &box, const QStringList &rows)
{
    box.clear();
    qsizetype from = 0;
    const auto addRun = [&](qsizetype to) {
        if (to > from)
            box.addItems(rows.mid(from, to - from));
    };
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows.at(row) == PopupRows::separator()) {
            addRun(row);
            box.insertSeparator(box.count());
            from = row + 1;
        }
    }
    addRun(rows.size());
}

} // namespace ComboRows
