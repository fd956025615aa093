#pragma once

#include "core/docwindow/EnablingSnapshot.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>

// The document window's menu enabling as a pure function: from a snapshot of
// the window (tab, list, selections, undo lists, find state, unsaved flag …)
// to the state of each menu item it governs and of the five toolbar buttons.
// Every item it governs starts disabled; the items it never touches (New,
// Open, Quit, Cut, Copy, Paste, Clear, Preferences, the Window menu, About)
// are absent from the result and keep what the menu bar gave them.
namespace MenuEnabling {

struct ItemState
{
    std::optional<bool> enabled; // nullopt: left to the item's automatic enabling
    std::optional<QString> text; // nullopt: the text stays
    std::optional<bool> checked;
    std::optional<bool> visible;
};

// The toolbar buttons in toolbar order, and the menu item each mirrors.
inline constexpr std::array<const char *, 5> kToolbarItems {"EditAddEntryMenu", "FileSaveMenu",
                                                            "EditEditEntryMenu",
                                                            "EditDeleteEntryMenu", "FilePrintMenu"};

struct Result
{
    QHash<QString, ItemState> items;
    std::array<bool, 5> toolbar {}; // Add, Save, Edit, Delete, Print

    // Whether the pass leaves the item enabled (false for an item it does not govern).
    bool enabled(const QString &name) const;
    // The text the pass gives the item, or "" when it leaves the text alone.
    QString text(const QString &name) const;
};

Result EnableMenuItems(const EnablingSnapshot &snapshot);

} // namespace MenuEnabling
