#pragma once

#include "core/document/DocumentSettings.h"

#include <QByteArray>
#include <QString>

// The document file's promise, checked on any bytes through the whole load
// (Document::readDocument: the reader, then what a loaded file still needs,
// such as the balance rows of files below 1.8): whatever loads, once saved,
// loads again with the same groups, categories and payments and saves to
// exactly the same bytes, and no line the load kept unread is missing from
// the saved file. The fuzz target feeds it random
// bytes; the document tests feed it the seed files.
//
// Both loads take settings and read the bytes in blocks of about blockSize
// (DocumentFileFormat::readBlocks). An empty text when the promise holds (or
// the file was refused), else what broke, with the files concerned.
QString documentRoundTripFailure(const QByteArray &input, const DocumentSettings &settings = {},
                                 qsizetype blockSize = 64 * 1024);
