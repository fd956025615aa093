// The menu tree as built: its entries, names, texts, shortcuts, automatic
// enabling and who handles each command.

#include "core/app/MenuTree.h"
#include "core/texts/Locales.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Kind = MenuEntry::Kind;
using HandledBy = MenuEntry::HandledBy;

// Collects names in the order of the tree, so a caller can compare the order too, or pass the
// result through sorted() when only the membership matters.
QStringList namesWhere(const std::function<bool(const MenuEntry &)> &test)
{
    QStringList names;
    for (const MenuEntry &entry : MenuTree::entries()) {
        if (test(entry))
            names << entry.name;
    }
    return names;
}

// Works on its own copy and returns it. Duplicates are kept, so two sorted lists are equal only if
// each name occurs equally often in both.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

TEST(MenuTree, HasSeventyEightEntriesOfTheirKindsWithUniqueNames)
{
    const QList<MenuEntry> &entries = MenuTree::entries();
    ASSERT_EQ(entries.size(), 78);
    // A kind not yet met starts at 0, both when it is incremented and when value() reads it.
    QHash<Kind, int> counts;
    QSet<QString> names;
    for (const MenuEntry &entry : entries) {
        ++counts[entry.kind];
        EXPECT_FALSE(entry.name.isEmpty());
        // Has to come before the insert, or each name would be found as its own duplicate.
        EXPECT_FALSE(names.contains(entry.name)) << entry.name.toStdString();
        names.insert(entry.name);
    }
    // The four counts add up to 78 (6 + 4 + 18 + 50), so no entry is of any other kind. A new
    // entry changes the total as well as the count of its kind.
    EXPECT_EQ(counts.value(Kind::Menu), 6);
    EXPECT_EQ(counts.value(Kind::Submenu), 4);
    EXPECT_EQ(counts.value(Kind::Separator), 18);
    EXPECT_EQ(counts.value(Kind::Command), 50);
    // Left unsorted on purpose: this also fixes the order of the top-level menus.
    EXPECT_EQ(namesWhere([](const MenuEntry &e) { return e.kind == Kind::Menu; }),
              QStringList({QStringLiteral("FileMenu"), QStringLiteral("EditMenu"),
                           QStringLiteral("ViewMenu"), QStringLiteral("ToolsMenu"),
                           QStringLiteral("WindMenu"), QStringLiteral("HelpMenu")}));
}

TEST(MenuTree, EveryParentIsAMenuOrSubmenuBuiltBeforeItsChildren)
{
    // Filled while the entries are walked, so it holds only the containers met so far. A child
    // listed ahead of its parent fails here even if the parent follows later.
    QSet<QString> containers;
    for (const MenuEntry &entry : MenuTree::entries()) {
        if (entry.kind == Kind::Menu) {
            EXPECT_TRUE(entry.parent.isEmpty());
        } else {
            EXPECT_TRUE(containers.contains(entry.parent)) << entry.name.toStdString();
        }
        // Added after the parent check, so an entry naming itself as parent would fail as well.
        if (entry.kind == Kind::Menu || entry.kind == Kind::Submenu)
            containers.insert(entry.name);
    }
    EXPECT_EQ(MenuTree::find(QStringLiteral("OpenRecentClearMenu"))->parent,
              QStringLiteral("FileOpenRecent"));
    EXPECT_EQ(MenuTree::find(QStringLiteral("EditReplaceAllMenu"))->parent,
              QStringLiteral("EditFindSubmenu"));
    // An unknown name gives a null pointer, not a default entry.
    EXPECT_EQ(MenuTree::find(QStringLiteral("nothing")), nullptr);
}

TEST(MenuTree, TwentyFiveShortcutsNoneUsedTwice)
{
    // Holds the converted key sequences, not the written text, so two spellings that end up as the
    // same key count as a clash.
    QSet<QKeySequence> seen;
    int count = 0;
    for (const MenuEntry &entry : MenuTree::entries()) {
        if (entry.shortcut.isEmpty())
            continue;
        // Counts entries rather than distinct keys, so the total below is the number of commands
        // with a shortcut even if two of them were to clash.
        ++count;
        EXPECT_EQ(entry.kind, Kind::Command) << entry.name.toStdString();
        const QKeySequence key(MenuTree::qtShortcut(entry.shortcut));
        EXPECT_FALSE(key.isEmpty()) << entry.shortcut.toStdString();
        EXPECT_FALSE(seen.contains(key)) << entry.shortcut.toStdString();
        seen.insert(key);
    }
    EXPECT_EQ(count, 25);
    EXPECT_EQ(MenuTree::find(QStringLiteral("EditAddEntryMenu"))->shortcut,
              QStringLiteral("Cmd+N"));
    EXPECT_EQ(MenuTree::find(QStringLiteral("FileNewMenu"))->shortcut,
              QStringLiteral("Cmd+Shift+N"));
    EXPECT_EQ(MenuTree::find(QStringLiteral("EditAddGroupMenu"))->shortcut,
              QStringLiteral("Cmd+Option+N"));
    EXPECT_EQ(MenuTree::find(QStringLiteral("EditPrefsMenu"))->shortcut, QStringLiteral("Cmd+,"));
}

