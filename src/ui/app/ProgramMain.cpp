#include "ui/app/ProgramMain.h"

#include "core/app/App.h"
#include "core/base/FileTypes.h"
#include "core/texts/TextCatalogue.h"
#include "ui/app/DesktopApp.h"
#include "ui/app/FundlarkApplication.h"
#include "ui/app/SingleInstance.h"
#include "ui/platform/DialogPrompter.h"
#include "ui/platform/ProgressWindowDisplay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QStringList>

#include <exception>
#include <memory>

namespace {

// Shown by a launch while the running program is too busy to take its files.
class WaitingNotice
{
public:
    void keepUp()
    {
        if (!m_window) {
            m_window = std::make_unique<QLabel>(SingleInstance::waitingNotice());
            m_window->setWindowTitle(QStringLiteral("Fundlark"));
            m_window->setMargin(16);
            m_window->show();
        }
        QCoreApplication::processEvents();
    }

private:
    std::unique_ptr<QLabel> m_window;
};

} // namespace

namespace ProgramMain {

int run()
{
    // Before any window or menu exists, so every text comes in the user's language.
    TextCatalogue::installProgramTranslation(FundlarkApplication::applicationDirPath(), QLocale());
    // The seams core code calls to ask the user and to show progress.
    DialogPrompter prompter;
    Prompter::install(&prompter);
    ProgressWindowDisplay progress;
    ProgressDisplay::install(&progress);

    int result = 0;
    std::unique_ptr<DesktopApp> desktop;
    try {
        // Qt has taken its own options out; what is left names documents.
        const QStringList files = FundlarkApplication::arguments().mid(1);
        // A program already running in this session takes the files instead.
        SingleInstance instance;
        const SingleInstance::Launch launch = [&] {
            WaitingNotice notice;
            return instance.start(files, [&notice] { notice.keepUp(); });
        }();
        if (launch != SingleInstance::Launch::HandedOver) {
            FileTypes::makeRecords();
            desktop = std::make_unique<DesktopApp>();
            QObject::connect(&instance, &SingleInstance::filesHandedOver, desktop.get(),
                             &DesktopApp::receiveHandOver);
            desktop->start(files);
            result = FundlarkApplication::exec();
        }
    } catch (...) {
        App::UnhandledException(std::current_exception());
    }
    desktop.reset();
    ProgressDisplay::install(nullptr);
    Prompter::install(nullptr);
    return result;
}

} // namespace ProgramMain
