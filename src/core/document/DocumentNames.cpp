/*
 * Builds document titles and path texts; savedReference() falls back on absolutePath() when the
 * file system cannot resolve the path.
 */
#include "core/document/DocumentNames.h"

#include "core/texts/Locales.h"

#include <QDir>
#include <QFileInfo>

QString DocumentNames::untitledTitle(qint32 untitledNum)
{
    const QString base = Locales::kDefaultFilename();
    // Both 0 and 1 give the bare base text; 2 gives the base followed by " 2".
    return untitledNum <= 1 ? base : base + QLatin1Char(' ') + QString::number(untitledNum);
}

QString DocumentNames::displayName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString DocumentNames::savedReference(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // Qt returns an empty text here when the file does not exist.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? absolutePath(path) : canonical;
}

QString DocumentNames::absolutePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
