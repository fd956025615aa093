/*
 * Builds the messages of document file errors. An error starts with what the reader knows, a line
 * or a kind of refusal, and inFile later makes a new one that names the file.
 */
#include "core/document/DocumentFileError.h"

#include "core/document/DocumentNames.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

namespace {

QString describe(qsizetype line, const QString &key, const QString &reason)
{
    QString shownKey = key.left(40);
    if (key.size() > 40)
        shownKey += QStringLiteral("…");
    // Key and reason go in with one call, so a "%3" inside the key stays text and is not replaced
    // by the reason.
    return QStringLiteral("Line %1 (%2): %3").arg(line).arg(shownKey, reason);
}

QString refusalText(DocumentFileError::Refusal refusal)
{
    switch (refusal) {
    case DocumentFileError::Refusal::NotAFile:
        return App_Locales::kAlertNotAFileInfo();
    case DocumentFileError::Refusal::TooLarge:
        return App_Locales::kAlertFileTooLargeInfo();
    default:
        return App_Locales::kAlertNotADocumentInfo();
    }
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

// The path is not known yet, so "?" stands in its place until inFile builds the text anew.
DocumentFileError::DocumentFileError(Refusal refusal)
    : DocumentFileError(refusal, Locales::TextReplace(refusalText(refusal), QStringLiteral("?")))
{
}

DocumentFileError::DocumentFileError(Refusal refusal, const QString &message)
    : std::runtime_error(message.toStdString()), m_refusal(refusal)
{
}

// A refusal keeps its kind; any other message is put behind the path, so a second call would lead
// it with a path twice.
DocumentFileError DocumentFileError::inFile(const QString &path) const
{
    if (m_refusal != Refusal::None)
        return DocumentFileError(
            m_refusal,
            Locales::TextReplace(refusalText(m_refusal), DocumentNames::absolutePath(path)));
    return DocumentFileError(QStringLiteral("The file \"%1\" could not be opened. %2")
                                 .arg(path, QString::fromUtf8(what())));
}
