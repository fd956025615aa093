#pragma once

#include <QString>

class QObject;
struct AlertRequest;

// The program's alert, shown through the installed Prompter.
namespace Alerts {

// Returns 1 action, 2 cancel, 3 alternate, 0 none (also when the alert
// failed). The cancel and alternate buttons exist only when their caption is
// not empty. With a parent window the alert is window-modal on it.
int StandardAlert(const AlertRequest &request);
// The same in the program's own argument order; the two integer arguments
// have no effect.
int StandardAlert(int icon, const QString &message, const QString &explanation,
                  const QString &actionCaption, const QString &cancelCaption,
                  const QString &alternateCaption, int unused1 = 1, int unused2 = 2,
                  QObject *parentWindow = nullptr);

} // namespace Alerts
