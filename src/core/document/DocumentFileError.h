#pragma once

#include <QString>

#include <stdexcept>

// A document file the reader cannot go on with: the message names the line
// (counted from 1) and what is wrong with it, and once the file is known
// (inFile) the file too, so the user reads which file, which line and why.
//
// A refusal is a file that is no document at all (not a regular file, too
// large, or without one line a document holds): no fault of the program, so
// the load tells the user in a plain alert rather than an error report.
class DocumentFileError : public std::runtime_error
{
public:
    enum class Refusal { None, NotADocument, NotAFile, TooLarge };

    DocumentFileError(qsizetype line, const QString &key, const QString &reason);
    explicit DocumentFileError(const QString &message);
    explicit DocumentFileError(Refusal refusal);

    Refusal refusal() const { return m_refusal; }

    // The same error, its message led by (for a refusal: made of) the file's path.
    DocumentFileError inFile(const QString &path) const;

private:
    DocumentFileError(Refusal refusal, const QString &message);

    Refusal m_refusal = Refusal::None;
};
