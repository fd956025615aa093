/*
 * Derives titles and comparable paths for documents; an empty path stays empty.
 */
#include "core/app/DocumentNames.h"

#include "core/texts/Locales.h"

#include <QDir>
#include <QFileInfo>

QString DocumentNames::UntitledTitle(qint32 untitledNum)
{
    const QString base = Locales::kDefaultFilename();
    // Numbers up to 1 give the bare name; 2 gives the name followed by " 2".
    return untitledNum <= 1 ? base : base + QLatin1Char(' ') + QString::number(untitledNum);
}

QString DocumentNames::DisplayName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString DocumentNames::SavedReference(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Qt gives no canonical path for a file that does not exist, so the absolute path stands in.
    return canonical.isEmpty() ? AbsolutePath(path) : canonical;
}

QString DocumentNames::AbsolutePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
