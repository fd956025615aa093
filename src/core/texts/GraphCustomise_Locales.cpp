/*
 * Defines the text functions of the graph customise window, each asking the catalogue anew when
 * called, so nothing is cached here.
 */
#include "core/texts/GraphCustomise_Locales.h"

#include "core/texts/TextCatalogue.h"

namespace GraphCustomise_Locales {

// Must precede the include, whose rows it turns into function bodies.
#define FUNDLARK_TEXT_GraphCustomise_Locales(name, key, english)                                   \
    QString name()                                                                                 \
    {                                                                                              \
        return TextCatalogue::lookup(key, english);                                                \
    }
#include "core/texts/ModuleTexts.inc"

} // namespace GraphCustomise_Locales
