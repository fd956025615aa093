/*
 * Builds the Qt menus and actions from the MenuTree entries and routes a triggered item by its
 * name to a handler. build() fills the lookups by name that the other methods rely on. A trigger
 * goes through dispatch() to carryOut(), and the passes that requestPass() is asked for meanwhile
 * are merged into one at the end. EnableMenuItems() works out the enabled states afresh and
 * finishes with the keyboard marks; a text changed at another time reaches the marking through its
 * action's changed signal.
 */
#include "ui/app/ProgramMenus.h"

#include "core/app/MenuTree.h"
#include "core/base/Mnemonics.h"
#include "core/platform/OperationGate.h"
#include "ui/controls/MenuMnemonics.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

#include <utility>

namespace {

// The first instance built holds this place until it is destroyed; one built in the meantime does
// not replace it.
ProgramMenus *runningMenuBar = nullptr;

QAction::MenuRole roleOf(MenuEntry::ItemClass itemClass)
{
    switch (itemClass) {
    case MenuEntry::ItemClass::ApplicationMenu:
        return QAction::ApplicationSpecificRole;
    case MenuEntry::ItemClass::Preferences:
        return QAction::PreferencesRole;
    case MenuEntry::ItemClass::Quit:
        return QAction::QuitRole;
    case MenuEntry::ItemClass::Plain:
        break;
    }
    // No guessing from the text: only the classes above move on a platform
    // with an application menu.
    return QAction::NoRole;
}

} // namespace

ProgramMenus::ProgramMenus(QObject *parent) : QObject(parent)
{
    build();
    if (runningMenuBar == nullptr)
        runningMenuBar = this;
    // Installed on the application object, the filter sees the events of all widgets, so a
    // shortcut is noticed whichever window has the focus.
    qApp->installEventFilter(this);
}

ProgramMenus::~ProgramMenus()
{
    if (runningMenuBar == this)
        runningMenuBar = nullptr;
}

ProgramMenus *ProgramMenus::instance()
{
    return runningMenuBar;
}

void ProgramMenus::build()
{
    for (const MenuEntry &entry : MenuTree::entries()) {
        QAction *action = nullptr;
        if (entry.kind == MenuEntry::Kind::Menu) {
            m_menus.push_back(std::make_unique<QMenu>(entry.text()));
            QMenu *created = m_menus.back().get();
            created->setObjectName(entry.name);
            m_menusByName.insert(entry.name, created);
            action = created->menuAction();
            // A pass covers the whole tree, submenus included, so the menus of the bar are the
            // only ones that need to start it.
            connect(created, &QMenu::aboutToShow, this, &ProgramMenus::EnableMenuItems);
        } else {
            QMenu *parentMenu = m_menusByName.value(entry.parent);
            // A menu or submenu must come before its own items in MenuTree::entries(), or its name
            // is not in the lookup yet.
            Q_ASSERT(parentMenu);
            if (entry.kind == MenuEntry::Kind::Submenu) {
                QMenu *created = parentMenu->addMenu(entry.text());
                created->setObjectName(entry.name);
                m_menusByName.insert(entry.name, created);
                action = created->menuAction();
            } else if (entry.kind == MenuEntry::Kind::Separator) {
                action = parentMenu->addSeparator();
            } else {
                action = parentMenu->addAction(entry.text());
                action->setShortcut(QKeySequence(MenuTree::qtShortcut(entry.shortcut)));
                const QString name = entry.name;
                // The handler is looked up at the trigger, not here, so one bound after build() is
                // found too.
                connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
            }
        }
        action->setObjectName(entry.name);
        action->setMenuRole(roleOf(entry.itemClass));
        m_items.insert(entry.name, action);
        m_order.append(action);
        // A text set by anyone (an enabling pass, the toolbar) is marked at once.
        connect(action, &QAction::changed, this, [this, action] {
            // The signal also comes for a changed enabled state or shortcut. Comparing texts lets
            // just a new text through, and m_marking keeps the marking from starting itself again.
            if (!m_marking && action->text() != m_markedTexts.value(action))
                giveMnemonics();
        });
    }
    giveMnemonics();
}

void ProgramMenus::giveMnemonics()
{
    // Marks depend only on the texts marked together, and marking marked
    // texts again changes none: what is as last marked is left as it is.
    const QScopedValueRollback marking(m_marking, true);
    QStringList titles;
    for (const auto &menuOfBar : m_menus)
        titles << menuOfBar->title();
    // The stored titles are the marked ones, which the menus carry after a marking, so an
    // unchanged bar skips this block.
    if (titles != m_markedTitles) {
        const QStringList marked = Mnemonics::given(titles);
        for (std::size_t i = 0; i < m_menus.size(); ++i) {
            if (m_menus[i]->title() != marked.at(qsizetype(i)))
                m_menus[i]->setTitle(marked.at(qsizetype(i)));
        }
        m_markedTitles = marked;
    }
    // The documents' and files' names added at run time keep their texts.
    for (QMenu *menu : std::as_const(m_menusByName)) {
        if (!changedSinceMarked(*menu))
            continue;
        MenuMnemonics::give(*menu, true);
        // Taken after give(), so that the stored texts include the marks; taken before, a menu
        // that was just marked would look changed next time.
        Marked marked {menu->actions(), {}};
        for (const QAction *action : std::as_const(marked.items))
            marked.texts << action->text();
        m_markedMenus.insert(menu, std::move(marked));
    }
    // Comes last, once titles and items have their final texts, because the changed handler
    // compares with these.
    for (QAction *action : std::as_const(m_order))
        m_markedTexts.insert(action, action->text());
}

