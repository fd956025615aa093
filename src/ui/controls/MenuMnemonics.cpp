/*
 * Collects the texts of a menu's items, has Mnemonics mark them together and writes the changed
 * ones back.
 */
#include "ui/controls/MenuMnemonics.h"

#include "core/base/Mnemonics.h"

#include <QAction>
#include <QMenu>

namespace MenuMnemonics {

void give(QMenu &menu, bool namedOnly)
{
    QList<QAction *> items;
    QStringList texts;
    QList<bool> keep;
    const QList<QAction *> actions = menu.actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        // The three lists grow in step and separators enter none of them, so one index means the
        // same item in each.
        items << action;
        texts << action->text();
        keep << (namedOnly && action->objectName().isEmpty());
    }
    const QStringList marked = Mnemonics::given(texts, keep);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i)->text() != marked.at(i))
            items.at(i)->setText(marked.at(i));
    }
}

} // namespace MenuMnemonics
