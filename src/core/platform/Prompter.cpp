#include "core/platform/Prompter.h"

#include "core/platform/InstalledService.h"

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
};

InstalledService<Prompter> &service()
{
    static SilentPrompter silent;
    static InstalledService<Prompter> installed(silent);
    return installed;
}

} // namespace

Prompter &Prompter::current()
{
    return service().current();
}

Prompter *Prompter::install(Prompter *prompter)
{
    return service().install(prompter);
}
