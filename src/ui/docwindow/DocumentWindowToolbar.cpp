// The document window's toolbar: its buttons, which run the commands of the
// menu items whose state they show, the View menu's toolbar commands, and
// the toolbar's status kept in the preferences.
#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/base/Mnemonics.h"
#include "core/base/Pictures.h"
#include "core/docwindow/MenuEnabling.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/texts/Locales.h"
#include "core/texts/ToolbarLocales.h"
#include "ui/app/ProgramMenus.h"
#include "ui/app/WindowToolbar.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

namespace {

QAction *menuItem(const char *name)
{
    ProgramMenus *bar = ProgramMenus::instance();
    return bar != nullptr ? bar->item(QLatin1String(name)) : nullptr;
}

} // namespace

void DocumentWindow::createToolbar()
{
    Toolbar11 = new WindowToolbar(this);
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Toolbar11);
    // The window's own fifth button.
    ToolItem_Print = new QAction(Toolbar11);
    ToolItem_Print->setObjectName(QStringLiteral("ToolItem_Print"));
    ToolItem_Print->setText(Locales::RemoveEllipsis(Locales::kMenuFilePrintText()));
    ToolItem_Print->setIcon(QIcon(QPixmap::fromImage(Pictures::PrinterIcon())));
    Toolbar11->addAction(ToolItem_Print);
    // A button runs the command of the menu item whose state it shows.
    const QList<QAction *> buttons = Toolbar11->actions();
    for (int i = 0; i < buttons.size() && i < int(MenuEnabling::kToolbarItems.size()); ++i) {
        const char *const item = MenuEnabling::kToolbarItems[std::size_t(i)];
        connect(buttons.at(i), &QAction::triggered, this, [this, item] {
            reportFailures(QStringLiteral("Toolbar1 Action Event"), 1, [&] { runCommand(item); });
        });
    }

    TB_Fun.Setup(0, this, menuItem("ViewHideToolbar"), menuItem("ViewMode_IconandText"),
                 menuItem("ViewMode_IconOnly"), menuItem("ViewMode_TextOnly"),
                 menuItem("ViewUseSmallIcons"));
    TB_Fun.ExceptionHandler = [](const QString &where, const std::exception &error,
                                 const QString &extra) {
        App::HandleException(where, error, extra, 1);
    };
}

void DocumentWindow::hideToolbarMenuItems()
{
    if (!App::IsMacOSX()) {
        for (const char *name : {"ViewHideToolbar", "ViewMode_IconandText", "ViewMode_IconOnly",
                                 "ViewMode_TextOnly", "ViewToolbarMode", "ViewUseSmallIcons"}) {
            if (QAction *item = menuItem(name))
                item->setVisible(false);
        }
    }
}

void DocumentWindow::storeToolbarStatus()
{
    PrefsSettings *prefs = ProgramPrefs::current();
    if (prefs == nullptr)
        return;
    // A status that could not be read would give the next window an undefined
    // toolbar: the last one stored stays instead.
    const QString status = TB_Fun.GetToolbarStatus();
    if (!status.isEmpty())
        prefs->DocWindow_Toolbar = status;
}

void DocumentWindow::toolbarChanged()
{
    TB_Fun.UpdateMenus();
    storeToolbarStatus();
}

bool DocumentWindow::viewHideToolbarCommand()
{
    const QAction *item = menuItem("ViewHideToolbar");
    // The item's text as the menu shows it, with its keyboard mark.
    const bool hide = item != nullptr
        && Mnemonics::without(item->text())
            == Mnemonics::without(ToolbarLocales::kMenuToolbarHide());
    TB_Fun.ShowHideToolbar(!hide, true);
    toolbarChanged();
    return false;
}

bool DocumentWindow::viewUseSmallIconsCommand()
{
    const QAction *item = menuItem("ViewUseSmallIcons");
    TB_Fun.SetToolbarDisplaySize(item != nullptr && item->isChecked() ? 1 : 2);
    toolbarChanged();
    return false;
}

bool DocumentWindow::viewModeIconandTextCommand()
{
    TB_Fun.SetToolbarDisplayMode(1);
    toolbarChanged();
    return false;
}

bool DocumentWindow::viewModeIconOnlyCommand()
{
    TB_Fun.SetToolbarDisplayMode(2);
    toolbarChanged();
    return false;
}

bool DocumentWindow::viewModeTextOnlyCommand()
{
    TB_Fun.SetToolbarDisplayMode(3);
    toolbarChanged();
    return false;
}
