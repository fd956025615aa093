/*
 * Carries a failure's title and explanation as an exception and words the system's reason.
 */
#include "core/platform/FileFailure.h"

#include <QFileDevice>

#include <utility>

// The base is built first, so it reads explanation before the member moves it away.
FileFailure::FileFailure(QString title, QString explanation)
    : std::runtime_error(explanation.toStdString()), m_title(std::move(title)),
      m_explanation(std::move(explanation))
{
}

QString FileFailure::reasonOf(const QFileDevice &device)
{
    return reasonIn(device.errorString());
}

QString FileFailure::reasonIn(const QString &systemText)
{
    if (systemText.isEmpty() || systemText == QLatin1String("Unknown error"))
        return QStringLiteral("the system gave no reason");
    return systemText;
}
