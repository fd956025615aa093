#pragma once

#include <QString>

#include <memory>

class Document;

// Fills a set-up document with a deterministic budget: five groups with
// expense, income and account categories, four payments, and the given number
// of entries spread evenly over the years from 1 January 2005 (60% expenses,
// 25% income, 15% bank accounts), in date order; its financial years start in
// January and its yearly summary is the program's full recalculation.
namespace DocumentGenerator {

constexpr int kFirstYear = 2005;

void fill(Document &doc, int entries, int years);

// A new document set up and so filled.
std::unique_ptr<Document> generated(int entries, int years);

// A set-up document so filled and saved, left at the month of its last entry;
// written once per number of entries and years into a folder kept until the
// program ends, and its path returned.
const QString &savedDocument(int entries, int years);

// A file of many groups without summary lines, and entries of every tenth
// group over twenty years, in a category the file does not list (added at
// open): 100,000 groups and 10,000 entries make 2.4 MB.
QByteArray manyGroupsFile(int groups, int entries);

} // namespace DocumentGenerator
