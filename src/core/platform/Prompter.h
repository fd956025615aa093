#pragma once

#include <QString>
#include <QStringList>

class NameDialogState;
class DateRangeDialogState;
class EntryEditorState;
class FindReplaceWindow;
class GraphCustomise;
class ImportSetup;
class PrefsDialogState;
class QObject;

// The one way core code asks the user something mid-operation. The ui
// installs a prompter that shows real dialogs; tests install one that
// answers from a script. Core code never opens a window itself.
struct AlertRequest
{
    int icon = 0; // 0 note, 1 caution
    QString message = {};
    QString explanation = {};
    QString actionCaption = {}; // always shown
    QString cancelCaption = {}; // empty: no cancel button
    QString alternateCaption = {}; // empty: no alternate button
    QObject *parentWindow = nullptr; // set: window-modal on that window
    // The button Return presses: 1 action, 2 cancel, 3 alternate (a button
    // not shown falls back to the action). A question whose action loses
    // work names its safe answer here.
    int defaultButton = 1;
};

struct FileRequest
{
    QString title;
    QStringList filters; // Qt form, "Fundlark Document (*.fdl)"
    QString suggestedName; // save dialogs only
    QString defaultExtension = {}; // save dialogs: added to a name given without one (".fdl")
    QString folder = {}; // the folder the dialog starts in; empty: the dialog's own choice
    QString explanation = {}; // why the dialog is shown, when it is not plain (a read-only file)
    QObject *parentWindow = nullptr;
    // Save dialogs: when given, set to the filter chosen with the name.
    QString *chosenFilter = nullptr;

    // The folder a dialog about path starts in: the folder path is in, or
    // the nearest folder above it that still exists; empty for no path.
    static QString folderNear(const QString &path);
};

class Prompter
{
public:
    // Alert results: which button the user pressed.
    enum AlertResult { NoButton = 0, ActionButton = 1, CancelButton = 2, AlternateButton = 3 };

    virtual ~Prompter() = default;

    virtual int standardAlert(const AlertRequest &request) = 0;
    // A path, or an empty text when the user cancelled.
    virtual QString chooseOpenFile(const FileRequest &request) = 0;
    virtual QString chooseSaveFile(const FileRequest &request) = 0;
    // Shows the group, category and payment dialog over its state, passes the
    // user's acts to it and returns once it has closed; the answer is then in
    // the dialog's ReturnData. A prompter that cannot show a dialog leaves it
    // unanswered, and its caller takes that as Cancel (the defaults below).
    virtual void runNameDialog(NameDialogState &dialog);
    // The same for the date-range dialog (filling in scheduled items, export
    // options); its answer is then in the dialog's ReturnArray.
    virtual void runDateSelector(DateRangeDialogState &dialog);
    // The same for the entry editor: the result is then in its ReturnArray.
    virtual void runEntryEditor(EntryEditorState &editor);
    // The same for the Customise Graph dialog: OK or Cancel is then in the
    // dialog.
    virtual void runGraphCustomise(GraphCustomise &dialog);
    // The same for the Preferences dialog; OK has stored and written the
    // values when it returns.
    virtual void runPrefsDialog(PrefsDialogState &dialog);
    // The same for the Find & Replace dialog: the answer is then in its
    // answer().
    virtual void runFindReplace(FindReplaceWindow &dialog);
    // The same for the import options dialog: the answer is then in its
    // ReturnArray.
    virtual void runImportOptions(ImportSetup &dialog);

    // The prompter in force; a silent one answering "no button" / "cancelled"
    // until the application or a test installs its own. The caller keeps
    // ownership; install(nullptr) goes back to the silent one. Returns the
    // prompter installed before (nullptr for the silent one).
    static Prompter &current();
    static Prompter *install(Prompter *prompter);
};
