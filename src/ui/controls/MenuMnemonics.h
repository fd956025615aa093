#pragma once

class QMenu;

// Gives every item of a menu its keyboard mark, distinct within the menu
// (Mnemonics). namedOnly: items without an objectName (a document's or a
// file's name added at run time) keep their texts.
namespace MenuMnemonics {

void give(QMenu &menu, bool namedOnly = false);

} // namespace MenuMnemonics
