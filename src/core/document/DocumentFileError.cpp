#include "core/document/DocumentFileError.h"

namespace {

QString describe(qsizetype line, const QString &key, const QString &reason)
{
    QString shownKey = key.left(40);
    if (key.size() > 40)
        shownKey += QStringLiteral("…");
    return QStringLiteral("Line %1 (%2): %3").arg(line).arg(shownKey, reason);
}

} // namespace

DocumentFileError::DocumentFileError(qsizetype line, const QString &key, const QString &reason)
    : std::runtime_error(describe(line, key, reason).toStdString())
{
}

DocumentFileError::DocumentFileError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

DocumentFileError DocumentFileError::inFile(const QString &path) const
{
    return DocumentFileError(QStringLiteral("The file \"%1\" could not be opened. %2")
                                 .arg(path, QString::fromUtf8(what())));
}
