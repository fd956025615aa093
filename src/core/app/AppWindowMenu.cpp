/*
 * Brings the menus into line with the open windows and carries out the Window menu's commands. The
 * code works with two lists: openWindows() for the documents, and the host's programWindows(),
 * front one first, which also holds dialogs and the About box. The front entry of the second list
 * decides what Zoom and Minimize act on. EnableMenuItems finishes by rebuilding the window items.
 */
#include "core/app/App.h"

#include "core/app/AppHost.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/Locales.h"

#include <QPointer>

#include <algorithm>

namespace {

// Each QPointer turns null when its object is destroyed, so a loop over this copy can test an
// entry before using it. Plain pointers would dangle if showing one window led to another being
// deleted.
QList<QPointer<QObject>> guarded(const QList<QObject *> &objects)
{
    QList<QPointer<QObject>> list;
    list.reserve(objects.size());
    for (QObject *object : objects)
        list.append(object);
    return list;
}

} // namespace

void App::EnableMenuItems()
{
    const bool anyRecent = !OpenRecentItems.isEmpty();
    m_host.setMenuItemEnabled(QStringLiteral("FileOpenRecent"), anyRecent);
    m_host.setMenuItemVisible(QStringLiteral("OpenRecentSep"), anyRecent);
    // With no recent files the whole submenu is disabled above, so its Clear item needs no change.
    if (anyRecent)
        m_host.setMenuItemEnabled(QStringLiteral("OpenRecentClearMenu"), true);

    m_host.setMenuItemText(QStringLiteral("EditFindSubmenu"),
                           Locales::RemoveSpecialChars(Locales::kMenuEditFindText()));

    const qsizetype documents = openWindows().size();
    // Without documents only the separator is touched, and the commands keep the state they had.
    // When the collapsed count reaches the number of documents, only Bring All is enabled.
    if (documents == 0) {
        m_host.setMenuItemVisible(QStringLiteral("WindowMenuSep2"), false);
    } else if (GetCollapsedWindowCount() < documents) {
        m_host.setMenuItemEnabled(QStringLiteral("WindowZoomMenu"), true);
        m_host.setMenuItemEnabled(QStringLiteral("WindowMinimizeMenu"), true);
        m_host.setMenuItemVisible(QStringLiteral("WindowMenuSep2"), true);
        m_host.setMenuItemEnabled(QStringLiteral("WindowBringAllMenu"), true);
    } else {
        m_host.setMenuItemEnabled(QStringLiteral("WindowBringAllMenu"), true);
    }
    PopWindowsMenu();
}

void App::PopWindowsMenu()
{
    reportFailures(QStringLiteral("PopWindowsMenu Method"), 1, [&] {
        QList<QObject *> oldestFirst = openWindows();
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        // Stays null when a dialog or a collapsed window is in front; no item is then marked.
        QObject *checked = nullptr;
        const QList<QObject *> program = m_host.programWindows();
        if (!program.isEmpty() && oldestFirst.contains(program.front())
            && !m_host.isWindowCollapsed(program.front()))
            checked = program.front();
        m_host.popWindowsMenu(oldestFirst, checked);
    });
}

qint32 App::GetCollapsedWindowCount()
{
    return reportFailures(QStringLiteral("GetCollapsedWindowCount Method"), 1, 0, [&] {
        qint32 count = 0;
        const QList<QObject *> program = m_host.programWindows();
        // The smaller size bounds the index, so program.at(i) stays in range even if the host
        // lists fewer windows than there are documents.
        const qsizetype positions = std::min(openWindows().size(), program.size());
        for (qsizetype i = 0; i < positions; ++i) {
            if (m_host.isWindowCollapsed(program.at(i)))
                ++count;
        }
        return count;
    });
}

bool App::windowZoomCommand()
{
    reportFailures(QStringLiteral("WindowZoomMenu Action"), 1, [&] {
        const QList<QObject *> program = m_host.programWindows();
        if (program.isEmpty())
            return;
        // A dialog or the About box in front matches no document: nothing happens.
        for (QObject *window : openWindows()) {
            if (window == program.front())
                m_host.zoomWindow(window);
        }
    });
    return false;
}

bool App::windowMinimizeCommand()
{
    reportFailures(QStringLiteral("WindowMinimizeMenu Action"), 1, [&] {
        const QList<QObject *> program = m_host.programWindows();
        if (!program.isEmpty() && m_host.isWindowCollapsible(program.front()))
            m_host.collapseWindow(program.front());
        const qsizetype documents = openWindows().size();
        // Worked through after the collapse: four documents with one collapsed give 4 - 1 - 1 = 2,
        // so the front window is shown; three with one collapsed give 1, and nothing more happens.
        if (documents - 1 - GetCollapsedWindowCount() > 1) {
            // Fetched again because collapsing a window can change which one is in front.
            const QList<QObject *> after = m_host.programWindows();
            if (!after.isEmpty())
                m_host.showWindow(after.front());
        }
    });
    return false;
}

bool App::windowBringAllCommand()
{
    reportFailures(QStringLiteral("WindowBringAll Action"), 1, [&] {
        // Back to front, each brought forward in turn: all end up in front of
        // other programs in the order they had. A window that closes on the
        // way is skipped.
        const QList<QPointer<QObject>> windows = guarded(m_host.programWindows());
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if (*it)
                m_host.showWindow(it->data());
        }
    });
    return false;
}
