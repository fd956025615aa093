#include "core/platform/Prompter.h"

#include <QtGlobal>

#include <utility>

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
};

SilentPrompter silentPrompter;
Prompter *installedPrompter = nullptr;

} // namespace

Prompter &Prompter::current()
{
    return installedPrompter ? *installedPrompter : silentPrompter;
}

Prompter *Prompter::install(Prompter *prompter)
{
    return std::exchange(installedPrompter, prompter);
}