// Keys the common Linux desktops keep for themselves never reach a window.
TEST(MenuTree, NoShortcutIsADesktopKey)
{
    // These are in Qt's form, so each shortcut is converted before the lookup. A command written
    // "Cmd+Option+T" would become "Ctrl+Alt+T" and be refused.
    const QList<QKeySequence> desktopKeys {
        QKeySequence(QStringLiteral("Ctrl+Alt+T")), QKeySequence(QStringLiteral("Ctrl+Alt+L")),
        QKeySequence(QStringLiteral("Ctrl+Alt+D")), QKeySequence(QStringLiteral("Ctrl+Alt+Del"))};
    for (const MenuEntry &entry : MenuTree::entries()) {
        if (entry.shortcut.isEmpty())
            continue;
        const QKeySequence key(MenuTree::qtShortcut(entry.shortcut));
        EXPECT_FALSE(desktopKeys.contains(key)) << qPrintable(entry.name);
    }
    // With Shift in place of Option this becomes Ctrl+Shift+T, which is not in the list above.
    EXPECT_EQ(MenuTree::find(QStringLiteral("ViewHideToolbar"))->shortcut,
              QStringLiteral("Cmd+Shift+T"));
}

TEST(MenuTree, ShortcutsBecomeQtFormWithCtrlAndAlt)
{
    // "Cmd++" is the awkward case, as its first plus is a separator and its second the key itself.
    // Text without a modifier, such as "?", and an empty shortcut must come through unchanged.
    const struct
    {
        const char *written;
        const char *qt;
    } cases[] = {
        {"Cmd+Shift+N", "Ctrl+Shift+N"},
        {"Cmd+Option+T", "Ctrl+Alt+T"},
        {"Cmd+,", "Ctrl+,"},
        {"Cmd++", "Ctrl++"},
        {"Cmd+M", "Ctrl+M"},
        {"?", "?"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MenuTree::qtShortcut(QLatin1String(c.written)), QLatin1String(c.qt)) << c.written;
}

TEST(MenuTree, AutomaticEnablingIsOnForExactlyTheListedEntries)
{
    // Compares the complete lists, so it fails for an entry that gains automatic enabling just as
    // for one that loses it.
    EXPECT_EQ(sorted(namesWhere([](const MenuEntry &e) { return e.autoEnable; })),
              sorted({QStringLiteral("FileNewMenu"), QStringLiteral("FileOpenMenu"),
                      QStringLiteral("FileQuitMenu"), QStringLiteral("EditPrefsMenu"),
                      QStringLiteral("AppleAboutMenu"), QStringLiteral("ViewUseSmallIcons"),
                      QStringLiteral("UntitledMenu4"), QStringLiteral("UntitledItem"),
                      QStringLiteral("UntitledMenu0"), QStringLiteral("AppleMenuSep")}));
}

TEST(MenuTree, CommandsAreHandledByTheApplicationTheDocumentWindowOrTheTextField)
{
    // The three lists in this test hold 9, 37 and 4 names, together the 50 commands of the tree. A
    // new command therefore has to be added to one of them here.
    const QStringList application =
        namesWhere([](const MenuEntry &e) { return e.handledBy == HandledBy::Application; });
    EXPECT_EQ(sorted(application),
              sorted({QStringLiteral("AppleAboutMenu"), QStringLiteral("FileNewMenu"),
                      QStringLiteral("FileOpenMenu"), QStringLiteral("EditPrefsMenu"),
                      QStringLiteral("OpenRecentClearMenu"), QStringLiteral("FileQuitMenu"),
                      QStringLiteral("WindowZoomMenu"), QStringLiteral("WindowMinimizeMenu"),
                      QStringLiteral("WindowBringAllMenu")}));
    const QStringList document =
        namesWhere([](const MenuEntry &e) { return e.handledBy == HandledBy::DocumentWindow; });
    EXPECT_EQ(sorted(document), sorted({QStringLiteral("EditAddEntryMenu"),
                                        QStringLiteral("EditDeleteEntryMenu"),
                                        QStringLiteral("EditEditEntryMenu"),
                                        QStringLiteral("EditUndoMenu"),
                                        QStringLiteral("FileCloseMenu"),
                                        QStringLiteral("FilePageSetupMenu"),
                                        QStringLiteral("FilePrintMenu"),
                                        QStringLiteral("FileSaveMenu"),
                                        QStringLiteral("FileSaveAsMenu"),
                                        QStringLiteral("ToolsIncludeWishlistMenu"),
                                        QStringLiteral("ToolsIncludeAutoMenu"),
                                        QStringLiteral("ToolsFillInAutomaticItemsMenu"),
                                        QStringLiteral("EditFindMenu"),
                                        QStringLiteral("EditFindNextMenu"),
                                        QStringLiteral("EditReplaceMenu"),
                                        QStringLiteral("EditReplaceFindNextMenu"),
                                        QStringLiteral("EditReplaceAllMenu"),
                                        QStringLiteral("ToolsDefaultColWidth"),
                                        QStringLiteral("ToolsUpdateMenu"),
                                        QStringLiteral("FileImportMenu"),
                                        QStringLiteral("ToolsMakeAutoItem"),
                                        QStringLiteral("ToolsRemoveIcon"),
                                        QStringLiteral("EditRedoMenu"),
                                        QStringLiteral("EditAddGroupMenu"),
                                        QStringLiteral("EditEditGroupMenu"),
                                        QStringLiteral("EditDeleteGroupMenu"),
                                        QStringLiteral("ViewHideToolbar"),
                                        QStringLiteral("ViewUseSmallIcons"),
                                        QStringLiteral("ViewMode_IconandText"),
                                        QStringLiteral("ViewMode_IconOnly"),
                                        QStringLiteral("ViewMode_TextOnly"),
                                        QStringLiteral("FileExportMenu"),
                                        QStringLiteral("ToolsDefaultRowHeights"),
                                        QStringLiteral("ToolsGraphEditDefaults"),
                                        QStringLiteral("ViewOptionalItems"),
                                        QStringLiteral("ToolsModifyStatus"),
                                        QStringLiteral("ToolsDebugInfo")}));
    // Not sorted, so the order of the four editing commands in the tree is checked too.
    EXPECT_EQ(namesWhere([](const MenuEntry &e) { return e.handledBy == HandledBy::TextField; }),
              QStringList({QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
                           QStringLiteral("EditPaste"), QStringLiteral("EditClear")}));
}

TEST(MenuTree, TextsComeFromTheTextConstantsExceptTheTwoFixedOnes)
{
    // A single "&" marks the letter that follows as the keyboard mnemonic, while "&&" shows one
    // real ampersand: "Icon && Text" appears as "Icon & Text".
    const struct
    {
        const char *name;
        const char *text;
    } cases[] = {
        {"FileMenu", "&File"},
        {"FileOpenRecent", "Open &Recent"},
        {"UntitledMenu10", "-"},
        {"EditFindSubmenu", "&Find..."}, // the submenu and its first item share the text
        {"EditFindMenu", "&Find..."},
        {"EditReplaceFindNextMenu", "&Replace && Find Next"},
        {"ViewMode_IconandText", "Icon && Text"},
        {"ViewMode_TextOnly", "Text only"},
        {"ToolsMakeAutoItem", "Make entry an Scheduled Entry..."},
        {"ToolsDebugInfo", "Debug Info..."},
        {"HelpMenu", "&Help"},
        {"AppleAboutMenu", "&About Fundlark..."},
        {"EditGroupSubMenu", "Group"},
        {"WindMenu", "&Window"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MenuTree::find(QLatin1String(c.name))->text(), QString::fromUtf8(c.text))
            << c.name;
}

TEST(MenuTree, FourItemsAreOfTheirOwnClasses)
{
    using C = MenuEntry::ItemClass;
    EXPECT_EQ(MenuTree::find(QStringLiteral("AppleAboutMenu"))->itemClass, C::ApplicationMenu);
    EXPECT_EQ(MenuTree::find(QStringLiteral("AppleMenuSep"))->itemClass, C::ApplicationMenu);
    EXPECT_EQ(MenuTree::find(QStringLiteral("EditPrefsMenu"))->itemClass, C::Preferences);
    EXPECT_EQ(MenuTree::find(QStringLiteral("FileQuitMenu"))->itemClass, C::Quit);
    // The four entries checked above are then all there are; any further entry with a class of its
    // own raises this count.
    EXPECT_EQ(namesWhere([](const MenuEntry &e) { return e.itemClass != C::Plain; }).size(), 4);
}

// ---- The help text ----

namespace {

// The entry reached by a path of shown texts ("Edit", "Group", "Add Group"),
// menu texts compared without their marks and ellipses; nullptr when none.
const MenuEntry *entryAt(const QStringList &path)
{
    // Starts empty because top-level menus have an empty parent. For "Edit", "Group", "Add Group"
    // the first step looks among those menus, and each later step among the children of the entry
    // just found.
    QString parent;
    const MenuEntry *found = nullptr;
    for (const QString &step : path) {
        // Cleared for each step; otherwise a step without a match would leave the previous step's
        // entry standing as the result.
        found = nullptr;
        for (const MenuEntry &entry : MenuTree::entries()) {
            // The parent has to match as well as the text, since texts repeat: "&Find..." belongs
            // both to a submenu and to an item in it. Separators are left out, as they are no step
            // of a path.
            if (entry.parent == parent && entry.kind != Kind::Separator
                && Locales::RemoveSpecialChars(entry.text()).trimmed() == step) {
                found = &entry;
                break;
            }
        }
        if (found == nullptr)
            return nullptr;
        // Children refer to their parent by its internal name, not by the text shown, so the next
        // step needs the name.
        parent = found->name;
    }
    // An empty path never enters the loop and gives a null pointer.
    return found;
}

} // namespace

// The help describes this program: every menu path it names ("Edit > Add
// Entry") exists, every shortcut it gives is that command's, and it gives no
// shortcut that is not tied to a command.
TEST(HelpText, EveryMenuPathAndShortcutItNamesExists)
{
    // The folder is fixed when the test is built, so the file is found whatever directory the test
    // runs from.
    QFile file(QStringLiteral(FUNDLARK_SOURCE_DIR "/data/help/Fundlark Help.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QString text = QString::fromUtf8(file.readAll());
    // A phrase wrapped over two lines in the source of the page becomes one run of text. The last
    // check needs this to find "working day" across a line break.
    text.replace(u'\n', u' ');
    // The first group is bold text with at least one "&gt;" in it, which sets a menu path apart
    // from other bold words. The second, optional group is a run of keys in parentheses right
    // after it, as in "(<kbd>Ctrl</kbd>+<kbd>N</kbd>)".
    static const QRegularExpression command(
        QStringLiteral(R"(<b>([^<]*&gt;[^<]*)</b>(?:\s*\(((?:<kbd>[^<]+</kbd>\+?)+)\))?)"));
    static const QRegularExpression key(QStringLiteral("<kbd>([^<]+)</kbd>"));
    qsizetype paths = 0;
    qsizetype keysTied = 0;
    for (auto match = command.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // The page is searched as raw markup, so the sign between the steps is still the entity
        // "&gt;" and not ">".
        QStringList path = found.captured(1).split(QStringLiteral("&gt;"));
        for (QString &step : path)
            step = step.simplified();
        ++paths;
        const MenuEntry *entry = entryAt(path);
        // An ASSERT, since the entry's shortcut is read further down.
        ASSERT_NE(entry, nullptr) << "no menu path " << path.join(u'>').toStdString();
        QStringList keys;
        // A path given without keys leaves the second group empty, and this loop then adds
        // nothing.
        for (auto k = key.globalMatch(found.captured(2)); k.hasNext();)
            keys << k.next().captured(1);
        keysTied += keys.size();
        // The help may name a command without giving its shortcut, so only keys that are shown get
        // compared. "Ctrl", "Shift" and "N" are joined to "Ctrl+Shift+N", which must equal the
        // converted form of "Cmd+Shift+N".
        if (!keys.isEmpty()) {
            EXPECT_EQ(keys.join(u'+'), MenuTree::qtShortcut(entry->shortcut))
                << path.join(u'>').toStdString();
        }
    }
    // Guards against a pattern that no longer fits the page: with no matches the loop above would
    // check nothing and still pass.
    EXPECT_GE(paths, 20);
    // Every key the help shows belongs to a command it names.
    EXPECT_EQ(text.count(QStringLiteral("<kbd>")), keysTied);
    // The program has no "last working day" schedule.
    EXPECT_FALSE(text.contains(QStringLiteral("working day")));
}
