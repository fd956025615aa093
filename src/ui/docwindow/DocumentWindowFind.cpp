// The document window's find submenu: each command is FindCommands on this
// window's document, grids and tab shown.
#include "core/find/FindCommands.h"
#include "core/register/ScheduledItemsModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

bool DocumentWindow::runFindCommand(bool (FindCommands::*command)())
{
    FindCommands commands(*MyDocRef(), *this, tabOnShow());
    (commands.*command)();
    // A hit selected on the scheduled-entries tab is brought into view (on
    // the register the popups show the month of the hit, showEntryMonth).
    if (tabOnShow() == DocumentTab::ScheduledEntries) {
        if (const int row = scheduledGrid().FirstSelectedRow(); row > 0)
            m_controls->AutoItemsGrid->revealRow(row);
    }
    EnableMenuItems();
    return false;
}

bool DocumentWindow::editFindCommand()
{
    return runFindCommand(&FindCommands::EditFind);
}

bool DocumentWindow::editFindNextCommand()
{
    return runFindCommand(&FindCommands::FindNext);
}

bool DocumentWindow::editReplaceCommand()
{
    return runFindCommand(&FindCommands::Replace);
}

bool DocumentWindow::editReplaceFindNextCommand()
{
    return runFindCommand(&FindCommands::ReplaceFindNext);
}

bool DocumentWindow::editReplaceAllCommand()
{
    return runFindCommand(&FindCommands::ReplaceAll);
}
