#pragma once

#include <QString>

// The chart control's legend places and chart type names. Each kName() returns the text of key
// "KXGraphClass_Locales.kName" in the user's language, or its English default; the names and
// defaults are the KXGraphClass_Locales rows of TextTable.inc.
namespace KXGraphClass_Locales {

#define FUNDLARK_TEXT_KXGraphClass_Locales(name, key, english) QString name();
#include "core/texts/ModuleTexts.inc"

} // namespace KXGraphClass_Locales
