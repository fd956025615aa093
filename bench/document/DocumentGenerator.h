#pragma once

#include <QString>

#include <memory>

class Document;

// Fills a set-up document with a deterministic budget: five groups with
// expense, income and account categories, four payments, yearly-summary rows
// for every year, and the given number of entries spread evenly over the years
// from 1 January 2005 (60% expenses, 25% income, 15% bank accounts), in date
// order, each added to its summary rows.
namespace DocumentGenerator {

constexpr int kFirstYear = 2005;

void fill(Document &doc, int entries, int years);

// A new document set up, so filled, with its financial years from January.
std::unique_ptr<Document> generated(int entries, int years);

// A set-up document so filled and saved, left at the month of its last entry;
// written once per number of entries and years into a folder kept until the
// program ends, and its path returned.
const QString &savedDocument(int entries, int years);

} // namespace DocumentGenerator
