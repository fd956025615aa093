/*
 * Gives a document window its title, modified mark, zoom and closing rules around the Document it
 * owns. closeEvent either puts a close off while a command runs or lets CancelClose decide; once
 * that agrees, the application object has been told and the document counts as saved. CommandScope
 * and m_closeWaiting carry a postponed close to the end of the last command, where it is tried
 * anew through the gate. Marking the document saved or unsaved also renews the title and requests
 * a menu pass.
 */
#include "ui/app/DocumentWindowBase.h"

#include "core/app/App.h"
#include "core/app/WindowLayout.h"
#include "core/document/Document.h"
#include "core/document/DocumentNames.h"
#include "core/platform/OperationGate.h"
#include "core/platform/ReportFailures.h"
#include "ui/app/ProgramMenus.h"
#include "ui/app/WindowUtils.h"

#include <QCloseEvent>
#include <QScopedValueRollback>

namespace {

const QString kModifiedMark = QStringLiteral("[*]");

} // namespace

DocumentWindowBase::DocumentWindowBase(QWidget *parent)
    : QMainWindow(parent), m_document(new Document(this))
{
    // The modified mark and the title follow the document's own state.
    connect(m_document, &Document::unsavedChanged, this,
            [this](bool unsaved) { WindowUtils::SetWindowModified(this, unsaved); });
    connect(m_document, &Document::fileChanged, this, [this] { CreateWindowTitle(); });
}

DocumentWindowBase::~DocumentWindowBase() = default;

bool DocumentWindowBase::unsaved() const
{
    return m_document->unsaved();
}

QString DocumentWindowBase::file() const
{
    return m_document->file();
}

QString DocumentWindowBase::Title() const
{
    QString title = windowTitle();
    if (title.endsWith(kModifiedMark))
        title.chop(kModifiedMark.size());
    return title;
}

void DocumentWindowBase::setTitle(const QString &title)
{
    setWindowTitle(title + kModifiedMark);
}

bool DocumentWindowBase::CancelClose()
{
    App *app = App::instance();
    const bool discarding = app != nullptr && app->QuitDiscardsChanges;
    if (!discarding && ask2Save())
        return true;
    if (app != nullptr)
        app->DocumentWindowClosed(this);
    SetSaved();
    return false;
}

DocumentWindowBase::CommandScope::CommandScope(DocumentWindowBase &window) : m_window(window)
{
    ++m_window.m_commands;
}

DocumentWindowBase::CommandScope::~CommandScope()
{
    // With two scopes nested, the inner one's end takes the count from 2 to 1 and returns; the
    // outer one brings it to 0 and passes on a waiting close.
    if (--m_window.m_commands > 0 || !m_window.m_closeWaiting)
        return;
    DocumentWindowBase *window = &m_window;
    OperationGate::whenFree(window, [window] {
        // Cleared before close(), since closeEvent may have to set it again.
        window->m_closeWaiting = false;
        window->close();
    });
}

bool DocumentWindowBase::closeOwnWindow()
{
    // Lets a command close the window it runs in, which closeEvent would otherwise put off. Qt
    // defers deletion on close, so the rollback still finds the window alive.
    const QScopedValueRollback own(m_ownClose, true);
    return close();
}

void DocumentWindowBase::closeEvent(QCloseEvent *event)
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

void DocumentWindowBase::SetUnsaved()
{
    markSaved(false, "SetUnsaved Method");
}

void DocumentWindowBase::SetSaved()
{
    markSaved(true, "SetSaved Method");
}

void DocumentWindowBase::markSaved(bool saved, const char *label)
{
    reportFailures(QLatin1String(label), 1, [&] {
        m_document->setUnsaved(!saved);
        CreateWindowTitle();
        // The menus show the new state at once, not only when next opened.
        if (ProgramMenus *bar = ProgramMenus::instance())
            bar->requestPass();
    });
}

bool DocumentWindowBase::ask2Save()
{
    // False lets CancelClose go on with the close; true would stop it.
    return false;
}

void DocumentWindowBase::CreateWindowTitle()
{
    if (!file().isEmpty())
        setTitle(DocumentNames::displayName(file()));
}

QRect DocumentWindowBase::zoomedBounds(const QRect &available)
{
    // An available area at (0, 0) of 1920 by 1040 gives (5, 45) and 1910 by 1035, ending at 1080;
    // Zoom then passes this to fittedToScreen.
    return QRect(available.left() + 5, 45, available.width() - 10,
                 available.height() - available.top() - 5);
}

void DocumentWindowBase::Zoom(const QRect &available)
{
    if (!IsZoomed) {
        // geometry() leaves out the frame, as setGeometry expects, so the saved numbers can be
        // handed back unchanged.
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
        setGeometry(OldLeft, OldTop, OldWidth, OldHeight);
    }
    IsZoomed = !IsZoomed;
}
