#pragma once

#include "core/platform/Prompter.h"

// Answers core questions with real dialogs: alerts as QMessageBox (window-modal
// on their parent window), files through QFileDialog.
class DialogPrompter final : public Prompter
{
public:
    int standardAlert(const AlertRequest &request) override;
    QString chooseOpenFile(const FileRequest &request) override;
    QString chooseSaveFile(const FileRequest &request) override;
};
