/*
 * Finds a popup row by its text; an empty text or a separator's text clears any earlier choice.
 */
#include "core/base/PopupRows.h"

bool PopupRows::choose(const QString &text)
{
    chosen = -1;
    if (text.isEmpty())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (rows.at(i).compare(text, Qt::CaseInsensitive) == 0 && rows.at(i) != separator()) {
            chosen = i;
            return true;
        }
    }
    return false;
}
