#pragma once

#include <QList>
#include <QString>

// One entry of the program's menu bar as it is built: its name (its identity:
// handlers are bound and items found by it), its parent, its text, shortcut
// and automatic enabling.
struct MenuEntry
{
    enum class Kind { Menu, Submenu, Separator, Command };
    // The platform shows the application-menu, preferences and quit classes
    // in its application menu where it has one.
    enum class ItemClass { Plain, ApplicationMenu, Preferences, Quit };
    // Who carries the command out.
    enum class HandledBy { None, Application, DocumentWindow, TextField };

    QString name;
    QString parent; // empty for a menu of the menu bar
    Kind kind = Kind::Command;
    QString (*localisedText)() = nullptr; // the text constant; nullptr: fixedText
    QString fixedText;
    QString shortcut; // as the program writes it: "Cmd+Shift+N"; empty for none
    bool autoEnable = false;
    ItemClass itemClass = ItemClass::Plain;
    HandledBy handledBy = HandledBy::None;

    // The text in the user's language ("-" for a separator).
    QString text() const;
};

// The whole tree of the menu bar, menus left to right, each followed by its
// items top to bottom and a submenu by its own items. The same on every start,
// apart from the language of its texts.
class MenuTree
{
public:
    static const QList<MenuEntry> &entries();
    // nullptr when no entry has the name.
    static const MenuEntry *find(const QString &name);
    // The program's shortcut in Qt's portable form: Cmd becomes Ctrl and
    // Option becomes Alt ("Cmd+Option+N" gives "Ctrl+Alt+N").
    static QString qtShortcut(const QString &shortcut);
};
