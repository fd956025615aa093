#include "ui/app/HelpMenuItem.h"

#include "core/app/App.h"

#include <QDesktopServices>
#include <QUrl>

HelpMenuItem::HelpMenuItem(const QString &helpFile, QObject *parent)
    : QAction(QStringLiteral("Fundlark &Help"), parent), HelpFile(helpFile)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+?")));
    setMenuRole(QAction::NoRole);
    connect(this, &QAction::triggered, this, &HelpMenuItem::Action);
}

void HelpMenuItem::EnableMenu()
{
    setEnabled(!HelpFile.isEmpty());
}

bool HelpMenuItem::Action()
{
    try {
        if (!HelpFile.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFile));
    } catch (...) {
        App::HandleException(QStringLiteral("HelpMenuItem's Action Event"), QString(), QString(),
                             1);
    }
    return false;
}
