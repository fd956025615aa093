#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct MenuEntry;

// The program's one menu tree, built once from MenuTree: one QAction per
// entry with the entry's name as objectName (a menu's own action and the menu
// carry the name), texts from the text constants, shortcuts with Cmd as Ctrl
// and Option as Alt. Every window shows this same tree through its own
// QMenuBar widget (createMenuBar), so an item changed or added through one
// window is the same item in all of them.
//
// Commands are carried out by name: the front window's handler bound to the
// item's name first, then the application's. Before a menu opens and before a
// shortcut is looked up, an enabling pass runs: every entry is disabled, an
// entry with automatic enabling is enabled when a handler for its name is
// bound, the text-field commands follow the focused field, and then the front
// window's and everybody else's enabling (enablingPass) decide the rest;
// then every item gets a keyboard mark distinct within its menu (Mnemonics).
class ProgramMenus final : public QObject
{
    Q_OBJECT

public:
    // Returns true when it handled the command.
    using Handler = std::function<bool()>;

    explicit ProgramMenus(QObject *parent = nullptr);
    ~ProgramMenus() override;

    // The menu bar of the running program, or nullptr.
    static ProgramMenus *instance();

    // The entry of that name anywhere in the tree (for a menu or submenu its
    // own action), or nullptr.
    QAction *item(const QString &name) const;
    // The menu or submenu of that name, or nullptr.
    QMenu *menu(const QString &name) const;
    // Every entry of the tree, in the tree's order.
    QList<QAction *> entries() const;
    // A menu-bar widget for the window, showing the shared tree; the window owns it.
    QMenuBar *createMenuBar(QWidget *window) const;

    void bindApplicationHandler(const QString &name, Handler handler);
    // A window's own commands and its enabling; forgotten when the window goes.
    void bindWindowHandlers(QWidget *window, QHash<QString, Handler> handlers,
                            std::function<void()> enableMenuItems = {});
    // What the quit item does when no handler has stopped it.
    void setQuitAction(std::function<void()> quit);

    // Carries out the item's command; true when something handled it. While
    // a command or a long operation is under way (OperationGate) another is
    // refused: it does nothing and counts as handled.
    bool dispatch(const QString &name);
    // One enabling pass, at once.
    void EnableMenuItems();
    // A pass for a change of state: at once, or, while a command is carried
    // out, one when it ends however many its changes ask for (a command that
    // stores an entry changes the selection, the saved state and the window
    // in front). A pass that a menu or shortcut needs still runs at once.
    void requestPass();

signals:
    // Raised in each enabling pass after the automatic enabling: the items
    // added at run time and the application's own enabling connect here.
    void enablingPass();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct WindowBinding
    {
        QPointer<QWidget> window;
        QHash<QString, Handler> handlers;
        std::function<void()> enableMenuItems;
    };

    void build();
    // Every menu's items and the bar's menus get distinct keyboard marks;
    // a menu whose items are as last marked keeps its marks unworked.
    void giveMnemonics();
    // Whether the menu's items, or their texts, changed since last marked.
    bool changedSinceMarked(const QMenu &menu) const;
    const WindowBinding *frontBinding() const;
    bool hasHandler(const QString &name, const WindowBinding *front) const;
    bool carryOut(const QString &name, const MenuEntry *entry);
    bool textFieldCommand(const QString &name);
    void enableTextFieldCommands();

    std::vector<std::unique_ptr<QMenu>> m_menus; // the menus of the bar; submenus belong to them
    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_menusByName;
    QList<QAction *> m_order;
    QHash<QString, Handler> m_applicationHandlers;
    QList<WindowBinding> m_windowBindings;
    std::function<void()> m_quit;
    bool m_marking = false; // giving the marks, which changes texts
    bool m_passesHeld = false; // a command is under way
    bool m_passAsked = false; // a pass was asked for while held
    QHash<QAction *, QString> m_markedTexts; // each entry's text as last marked
    struct Marked
    {
        QList<QAction *> items;
        QStringList texts;
    };
    QHash<const QMenu *, Marked> m_markedMenus; // each menu's items as last marked
    QStringList m_markedTitles; // the bar's menus' titles as last marked
};
