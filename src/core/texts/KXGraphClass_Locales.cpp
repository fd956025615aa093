/*
 * Defines the chart control's text functions, which keep no copy: each call goes back to the
 * catalogue for the current text.
 */
#include "core/texts/KXGraphClass_Locales.h"

#include "core/texts/TextCatalogue.h"

namespace KXGraphClass_Locales {

// Has to be defined before the include that expands it into definitions.
#define FUNDLARK_TEXT_KXGraphClass_Locales(name, key, english)                                     \
    QString name()                                                                                 \
    {                                                                                              \
        return TextCatalogue::lookup(key, english);                                                \
    }
#include "core/texts/ModuleTexts.inc"

} // namespace KXGraphClass_Locales
