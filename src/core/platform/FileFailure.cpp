#include "core/platform/FileFailure.h"

#include <QFileDevice>

#include <utility>

FileFailure::FileFailure(QString title, QString explanation)
    : std::runtime_error(explanation.toStdString()), m_title(std::move(title)),
      m_explanation(std::move(explanation))
{
}

QString FileFailure::reasonOf(const QFileDevice &device)
{
    const QString reason = device.errorString();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        return QStringLiteral("the system gave no reason");
    return reason;
}
