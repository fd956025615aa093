#include "ui/platform/DialogPrompter.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fundlark"));
    QApplication::setOrganizationName(QStringLiteral("Fundlark"));

    DialogPrompter prompter;
    Prompter::install(&prompter);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fundlark"));
    window.resize(800, 600);
    window.show();

    const int result = QApplication::exec();
    Prompter::install(nullptr);
    return result;
}
