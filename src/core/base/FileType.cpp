/*
 * Describes one kind of file; the dialog filter and the name test both work from the extension
 * list, which is split anew from the ";" text on each call.
 */
#include "core/base/FileType.h"

#include <utility>

FileType::FileType(QString name, QString extensions, QString macType, QString macCreator)
    : m_name(std::move(name)), m_extensions(std::move(extensions)), m_macType(std::move(macType)),
      m_macCreator(std::move(macCreator))
{
}

QStringList FileType::extensionList() const
{
    // Skipping empty parts matters to matches(): an empty extension, as from a trailing ";", would
    // fit every file name that is not empty.
    return m_extensions.split(u';', Qt::SkipEmptyParts);
}

QString FileType::filter() const
{
    QStringList patterns;
    for (const QString &extension : extensionList())
        patterns.append(u'*' + extension);
    return m_name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

bool FileType::matches(const QString &fileName) const
{
    for (const QString &extension : extensionList()) {
        // A name that is only the extension (".fdl") is a hidden file, not a document.
        if (fileName.size() > extension.size() && fileName.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
