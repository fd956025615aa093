/*
 * Defines the text functions of the register's move commands, each a fresh catalogue lookup by key
 * with the English default to fall back on.
 */
#include "core/texts/MoveUpDownMenuTexts.h"

#include "core/texts/TextCatalogue.h"

namespace MoveUpDownMenuTexts {

// Defined ahead of the include, which expands it.
#define FUNDLARK_TEXT_MoveUpDownMenu(name, key, english)                                           \
    QString name()                                                                                 \
    {                                                                                              \
        return TextCatalogue::lookup(key, english);                                                \
    }
#include "core/texts/ModuleTexts.inc"

} // namespace MoveUpDownMenuTexts
