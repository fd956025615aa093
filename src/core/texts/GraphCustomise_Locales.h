#pragma once

#include <QString>

// The labels, captions and popup rows of the graph customise window. Each kName() returns the text
// of key "GraphCustomise_Locales.kName" in the user's language, or its English default; the names
// and defaults are the GraphCustomise_Locales rows of TextTable.inc.
namespace GraphCustomise_Locales {

#define FUNDLARK_TEXT_GraphCustomise_Locales(name, key, english) QString name();
#include "core/texts/ModuleTexts.inc"

} // namespace GraphCustomise_Locales
