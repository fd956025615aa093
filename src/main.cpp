#include "core/app/App.h"
#include "core/app/FileTypes.h"
#include "ui/app/DesktopApp.h"
#include "ui/app/FundlarkApplication.h"
#include "ui/platform/DialogPrompter.h"

#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    FundlarkApplication application(argc, argv);
    DialogPrompter prompter;
    Prompter::install(&prompter);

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
    Prompter::install(nullptr);
    return result;
}
