/*
 * Defines one function for each ToolbarLocales row of the included table; the macro must stand
 * before the include, and each call looks its text up anew.
 */
#include "core/texts/ToolbarLocales.h"

#include "core/texts/TextCatalogue.h"

namespace ToolbarLocales {

#define FUNDLARK_TEXT_ToolbarLocales(name, key, english)                                           \
    QString name()                                                                                 \
    {                                                                                              \
        return TextCatalogue::lookup(key, english);                                                \
    }
#include "core/texts/ModuleTexts.inc"

} // namespace ToolbarLocales
