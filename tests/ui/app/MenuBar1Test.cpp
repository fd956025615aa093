// The shared menu bar: one action per entry found by name, the same tree in
// every window, commands carried out by name, and the enabling pass.
#include "core/app/MenuTree.h"
#include "core/base/Mnemonics.h"
#include "ui/app/ProgramMenus.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

// Pairs the actions with the entries of MenuTree by index, so the bar has to keep its actions in
// the order of that list.
TEST(ProgramMenus, HasOneActionPerEntryNamedAfterItWithItsTextAndShortcut)
{
    ProgramMenus bar;
    const QList<QAction *> actions = bar.entries();
    // A wrong count ends the test here, before the loop uses the same index on both lists.
    ASSERT_EQ(actions.size(), 78);
    QSet<QString> names;
    QSet<QKeySequence> shortcuts;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const MenuEntry &entry = MenuTree::entries().at(i);
        const QAction *action = actions.at(i);
        EXPECT_EQ(action->objectName(), entry.name);
        EXPECT_EQ(bar.item(entry.name), action);
        names.insert(action->objectName());
        EXPECT_EQ(action->isSeparator(), entry.kind == MenuEntry::Kind::Separator)
            << entry.name.toStdString();
        // Separators are left out, as they need neither a text nor a mnemonic.
        if (entry.kind != MenuEntry::Kind::Separator) {
            // The entry's text, with the keyboard mark the menu gave it.
            EXPECT_EQ(Mnemonics::without(action->text()), Mnemonics::without(entry.text()))
                << entry.name.toStdString();
            EXPECT_FALSE(Mnemonics::of(action->text()).isNull()) << entry.name.toStdString();
        }
        EXPECT_EQ(action->shortcut(), QKeySequence(MenuTree::qtShortcut(entry.shortcut)));
        // Only 25 of the 78 actions have a shortcut; the empty ones are skipped, as they would
        // count as duplicates of each other.
        if (!action->shortcut().isEmpty()) {
            EXPECT_FALSE(shortcuts.contains(action->shortcut())) << entry.name.toStdString();
            shortcuts.insert(action->shortcut());
        }
        EXPECT_TRUE(action->isVisible());
        EXPECT_FALSE(action->isChecked());
    }
    // As many different names as actions means that no two share one, so a lookup by name cannot
    // be ambiguous.
    EXPECT_EQ(names.size(), 78);
    EXPECT_EQ(shortcuts.size(), 25);
    EXPECT_EQ(bar.item(QStringLiteral("FileNewMenu"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    EXPECT_EQ(bar.item(QStringLiteral("EditAddGroupMenu"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Alt+N")));
    // On macOS, Qt moves items with the quit and preferences roles into the application menu.
    // NoRole keeps an ordinary item where it is, while Qt's default role would let it guess from
    // the item's text.
    EXPECT_EQ(bar.item(QStringLiteral("FileQuitMenu"))->menuRole(), QAction::QuitRole);
    EXPECT_EQ(bar.item(QStringLiteral("EditPrefsMenu"))->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar.item(QStringLiteral("FileOpenMenu"))->menuRole(), QAction::NoRole);
}

// The File menu is worked from the keyboard too: each item has its own
// mnemonic letter.
TEST(ProgramMenus, EveryFileMenuItemHasAMnemonicOfItsOwn)
{
    ProgramMenus bar;
    QMainWindow window;
    window.setMenuBar(bar.createMenuBar(&window));
    QSet<QKeySequence> letters;
    const QList<QAction *> items = bar.menu(QStringLiteral("FileMenu"))->actions();
    for (const QAction *item : items) {
        if (item->isSeparator())
            continue;
        // The mnemonic is the Alt key with the letter after the ampersand, so "&Import..." gives
        // Alt+I. A text without an ampersand gives an empty sequence, which the next check
        // refuses.
        const QKeySequence letter = QKeySequence::mnemonic(item->text());
        EXPECT_FALSE(letter.isEmpty()) << item->objectName().toStdString();
        EXPECT_FALSE(letters.contains(letter)) << item->objectName().toStdString();
        letters.insert(letter);
    }
    EXPECT_TRUE(letters.contains(QKeySequence::mnemonic(QStringLiteral("&Import..."))));
    EXPECT_TRUE(letters.contains(QKeySequence::mnemonic(QStringLiteral("&Export..."))));
}

TEST(ProgramMenus, ItemsAreFoundByNameAtAnyDepthAndSubmenusHoldTheirItems)
{
    ProgramMenus bar;
    QMenu *openRecent = bar.menu(QStringLiteral("FileOpenRecent"));
    ASSERT_NE(openRecent, nullptr);
    // The submenu and the item of the same name are one: the item is the menu's own action, so its
    // state is the state of the submenu's title.
    EXPECT_EQ(openRecent->menuAction(), bar.item(QStringLiteral("FileOpenRecent")));
    // The list is compared whole, so with no recent files added the submenu holds just the
    // separator and the clear item, in this order.
    EXPECT_EQ(openRecent->actions(),
              QList<QAction *>({bar.item(QStringLiteral("OpenRecentSep")),
                                bar.item(QStringLiteral("OpenRecentClearMenu"))}));
    EXPECT_TRUE(bar.menu(QStringLiteral("FileMenu"))->actions().contains(openRecent->menuAction()));
    EXPECT_EQ(bar.menu(QStringLiteral("ViewToolbarMode"))->actions().size(), 5);
    // An unknown name gives a null pointer, so a caller that is not sure of a name has to check
    // the result.
    EXPECT_EQ(bar.item(QStringLiteral("nothing")), nullptr);
}

TEST(ProgramMenus, EveryWindowShowsTheOneTree)
{
    ProgramMenus bar;
    QMainWindow first;
    QMainWindow second;
    first.setMenuBar(bar.createMenuBar(&first));
    second.setMenuBar(bar.createMenuBar(&second));
    const QList<QAction *> titles = first.menuBar()->actions();
    ASSERT_EQ(titles.size(), 6);
    // The lists hold pointers, so equality means the very same actions in both bars, not copies
    // with equal texts.
    EXPECT_EQ(second.menuBar()->actions(), titles);
    QStringList texts;
    for (const QAction *title : titles)
        texts << title->text();
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"),
                           QStringLiteral("&View"), QStringLiteral("&Tools"),
                           QStringLiteral("&Window"), QStringLiteral("&Help")}));
    // An item added through one window's menus is there in the other's.
    QAction *added = titles.last()->menu()->addAction(QStringLiteral("Extra"));
    EXPECT_TRUE(second.menuBar()->actions().last()->menu()->actions().contains(added));
}

TEST(ProgramMenus, CommandsGoToTheFrontWindowFirstThenToTheApplication)
{
    ProgramMenus bar;
    QStringList calls;
    // The window's handler returns this flag, captured by reference, so the test can change its
    // answer between two dispatches.
    bool windowHandles = true;
    bar.bindApplicationHandler(QStringLiteral("FileSaveMenu"), [&] {
        calls << QStringLiteral("application");
        return true;
    });
    QMainWindow window;
    window.setMenuBar(bar.createMenuBar(&window));
    bar.bindWindowHandlers(&window, {{QStringLiteral("FileSaveMenu"), [&] {
                                          calls << QStringLiteral("window");
                                          return windowHandles;
                                      }}});
    window.show();
    window.activateWindow();
    // The window has to be active before the dispatch, since its handlers are asked only as those
    // of the front window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_TRUE(bar.dispatch(QStringLiteral("FileSaveMenu")));
    windowHandles = false;
    EXPECT_TRUE(bar.dispatch(QStringLiteral("FileSaveMenu")));
    // The first dispatch stops at the window, which returned true. In the second the window
    // returned false, so the application was asked after it: three calls from two commands.
    EXPECT_EQ(calls,
              QStringList({QStringLiteral("window"), QStringLiteral("window"),
                           QStringLiteral("application")}));
    EXPECT_FALSE(bar.dispatch(QStringLiteral("FilePrintMenu"))) << "nobody handles it";
}

// A handler that returns true has dealt with the command, so the quit action is not run; false
// lets the command go on to it. Both cases start from the item's trigger, as a click in the menu
// would.
TEST(ProgramMenus, QuitQuitsUnlessAHandlerStopsIt)
{
    ProgramMenus bar;
    int quits = 0;
    bool stop = true;
    // Counting stands in for quitting, so the test process lives on to check the result.
    bar.setQuitAction([&] { ++quits; });
    bar.bindApplicationHandler(QStringLiteral("FileQuitMenu"), [&] { return stop; });
    bar.item(QStringLiteral("FileQuitMenu"))->trigger();
    EXPECT_EQ(quits, 0);
    stop = false;
    bar.item(QStringLiteral("FileQuitMenu"))->trigger();
    EXPECT_EQ(quits, 1);
}

TEST(ProgramMenus, EnablingPassFollowsAutomaticEnablingBoundHandlersAndTheEnablers)
{
    ProgramMenus bar;
    bar.setQuitAction([] {});
    // A handler alone is enough to enable this item. The Close item below gets a handler too, yet
    // stays disabled because automatic enabling is off for it.
    bar.bindApplicationHandler(QStringLiteral("FileNewMenu"), [] { return true; });
    bar.bindApplicationHandler(QStringLiteral("FileCloseMenu"),
                               [] { return true; }); // automatic enabling off
    int passes = 0;
    // The signal lets others set states that the pass does not work out from handlers. The Zoom
    // item has no handler here, so finding it enabled shows that the slot's setting outlasts the
    // pass.
    QObject::connect(&bar, &ProgramMenus::enablingPass, [&] {
        ++passes;
        bar.item(QStringLiteral("WindowZoomMenu"))->setEnabled(true);
    });

    bar.EnableMenuItems();

    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(bar.item(QStringLiteral("FileNewMenu"))->isEnabled());
    EXPECT_FALSE(bar.item(QStringLiteral("FileOpenMenu"))->isEnabled()) << "no handler bound";
    EXPECT_FALSE(bar.item(QStringLiteral("FileCloseMenu"))->isEnabled())
        << "only an enabler enables it";
    EXPECT_TRUE(bar.item(QStringLiteral("FileQuitMenu"))->isEnabled())
        << "the quit item has its own action";
    EXPECT_TRUE(bar.item(QStringLiteral("WindowZoomMenu"))->isEnabled());
    EXPECT_FALSE(bar.item(QStringLiteral("EditGroupSubMenu"))->isEnabled());
    EXPECT_TRUE(bar.item(QStringLiteral("FileMenu"))->isEnabled())
        << "menus of the bar stay available";

    // Opening a menu runs a pass first.
    emit bar.menu(QStringLiteral("EditMenu"))->aboutToShow();
    EXPECT_EQ(passes, 2);
}

TEST(ProgramMenus, ACommandsChangesAskForOnePassWhenItEnds)
{
    ProgramMenus bar;
    int passes = 0;
    QObject::connect(&bar, &ProgramMenus::enablingPass, [&] { ++passes; });
    // Starting at -1, a value the counter cannot have, these show a handler that never ran.
    int passesInside = -1;
    int passesAfterMenu = -1;
    bar.bindApplicationHandler(QStringLiteral("EditAddEntryMenu"), [&] {
        // Storing an entry: the saved state, the selection, the window in front.
        for (int change = 0; change < 3; ++change)
            bar.requestPass();
        passesInside = passes;
        // Emitting the signal stands in for opening the menu, so no popup has to be shown. The
        // pass it causes does not use up the requests held above.
        emit bar.menu(QStringLiteral("EditMenu"))->aboutToShow();
        passesAfterMenu = passes;
        return true;
    });

    bar.requestPass();
    EXPECT_EQ(passes, 1) << "outside a command a pass runs at once";
    EXPECT_TRUE(bar.dispatch(QStringLiteral("EditAddEntryMenu")));
    EXPECT_EQ(passesInside, 1) << "held while the command runs";
    EXPECT_EQ(passesAfterMenu, 2) << "a menu opened meanwhile still gets its pass";
    // Counted through: 1 from the request outside, 2 from the menu opened inside, 3 from the three
    // held requests, merged into one at the end.
    EXPECT_EQ(passes, 3) << "one pass when the command ends";

    EXPECT_TRUE(bar.dispatch(QStringLiteral("EditAddEntryMenu")));
    // The second run adds two passes again, one for the menu and one at the end, which takes 3 to
    // 5.
    EXPECT_EQ(passes, 5);
    bar.bindApplicationHandler(QStringLiteral("FileNewMenu"), [] { return true; });
    EXPECT_TRUE(bar.dispatch(QStringLiteral("FileNewMenu")));
    EXPECT_EQ(passes, 5) << "a command that asks for none gets none";
}

TEST(ProgramMenus, AShortcutRunsAPassFirstSoAnItemEnabledSinceStillFires)
{
    ProgramMenus bar;
    int news = 0;
    QMainWindow window;
    window.setMenuBar(bar.createMenuBar(&window));
    auto *field = new QLineEdit(&window);
    window.setCentralWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    // This pass leaves the item disabled, and binding the handler below does not enable it by
    // itself. Qt does not fire the shortcut of a disabled action, so the key works only if a pass
    // comes before it.
    bar.EnableMenuItems(); // New disabled: no handler yet
    ASSERT_FALSE(bar.item(QStringLiteral("FileNewMenu"))->isEnabled());
    bar.bindApplicationHandler(QStringLiteral("FileNewMenu"), [&] {
        ++news;
        return true;
    });
    // Ctrl+Shift+N is the shortcut of FileNewMenu. The key goes to the field, as it would while
    // the user types there.
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(news, 1);
}

TEST(ProgramMenus, AShortcutRunsOnePassHoweverDeepTheFocusedField)
{
    ProgramMenus bar;
    QMainWindow window;
    window.setMenuBar(bar.createMenuBar(&window));
    // The field lies in a frame, in a page, in the window, so the key can be offered to four
    // widgets in turn.
    auto *page = new QWidget(&window);
    auto *frame = new QWidget(page);
    auto *field = new QLineEdit(frame);
    window.setCentralWidget(page);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    int passes = 0;
    // Connected only once the window is active and the field has the focus, so passes caused by
    // showing it are not counted.
    QObject::connect(&bar, &ProgramMenus::enablingPass, [&] { ++passes; });

    // Each widget from the field up to the window is asked whether it takes
    // the keys itself; the items' states are made current once.
    QTest::keyClick(field, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(passes, 1);
}

// No handler is bound and the window gets no menu bar, so the states and the clearing below come
// from the focused field alone.
TEST(ProgramMenus, TextFieldCommandsActOnTheFocusedField)
{
    ProgramMenus bar;
    QMainWindow window;
    auto *field = new QLineEdit(QStringLiteral("rent and food"), &window);
    window.setCentralWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // Four characters from position 4 are the space and "and"; clearing them leaves "rent food"
    // with a single space.
    field->setSelection(4, 4); // " and"

    bar.EnableMenuItems();
    EXPECT_TRUE(bar.item(QStringLiteral("EditCopy"))->isEnabled());
    EXPECT_TRUE(bar.item(QStringLiteral("EditClear"))->isEnabled());
    EXPECT_TRUE(bar.dispatch(QStringLiteral("EditClear")));
    EXPECT_EQ(field->text(), QStringLiteral("rent food"));

    // The clearing removed the selection, and a new pass brings the items up to date with the
    // field.
    bar.EnableMenuItems();
    EXPECT_FALSE(bar.item(QStringLiteral("EditCut"))->isEnabled()) << "nothing selected";
    EXPECT_TRUE(bar.item(QStringLiteral("EditPaste"))->isEnabled());
    // A read-only field cannot take text, so Paste goes off although the field still has the
    // focus.
    field->setReadOnly(true);
    bar.EnableMenuItems();
    EXPECT_FALSE(bar.item(QStringLiteral("EditPaste"))->isEnabled());
}
