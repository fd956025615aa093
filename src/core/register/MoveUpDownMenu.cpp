/*
 * A menu item that moves an entry through RegisterCommands: type "Up" passes -1, and any other
 * type gets the down text and passes 1.
 */
#include "core/register/MoveUpDownMenu.h"

#include "core/register/RegisterCommands.h"
#include "core/texts/MoveUpDownMenuTexts.h"

MoveUpDownMenu::MoveUpDownMenu(RegisterCommands &doc, const QString &type)
    : Type(type), Text(type == QLatin1String("Up") ? MoveUpDownMenuTexts::kMenuMoveUp()
                                                   : MoveUpDownMenuTexts::kMenuMoveDown()),
      m_parentDoc(&doc)
{
}

bool MoveUpDownMenu::Action()
{
    m_parentDoc->moveEntry(Type == QLatin1String("Up") ? -1 : 1);
    return false;
}
