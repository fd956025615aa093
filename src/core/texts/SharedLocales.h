#pragma once

#include <QString>

// Font and style labels shared by the Preferences and graph customise windows. Each kName() returns
// the text of key "SharedLocales.kName" in the user's language, or its English default; the names
// and defaults are the SharedLocales rows of TextTable.inc.
namespace SharedLocales {

#define FUNDLARK_TEXT_SharedLocales(name, key, english) QString name();
#include "core/texts/ModuleTexts.inc"

} // namespace SharedLocales
