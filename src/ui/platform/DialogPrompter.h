#pragma once

#include "core/platform/Prompter.h"

// Answers core questions with real dialogs: alerts as QMessageBox (window-modal
// on their parent window), files through QFileDialog, the group, category and
// payment dialog as AddEditCatGroupPay, the date-range dialog as
// AutoItemDateSelector, the entry editor as EntryEditorDialog, the
// Preferences dialog as PrefsDialog, the Find & Replace dialog as
// FindReplaceDialog, the import options as ImportOptionsDialog, the
// Customise Graph dialog as GraphCustomiseDialog.
class DialogPrompter final : public Prompter
{
public:
    int standardAlert(const AlertRequest &request) override;
    QString chooseOpenFile(const FileRequest &request) override;
    QString chooseSaveFile(const FileRequest &request) override;
    // Modal over the active window.
    void runNameDialog(NameDialogState &dialog) override;
    // Window-modal on the dialog's parent window, else modal over the active window.
    void runDateSelector(DateRangeDialogState &dialog) override;
    // Window-modal over the editor's parent window, else modal over the
    // active window.
    void runEntryEditor(EntryEditorState &editor) override;
    // Modal over the active window.
    void runPrefsDialog(PrefsDialogState &dialog) override;
    // Window-modal over the dialog's parent window, else modal over the
    // active window.
    void runFindReplace(FindReplaceWindow &dialog) override;
    // Window-modal on the dialog's parent window, else modal over the active window.
    void runImportOptions(ImportSetup &dialog) override;
    // Window-modal on the dialog's parent window, else modal over the active window.
    void runGraphCustomise(GraphCustomise &dialog) override;
};
