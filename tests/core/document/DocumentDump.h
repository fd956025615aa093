#pragma once

#include <QString>

class Document;
struct UnreadLine;

// A line kept unread as "<place> after <position>[ of <group>]: <text>": the
// place a save writes it back at, the group a kept CAT1 line is filed under
// ("kept group <n>" for a GROUP line kept unread), its bytes as UTF-8 (or
// percent-encoded, when they are not UTF-8).
QString describeKept(const UnreadLine &line);

// A document's contents as plain text, one fact a line, for golden files:
// its version and saved state, every entry and scheduled item, the working
// database's groups, categories, payments and non-zero yearly-summary rows
// (with the count of all stored cells and of their distinct keys), and every view, layout, graph,
// page-setup and tax property.
QString dumpDocument(const Document &doc);
