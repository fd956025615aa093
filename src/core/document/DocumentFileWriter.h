#pragma once

struct DocumentProperties;
class DocumentLineWriter;

// Writes a whole document file, every line kind in the order DocumentFileFormat
// gives. Throws std::runtime_error when anything cannot be written or read
// from the working database, so a half-written file is never taken for a save.
namespace DocumentFileWriter {

void write(const DocumentProperties &doc, DocumentLineWriter &out);

} // namespace DocumentFileWriter
