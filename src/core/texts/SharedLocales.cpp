/*
 * Defines the font and style texts that two windows share, so both get the same lookup and
 * default.
 */
#include "core/texts/SharedLocales.h"

#include "core/texts/TextCatalogue.h"

namespace SharedLocales {

// The include below needs this macro to produce the function bodies.
#define FUNDLARK_TEXT_SharedLocales(name, key, english)                                            \
    QString name()                                                                                 \
    {                                                                                              \
        return TextCatalogue::lookup(key, english);                                                \
    }
#include "core/texts/ModuleTexts.inc"

} // namespace SharedLocales
