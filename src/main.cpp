/*
 * Constructs the application object, then returns the result of ProgramMain::run as exit code.
 */
#include "ui/app/FundlarkApplication.h"
#include "ui/app/ProgramMain.h"

int main(int argc, char *argv[])
{
    FundlarkApplication application(argc, argv);
    return ProgramMain::run();
}
