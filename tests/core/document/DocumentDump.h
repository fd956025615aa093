#pragma once

#include <QString>

class Document;

// A document's contents as plain text, one fact a line, for golden files:
// its version and saved state, every entry and scheduled item, the working
// database's groups, categories, payments and non-zero yearly-summary rows
// (with the count of all stored cells and of their distinct keys), and every view, layout, graph,
// page-setup and tax property.
QString dumpDocument(const Document &doc);
