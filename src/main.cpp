#include "core/app/App.h"
#include "core/app/FileTypes.h"
#include "ui/app/DesktopApp.h"
#include "ui/app/FundlarkApplication.h"
#include "ui/platform/DialogPrompter.h"
#include "ui/platform/ProgressWindowDisplay.h"

#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    FundlarkApplication application(argc, argv);
    // The seams core code calls to ask the user and to show progress.
    DialogPrompter prompter;
    Prompter::install(&prompter);
    ProgressWindowDisplay progress;
    ProgressDisplay::install(&progress);

    int result = 0;
    std::unique_ptr<DesktopApp> desktop;
    try {
        FileTypes::_Initialize();
        desktop = std::make_unique<DesktopApp>();
        // Qt has taken its own options out; what is left names documents.
        desktop->start(FundlarkApplication::arguments().mid(1));
        result = FundlarkApplication::exec();
    } catch (...) {
        App::UnhandledException(std::current_exception());
    }
    desktop.reset();
    ProgressDisplay::install(nullptr);
    Prompter::install(nullptr);
    return result;
}
