/*
 * Ties a main window to one Document and decides when the window may close. Changes in the
 * document flow by signal into the title and the modified mark. A close request goes through
 * closeEvent: it waits while a command is under way, otherwise CancelClose settles it, tells the
 * application object and marks the document saved. CommandScope objects count the running
 * commands, and the last to end starts a close that was waiting.
 */
#include "ui/app/DocWindow_Class.h"

#include "core/app/App.h"
#include "core/app/WindowLayout.h"
#include "core/document/Document.h"
#include "core/document/DocumentNames.h"
#include "core/platform/OperationGate.h"
#include "core/platform/ReportFailures.h"
#include "ui/app/MenuBar1.h"
#include "ui/app/WindowUtils.h"

#include <QCloseEvent>
#include <QScopedValueRollback>

namespace {

// setTitle appends this, so "Budget" is stored as "Budget[*]", and Title cuts it off again; Qt
// shows or hides the mark with the window's modified state.
const QString kModifiedMark = QStringLiteral("[*]");

} // namespace

DocWindow_Class::DocWindow_Class(QWidget *parent)
    : QMainWindow(parent), m_document(new Document(this))
{
    // The modified mark and the title follow the document's own state.
    connect(m_document, &Document::unsavedChanged, this,
            [this](bool unsaved) { WindowUtils::SetWindowModified(this, unsaved); });
    connect(m_document, &Document::fileChanged, this, [this] { CreateWindowTitle(); });
}

DocWindow_Class::~DocWindow_Class() = default;

bool DocWindow_Class::unsaved() const
{
    return m_document->unsaved();
}

QString DocWindow_Class::file() const
{
    return m_document->file();
}

QString DocWindow_Class::Title() const
{
    QString title = windowTitle();
    if (title.endsWith(kModifiedMark))
        title.chop(kModifiedMark.size());
    return title;
}

void DocWindow_Class::setTitle(const QString &title)
{
    setWindowTitle(title + kModifiedMark);
}

bool DocWindow_Class::CancelClose()
{
    // A result of true refuses the close. While a quit discards changes, ask2Save is not called at
    // all; without an application object it still is.
    App *app = App::instance();
    const bool discarding = app != nullptr && app->QuitDiscardsChanges;
    if (!discarding && ask2Save())
        return true;
    if (app != nullptr)
        app->DocumentWindowClosed(this);
    SetSaved();
    return false;
}

DocWindow_Class::CommandScope::CommandScope(DocWindow_Class &window) : m_window(window)
{
    ++m_window.m_commands;
}

DocWindow_Class::CommandScope::~CommandScope()
{
    if (--m_window.m_commands > 0 || !m_window.m_closeWaiting)
        return;
    // The lambda captures the window itself, because this scope no longer exists when it runs.
    DocWindow_Class *window = &m_window;
    OperationGate::whenFree(window, [window] {
        window->m_closeWaiting = false;
        window->close();
    });
}

bool DocWindow_Class::closeOwnWindow()
{
    const QScopedValueRollback own(m_ownClose, true);
    return close();
}

void DocWindow_Class::closeEvent(QCloseEvent *event)
{
    if (commandUnderWay() && !m_ownClose) {
        m_closeWaiting = true;
        event->ignore();
        return;
    }
    // A close from the close box is a command of its own: what a later launch
    // hands over while its question is up waits, as during File > Close.
    const OperationGate::Scope asking;
    if (CancelClose())
        event->ignore();
    else
        event->accept();
}

void DocWindow_Class::SetUnsaved()
{
    markSaved(false, "SetUnsaved Method");
}

void DocWindow_Class::SetSaved()
{
    markSaved(true, "SetSaved Method");
}

void DocWindow_Class::markSaved(bool saved, const char *label)
{
    reportFailures(QLatin1String(label), 1, [&] {
        m_document->setUnsaved(!saved);
        CreateWindowTitle();
        // The menus show the new state at once, not only when next opened.
        if (MenuBar1 *bar = MenuBar1::instance())
            bar->EnableMenuItems();
    });
}

bool DocWindow_Class::ask2Save()
{
    return false;
}

void DocWindow_Class::CreateWindowTitle()
{
    // Without a file the present title stays.
    if (!file().isEmpty())
        setTitle(DocumentNames::displayName(file()));
}

QRect DocWindow_Class::zoomedBounds(const QRect &available)
{
    // An available area at (0, 25) of 1440 by 875 gives (5, 45) and 1430 by 845, which ends at
    // 890, ten above the area's end at 900.
    return QRect(available.left() + 5, 45, available.width() - 10,
                 available.height() - available.top() - 5);
}

void DocWindow_Class::Zoom(const QRect &available)
{
    if (!IsZoomed) {
        const QRect bounds = geometry();
        OldLeft = bounds.left();
        OldTop = bounds.top();
        OldWidth = bounds.width();
        OldHeight = bounds.height();
        // The large state's frame, title bar and all, stays on the screen.
        const QMargins frame = WindowUtils::frameMargins(this);
        setGeometry(
            WindowLayout::fittedToScreen(zoomedBounds(available).marginsAdded(frame), available)
                .marginsRemoved(frame));
    } else {
        // Moves and resizes made while zoomed are dropped in favour of the bounds saved on the way
        // in.
        setGeometry(OldLeft, OldTop, OldWidth, OldHeight);
    }
    IsZoomed = !IsZoomed;
}
