#pragma once

#include <QString>

class RegisterCommands;

// One Move Up or Move Down item of the register's contextual menu, made anew
// each time the menu is built (RegisterCommands::MoveUpDown). The window
// shows Text and calls Action when the item is chosen.
class MoveUpDownMenu
{
public:
    // type: "Up" or "Down".
    MoveUpDownMenu(RegisterCommands &doc, const QString &type);

    QString Type;
    QString Text; // "Move Up" or "Move Down"

    // Moves the selected entry; always false (the menu event is not kept).
    bool Action();

private:
    RegisterCommands *m_parentDoc;
};
