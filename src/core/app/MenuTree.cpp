/*
 * Describes the menu bar as a flat list in which each entry names its parent, and answers look-ups
 * and shortcut conversions. Four small helpers shape the entries, buildEntries lists them in
 * order, and entries() builds that list once, on first use. Labels are stored as function pointers
 * and called only in text(), so each request gets the text as it is at that moment. find() returns
 * pointers into the shared list, which therefore has to stay unchanged.
 */
#include "core/app/MenuTree.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/ToolbarLocales.h"

#include <QStringList>

QString MenuEntry::text() const
{
    // The kind is tested first because separators carry neither a text function nor a fixed text.
    if (kind == Kind::Separator)
        return QStringLiteral("-");
    // The fixed text serves entries whose function pointer is null.
    return localisedText ? localisedText() : fixedText;
}

namespace {

using K = MenuEntry::Kind;
using C = MenuEntry::ItemClass;
using H = MenuEntry::HandledBy;
using TextFunction = QString (*)();

// The empty parent is what makes an entry top-level. This helper and the three below fill
// MenuEntry by position, so a field added or moved there must be followed in all four. The
// compiler would not notice two neighbouring strings changing places.
MenuEntry menu(const char *name, TextFunction text)
{
    return {QLatin1String(name), QString(), K::Menu,  text,   QString(),
            QString(),           false,     C::Plain, H::None};
}

// A submenu has two roles: it is an item of its parent, and its own name serves as the parent of
// the entries inside it. EditFindMenu, for example, names EditFindSubmenu, which in turn names
// EditMenu.
MenuEntry submenu(const char *name, const char *parent, TextFunction text)
{
    return {QLatin1String(name),
            QLatin1String(parent),
            K::Submenu,
            text,
            QString(),
            QString(),
            false,
            C::Plain,
            H::None};
}

// No text is needed, since text() answers "-" for this kind. Separators are not auto-enabled
// unless the caller asks for it.
MenuEntry separator(const char *name, const char *parent, bool autoEnable = false)
{
    return {QLatin1String(name),
            QLatin1String(parent),
            K::Separator,
            nullptr,
            QString(),
            QString(),
            autoEnable,
            C::Plain,
            H::None};
}

// An empty shortcut means none. A null text function is allowed, but the entry then needs a
// fixedText, which buildEntries sets after the list is made. The shortcut is kept in the
// "Cmd+Option+N" notation and converted by qtShortcut.
MenuEntry command(const char *name, const char *parent, TextFunction text, const char *shortcut,
                  bool autoEnable, H handledBy, C itemClass = C::Plain)
{
    return {QLatin1String(name),
            QLatin1String(parent),
            K::Command,
            text,
            QString(),
            QLatin1String(shortcut),
            autoEnable,
            itemClass,
            handledBy};
}

QList<MenuEntry> buildEntries()
{
    // Short names for the autoEnable argument, so that the rows below do not end in bare true and
    // false.
    constexpr bool on = true;
    constexpr bool off = false;
    // Who carries out a command: the application for those that work without a document, such as
    // New, Open and Quit, and for the Window menu; the document window for those that act on its
    // contents; the text field for cut, copy, paste and clear.
    const H app = H::Application;
    const H doc = H::DocumentWindow;
    const H field = H::TextField;

    // A parent stands before its children, and siblings follow one another in menu order. Names
    // are keys, not labels: App changes entries such as OpenRecentSep, WindowMenuSep2 and
    // AppleMenuSep by name, so renaming one here means changing it there too. No shortcut occurs
    // twice; check a new one against the whole list. Cmd+N, for instance, adds an entry to a
    // document, and a new document therefore has Cmd+Shift+N.
    QList<MenuEntry> list {
        menu("FileMenu", &Locales::kMenuFileText),
        command("FileNewMenu", "FileMenu", &Locales::kMenuFileNewText, "Cmd+Shift+N", on, app),
        command("FileOpenMenu", "FileMenu", &Locales::kMenuFileOpenText, "Cmd+O", on, app),
        submenu("FileOpenRecent", "FileMenu", &Locales::kMenuFileOpenRecentText),
        separator("OpenRecentSep", "FileOpenRecent"),
        command("OpenRecentClearMenu", "FileOpenRecent", &Locales::kMenuOpenRecentClearMenuText, "",
                off, app),
        separator("UntitledMenu10", "FileMenu"),
        command("FileCloseMenu", "FileMenu", &Locales::kMenuFileCloseText, "Cmd+W", off, doc),
        command("FileSaveMenu", "FileMenu", &Locales::kMenuFileSaveText, "Cmd+S", off, doc),
        command("FileSaveAsMenu", "FileMenu", &Locales::kMenuFileSaveAsText, "Cmd+Shift+S", off,
                doc),
        separator("UntitledMenu9", "FileMenu"),
        command("FileImportMenu", "FileMenu", &App_Locales::kMenuFileImportText, "", off, doc),
        command("FileExportMenu", "FileMenu", &App_Locales::kMenuFileExportText, "", off, doc),
        separator("UntitledMenu8", "FileMenu"),
        command("FilePageSetupMenu", "FileMenu", &Locales::kMenuFilePageSetupText, "Cmd+Shift+P",
                off, doc),
        command("FilePrintMenu", "FileMenu", &Locales::kMenuFilePrintText, "Cmd+P", off, doc),
        separator("UntitledMenu7", "FileMenu"),
        command("FileQuitMenu", "FileMenu", &Locales::kMenuFileQuitText, "Cmd+Q", on, app, C::Quit),

        menu("EditMenu", &Locales::kMenuEditText),
        command("EditUndoMenu", "EditMenu", &Locales::kMenuEditUndoText, "Cmd+Z", off, doc),
        command("EditRedoMenu", "EditMenu", &Locales::kMenuEditRedoText, "Cmd+Shift+Z", off, doc),
        separator("EditMenuUndoSep", "EditMenu"),
        command("EditCut", "EditMenu", &Locales::kMenuEditCutText, "Cmd+X", off, field),
        command("EditCopy", "EditMenu", &Locales::kMenuEditCopyText, "Cmd+C", off, field),
        command("EditPaste", "EditMenu", &Locales::kMenuEditPasteText, "Cmd+V", off, field),
        command("EditClear", "EditMenu", &Locales::kMenuEditClearText, "", off, field),
        separator("UntitledMenu6", "EditMenu"),
        command("EditAddEntryMenu", "EditMenu", &App_Locales::kMenuEditAddEntryText, "Cmd+N", off,
                doc),
        command("EditEditEntryMenu", "EditMenu", &App_Locales::kMenuEditEditEntryText, "Cmd+E", off,
                doc),
        command("EditDeleteEntryMenu", "EditMenu", &App_Locales::kMenuEditDeleteEntryText, "Cmd+D",
                off, doc),
        submenu("EditGroupSubMenu", "EditMenu", &App_Locales::kLabelGroup),
        command("EditAddGroupMenu", "EditGroupSubMenu", &App_Locales::kMenuEditAddGroupText,
                "Cmd+Option+N", off, doc),
        command("EditEditGroupMenu", "EditGroupSubMenu", &App_Locales::kMenuEditEditGroupText,
                "Cmd+Option+E", off, doc),
        command("EditDeleteGroupMenu", "EditGroupSubMenu", &App_Locales::kMenuEditDeleteGroupText,
                "", off, doc),
        separator("UntitledMenu5", "EditMenu"),
        submenu("EditFindSubmenu", "EditMenu", &Locales::kMenuEditFindText),
        command("EditFindMenu", "EditFindSubmenu", &Locales::kMenuEditFindText, "Cmd+F", off, doc),
        command("EditFindNextMenu", "EditFindSubmenu", &Locales::kMenuEditFindNextText, "Cmd+G",
                off, doc),
        command("EditReplaceMenu", "EditFindSubmenu", &Locales::kMenuEditReplaceText, "Cmd+R", off,
                doc),
        command("EditReplaceFindNextMenu", "EditFindSubmenu",
                &Locales::kMenuEditReplaceFindNextText, "Cmd+L", off, doc),
        command("EditReplaceAllMenu", "EditFindSubmenu", &Locales::kMenuEditReplaceAllText, "", off,
                doc),
        separator("EditPrefsSepMenu", "EditMenu"),
        command("EditPrefsMenu", "EditMenu", &Locales::kMenuEditPrefsText, "Cmd+,", on, app,
                C::Preferences),

        menu("ViewMenu", &App_Locales::kMenuViewText),
        command("ViewOptionalItems", "ViewMenu", &App_Locales::kMenuShowOptionalItems, "", off,
                doc),
        separator("UntitledMenu4", "ViewMenu", on),
        // Ctrl+Alt+T opens a terminal on common Linux desktops.
        command("ViewHideToolbar", "ViewMenu", &ToolbarLocales::kMenuToolbarHide, "Cmd+Shift+T",
                off, doc),
        submenu("ViewToolbarMode", "ViewMenu", &ToolbarLocales::kMenuToolbarMode),
        command("ViewMode_IconandText", "ViewToolbarMode", &ToolbarLocales::kMenuToolbarIconText,
                "", off, doc),
        command("ViewMode_IconOnly", "ViewToolbarMode", &ToolbarLocales::kMenuToolbarIconOnly, "",
                off, doc),
        command("ViewMode_TextOnly", "ViewToolbarMode", &ToolbarLocales::kMenuToolbarTextOnly, "",
                off, doc),
        separator("UntitledItem", "ViewToolbarMode", on),
        command("ViewUseSmallIcons", "ViewToolbarMode", &ToolbarLocales::kMenuToolbarUseSmallSize,
                "", on, doc),

        menu("ToolsMenu", &App_Locales::kMenuToolsText),
        command("ToolsUpdateMenu", "ToolsMenu", &App_Locales::kMenuToolsUpdateText, "", off, doc),
        command("ToolsIncludeWishlistMenu", "ToolsMenu",
                &App_Locales::kMenuToolsIncludeWishlistText, "", off, doc),
        command("ToolsIncludeAutoMenu", "ToolsMenu", &App_Locales::kMenuToolsIncludeAutoText, "",
                off, doc),
        separator("UntitledMenu3", "ToolsMenu"),
        command("ToolsFillInAutomaticItemsMenu", "ToolsMenu",
                &App_Locales::kMenuToolsFillInAutoItemsText, "", off, doc),
        command("ToolsMakeAutoItem", "ToolsMenu", &App_Locales::kMenuToolsMakeEntryAutoItemText, "",
                off, doc),
        separator("UntitledMenu2", "ToolsMenu"),
        command("ToolsRemoveIcon", "ToolsMenu", &App_Locales::kMenuToolsRemoveIconText, "", off,
                doc),
        command("ToolsModifyStatus", "ToolsMenu", &App_Locales::kMenuToolsModifyStatusText, "", off,
                doc),
        separator("UntitledMenu1", "ToolsMenu"),
        command("ToolsGraphEditDefaults", "ToolsMenu",
                &App_Locales::kMenuToolsEditGraphDefaultsText, "", off, doc),
        separator("UntitledMenu0", "ToolsMenu", on),
        command("ToolsDefaultColWidth", "ToolsMenu", &App_Locales::kMenuToolsDefaultColWidth, "",
                off, doc),
        command("ToolsDefaultRowHeights", "ToolsMenu", &App_Locales::kMenuToolsDefaultRowHeights,
                "", off, doc),
        command("ToolsDebugInfo", "ToolsMenu", nullptr, "", off, doc),

        menu("WindMenu", &Locales::kMenuWindowText),
        command("WindowZoomMenu", "WindMenu", &Locales::kMenuWindowZoomWindowText, "", off, app),
        command("WindowMinimizeMenu", "WindMenu", &Locales::kMenuWindowMinimizeWindowText, "Cmd+M",
                off, app),
        separator("WindowMenuSep1", "WindMenu"),
        command("WindowBringAllMenu", "WindMenu", &Locales::kMenuWindowBringAllFrontText, "", off,
                app),
        separator("WindowMenuSep2", "WindMenu"),

        menu("HelpMenu", nullptr),
        command("AppleAboutMenu", "HelpMenu", &App_Locales::kMenuAppleAboutText, "", on, app,
                C::ApplicationMenu),
        separator("AppleMenuSep", "HelpMenu", on),
    };
    // The two texts that are the same in every language.
    for (MenuEntry &entry : list) {
        // Matched by name, so renaming one of these three rows without changing this loop would
        // silently drop its setting. The first two passed a null text function above and would
        // otherwise show an empty label. AppleMenuSep is here because separator() has no parameter
        // for the item class.
        if (entry.name == QLatin1String("ToolsDebugInfo"))
            entry.fixedText = QStringLiteral("Debug Info...");
        else if (entry.name == QLatin1String("HelpMenu"))
            entry.fixedText = QStringLiteral("&Help");
        else if (entry.name == QLatin1String("AppleMenuSep"))
            entry.itemClass = C::ApplicationMenu;
    }
    return list;
}

} // namespace

