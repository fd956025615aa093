#pragma once

#include <QApplication>

// The Qt application object of the program. It is the one place where an
// exception that no operation caught ends up: one thrown out of an event
// handler is caught in notify(), one that escapes anywhere else reaches the
// terminate handler; both are reported as serious through
// App::UnhandledException. Documents handed over by the desktop while running
// (QFileOpenEvent) become open-document requests. A write past the file size
// limit fails instead of ending the program (SIGXFSZ is ignored).
class FundlarkApplication final : public QApplication
{
    Q_OBJECT

public:
    FundlarkApplication(int &argc, char **argv);
    ~FundlarkApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Installs the terminate handler that reports the uncaught exception and
    // then aborts; returns the handler it replaced.
    static std::terminate_handler installTerminateHandler();

protected:
    bool event(QEvent *event) override;

private:
    std::terminate_handler m_previousTerminate = nullptr;
};
