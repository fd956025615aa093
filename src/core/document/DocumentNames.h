#pragma once

#include <QString>

// How the program names documents: the title of an untitled document, the
// name the user sees for a document file, and the lasting identity by which
// two paths are known to be the same file.
class DocumentNames
{
public:
    // The untitled base text for the first untitled document of a run, then
    // the base text, one space and the number ("untitled", "untitled 2", ...).
    // untitledNum is App::UntitledNum as it stands when the document is set up.
    static QString untitledTitle(qint32 untitledNum);
    // The file's name as the user sees it: the last part of the path, with
    // its extension.
    static QString displayName(const QString &path);
    // The file's identity: its canonical path (links and "." / ".." resolved)
    // when it exists, else its cleaned absolute path. Two paths name the same
    // file exactly when these texts are equal. Empty for an empty path.
    static QString savedReference(const QString &path);
    // The cleaned absolute path, the form the Open Recent list keeps.
    static QString absolutePath(const QString &path);
};
