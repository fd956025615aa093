/*
 * Turns a trigger of the item into a call of App::ShowHelp, with the stored path and a callback
 * that opens a local file through the desktop.
 */
#include "ui/app/HelpMenuItem.h"

#include "core/app/App.h"
#include "core/platform/ReportFailures.h"

#include <QDesktopServices>
#include <QUrl>

HelpMenuItem::HelpMenuItem(const QString &helpFile, QObject *parent)
    : QAction(QStringLiteral("Fundlark &Help"), parent), HelpFile(helpFile)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+?")));
    // Without this, Qt may move the item on macOS by guessing a role from its text.
    setMenuRole(QAction::NoRole);
    connect(this, &QAction::triggered, this, &HelpMenuItem::Action);
}

void HelpMenuItem::EnableMenu()
{
    setEnabled(!HelpFile.isEmpty());
}

bool HelpMenuItem::Action()
{
    reportFailures(QStringLiteral("HelpMenuItem's Action Event"), 1, [this] {
        App::ShowHelp(HelpFile, [](const QString &file) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        });
    });
    return false;
}
