#pragma once

#include <QString>

// The register's Move Up / Move Down contextual menu items. Their keys begin
// "MoveUpDownMenu." (the menu item class that shows them); the namespace has its
// own name so that it never clashes with that class. Each kName() returns the text of key
// "MoveUpDownMenu.kName" in the user's language, or its English default; the names and
// defaults are the MoveUpDownMenu rows of TextTable.inc.
namespace MoveUpDownMenuTexts {

#define FUNDLARK_TEXT_MoveUpDownMenu(name, key, english) QString name();
#include "core/texts/ModuleTexts.inc"

} // namespace MoveUpDownMenuTexts
