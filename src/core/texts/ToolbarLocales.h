#pragma once

#include <QString>

// The texts of the View menu's toolbar items. Each kName() returns the text of key
// "ToolbarLocales.kName" in the user's language, or its English default; the names and
// defaults are the ToolbarLocales rows of TextTable.inc.
namespace ToolbarLocales {

#define FUNDLARK_TEXT_ToolbarLocales(name, key, english) QString name();
#include "core/texts/ModuleTexts.inc"

} // namespace ToolbarLocales