const QList<MenuEntry> &MenuTree::entries()
{
    // A function-local static is initialised once, even if several threads arrive together, and
    // lives until the program ends. References and pointers into it therefore stay valid for the
    // whole run.
    static const QList<MenuEntry> tree = buildEntries();
    return tree;
}

// Returns null for an unknown name, so callers must test the result. The pointer belongs to the
// shared list and must not be deleted.
const MenuEntry *MenuTree::find(const QString &name)
{
    for (const MenuEntry &entry : entries()) {
        // The comparison is exact, including case: EditGroupSubMenu has a capital M where
        // EditFindSubmenu has a small one. The first match wins, so a second entry with the same
        // name could not be reached.
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Rewrites a shortcut from the table into the form Qt reads: "Cmd+Shift+N" becomes "Ctrl+Shift+N"
// and "Cmd+Option+E" becomes "Ctrl+Alt+E". An empty shortcut stays empty.
QString MenuTree::qtShortcut(const QString &shortcut)
{
    if (shortcut.isEmpty())
        return QString();
    // The key is whatever follows the last "+" that separates it ("Cmd++"
    // would name the plus key).
    const qsizetype split = shortcut.size() > 1 ? shortcut.lastIndexOf(QLatin1Char('+'), -2) : -1;
    // The search skips the last character, so a final "+" counts as the key. "Cmd++" splits at
    // index 3, leaving "Cmd" and "+", and becomes "Ctrl++". Without a separator split is -1, and
    // the key is the whole text.
    const QString key = shortcut.mid(split + 1);
    QStringList parts;
    // Only a separator with something before it leaves modifiers to translate.
    if (split > 0) {
        for (const QString &modifier : shortcut.left(split).split(QLatin1Char('+'))) {
            // Qt's "Ctrl" means the Command key on macOS and the Control key elsewhere, so one
            // spelling serves each platform. Modifiers other than these two, such as Shift, pass
            // through unchanged.
            if (modifier == QLatin1String("Cmd"))
                parts << QStringLiteral("Ctrl");
            else if (modifier == QLatin1String("Option"))
                parts << QStringLiteral("Alt");
            else
                parts << modifier;
        }
    }
    // The key goes last, after its modifiers, and is not translated.
    parts << key;
    return parts.join(QLatin1Char('+'));
}
