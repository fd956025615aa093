#pragma once

#include <QString>

#include <stdexcept>

// A document file the reader cannot go on with: the message names the line
// (counted from 1) and what is wrong with it.
class DocumentFileError : public std::runtime_error
{
public:
    DocumentFileError(qsizetype line, const QString &key, const QString &reason);
    explicit DocumentFileError(const QString &message);
};
