#include "core/platform/Prompter.h"

#include "core/autoitems/AutoItemDateSelectorX.h"
#include "core/entryeditor/EditCreateAutoItem.h"
#include "core/find/FindReplaceWindow.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/groups/AddEditCGP_Window.h"
#include "core/importexport/ImportSetup.h"
#include "core/platform/InstalledService.h"
#include "core/prefs/PrefsDialogX.h"

#include <QtGlobal>

namespace {

class SilentPrompter final : public Prompter
{
public:
    int standardAlert(const AlertRequest &request) override
    {
        qWarning("No prompter installed; alert not shown: %s", qUtf8Printable(request.message));
        return NoButton;
    }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    void runCGPDialog(AddEditCGP_Window &dialog) override
    {
        qWarning("No prompter installed; dialog not shown: %s", qUtf8Printable(dialog.title()));
        dialog.closeBox();
    }
    void runDateSelector(AutoItemDateSelectorX &dialog) override
    {
        qWarning("No prompter installed; dialog not shown: %s", qUtf8Printable(dialog.title()));
        dialog.closeBox();
    }
    void runEntryEditor(EditCreateAutoItem &editor) override
    {
        qWarning("No prompter installed; dialog not shown: %s",
                 qUtf8Printable(editor.controls().title));
        editor.pressCancel();
    }
    void runGraphCustomise(GraphCustomise &dialog) override
    {
        qWarning("No prompter installed; dialog not shown: %s",
                 qUtf8Printable(dialog.report().Name));
        dialog.pressCancel();
    }

    void runPrefsDialog(PrefsDialogX &dialog) override
    {
        qWarning("No prompter installed; the Preferences dialog not shown");
        dialog.pressCancel();
    }

    void runFindReplace(FindReplaceWindow &dialog) override
    {
        qWarning("No prompter installed; dialog not shown: %s",
                 qUtf8Printable(FindReplaceWindow::title()));
        dialog.pressCancel();
    }

    void runImportOptions(ImportSetup &dialog) override
    {
        qWarning("No prompter installed; dialog not shown: %s", qUtf8Printable(dialog.heading()));
        dialog.closeBox();
    }
};

InstalledService<Prompter> &service()
{
    static SilentPrompter silent;
    static InstalledService<Prompter> installed(silent);
    return installed;
}

} // namespace

void Prompter::runCGPDialog(AddEditCGP_Window &dialog)
{
    dialog.closeBox();
}

void Prompter::runDateSelector(AutoItemDateSelectorX &dialog)
{
    dialog.closeBox();
}

void Prompter::runEntryEditor(EditCreateAutoItem &editor)
{
    editor.pressCancel();
}

void Prompter::runGraphCustomise(GraphCustomise &dialog)
{
    dialog.pressCancel();
}

void Prompter::runPrefsDialog(PrefsDialogX &dialog)
{
    dialog.pressCancel();
}

void Prompter::runFindReplace(FindReplaceWindow &dialog)
{
    dialog.pressCancel();
}

void Prompter::runImportOptions(ImportSetup &dialog)
{
    dialog.closeBox();
}

Prompter &Prompter::current()
{
    return service().current();
}

Prompter *Prompter::install(Prompter *prompter)
{
    return service().install(prompter);
}