bool ProgramMenus::changedSinceMarked(const QMenu &menu) const
{
    const auto marked = m_markedMenus.constFind(&menu);
    const QList<QAction *> items = menu.actions();
    // A menu never marked counts as changed. The lists are compared by pointer and order, so an
    // added, removed or moved item shows; equal lists also make the index into the stored texts
    // valid below.
    if (marked == m_markedMenus.cend() || marked->items != items)
        return true;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i)->text() != marked->texts.at(i))
            return true;
    }
    return false;
}

QAction *ProgramMenus::item(const QString &name) const
{
    return m_items.value(name);
}

QMenu *ProgramMenus::menu(const QString &name) const
{
    return m_menusByName.value(name);
}

QList<QAction *> ProgramMenus::entries() const
{
    return m_order;
}

QMenuBar *ProgramMenus::createMenuBar(QWidget *window) const
{
    auto *bar = new QMenuBar(window);
    // addMenu() does not take ownership: a bar destroyed with its window leaves the menus to
    // m_menus, and several bars can show the same ones.
    for (const auto &menuOfBar : m_menus)
        bar->addMenu(menuOfBar.get());
    return bar;
}

void ProgramMenus::bindApplicationHandler(const QString &name, Handler handler)
{
    // A second handler for the same name replaces the first.
    m_applicationHandlers.insert(name, std::move(handler));
}

void ProgramMenus::bindWindowHandlers(QWidget *window, QHash<QString, Handler> handlers,
                                      std::function<void()> enableMenuItems)
{
    // Binding a window again replaces its earlier handlers as a whole instead of adding to them.
    m_windowBindings.removeIf([window](const WindowBinding &binding) {
        return binding.window.isNull() || binding.window == window;
    });
    m_windowBindings.append({window, std::move(handlers), std::move(enableMenuItems)});
    // A window bound twice has two of these connections; the second finds nothing left to remove.
    connect(window, &QObject::destroyed, this, [this](QObject *gone) {
        m_windowBindings.removeIf([gone](const WindowBinding &binding) {
            return binding.window.isNull() || binding.window == gone;
        });
    });
}

void ProgramMenus::setQuitAction(std::function<void()> quit)
{
    m_quit = std::move(quit);
}

// The result points into m_windowBindings, so it holds only until a binding is added or removed. A
// dialog in front without a binding gives nullptr, and the window behind it then gets no commands.
const ProgramMenus::WindowBinding *ProgramMenus::frontBinding() const
{
    const QWidget *front = QApplication::activeWindow();
    if (front == nullptr)
        return nullptr;
    for (const WindowBinding &binding : m_windowBindings) {
        if (binding.window == front)
            return &binding;
    }
    return nullptr;
}

bool ProgramMenus::hasHandler(const QString &name, const WindowBinding *front) const
{
    return (front && front->handlers.contains(name)) || m_applicationHandlers.contains(name);
}

bool ProgramMenus::dispatch(const QString &name)
{
    const MenuEntry *entry = MenuTree::find(name);
    // Decided before the gate is asked, so these commands still work in a field of a dialog that a
    // running command has opened.
    if (entry && entry->handledBy == MenuEntry::HandledBy::TextField)
        return textFieldCommand(name);

    // A command that arrives while another is under way (from a dialog's or
    // the progress window's loop inside it) is refused, not nested in it.
    if (OperationGate::busy())
        return true;
    // Lives until the function returns, so it covers the closing pass as well as the handler.
    const OperationGate::Scope running;
    bool handled = false;
    {
        // The inner block ends the hold before the closing pass; the rollback also restores the
        // flag if a handler throws.
        const QScopedValueRollback holding(m_passesHeld, true);
        handled = carryOut(name, entry);
    }
    // Ten requests during the command set the flag ten times and give one pass here.
    if (std::exchange(m_passAsked, false))
        EnableMenuItems();
    return handled;
}

