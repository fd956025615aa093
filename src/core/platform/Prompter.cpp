#include "core/platform/Prompter.h"

#include "core/platform/InstalledService.h"

#include <QDir>
#include <QFileInfo>

#include <QtGlobal>

namespace {

// Dialogs are declared above this layer, so they are only named here, never
// touched: a dialog left unanswered is taken as Cancel by its caller.
void warnNotShown(const char *dialog)
{
    qWarning("No prompter installed; dialog not shown: %s", dialog);
}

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
    void runNameDialog(NameDialogState &) override { warnNotShown("group, category or payment"); }
    void runDateSelector(DateRangeDialogState &) override { warnNotShown("date range"); }
    void runEntryEditor(EntryEditorState &) override { warnNotShown("entry editor"); }
    void runGraphCustomise(GraphCustomise &) override { warnNotShown("Customise Graph"); }
    void runPrefsDialog(PrefsDialogState &) override { warnNotShown("Preferences"); }
    void runFindReplace(FindReplaceWindow &) override { warnNotShown("Find & Replace"); }
    void runImportOptions(ImportSetup &) override { warnNotShown("import options"); }
};

InstalledService<Prompter> &service()
{
    static SilentPrompter silent;
    static InstalledService<Prompter> installed(silent);
    return installed;
}

} // namespace

void Prompter::runNameDialog(NameDialogState &) { }

void Prompter::runDateSelector(DateRangeDialogState &) { }

void Prompter::runEntryEditor(EntryEditorState &) { }

void Prompter::runGraphCustomise(GraphCustomise &) { }

void Prompter::runPrefsDialog(PrefsDialogState &) { }

void Prompter::runFindReplace(FindReplaceWindow &) { }

void Prompter::runImportOptions(ImportSetup &) { }

Prompter &Prompter::current()
{
    return service().current();
}

Prompter *Prompter::install(Prompter *prompter)
{
    return service().install(prompter);
}

QString FileRequest::folderNear(const QString &path)
{
    if (path.isEmpty())
        return {};
    // A folder that is gone (a drive taken out, a folder removed) leaves the
    // dialog as near to it as the disk still goes.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).absolutePath();
        if (above == folder)
            return {};
        folder = above;
    }
    return QDir::cleanPath(folder);
}
