#pragma once

#include <QString>

#include <stdexcept>

// A document file the reader cannot go on with: the message names the line
// (counted from 1) and what is wrong with it, and once the file is known
// (inFile) the file too, so the user reads which file, which line and why.
class DocumentFileError : public std::runtime_error
{
public:
    DocumentFileError(qsizetype line, const QString &key, const QString &reason);
    explicit DocumentFileError(const QString &message);

    // The same error, its message led by the file's path.
    DocumentFileError inFile(const QString &path) const;
};