// Tries the front window, then the application, then, for the quit item, the quit action. A
// handler that returns false passes the command on and one that returns true ends the search,
// which is how a handler stops a quit. A name without a handler yields an empty function, which
// tests false.
bool ProgramMenus::carryOut(const QString &name, const MenuEntry *entry)
{
    // Copies: a handler may close its window or bind new handlers.
    if (const WindowBinding *front = frontBinding()) {
        const Handler handler = front->handlers.value(name);
        if (handler && handler())
            return true;
    }
    const Handler handler = m_applicationHandlers.value(name);
    if (handler && handler())
        return true;
    if (entry && entry->itemClass == MenuEntry::ItemClass::Quit && m_quit) {
        m_quit();
        return true;
    }
    return false;
}

void ProgramMenus::requestPass()
{
    if (m_passesHeld)
        m_passAsked = true;
    else
        EnableMenuItems();
}

void ProgramMenus::EnableMenuItems()
{
    const WindowBinding *front = frontBinding();
    for (const MenuEntry &entry : MenuTree::entries()) {
        if (entry.kind == MenuEntry::Kind::Menu)
            continue; // the menus of the bar stay available
        // Submenus and separators go through this too: a submenu without automatic enabling or a
        // handler stays disabled unless a later step enables it.
        bool enabled = entry.autoEnable && hasHandler(entry.name, front);
        // The quit item carries its own action, the platform's quit.
        if (entry.itemClass == MenuEntry::ItemClass::Quit && m_quit)
            enabled = true;
        m_items.value(entry.name)->setEnabled(enabled);
    }
    // Must follow the loop, which would overwrite these states, and precede the window's own
    // enabling, which may overrule them.
    enableTextFieldCommands();
    if (front && front->enableMenuItems) {
        // Copied first, as the call might bind the window again and so destroy the function being
        // run.
        const auto enable = front->enableMenuItems;
        enable();
    }
    emit enablingPass();
    // The pass may have changed texts (the Edit menu's by the tab shown).
    giveMnemonics();
}

bool ProgramMenus::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut is looked up right after this event; the pass makes the
    // items' enabled states current first, as they are when a menu opens.
    // The event goes from the focused widget up to its window: one pass.
    // A modifier key alone is no shortcut.
    if (event->type() == QEvent::ShortcutOverride && watched == QGuiApplication::focusObject()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool modifierOnly = key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt
            || key->key() == Qt::Key_Shift || key->key() == Qt::Key_Meta
            || key->key() == Qt::Key_AltGr;
        // Ctrl+S gives a pass, while S or Shift+S gives none, so ordinary typing does not cost a
        // pass for each key.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !modifierOnly)
            EnableMenuItems();
    }
    return QObject::eventFilter(watched, event);
}

namespace {

struct TextFieldState
{
    bool editable = false;
    bool selection = false;
};

TextFieldState stateOf(QWidget *focus)
{
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        return {!line->isReadOnly(), line->hasSelectedText()};
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return {!text->isReadOnly(), text->textCursor().hasSelection()};
    // QPlainTextEdit does not derive from QTextEdit, so it needs a cast of its own.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return {!plain->isReadOnly(), plain->textCursor().hasSelection()};
    return {};
}

bool isTextField(QWidget *focus)
{
    return qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus)
        || qobject_cast<QPlainTextEdit *>(focus);
}

} // namespace

void ProgramMenus::enableTextFieldCommands()
{
    QWidget *focus = QApplication::focusWidget();
    // With the focus elsewhere, or nowhere, the states set by the loop in EnableMenuItems() stand.
    if (!isTextField(focus))
        return;
    const TextFieldState state = stateOf(focus);
    // A read-only field with selected text gets Copy alone; an editable one without a selection
    // gets Paste alone.
    m_items.value(QStringLiteral("EditCut"))->setEnabled(state.editable && state.selection);
    m_items.value(QStringLiteral("EditCopy"))->setEnabled(state.selection);
    m_items.value(QStringLiteral("EditPaste"))->setEnabled(state.editable);
    m_items.value(QStringLiteral("EditClear"))->setEnabled(state.editable && state.selection);
}

bool ProgramMenus::textFieldCommand(const QString &name)
{
    QWidget *focus = QApplication::focusWidget();
    if (!isTextField(focus))
        return false;
    if (name == QLatin1String("EditClear")) {
        // Clear takes the selection away without touching the clipboard.
        if (auto *line = qobject_cast<QLineEdit *>(focus)) {
            // Without a selection, del() would delete the character to the right of the cursor.
            if (line->hasSelectedText())
                line->del();
        } else if (auto *text = qobject_cast<QTextEdit *>(focus)) {
            text->textCursor().removeSelectedText();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
            plain->textCursor().removeSelectedText();
        }
        return true;
    }
    // A name other than EditCut or EditCopy ends up as paste, so a new text-field entry in
    // MenuTree needs a case of its own here.
    const char *slot = name == QLatin1String("EditCut") ? "cut"
        : name == QLatin1String("EditCopy")             ? "copy"
                                                        : "paste";
    // The three field classes all have these slots, so calling by name needs no cast; the result
    // is false if the slot could not be invoked.
    return QMetaObject::invokeMethod(focus, slot);
}
